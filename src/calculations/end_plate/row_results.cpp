// The results of the bolt rows of the end plate and the utilisation factors.
#include "calculations/end_plate/row_results.h"

#include <algorithm>
#include <cmath>

#include "calculations/common/bolt_resistances.h"
#include "calculations/common/calc_frame.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/steel.h"

namespace {

// A distance in mm in at most three characters: 5.5, 45. or 120; "***" above 999.
std::string ShortMm(double cm) {
  // The web-only plate stores 10000 cm for a distance that is not to govern, and such a value
  // prints as stars.
  if (10 * cm > 999) return "***";
  return FormatReal(10 * cm, 1, 1).substr(0, 3);
}

void WriteRowGeometry(const TEndPlateCalc& calc, bool WithPlateColumns) {
  WriteReportLine("");
  WriteReportLine("i  a[mm]   a1[mm]  c[mm]  bs[mm]");
  for (byte i = 1; i <= calc.RowCount; ++i) {
    if (calc.RowBolts[i] == 0) continue;
    std::string line = FormatInt(i, 1) + "  " + ShortMm(calc.RowA[i]) + "     " + ShortMm(calc.RowA1[i]);
    // c and bs are filled in for rows with prying, and for every listed row when BoltsPrestressed
    // is 2; other rows end after a1.
    if (WithPlateColumns && (calc.RowPrying[i] != 0 || BoltsPrestressed == 2))
      line += "    " + FormatReal(10 * calc.RowC[i], 5, 1) + "   " + FormatReal(10 * calc.RowBs[i], 4, 1);
    WriteReportLine(line);
  }
  WriteReportLine("");
}

// Bearing and tension of every row (categories D and E); returns the largest tension
// ratio.
double WriteBearingTable(TEndPlateCalc& calc) {
  const double d = BoltDiameter, t = SecT[2], fd = SteelFd[2];
  // Rows count from 1 and slot 0 stays unused, so RowCount must not exceed 6, here or in
  // WriteSlipTable.
  double alfa[7] = {0}, SRb[7] = {0}, SRvv[7] = {0};
  double sumSRvv = 0;
  for (byte i = 1; i <= calc.RowCount; ++i) {
    if (calc.RowBolts[i] == 0) continue;
    // The smaller of the edge and pitch terms governs: with d = 2, a1 = 4 and a = 5 cm they are 2
    // and 1.75, so 1.75 goes on to the limit.
    alfa[i] = LimitBearingAlpha(std::min(calc.RowA1[i] / d, calc.RowA[i] / d - 0.75));
    // Dividing by 10 turns MPa times cm2 into kN: alfa 1.75, fd 215, d 2 and t 1 give 75.25 kN, or
    // 52.7 kN after the factor 0.7 below.
    SRb[i] = alfa[i] * fd * d * t / 10;
    if (BoltShearPlane == 2) SRb[i] *= 0.7;
    SRvv[i] = std::min(SRb[i], calc.BoltSRv);
    sumSRvv += calc.RowBolts[i] * SRvv[i];
  }
  WriteReportLine("i  alfa   beta  SRb[kN]  SRvv[kN]  Sv[kN]   St[kN]  Wsp. wyk. wytrz.");
  double largest = 0;
  for (byte i = 1; i <= calc.RowCount; ++i) {
    if (calc.RowBolts[i] == 0) continue;
    // Shear is shared in proportion to bolt resistance, which gives the rows equal shear ratios.
    // Two rows of two bolts with SRvv 80 and 60 sum to 280, so Vy = 140 puts 40 and 30 kN on a
    // bolt, both at 0.5.
    const double Sv = PlaneVy * SRvv[i] / sumSRvv;
    const double St = calc.TensionScale * calc.RowTensionCoef[i];
    double ut = LoadRatio(St, calc.BoltSRt);
    // RowOmega is indexed by check, not by row: 1 for tension here, 2 for opening in
    // WriteSlipTable. Rows above 4 are not divided by it.
    if (i <= 4) ut = LoadRatio(ut, calc.RowOmega[1]);
    if (ElementSectionTypes[1] == kSecPlate) ut = FiniteOrHuge(ut * calc.RowBeta[i]);
    largest = std::max(largest, ut);
    const double sh = LoadRatio(std::fabs(Sv), SRvv[i]);
    double U = ut > 0 && sh > 0 ? ut * ut + sh * sh : 0;
    // The sum of squares can fall below a single ratio: 0.8 and 0.2 give 0.68, so 0.8 stands,
    // while 0.9 and 0.5 give 1.06, which governs.
    U = std::max({U, ut, sh});
    UtilisationDesign = std::max(UtilisationDesign, std::fabs(U));
    WriteReportLine(FormatInt(i, 1) + "  " + FormatReal(alfa[i], 4, 2) + "   " + FormatReal(calc.RowBeta[i], 4, 2) +
                    "  " + FormatReal(SRb[i], 5, 1) + "    " + FormatReal(SRvv[i], 5, 1) + "   " +
                    FormatReal(Sv, 6, 1) + "   " + FormatReal(std::fabs(St), 7, 1) + "    " +
                    FormatReal(std::fabs(U), 5, 2));
  }
  // Tension alone is returned, without shear, because the caller divides the load by it to get the
  // joint's resistance.
  return largest;
}

// Slip and opening of every row (categories E and F) with the force set of the
// category; returns the largest opening ratio.
double WriteSlipTable(TEndPlateCalc& calc) {
  const bool F = BoltCategory == 3;
  // Category F is tested under the design forces and category E under the characteristic ones; the
  // tension scale and the shear must come from the same set.
  const double scale = F ? calc.TensionScale : calc.TensionScaleChar;
  const double shear = F ? PlaneVy : calc.CharPlaneVy;
  double SRs[7] = {0};
  double sumSRs = 0;
  for (byte i = 1; i <= calc.RowCount; ++i) {
    if (calc.RowBolts[i] == 0) continue;
    // Bolt tension reduces the clamping left for friction: mi 0.3, hole factor 1, SRt 100 and
    // tension 40 kN give SRs = 18 kN.
    SRs[i] = FrictionCoefficient * calc.HoleFactor * (calc.BoltSRt - scale * calc.RowSlipCoef[i]);
    // A negative value would reduce the sum and reverse this row's shear; the tiny positive one
    // leaves the row almost no share.
    if (SRs[i] < 0) SRs[i] = 1e-6;
    sumSRs += calc.RowBolts[i] * SRs[i];
  }
  WriteReportLine("");
  WriteReportLine("Wsp. tarcia mi=" + Num(FrictionCoefficient, 2));
  WriteReportLine(std::string("i   beta  SRs     Sv     St  ") + (F ? "Wsp. wyk. wytrz." : "Wsp. wyk. wytrz. char."));
  WriteReportLine(PlText(W("          [kN]   [kN]   [kN]      rozwarcie  poślizg")));
  double largest = 0;
  for (byte i = 1; i <= calc.RowCount; ++i) {
    if (calc.RowBolts[i] == 0) continue;
    const double Sv = shear * SRs[i] / sumSRs;
    const double St = scale * calc.RowSlipCoef[i];
    double opening = LoadRatio(St, calc.BoltSRr);
    if (i <= 4) opening = LoadRatio(opening, calc.RowOmega[2]);
    if (ElementSectionTypes[1] == kSecPlate) opening = FiniteOrHuge(opening * calc.RowBeta[i]);
    largest = std::max(largest, opening);
    const double slip = LoadRatio(Sv, SRs[i]);
    UtilisationCharacteristic = std::max({UtilisationCharacteristic, std::fabs(opening), std::fabs(slip)});
    WriteReportLine(FormatInt(i, 1) + "   " + FormatReal(calc.RowBeta[i], 4, 2) + " " + FormatReal(SRs[i], 5, 1) +
                    FormatReal(Sv, 7, 1) + "   " + FormatReal(St, 5, 1) + "     " +
                    FormatReal(std::fabs(opening), 5, 2) + "     " + FormatReal(std::fabs(slip), 6, 2));
  }
  return largest;
}

}  // namespace

