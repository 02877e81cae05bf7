// Weld stresses of the lap welded joint, the design throats and the describing lines.
#include <algorithm>
#include <cmath>
#include <limits>

#include "calculations/common/calc_frame.h"
#include "calculations/common/weld_utilisation.h"
#include "calculations/lap_welded/lap_weld_calc.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/steel.h"
#include "state/welds.h"

namespace {

// A stress that is printed only as "many times exceeded": 9999 MPa or more, or no number.
bool TooLarge(double v) { return !std::isfinite(v) || v >= 9999; }

std::string Exceeded() { return PlText(W("Wytrzymałość spoiny wielokrotnie przekroczona")); }

}  // namespace

void CalcWeldThroatFactors(TLapWeldCalc& c) {
  for (int i = 1; i <= 2; ++i) {
    const double a = WeldThroatNominal[i];
    switch (WeldExecutionMode) {
      case 1: c.ThroatFactor[i] = 1.3; break;
      // Adds 2 mm to the throat but at most 20 %, the two being equal at a = 1 cm. For a = 0.4 the
      // factor is 1.2; for a = 1.2 it is 1.4 / 1.2 = 1.17. A zero throat fails the comparison and
      // takes 1.2, so there is no division by zero.
      case 2: c.ThroatFactor[i] = a + 0.2 < 1.2 * a ? (a + 0.2) / a : 1.2; break;
      default: c.ThroatFactor[i] = 1.0;
    }
  }
}

namespace {

// The reduced stress of a weld before its strength factors.
double PlainReducedStress(double sigmaPerp, double tauPerp, double tauAlong) {
  // Both shear components count three times in the square: 100 MPa normal with 50 MPa shear gives
  // sqrt(10000 + 7500) = 132 MPa.
  return std::sqrt(sigmaPerp * sigmaPerp + 3 * (tauPerp * tauPerp + tauAlong * tauAlong));
}

}  // namespace

// Kappa and ExecutionFactor must be set beforehand, as CalcWeldStresses does; the record starts
// with both at 0, which would make this a division by zero.
double CalcReducedWeldStress(const TLapWeldCalc& c, double sigmaPerp, double tauPerp, double tauAlong) {
  return PlainReducedStress(sigmaPerp, tauPerp, tauAlong) * c.Kappa / c.ExecutionFactor;
}

namespace {

// The stress components of the four welds under the plane forces; false when a moment
// out of the contact plane meets welds on one straight line.
bool CalcWeldStressComponents(TLapWeldCalc& c) {
  // After a false return the out-of-plane stresses are 0, but StressPerp and ShearPerp still hold
  // their former values and must not be used.
  for (int w = 1; w <= 4; ++w)
    for (int j = 1; j <= 2; ++j) c.StressInPlaneNormal[w][j] = c.StressOutOfPlane[w][j] = c.StressInPlaneAlong[w][j] = 0;
  // The factors give MPa from kN, kNm and cm: 200 kN on 20 cm² is 100 MPa. sM is the stress per cm
  // of distance from the centroid, 10 MPa for 10 kNm and GroupIo = 1000 cm4.
  const double sN = 10 * PlaneN / c.GroupArea, sV = 10 * PlaneVx / c.GroupArea, sM = 1000 * PlaneMy / c.GroupIo;
  const double s = c.AngleSin, co = c.AngleCos;
  const double g = co >= 0 ? 1 : -1;
  for (int w = 1; w <= 4; ++w)
    for (int j = 1; j <= 2; ++j) {
      const double x = c.WeldEndX[w][j], y = c.WeldEndY[w][j];
      double across, along;
      // At each point the group stress is sV + sM * y along x and sN - sM * x along y. The
      // branches resolve this pair across and along the weld: here weld 1 runs along x, in the
      // next branch it is inclined by the joint angle.
      if (w == 1 && LapEdgeOrientation == 1) {
        across = sM * x - sN, along = sM * y + sV;
      } else if (w == 1) {
        across = -sN * s - sV * co + sM * (x * s - y * co);
        along = -sN * co + sV * s + sM * (x * co + y * s);
      } else if (w == 3) {
        across = sN * s + sV * co - sM * (x * s - y * co);
        along = -sN * co + sV * s + sM * (x * co + y * s);
      } else {
        // Welds 2 and 4 run along y on opposite sides, so their across stresses have opposite
        // signs; g swaps the sides when the cosine is negative.
        const double q = w == 2 ? g : -g;
        across = q * (sV + sM * y), along = sN - sM * x;
      }
      c.StressInPlaneNormal[w][j] = across;
      c.StressInPlaneAlong[w][j] = along;
    }
  // Welds on one straight line have no stiffness against bending out of the plane:
  // without such a moment that stress is 0, with one the load cannot be carried.
  const double D = c.GroupIx * c.GroupIy - c.GroupIxy * c.GroupIxy;
  // The limit is scaled by GroupIo squared, which has the same unit as D, so the test works alike
  // for small and large weld groups.
  const bool oneLine = std::fabs(D) <= 1e-9 * c.GroupIo * c.GroupIo;
  if (oneLine && (PlaneMx != 0 || PlaneMs != 0)) return false;
  for (int w = 1; w <= 4; ++w)
    for (int j = 1; j <= 2; ++j) {
      // Bending about both axes, with GroupIxy accounting for axes that are not principal. With
      // GroupIxy = 0 it reduces to -1000 * (PlaneMx * y / GroupIx + PlaneMs * x / GroupIy).
      const double x = c.WeldEndX[w][j], y = c.WeldEndY[w][j];
      c.StressOutOfPlane[w][j] =
          oneLine ? 0
                  : -1000 * (PlaneMx * (y * c.GroupIy - x * c.GroupIxy) + PlaneMs * (x * c.GroupIx - y * c.GroupIxy)) / D;
      // Turns the stresses from the contact plane onto the throat at 45 degrees. An across stress
      // of 100 MPa alone gives -70.7 normal and 70.7 shear, hence a reduced stress of 141 MPa.
      c.StressPerp[w][j] = (c.StressOutOfPlane[w][j] - c.StressInPlaneNormal[w][j]) / 1.4142;
      c.ShearPerp[w][j] = (c.StressOutOfPlane[w][j] + c.StressInPlaneNormal[w][j]) / 1.4142;
    }
  return true;
}

}  // namespace

