// Resistances of one bolt of the end plate and the least end-plate thickness.
#include "calculations/end_plate/end_plate_bolts.h"

#include <algorithm>
#include <cmath>

#include "calculations/common/bolt_resistances.h"
#include "calculations/common/bolt_strengths.h"
#include "calculations/common/calc_frame.h"
#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/main_screen.h"
#include "state/bolts.h"
#include "state/menus.h"
#include "state/sections.h"
#include "state/steel.h"

// Works out what one bolt can carry and how thick the end plate must be for the bolt rows. The
// resistances come first, because the thickness uses both the tension resistance and the bolt
// strength. The row routines then fill the table and finish with CalcEndPlateMinThickness, which
// refuses rows on the weld, takes the largest thickness over the rows and derives the prying
// factors. InputStatus 1 tells the caller of a refusal.
void CalcEndPlateBoltResistances(TEndPlateCalc& calc) {
  const TBoltStrength s = BoltClassStrength(BoltClassIndex, BoltDiameter);
  calc.BoltRm = s.Rm;
  calc.BoltRe = s.Re;
  calc.BoltAs = BoltStressArea(BoltDiameter);
  CalcBoltResistances(BoltClassIndex, BoltShearPlane, BoltDiameter, calc.BoltSRv, calc.BoltSRt);
  calc.BoltSRr = 0.85 * calc.BoltSRt;
  WriteReportLine("SRt[kN]=" + Num(calc.BoltSRt, 1) + " SRr[kN]=" + Num(calc.BoltSRr, 1) +
                  " SRv[kN]=" + Num(calc.BoltSRv, 1));
}

double CalcRowPlateThickness(TEndPlateCalc& calc, byte i) {
  // Category F (3) takes its bolt force from the slip factors, the others from the tension
  // factors.
  const double coef = BoltCategory == 3 ? calc.RowSlipCoef[i] : calc.RowTensionCoef[i];
  // A row pressed against the plate (a negative bolt force) needs no thickness for it.
  const double S = std::max(std::min(calc.TensionScale * coef, calc.BoltSRt), 0.0);
  const double d = BoltDiameter;
  // The cap is stored in the table, so later readers see the reduced width. With c = 3 and d = 2
  // cm, a width of 12 becomes 10.
  if (2 * (calc.RowC[i] + d) < calc.RowBs[i]) calc.RowBs[i] = 2 * (calc.RowC[i] + d);
  // The 12 and the 10 under the root turn kN and cm into a result in mm. With c = 3, S = 100, bs =
  // 10 and fd = 215 the root is 1.18 and the product 14.2, so the row needs 15 mm.
  const double t = RoundUpAway(12 * std::sqrt(10 * calc.RowC[i] * S / (calc.RowBs[i] * SteelFd[2])));
  if (t > 10 * calc.MaxRowThickness82) calc.MaxRowThickness82 = t / 10;
  return t;
}

namespace {

// The rows whose thickness formula (82) gives: every row with bolts, and with preloaded
// bolts only the outer (prying) rows.
bool RowNeedsFormula82(const TEndPlateCalc& calc, byte i) {
  return calc.RowBolts[i] > 0 && (BoltsPrestressed != 1 || calc.RowPrying[i] != 0);
}

// A row of formula (82) whose bolts stand on the weld or beyond it: message, InputStatus 1.
bool RefuseRowOnWeld(const TEndPlateCalc& calc) {
  for (byte i = 1; i <= calc.RowCount; ++i) {
    if (!RowNeedsFormula82(calc, i) || (calc.RowC[i] > 0 && calc.RowBs[i] > 0)) continue;
    ShowMessageAndWait(20, 250, W("ZMIEŃ ROZMIESZCZENIE OTWORÓW!"),
                       W("ŚRUBY SZEREGU ") + FormatInt(i) + W(" NA SPOINIE: c<=0 LUB bs<=0!"), "");
    InputStatus = 1;
    return true;
  }
  return false;
}

}  // namespace

