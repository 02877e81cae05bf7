// The weld table of the transverse welded joint and the properties of its weld group:
// design throats, shear areas, torsion constants, area, centroid, second moments.
#include <cmath>

#include "calculations/transverse_welded/end_weld_work.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/joint.h"
#include "state/sections.h"
#include "state/transverse_welded.h"
#include "state/welds.h"

namespace {

// The weld group (1..3) and the shear direction (1 x, 2 y, 0 neither) of record i.
void GroupAndDirection(byte t, int i, int& group, int& direction) {
  // Each case below overrides only the records that differ from group 1 and direction x; a type
  // that is not listed keeps these values for all its records. The record numbers must match the
  // order in which WeldLines was filled.
  group = 1, direction = 1;
  switch (t) {
    case kSecNormalI:
    case kSecIPE:
    case kSecHEB:
    case kSecHEA:
    case kSecWeldedI:
    case kSecWeldedMonoI:
      // Records 1 to 4 keep the defaults, and 5 and 6 take the shear along y with the throat of
      // group 2. From 7 on, only the kSecWeldedMonoI type switches to group 3, still along x.
      if (i == 5 || i == 6)
        group = 2, direction = 2;
      else if (i >= 7 && t == kSecWeldedMonoI)
        group = 3;
      break;
    case kSecChannel:
    case kSecChannelE:
      if (i == 3 || i == 4) group = 2, direction = 2;
      break;
    case kSecTeeNormalI:
    case kSecTeeIPE:
    case kSecTeeHEB:
    case kSecTallTee:
    case kSecWeldedTee:
      if (i >= 4) group = 2, direction = 2;
      break;
    case kSecEqualAngle:
    case kSecUnequalAngle:
      if (i <= 2) direction = 2;
      break;
    case kSecWeldedCruciform:
      if (i == 1 || i == 2 || i == 5 || i == 6) direction = 2;
      break;
    // No single line is given a direction here: CalcWeldShearAreas works from the tube's outline
    // dimensions, and WeldsCarryShear accepts a tube without searching for a line.
    case kSecRectangularTube: direction = 0; break;
    case kSecWeldedBox:
    case kSecChannelBox:
      if (i != 1 && i != 4) group = 2, direction = 2;
      break;
    case kSecRolledICruciform:
    case kSecWeldedICruciform:
      // Records that reach the last branch have direction 0: they count in the area and second
      // moments but add nothing to either shear area.
      if (i == 4 || i == 5 || i == 14 || i == 15)
        group = 2, direction = 2;
      else if (i == 9 || i == 10 || i == 19 || i == 20)
        group = 2;
      else
        direction = 0;
      break;
    case kSecPlate: direction = 2; break;
    case kSecIPlateRibTop:
    case kSecIPlateRibsBoth:
    case kSecIPlateRibBottom:
      if (i == 5 || i == 6)
        group = 2, direction = 2;
      else if (i >= 11)
        group = 3, direction = 2;
      break;
    case kSecFlatBarRib:
      if (i <= 4) direction = 2;
      break;
    case kSecITeeRibTop:
    case kSecITeeRibsBoth:
    case kSecITeeRibBottom:
      if (i == 5 || i == 6 || i == 11 || i == 12 || i == 17 || i == 18) group = 2, direction = 2;
      break;
  }
}

// Mode 2 adds 0.2 cm but at most 20 %, the two meeting at a = 1 cm: 0.5 gives 1.2, while 1.5 gives
// 1.7 / 1.5 = 1.133. A throat of 0 fails the comparison and returns 1.2, so it never divides by
// zero.
double ThroatFactorFor(double a) {
  switch (WeldExecutionMode) {
    case 1: return 1.3;
    case 2: return a + 0.2 < 1.2 * a ? (a + 0.2) / a : 1.2;
    default: return 1.0;
  }
}

// The design throat of group 1.
double DesignThroat1(const TEndWeldWork& w) { return w.Throat[1] * w.ThroatFactor[1]; }

}  // namespace