// The record is taken by value, so the trial stresses leave the caller's own untouched. The load
// is read from the shared Plane* variables, which the caller sets before each comparison.
double PeakWeldStress(TLapWeldCalc c) {
  // Infinity ranks a load that the welds cannot carry above every finite one.
  if (!CalcWeldStressComponents(c)) return std::numeric_limits<double>::infinity();
  double peak = 0;
  for (int w = 1; w <= 4; ++w) {
    if (LapWeldLength[w] <= 0) continue;
    // The value passes through FiniteOrHuge before std::max, since a NaN compares false there and
    // would be dropped without trace.
    for (int j = 1; j <= 2; ++j)
      peak = std::max(peak, FiniteOrHuge(PlainReducedStress(c.StressPerp[w][j], c.ShearPerp[w][j],
                                                            c.StressInPlaneAlong[w][j])));
  }
  return peak;
}

void CalcWeldStresses(TLapWeldCalc& c, byte offset) {
  // Cleared before anything can return early, so a refused group leaves zeros and not the stresses
  // of the previous run.
  for (int w = 1; w <= 4; ++w)
    for (int j = 1; j <= 2; ++j) WeldStressBuffer[offset + w][j] = 0;
  if (!CalcWeldStressComponents(c)) return RefuseOutOfPlaneLoad();
  // Offsets 4 and 12 are flange plates, of steel 3; the web plates and the lap joint use steel 2.
  const byte k = (offset == 4 || offset == 12) ? 3 : 2;
  const byte m = SteelFd[1] > SteelFd[k] ? k : 1;
  if (!ChooseFilletKappa(m, c.Kappa)) return;
  c.ExecutionFactor = WeldExecutionFactor();
  // The group at offset 0 therefore has to be calculated before the others, or their utilisation
  // would be lost; each later group can only raise the value.
  if (offset == 0) UtilisationDesign = 0;
  c.FdMin = SteelFd[1] < SteelFd[k] ? SteelFd[1] : SteelFd[k];
  // A second steel without a strength does not govern: with 215 and 0 MPa the minimum becomes 215.
  if (c.FdMin < 0.1) c.FdMin = SteelFd[1];
  c.GroupUtilisation = 0;
  for (int w = 1; w <= 4; ++w) {
    if (LapWeldLength[w] <= 0) continue;
    for (int j = 1; j <= 2; ++j) {
      const double r = FiniteOrHuge(CalcReducedWeldStress(c, c.StressPerp[w][j], c.ShearPerp[w][j],
                                                           c.StressInPlaneAlong[w][j]));
      WeldStressBuffer[offset + w][j] = r;
      c.GroupUtilisation = std::max(c.GroupUtilisation, LoadRatio(r, c.FdMin));
    }
  }
  UtilisationDesign = std::max(UtilisationDesign, c.GroupUtilisation);
}