void CalcEndPlateMinThickness(TEndPlateCalc& calc) {
  // Must stay first: with c or bs at or below zero, formula (82) would divide by zero or take the
  // root of a negative number.
  if (RefuseRowOnWeld(calc)) return;
  const double d = BoltDiameter;
  const double t = SecT[2];
  calc.PlateTmin = 0;
  calc.MaxRowThickness82 = 0;
  bool farOut = false;
  for (byte i = 1; i <= calc.RowCount; ++i) {
    calc.RowBeta[i] = 1.0;
    if (calc.RowBolts[i] > 0 && calc.RowC[i] > 1.5 * d) farOut = true;
  }
  if (farOut) {
    ShowMessageAndWait(20, 250, "UWAGA: c>1.5d", "", "");
    WriteReportLine("UWAGA: c>1.5d");
  }
  // A 20 mm bolt with Rm = 800 MPa gives 20 x 0.928 = 18.6, rounded up to 19 mm.
  calc.PlateTminCube = RoundUpAway(10 * d * std::cbrt(calc.BoltRm / 1000));
  // Preloaded bolts start from this least value, so tmin cannot fall below it. A row that leaves
  // current alone does not change the maximum either.
  double current = BoltsPrestressed == 1 ? calc.PlateTminCube : 0;
  for (byte i = 1; i <= calc.RowCount; ++i) {
    if (BoltsPrestressed != 1) {
      if (calc.RowBolts[i] > 0) current = CalcRowPlateThickness(calc, i);
    } else if (calc.RowPrying[i] == 0) {
      current = calc.PlateTminCube;
    } else if (calc.RowBolts[i] > 0) {
      const double t82 = CalcRowPlateThickness(calc, i);
      if (t82 > calc.PlateTminCube) current = t82;
    }
    calc.PlateTmin = std::max(calc.PlateTmin, current);
  }
  // The text is made while the value is still in mm; from the next line on it is in cm, like the
  // plate thickness t.
  calc.PlateTminText = Num(calc.PlateTmin, 1);
  calc.PlateTmin /= 10;
  calc.PlateTText = Num(10 * t, 1);
  if (calc.PlateTmin == 0) calc.PlateTmin = 1e-6;
  // Keeps the division for beta below defined when no row used formula (82); beta is then far
  // below 1 and the factors stay at 1.0.
  if (calc.MaxRowThickness82 == 0) calc.MaxRowThickness82 = 1e-6;
  const std::string thickness = W("GRUBOŚĆ BL. CZOŁOWEJ ");
  if (calc.PlateTmin > t) {
    calc.PlateThicknessMessage = thickness + "t[mm]=" + calc.PlateTText + " < tmin[mm]=" + calc.PlateTminText;
    WriteReportLine(PlText(calc.PlateThicknessMessage));
    InputStatus = 1;
  } else {
    calc.PlateThicknessMessage = thickness + "t[mm]=" + calc.PlateTText + " tmin[mm]=" + calc.PlateTminText;
    WriteReportLine(PlText(thickness) + "tmin[mm]=" + calc.PlateTminText);
    if (BoltsPrestressed == 1 && calc.MaxRowThickness82 > 1e-6) {
      calc.PlateTminText = Num(10 * calc.MaxRowThickness82, 1);
      WriteReportLine("Wg (82)             :tmin[mm]=" + calc.PlateTminText);
    }
    for (byte i = 1; i <= calc.RowCount; ++i) {
      // The plate has passed here, so t is at least t82 and beta at most 1.67. With t82 = 2.0 cm,
      // a plate of 2.4 gives 2.67 - 1.2 = 1.47, while 3.5 gives 0.92 and the factor stays 1.0.
      const double beta = 2.67 - t / calc.MaxRowThickness82;
      if (calc.RowPrying[i] != 0 && beta > 1) calc.RowBeta[i] = beta;
    }
  }
  ShowMessageAndWait(20, 250, calc.PlateThicknessMessage, "", "");
  WriteReportLine("");
}
