// The full butt weld of the transverse welded joint: the weld as the cross-section of
// element I, the coefficient ν of every weld, and the reduced stress by (92) of
// PN-90/B-03200 with the utilisation and the stress table.
#include <cmath>

#include "calculations/common/calc_frame.h"
#include "calculations/common/weld_utilisation.h"
#include "calculations/transverse_welded/end_weld_work.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/transverse_welded.h"
#include "state/welds.h"

namespace {

// Reduction of a channel's bending strength by (44); no report lines.
void CalcButtChannelReduction44(const TEndWeldWork& w) {
  // Raises PlaneMx instead of lowering the strength, so the ordinary stress calculation that
  // follows includes the reduction. The global is changed in place, and a second call would divide
  // it again.
  const double fx = w.DirFactorX, fy = w.DirFactorY;
  const double If = Sq((SecH[1] - SecTf[1]) / (2 * fy)) * SecTf[1] * SecBf[1] / (fx * fy);
  const double e = If * SecB[1] / (fx * w.Ixs);
  // The weaker of the two joined steels governs the shear resistance.
  const double fd = SteelFd[1] < SteelFd[2] ? SteelFd[1] : SteelFd[2];
  // The division by 10 turns cm2 times MPa into kN: 20 cm2 at 215 MPa gives 0.6 * 20 * 215 / 10 =
  // 258 kN.
  const double VR = 0.6 * w.Avys * fd / 10;
  double D = 0.85 - Sq(PlaneVy * e * 2 * SecTw[1] * fy / (VR * SecBf[1] * SecTf[1]));
  // When shear reaches its resistance, or D is not positive, the tiny divisor makes the moment
  // enormous, so the weld fails the check without a division by zero. Even with no shear D is
  // 0.85, and a moment of 10 becomes 11.76.
  if (std::fabs(PlaneVy) >= VR || !(D > 0)) D = 1e-6;
  PlaneMx /= D;
}

// ν of every weld by the section type of element I, from the normal stresses.
void CalcButtWeldNiByType(const TEndWeldWork& w, double ni[23]) {
  // k is the weld record and j its end, 1 or 2.
  auto s = [&](int k, int j) { return w.SigmaTable[k][j]; };
  auto mean = [](double a, double b) { return (a + b) / 2; };
  // Gives a run of welds one common ν from the stresses at the two ends of the wall they belong
  // to. The bound of 22 keeps the index inside the array.
  auto set = [&](int first, int last, double a, double b) {
    for (int i = first; i <= last && i <= 22; ++i) ni[i] = CalcButtWeldNi(a, b);
  };
  const byte t = ElementSectionTypes[1];
  // Each wall is treated as a whole. In an I-section the flange welds use the stresses at the
  // flange tips, and the web welds use the means of the two flanges. Types not listed keep ν at 0
  // unless a rule after the switch sets it.
  switch (t) {
    case kSecNormalI:
    case kSecIPE:
    case kSecHEB:
    case kSecHEA:
    case kSecWeldedI:
    case kSecWeldedMonoI:
    case kSecIPlateRibTop:
    case kSecIPlateRibsBoth:
    case kSecIPlateRibBottom:
    case kSecITeeRibTop:
    case kSecITeeRibsBoth:
    case kSecITeeRibBottom:
      set(1, 4, s(1, 1), s(2, 1));
      set(5, 6, mean(s(1, 1), s(2, 1)), mean(s(7, 1), s(8, 1)));
      set(7, 10, s(7, 1), s(8, 1));
      break;
    case kSecChannel:
    case kSecChannelE:
      set(1, 2, s(1, 1), s(1, 2));
      set(3, 4, s(1, 1), s(5, 1));
      set(5, 6, s(5, 1), s(5, 2));
      break;
    case kSecTeeNormalI:
    case kSecTeeIPE:
    case kSecTeeHEB:
    case kSecTallTee:
    case kSecWeldedTee:
      set(1, 3, s(1, 1), s(1, 2));
      set(4, 5, mean(s(1, 1), s(1, 2)), mean(s(4, 2), s(5, 2)));
      break;
    case kSecEqualAngle:
    case kSecUnequalAngle:
      set(1, 2, s(1, 1), s(1, 2));
      set(3, 4, s(4, 1), s(4, 2));
      break;
    case kSecWeldedCruciform:
      for (int i : {1, 2, 5, 6}) set(i, i, mean(s(1, 1), s(2, 1)), mean(s(5, 1), s(6, 1)));
      for (int i : {3, 4, 7, 8}) set(i, i, mean(s(3, 1), s(4, 1)), mean(s(7, 1), s(8, 1)));
      break;
    case kSecRectangularTube:
      // This wall spans the place where the numbering wraps round, hence record 16 beside 1 and 2.
      // The corner arcs 3, 7, 11 and 15 get no value and stay at 0.
      for (int i : {1, 2, 16}) set(i, i, s(2, 2), s(16, 1));
      set(4, 6, s(4, 1), s(6, 2));
      set(8, 10, s(8, 1), s(10, 2));
      set(12, 14, s(12, 1), s(14, 2));
      break;
    case kSecWeldedBox:
    case kSecChannelBox:
      // In a box every record is judged by its own two ends, with no grouping into walls.
      for (int i = 1; i <= WeldLineCount; ++i) set(i, i, s(i, 1), s(i, 2));
      break;
    case kSecRolledICruciform:
    case kSecWeldedICruciform:
      set(1, 3, s(1, 1), s(1, 2));
      for (int i : {4, 5, 14, 15}) set(i, i, mean(s(1, 1), s(1, 2)), mean(s(11, 1), s(11, 2)));
      set(6, 8, s(6, 1), s(6, 2));
      for (int i : {9, 10, 19, 20}) set(i, i, mean(s(6, 1), s(6, 2)), mean(s(16, 1), s(16, 2)));
      set(11, 13, s(11, 1), s(11, 2));
      set(16, 18, s(16, 1), s(16, 2));
      break;
    case kSecPlate: set(1, WeldLineCount, s(1, 1), s(1, 2)); break;
    case kSecFlatBarRib:
      set(1, 4, mean(s(1, 1), s(2, 1)), mean(s(3, 1), s(4, 1)));
      set(5, 8, mean(s(5, 2), s(6, 2)), mean(s(7, 2), s(8, 2)));
      break;
  }
  // The ribs replace what the main rule gave their welds and the web's.
  const double ribTop = mean(s(11, 2), s(12, 2));
  // Web and rib are taken as one wall running from the rib's tip to the far flange. This has to
  // follow the switch, which has already given welds 5 and 6 the value for a web between two
  // flanges.
  if (t == kSecIPlateRibTop)
    for (int i : {5, 6, 11, 12}) set(i, i, ribTop, mean(s(7, 1), s(8, 1)));
  if (t == kSecIPlateRibsBoth)
    for (int i : {5, 6, 11, 12, 13, 14}) set(i, i, ribTop, mean(s(13, 2), s(14, 2)));
  if (t == kSecIPlateRibBottom)
    for (int i : {5, 6, 11, 12}) set(i, i, ribTop, mean(s(1, 1), s(2, 1)));
  if (IsTeeRibbedI(t)) {
    set(13, 16, s(13, 1), s(14, 1));
    set(19, 22, s(19, 1), s(20, 1));
    // The stem of the tee rib meets its flange here, so this mean replaces the tip stress of a
    // plain rib as the end of the common wall.
    const double stem = mean(s(13, 1), s(14, 1));
    if (t == kSecITeeRibTop)
      for (int i : {5, 6, 11, 12}) set(i, i, stem, mean(s(7, 1), s(8, 1)));
    if (t == kSecITeeRibsBoth)
      for (int i : {5, 6, 11, 12, 17, 18}) set(i, i, stem, mean(s(19, 1), s(20, 1)));
    if (t == kSecITeeRibBottom)
      for (int i : {5, 6, 11, 12}) set(i, i, stem, mean(s(1, 1), s(2, 1)));
  }
  // The circular tube: the diameter through its most stressed point in tension.
  if (t == kSecCircularTube) {
    double largest = 0;
    int chord = 0;
    // Points k and k + 8 face each other across the tube. If the largest tension is at point 11,
    // the chord is 3 and all sixteen points take the ν of the pair 3 and 11. With no tension
    // anywhere, ν stays 0.
    for (int k = 1; k <= 8; ++k) {
      for (int m : {k, k + 8}) {
        if (s(m, 1) > largest) largest = s(m, 1), chord = k;
      }
    }
    if (chord > 0) set(1, 16, s(chord, 1), s(chord + 8, 1));
  }
}

std::string ButtRow(int number, double sigma, double ni, double tau, double sr) {
  return FormatInt(number, 5) + FormatReal(sigma, 11, 1) + FormatReal(ni, 11, 2) + FormatReal(tau, 11, 1) +
         FormatReal(sr, 11, 1);
}

void WriteButtStressTable(const TEndWeldWork& w, const double ni[23]) {
  const std::string tooLarge = PlText(W("Naprężenia zredukowane > 9999 MPa!"));
  WriteReportLine(PlText(W("WYNIKI OBLICZENIA NAPRĘŻEŃ:")));
  WriteReportLine("Nr punktu sigma[MPa]     ni   tau[MPa]   sig r[MPa] wg(92)");
  const byte t = ElementSectionTypes[1];
  for (int i = 1; i <= WeldLineCount; ++i) {
    if (WeldStressBuffer[i][1] > 9999) {
      WriteReportLine(tooLarge);
      continue;
    }
    // A tube record is a single point and keeps its own number; other records print two points, so
    // record 4 gives rows 7 and 8.
    if (t == kSecCircularTube) {
      WriteReportLine(ButtRow(i, w.SigmaTable[i][1], ni[i], w.TauTable[i][1], WeldStressBuffer[i][1]));
      continue;
    }
    // A corner arc of the rectangular tube shows the ν of its neighbours.
    const bool arc = t == kSecRectangularTube && (i == 3 || i == 7 || i == 11 || i == 15);
    // Arc 3, for instance, shows the ν of weld 2 at its start and of weld 4 at its end. This
    // affects the printed row alone, not the stress.
    const double niStart = arc ? ni[i - 1] : ni[i], niEnd = arc ? ni[i + 1] : ni[i];
    WriteReportLine(ButtRow(2 * i - 1, w.SigmaTable[i][1], niStart, w.TauTable[i][1], WeldStressBuffer[i][1]));
    WriteReportLine(ButtRow(2 * i, w.SigmaTable[i][2], niEnd, w.TauTable[i][2], WeldStressBuffer[i][2]));
  }
  if (t != kSecCircularTube) WriteReportLine("");
}

}  // namespace