// Must run before the other steps for fillet welds, which need the throat factors set here. Design
// throat and direction go into WeldLines as well; WeldTable receives a copy that later steps may
// move and trim, while the coordinates and lengths in WeldLines stay as defined.
void BuildFilletWeldTable(TEndWeldWork& w) {
  for (int g = 1; g <= 3; ++g) w.ThroatFactor[g] = ThroatFactorFor(w.Throat[g]);
  const byte t = ElementSectionTypes[1];
  for (int i = 1; i <= WeldLineCount; ++i) {
    if (t != kSecCircularTube) {
      int group, direction;
      GroupAndDirection(t, i, group, direction);
      WeldLines[i].Value5 = w.Throat[group] * w.ThroatFactor[group];
      WeldLines[i].Value7 = direction;
      WeldTable[i] = WeldLines[i];
    } else {
      // The remaining fields stay zero from the allocation, so summing Value5 * Length over a
      // circular tube would give 0. That is why the steps below treat this type with closed
      // formulas.
      WeldTable[i].X1 = WeldLines[i].X1;
      WeldTable[i].Y1 = WeldLines[i].Y1;
    }
  }
}

// Called once, before any trimming to the effective width; TrimFlangeShearArea later corrects Avxs
// rather than summing again.
void CalcWeldShearAreas(TEndWeldWork& w) {
  const double t = DesignThroat1(w);
  switch (ElementSectionTypes[1]) {
    case kSecCircularTube:
      w.Avxs = 2 * SecD[1] * t / w.DirFactorX;
      w.Avys = 2 * SecD[1] * t / w.DirFactorY;
      break;
    case kSecRectangularTube:
      // Two walls of width Bf take the shear along x and two of height H the shear along y, each
      // lengthened by the view factor of an inclined joint.
      w.Avxs = 2 * SecBf[1] * t / w.DirFactorX;
      w.Avys = 2 * SecH[1] * t / w.DirFactorY;
      break;
    default:
      w.Avxs = w.Avys = 0;
      for (int i = 1; i <= WeldLineCount; ++i) {
        const double area = WeldTable[i].Value5 * WeldTable[i].Length;
        if (WeldTable[i].Value7 == 1.0) w.Avxs += area;
        if (WeldTable[i].Value7 == 2.0) w.Avys += area;
      }
  }
  const byte type = ElementSectionTypes[1];
  if (type == kSecWeldedCruciform || type == kSecPlate || type == kSecFlatBarRib) w.Avxs *= 0.9, w.Avys *= 0.9;
}

void CalcWeldGroupTorsionConstants(TEndWeldWork& w) {
  const byte t = ElementSectionTypes[1];
  w.TorsionT1 = w.TorsionT2 = w.Fs = 0;
  // An open section leaves with all three values at 0, so a positive Fs marks a closed weld group.
  if (t != kSecCircularTube && t != kSecRectangularTube && t != kSecWeldedBox && t != kSecChannelBox) return;
  const bool butt = WeldKind == 2;
  // For butt welds the wall thicknesses are needed before Fs, which is then measured to the wall's
  // middle line. With fillet welds both are still 0 and Fs covers the outer outline: a box with Bf
  // = B = 20, H = 30 and 1 cm walls gives 19 * 29 = 551 for butt welds and 600 for fillets.
  if (butt) {
    if (t == kSecCircularTube) w.TorsionT1 = SecT[1];
    if (t == kSecRectangularTube) w.TorsionT1 = SecTf[1];
    if (IsBox(t)) w.TorsionT1 = SecTf[1], w.TorsionT2 = SecTw[1];
  }
  const double T1 = w.TorsionT1, T2 = w.TorsionT2;
  const double D = SecD[1], H = SecH[1], Bf = SecBf[1], B = SecB[1], Tf = SecTf[1], R = SecR[1];
  switch (t) {
    case kSecCircularTube: w.Fs = M_PI * (D - T1) * (D - T1) / 4; break;
    // (4 - pi) * r^2 is what four corners rounded to radius r take off a sharp-cornered rectangle.
    case kSecRectangularTube: w.Fs = (Bf - T1) * (H - T1) - (4 - M_PI) * Sq(R + Tf - T1 / 2); break;
    case kSecWeldedBox: w.Fs = Bf == B ? (Bf - T2) * (H - T1) : (H - T1) * Bf / 2 + (B - T2) * (H - 2 * Tf) / 2; break;
    case kSecChannelBox: w.Fs = (Bf - T2) * (H - T1); break;
  }
  w.Fs /= w.DirFactorX * w.DirFactorY;
  // Only now may the design throats go into TorsionT1 and TorsionT2; set any earlier, they would
  // shrink the enclosed area above.
  if (!butt) {
    w.TorsionT1 = DesignThroat1(w);
    if (IsBox(t)) w.TorsionT2 = w.Throat[2] * w.ThroatFactor[2];
  } else if (IsBox(t)) {
    w.TorsionT1 /= w.DirFactorY;
    w.TorsionT2 /= w.DirFactorX;
  }
}