void WriteBoltRowResults(TEndPlateCalc& calc, bool WithPlateColumns) {
  WriteRowGeometry(calc, WithPlateColumns);
  UtilisationDesign = 0;
  // Category D has no slip check and leaves UtilisationCharacteristic as it was. For the others
  // HoleFactor must be set before WriteSlipTable reads it.
  if (BoltCategory != 1) {
    UtilisationCharacteristic = 0;
    calc.HoleFactor = HoleType == 2 ? 0.85 : 1.0;
  }
  double tension = 0, opening = 0;
  if (BoltCategory != 3) tension = WriteBearingTable(calc);
  if (BoltCategory != 1) opening = WriteSlipTable(calc);
  WriteReportLine("");
  // In category F the bearing table is skipped and the slip table has used the design forces, so
  // its results become the design ones.
  if (BoltCategory == 3) {
    UtilisationDesign = UtilisationCharacteristic;
    tension = opening;
  }
  if (BoltCategory == 2) {
    if (opening > 0) {
      // With the other action absent, load divided by ratio is the load at which the ratio reaches
      // 1: 200 kN at 0.8 gives 250 kN. When N and Mx act together neither line is printed.
      if (std::fabs(calc.CharPlaneMx) < 1e-6) WriteReportLine("NRj_ch[kN]=" + Num(calc.CharPlaneN / opening, 2));
      if (std::fabs(calc.CharPlaneN) < 1e-6) WriteReportLine("MxRj_ch[kNm]=" + Num(calc.CharPlaneMx / opening, 2));
    }
    WriteReportLine(PlText(W("Współczynnik wykorzyst. wytrzym. charakt.")) + FactorText(UtilisationCharacteristic));
  }
  if (tension > 0) {
    if (std::fabs(PlaneMx) < 1e-6) WriteReportLine("NRj[kN]=" + Num(PlaneN / tension, 2));
    if (std::fabs(PlaneN) < 1e-6) WriteReportLine("MxRj[kNm]=" + Num(PlaneMx / tension, 2));
  }
  // This has to follow the category F assignment, which would otherwise overwrite the net
  // section's ratio.
  UtilisationDesign = std::max(UtilisationDesign, calc.NetSectionUtilisation);
  WriteReportLine(PlText(W("Współczynnik wykorzyst. wytrzym.")) + FactorText(UtilisationDesign));
  WriteReportLine("");
}