// Takes the properties of element I's section and projects them onto the joint plane by dividing
// by the direction factors. A dimension along y grows by 1 / fy, so with fx = 1 and fy = 0.5 the
// area doubles and Ixs becomes eight times as large.
void BuildButtWeldTable(TEndWeldWork& w) {
  const double fx = w.DirFactorX, fy = w.DirFactorY, f = fx * fy;
  w.As = SecA[1] / f;
  w.Avxs = SecAf[1] / f;
  w.Avys = SecAv[1] / f;
  w.Ixs = SecJx[1] / (fx * fy * fy * fy);
  w.Iys = SecJy[1] / (fx * fx * fx * fy);
  w.Ixys = 0;
  // The throats must be cleared before the fillet table is built, as a butt weld follows the
  // section itself and has no fillet throat.
  for (int g = 1; g <= 3; ++g) w.Throat[g] = 0;
  BuildFilletWeldTable(w);
  const byte t = ElementSectionTypes[1];
  // Only a rib on one side moves the centroid along y; the other types keep it at zero.
  WeldCentroidDy = (t == kSecIPlateRibTop || t == kSecIPlateRibBottom || t == kSecITeeRibTop || t == kSecITeeRibBottom)
                       ? SecYc[1] / fy
                       : 0;
  WeldCentroidDx = 0;
}