// Runs a second time after the table is trimmed, so the sums have to restart from zero.
void CalcWeldGroupArea(TEndWeldWork& w) {
  w.FirstMomentY = w.FirstMomentX = 0;
  if (ElementSectionTypes[1] == kSecCircularTube) {
    // Takes the outline as pi * (rx + ry), with the half-axes D / (2 * factor). With both factors
    // 1 this is the circumference pi * D times the throat.
    w.As = M_PI / 2 * SecD[1] * (1 / w.DirFactorX + 1 / w.DirFactorY) * DesignThroat1(w);
    return;
  }
  w.As = 0;
  for (int i = 1; i <= WeldLineCount; ++i) {
    const TWeldLine& r = WeldTable[i];
    const double area = r.Value5 * r.Length;
    w.As += area;
    w.FirstMomentY += area * (r.X1 + r.X2) / 2;
    // Y comes from the unmoved WeldLines, matching CalcWeldGroupInertia, which rebuilds Y from
    // there too; a repeated pass therefore does not shift Y twice.
    w.FirstMomentX += area * (WeldLines[i].Y1 + WeldLines[i].Y2) / 2;
  }
}

void CalcWeldGroupCentroid(TEndWeldWork& w) {
  // Keeps the divisions defined. When no line has an area the first moments are 0 as well, so the
  // centroid falls on the origin.
  if (w.As == 0) w.As = SecA[1] / 1000000;
  WeldCentroidDx = w.FirstMomentY / w.As;
  WeldCentroidDy = w.FirstMomentX / w.As;
}

void CalcWeldGroupInertia(TEndWeldWork& w) {
  w.Ixys = 0;
  if (ElementSectionTypes[1] == kSecCircularTube) {
    const double t = DesignThroat1(w), rx = SecD[1] / (2 * w.DirFactorX), ry = SecD[1] / (2 * w.DirFactorY);
    // Thin elliptical ring; with both factors 1 it reduces to pi * t * r^3.
    w.Ixs = M_PI / 4 * t * ry * ry * (3 * rx + ry);
    w.Iys = M_PI / 4 * t * rx * rx * (3 * ry + rx);
    return;
  }
  w.Ixs = w.Iys = 0;
  for (int i = 1; i <= WeldLineCount; ++i) {
    TWeldLine& r = WeldTable[i];
    // X moves in place while Y is recomputed from WeldLines, so each call needs a fresh
    // CalcWeldGroupCentroid before it; repeating it with the same centroid would shift X again.
    r.X1 -= WeldCentroidDx;
    r.X2 -= WeldCentroidDx;
    r.Y1 = WeldLines[i].Y1 - WeldCentroidDy;
    r.Y2 = WeldLines[i].Y2 - WeldCentroidDy;
    double L = std::sqrt(Sq(r.X1 - r.X2) + Sq(r.Y1 - r.Y2));
    // The length is taken from the coordinates, so a weld trimmed to nothing must be cancelled
    // explicitly or it would still add stiffness.
    if (TransverseJointKind > 1 && r.Length == 0) L = 0;
    const double a = r.Value5;
    // Own term of a thin line plus its distance term. With a = 0.5 and L = 10, an upright line
    // from y = -5 to 5 adds 5 * 100 / 12 = 41.7 to Ixs, and a level one at y = 10 adds 5 * 100 =
    // 500.
    w.Ixs += a * L * (Sq(r.Y1 - r.Y2) / 12 + Sq((r.Y1 + r.Y2) / 2));
    w.Iys += a * L * (Sq(r.X1 - r.X2) / 12 + Sq((r.X1 + r.X2) / 2));
    w.Ixys += a * L * (r.X1 + r.X2) * (r.Y1 + r.Y2) / 4;
  }
}