// The components come from the record, which keeps only the group last calculated, and the reduced
// stresses from the buffer. The offset must therefore be that of the latest CalcWeldStresses call.
// The reduced stresses and the utilisation are printed even without full output.
void WriteWeldStresses(const TLapWeldCalc& c, byte offset) {
  if (CfgFullOutput) {
    WriteReportLine("");
    WriteReportLine(PlText(W("NAPRĘŻENIA DLA KŁADU POLA SPOINY NA PŁ. POŁĄCZENIA [MPa]:")));
    WriteReportLine("Kapa=" + Num(c.Kappa, 2) + " Wsp. kapa=" + Num(c.ExecutionFactor, 2) +
                    " fd min[MPa]=" + Num(c.FdMin, 0));
    WriteReportLine(PlText(W("nr spoiny  ------początek-----    -------koniec----")));
    WriteReportLine("        sig_pl  tau_pl  sig_pr  sig_pl  tau_pl  sig_pr");
    for (int w = 1; w <= 4; ++w) {
      if (LapWeldLength[w] <= 0) continue;
      double v[6];
      bool large = false;
      for (int j = 1; j <= 2; ++j) {
        // End 1 fills v[0] to v[2] and end 2 fills v[3] to v[5], the order of the printed columns.
        v[3 * j - 3] = c.StressInPlaneNormal[w][j];
        v[3 * j - 2] = c.StressInPlaneAlong[w][j];
        v[3 * j - 1] = c.StressOutOfPlane[w][j];
      }
      std::string line = "     " + std::to_string(w);
      for (double& x : v) {
        if (std::fabs(x) < 0.0001) x = 0;
        large = large || TooLarge(x);
      }
      // One value out of range replaces the whole row, as it would not fit its column.
      if (large) {
        line += Exceeded();
      } else {
        for (double x : v) line += FormatReal(x, 8, 1);
      }
      WriteReportLine(line);
    }
    WriteReportLine("");
    WriteReportLine(PlText(W("NAPRĘŻENIA W SPOINACH [MPa]:")));
    WriteReportLine(PlText(W("nr spoiny --początek--------    ---------koniec-----")));
    WriteReportLine("       sig_p   tau_p   tau_r   sig_p   tau_p   tau_r");
    for (int w = 1; w <= 4; ++w) {
      if (LapWeldLength[w] <= 0) continue;
      std::string line = "   " + std::to_string(w);
      bool large = false;
      for (int j = 1; j <= 2; ++j) large = large || TooLarge(c.StressPerp[w][j]) || TooLarge(c.ShearPerp[w][j]);
      if (large) {
        line += Exceeded();
      } else {
        for (int j = 1; j <= 2; ++j)
          line += FormatReal(c.StressPerp[w][j], 8, 1) + FormatReal(c.ShearPerp[w][j], 8, 1) +
                  FormatReal(c.StressInPlaneAlong[w][j], 8, 1);
      }
      WriteReportLine(line);
    }
  }
  WriteReportLine("");
  WriteReportLine(PlText(W("NAPRĘŻENIA ZREDUKOWANE W SPOINACH [MPa]:")));
  WriteReportLine(PlText(W("nr spoiny  początek  koniec")));
  for (int w = 1; w <= 4; ++w) {
    if (LapWeldLength[w] <= 0) continue;
    const double r1 = WeldStressBuffer[offset + w][1], r2 = WeldStressBuffer[offset + w][2];
    if (TooLarge(r1) || TooLarge(r2))
      WriteReportLine("   " + std::to_string(w) + Exceeded());
    else
      WriteReportLine("   " + std::to_string(w) + "       " + FormatReal(r1, 8, 1) + FormatReal(r2, 8, 1));
  }
  WriteReportLine("");
  WriteWeldUtilisation(c.GroupUtilisation);
  WriteReportLine("");
}

void WriteWeldExecution() {
  // The same modes 1 and 2 enlarge the throat in CalcWeldThroatFactors; a mode outside 1 to 6
  // prints nothing.
  switch (WeldExecutionMode) {
    case 1: return WriteReportLine("Spawanie automatyczne, 1 w.");
    case 2: return WriteReportLine("Spawanie automatyczne, wiele w.");
    case 3: return WriteReportLine("Spoiny warsztatowe");
    case 4: return WriteReportLine(PlText(W("Spoiny pułapowe")));
    case 5: return WriteReportLine(PlText(W("Spoiny montażowe")));
    case 6: return WriteReportLine(PlText(W("Spoiny montażowe pułapowe")));
    default: return;
  }
}

void WriteLapJointDescription(const TLapWeldCalc& c) {
  WriteReportLine("");
  WriteReportLine(W("OPIS POŁĄCZENIA:"));
  WriteReportLine(PlText(W("Połączenie ")) + (CoverPlateType == 1 ? "jednostronne" : "dwustronne"));
  WriteReportLine(PlText(LapEdgeOrientation == 1 ? W("Krawędź poprzeczna el.I prostop. do osi podłużnej")
                                                 : W("Krawędź poprzeczna el.I równol. do osi podłużnej el.II")));
  WriteReportLine(PlText(W("ß[stop]=")) + Num(Type2DefAngle, 1));
  // Needs CalcWeldThroatFactors to have run. A nominal throat of 0.5 cm in mode 1 is printed as
  // 5.0 and 6.5 mm.
  WriteReportLine("Wymiary spoiny: nominalny a[mm]=" + Num(10 * WeldThroatNominal[1], 1) +
                  " obliczeniowy asp[mm]=" + Num(10 * WeldThroatNominal[1] * c.ThroatFactor[1], 1));
  WriteReportLine("c[mm]=" + Num(10 * LapDimC, 1) + " b[mm]=" + Num(10 * GussetPlateWidth, 1) +
                  " t[mm]=" + Num(10 * GussetPlateThickness, 1) + " - patrz rys. ekranu");
}
