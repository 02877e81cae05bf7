// The end plate welded to the web only, and the net section of the plate.
#include "calculations/end_plate/web_only_plate.h"

#include <algorithm>
#include <cmath>

#include "calculations/common/calc_frame.h"
#include "calculations/end_plate/bolt_rows.h"
#include "platform/text_encoding.h"
#include "screen/main_screen.h"
#include "state/bolts.h"
#include "state/end_plate.h"
#include "state/forces.h"
#include "state/menus.h"
#include "state/sections.h"
#include "state/steel.h"

void CalcWebOnlyEndPlate(TEndPlateCalc& calc) {
  calc.RowOmega[1] = calc.RowOmega[2] = 1.0;
  calc.RowBeta[1] = calc.RowBeta[2] = 1.0;
  if (InputStatus == 1 || InputStatus == 10) return;
  const int t = EndPlateLayoutType;
  if (t < 1 || t > 9) {
    RefuseNoBoltRow();
    return;
  }
  const double d = BoltDiameter;
  // 1, 2 or 3 mm of clearance for fitted or medium-precision holes, twice that for
  // oversized ones.
  const double k = HoleType == 1 ? 1 : 2;
  const double d0 = d <= 1.4 ? d + 0.1 * k : d > 2.4 ? d + 0.3 * k : d + 0.2 * k;
  CheckPlateNetSection(calc, d0);
  const double h1 = EndPlateHeightPart1;
  const double c1 = EndPlateColDistances[1] / 20, c2 = EndPlateColDistances[2] / 20;
  calc.TensionScale = calc.TensionScaleChar = 0;
  calc.RowTensionCoef[1] = calc.RowSlipCoef[1] = 0;
  calc.RowPrying[1] = 0;
  if (t <= 3) {
    calc.RowCount = 1;
    calc.RowBolts[1] = 2 * t;
    calc.RowA[1] = 10000;
    calc.RowA1[1] = h1;
  } else if (t <= 6) {
    calc.RowCount = 1;
    calc.RowBolts[1] = 4 * (t - 3);
    calc.RowA[1] = 2 * c1;
    calc.RowA1[1] = h1 - c1;
  } else {
    calc.RowCount = 2;
    calc.RowBolts[1] = 4 * (t - 6);
    calc.RowA[1] = c2;
    calc.RowA1[1] = h1 - c2;
    calc.RowBolts[2] = 2 * (t - 6);
    calc.RowA[2] = c2;
    calc.RowA1[2] = 10000;
    calc.RowTensionCoef[2] = calc.RowSlipCoef[2] = 0;
    calc.RowPrying[2] = 0;
  }
}

void CheckPlateNetSection(TEndPlateCalc& calc, double d0) {
  const int t = EndPlateLayoutType;
  const double h1 = EndPlateHeightPart1, tp = SecT[2], Vy = ForceVy;
  const double Avb = 2 * h1 * tp;
  const int holes = (t - 1) / 3 + 1;
  // The moment of Vy on the section through the inner holes, kN cm: one side of the
  // web takes Vy/2, spread evenly over its k columns (k = 1, 2, 3 for layout types 1,
  // 2, 3 of each group); each outer column's share acts at its distance from the inner
  // one. A1, A2, A3: the columns' offsets from the web axis.
  const double A1 = EndPlateRowDistances[1] / 20, A2 = EndPlateRowDistances[2] / 20, A3 = EndPlateRowDistances[3] / 20;
  const int columns = (t - 1) % 3 + 1;
  const double P = columns == 2 ? Vy * (A2 - A1) / 4 : columns == 3 ? Vy * (A3 + A2 - 2 * A1) / 6 : 0;
  const double Avn = Avb - d0 * tp * holes;
  const double AvPsi = std::min(0.8 * Avn * SteelRm[2] / SteelRe[2], Avb);
  // A section with no net area left carries nothing: its stress and factor are infinite.
  const double sigmaRed =
      std::sqrt(225 * std::pow(LoadRatio(P, tp * h1 * h1), 2) + 75 * std::pow(LoadRatio(Vy, AvPsi), 2));
  calc.NetSectionUtilisation = LoadRatio(sigmaRed, SteelFd[2]);
  WriteReportLine("");
  if (!(sigmaRed - 0.005 * sigmaRed <= SteelFd[2])) {
    ShowMessageAndWait(20, 200, W("PRZEKROCZONA NOŚNOŚĆ PRZEKROJU BLACHY PRZEZ OTWORY!"), "", "");
    WriteReportLine(PlText(W("PRZEKROCZONA NOŚNOŚĆ PRZEKROJU BLACHY PRZEZ OTWORY!")));
  } else {
    WriteReportLine(PlText(W("SPRAWDZENIE NOŚNOŚCI BLACHY:")));
  }
  WriteReportLine("Av brutto[cm2]=" + Num(Avb, 2) + " Av netto[cm2]=" + Num(Avn, 2) + " Av_psi[cm2]=" + Num(AvPsi, 2));
  WriteReportLine("sig_red[MPa]=" + Num(sigmaRed, 1));
  WriteReportLine("");
}