// Starts from WeldLines each time, so repeated calls do not add up the shift.
void ShiftWeldTableY() {
  for (int i = 1; i <= WeldLineCount; ++i) {
    WeldTable[i].Y1 = WeldLines[i].Y1 - WeldCentroidDy;
    WeldTable[i].Y2 = WeldLines[i].Y2 - WeldCentroidDy;
  }
}

// The ratio of the mean to the larger stress, tension positive: 100 and 100 give 1, 150 and 50
// give 0.67, 100 and -40 give 0.3. A mean that is zero, negative or not a number gives 0, which
// also rules out a zero divisor.
double CalcButtWeldNi(double a, double b) {
  const double m = (a + b) / 2;
  if (!(m > 0)) return 0;
  return m / std::fmax(a, b);
}

// The order matters: the channel reduction changes PlaneMx before the end stresses are computed,
// and ν is derived from the resulting SigmaTable.
void CalcButtWeldStresses(TEndWeldWork& w) {
  PrepareStressPoints(w);
  const double factor = WeldExecutionFactor();
  const byte t = ElementSectionTypes[1];
  if (IsChannel(t) && PlaneMx != 0) CalcButtChannelReduction44(w);
  CalcWeldEndStresses(w);
  double ni[23] = {};
  // From mode 7 upwards ν stays 0, and the normal stress enters the formula without increase.
  if (WeldExecutionMode < 7) CalcButtWeldNiByType(w, ni);
  const int points = t == kSecCircularTube ? 1 : 2;
  for (int i = 1; i <= WeldLineCount; ++i) {
    for (int j = 1; j <= points; ++j) {
      const double sigma = w.SigmaTable[i][j], tau = w.TauTable[i][j];
      // With ν = 1, σ = 100 and τ = 60 the terms are 100 / 0.85 = 117.6 and 60 / 0.6 = 100, which
      // combine to 154.4 before the division by the execution factor.
      const double sr = FiniteOrHuge(std::sqrt(Sq(sigma / (1 - 0.15 * ni[i])) + Sq(tau / 0.6)) / factor);
      WeldStressBuffer[i][j] = sr;
      const double u = LoadRatio(sr, w.WeldFd);
      // Keeps the largest ratio over all points. UtilisationDesign is not reset here, so a larger
      // value already present remains.
      if (u > UtilisationDesign) UtilisationDesign = u;
    }
  }
  WriteReportLine("");
  if (CfgFullOutput) WriteButtStressTable(w, ni);
  WriteWeldUtilisation();
}
