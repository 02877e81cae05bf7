// Bolt rows of the end plate of I-sections and what every row routine of an I shares.
#include "calculations/end_plate/bolt_rows.h"

#include <algorithm>
#include <cmath>

#include "calculations/common/calc_frame.h"
#include "calculations/end_plate/end_plate_bolts.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/main_screen.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/end_plate.h"
#include "state/forces.h"
#include "state/menus.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/welds.h"

// Index 0 is padding in both directions, so k and the row number index the table directly. Rows 5
// and 6 have no column: the callers mirror rows 1 to 3 onto them or give row 5 the factor 1.0.
const double BoltRowFactors[17][5] = {
    {0, 0, 0, 0, 0},
    {0, 0.8, 1.0, 0.8, 0.0}, {0, 0.9, 1.0, 0.8, 0.0}, {0, 0.7, 1.0, 0.8, 0.0}, {0, 0.0, 1.0, 0.8, 0.6},
    {0, 0.0, 0.9, 0.6, 0.6}, {0, 0.7, 0.9, 0.8, 0.0}, {0, 0.8, 0.9, 0.8, 0.0}, {0, 0.6, 0.8, 0.8, 0.0},
    {0, 0.7, 0.8, 0.8, 0.0}, {0, 0.0, 0.9, 0.8, 0.6}, {0, 0.0, 0.8, 0.6, 0.5}, {0, 0.7, 0.8, 0.8, 0.0},
    {0, 0.6, 0.7, 0.7, 0.0}, {0, 0.0, 0.8, 0.8, 0.6}, {0, 0.0, 0.7, 0.6, 0.5}, {0, 0.8, 1.0, 0.8, 0.0},
};

namespace {

// Bolts per row (rows 1 to 6) of the layout types 1 to 12.
const byte BoltsPerRowI[13][7] = {
    {0, 0, 0, 0, 0, 0, 0},
    {0, 0, 2, 0, 0, 2, 0}, {0, 2, 2, 0, 0, 2, 2}, {0, 2, 2, 0, 0, 2, 0}, {0, 4, 4, 0, 0, 2, 0},
    {0, 2, 2, 2, 0, 2, 0}, {0, 4, 4, 2, 0, 2, 0}, {0, 0, 2, 2, 2, 2, 0}, {0, 0, 4, 2, 2, 2, 0},
    {0, 2, 2, 2, 2, 2, 2}, {0, 0, 4, 0, 0, 2, 0}, {0, 0, 4, 2, 0, 2, 0}, {0, 0, 2, 2, 0, 2, 0},
};

// Axial factors of the symmetric layouts 1, 2 and 9, per force set.
const double AxialRowFactors[3][7] = {
    {0, 0, 0, 0, 0, 0, 0},
    {0, 0.7, 1.0, 0.8, 0.8, 1.0, 0.7},
    {0, 0.6, 1.0, 0.8, 0.8, 1.0, 0.6},
};

bool In(byte t, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), t) != set.end(); }

// The factor rows k1 (set 1) and k2 (set 2) of BoltRowFactors for layouts 2 to 12.
void SelectRowFactorSetsI(TEndPlateCalc& calc) {
  const byte t = calc.LayoutTypeAbs;
  const byte type = ElementSectionTypes[1];
  const bool i = IsDoublySymmetricI(type);
  const bool large = BoltDiameter > 2.0;
  byte k1 = 0, k2 = 0;
  if (In(t, {2, 3, 5, 9})) {
    k1 = i ? 1 : 2;
    k2 = i ? 3 : 16;
  } else if (In(t, {4, 6})) {
    // A bolt above 2.0 cm overrides the distinction by section. For layout 4, d = 2.4 gives rows
    // 12 and 13 for every section, while d = 2.0 gives 6 and 8 for a doubly symmetric I.
    k1 = large ? 12 : (i ? 6 : 7);
    k2 = large ? 13 : (i ? 8 : 9);
  } else if (In(t, {7, 12})) {
    k1 = 4;
    k2 = 5;
  } else {
    // Layouts 8, 10 and 11 arrive here; they depend on the bolt diameter but not on the section
    // type.
    k1 = large ? 14 : 10;
    k2 = large ? 15 : 11;
  }
  // Layout 2 with a plate rib on one side uses other rows when the moment has the matching sign.
  // Category 3 also takes k2 from the design moment, because its set 2 is a copy of set 1;
  // category 2 tests its characteristic moment separately below.
  if (t == 2 && ((type == kSecIPlateRibTop && PlaneMx > 0) || (type == kSecIPlateRibBottom && PlaneMx < 0))) {
    k1 = 1;
    if (BoltCategory == 3) k2 = 3;
  }
  if (BoltCategory == 2 && t == 2 &&
      ((type == kSecIPlateRibTop && calc.CharPlaneMx > 0) || (type == kSecIPlateRibBottom && calc.CharPlaneMx < 0)))
    k2 = 3;
  calc.FactorRow[1] = k1;
  calc.FactorRow[2] = k2;
}

// Rows 1 to 4 multiplied so that they balance the single row 5 about the centre line.
double CalcAxialBalanceFactorI(const TEndPlateCalc& calc, byte set) {
  // The 2 in the result stands for the two bolts of row 5, whose factor is 1.0. For layout 10 with
  // factor 0.9 and y = 10 and -10, sum = 4 * 0.9 * 10 = 36 and the result is 20/36, so each bolt
  // of row 2 gets 0.5 and both sides give 20.
  double sum = 0;
  for (byte j = 1; j <= 4; ++j) sum += calc.RowBolts[j] * calc.RowAxialForce[set][j] * calc.RowY[j];
  return 2 * std::fabs(calc.RowY[5]) / sum;
}

// The axial part and the bolt forces; the second pass caps the outer rows at 1/beta.
void SpreadAxialForceI(TEndPlateCalc& calc, const double omega2[3], bool secondPass) {
  const byte t = calc.LayoutTypeAbs;
  const byte type = ElementSectionTypes[1];
  for (byte i = calc.ForceSetFirst; i <= calc.ForceSetLast; ++i) {
    // Each pass starts again from the factors, because ScaleRowAxialForces has overwritten this
    // array with forces in the pass before.
    for (byte j = 1; j <= 6; ++j) calc.RowAxialForce[i][j] = 0;
    if (t == 1 || t == 2 || t == 9) {
      for (byte j = 1; j <= 6; ++j) {
        if (calc.RowBolts[j] == 0) continue;
        double f = AxialRowFactors[i][j];
        // Only rows marked in RowPrying are capped: with beta = 1.6 a factor of 0.7 falls to
        // 0.625. The later scaling keeps the total, so the other rows take up the difference.
        if (secondPass && calc.RowPrying[j] == 1 && f > 1 / calc.RowBeta[j]) f = 1 / calc.RowBeta[j];
        calc.RowAxialForce[i][j] = f;
      }
      // With a single plate rib, row 1 copies row 6 after the cap, which keeps the two outer rows
      // equal.
      if (type == kSecIPlateRibTop || type == kSecIPlateRibBottom) calc.RowAxialForce[i][1] = calc.RowAxialForce[i][6];
      if (type == kSecIPlateRibsBoth) {
        calc.RowAxialForce[i][1] += 0.1;
        calc.RowAxialForce[i][6] += 0.1;
      }
    } else {
      for (byte j = 1; j <= 4; ++j)
        if (calc.RowBolts[j] > 0) calc.RowAxialForce[i][j] = BoltRowFactors[calc.FactorRow[i]][j];
      // The balance factor needs the factors of rows 1 to 4 already filled in, and has to be
      // applied before the scaling to the axial force.
      const double g = CalcAxialBalanceFactorI(calc, i);
      for (byte j = 1; j <= 4; ++j) calc.RowAxialForce[i][j] *= g;
      calc.RowAxialForce[i][5] = 1.0;
    }
  }
  ScaleRowAxialForces(calc);
  CalcRowBoltForces(calc, omega2);
}

// Lever of row j from the compression flange centre: ho/2 + |y| for rows 5 and 6 and
// row 4 of layout 9 (they lie on the other side), ho/2 + y otherwise.
double RowLever(const TEndPlateCalc& calc, byte j) {
  // Rows on the other side are measured as if the load came from their side: with ho = 40, row 5
  // at y = -15 has the lever 35, the same as row 2 at y = 15.
  const bool otherSide = j >= 5 || (j == 4 && calc.LayoutTypeAbs == 9);
  return calc.LeverArm / 2 + (otherSide ? std::fabs(calc.RowY[j]) : calc.RowY[j]);
}

// The plate geometry of every row: c, bs, the spacing a and the edge distance a1.
void CalcRowGeometryI(TEndPlateCalc& calc) {
  const byte t = calc.LayoutTypeAbs;
  const double h = SecH[1], f2 = calc.AngleFactor2;
  const double W = EndPlateHalfWidth;
  const double* y = calc.RowY;
  CalcRowWeldClearances(calc);
  const double e = TwoColumnBoltWidth();
  // The narrower width e goes to the rows that hold four bolts in BoltsPerRowI, so the layout
  // lists here and in the next line must stay in step with that table.
  calc.RowBs[1] = In(t, {4, 6}) ? e : W;
  calc.RowBs[2] = In(t, {4, 6, 8, 10, 11}) ? e : W;
  // Row 3 reaches from the outer flange face to halfway between it and row 5. With h = 40,
  // AngleFactor2 = 1, y3 = 5 and y5 = -15 this gives 20 + 5 = 25 cm.
  if (In(t, {5, 6, 11, 12})) calc.RowBs[3] = h / (2 * f2) - (y[3] + y[5]) / 2;
  if (In(t, {7, 8, 9})) calc.RowBs[3] = h / (2 * f2) - (y[3] + y[4]) / 2;
  if (t == 9) calc.RowBs[4] = calc.RowBs[3];
  if (In(t, {7, 8})) calc.RowBs[4] = (y[3] - y[5]) / 2;
  calc.RowBs[5] = calc.RowBs[6] = W;
  // The outer rows get a real edge distance and a spacing of 10000, the inner rows the reverse.
  // That value is so large that it cannot govern where the smaller distance is chosen.
  calc.RowA[1] = calc.RowA[6] = 10000;
  for (byte j = 2; j <= 5; ++j) calc.RowA1[j] = 10000;
  const double H = EndPlateLayoutType > 0 ? EndPlateHeightPart1 : EndPlateHeightPart2;
  calc.RowA1[1] = calc.RowA1[6] = In(t, {2, 3, 4, 5, 6, 9}) ? H - y[1] : 0;
  // Without rows 3 and 4 the neighbour of row 2 is row 5 at -y2, hence the spacing 2 * y2.
  if (In(t, {1, 2, 3, 4, 10})) {
    calc.RowA[2] = calc.RowA[5] = 2 * y[2];
  } else {
    calc.RowA[2] = y[2] - y[3];
  }
  if (In(t, {5, 6, 11, 12})) {
    calc.RowA[5] = y[3] - y[5];
    // An intermediate row takes the smaller of its two spacings: y2 = 15, y3 = 5 and y5 = -15 give
    // 10 towards row 2 and 20 towards row 5, so 10 is used.
    calc.RowA[3] = std::min(calc.RowA[5], calc.RowA[2]);
  }
  if (In(t, {7, 8, 9})) {
    calc.RowA[3] = std::min(y[3] - y[4], calc.RowA[2]);
    calc.RowA[5] = y[4] - y[5];
    // Uses the value of row 3 after it was reduced by row 2, so these assignments depend on their
    // order.
    calc.RowA[4] = std::min(calc.RowA[5], calc.RowA[3]);
  }
}

}  // namespace

void WriteBoltRowTable(const TEndPlateCalc& calc) {
  WriteReportLine(calc.RowTableHeading);
  WriteReportLine("i  m    y[cm]");
  // The y of a row without bolts is computed as well, but such a row is left out of the list.
  for (byte i = 1; i <= 6; ++i)
    if (calc.RowBolts[i] > 0)
      WriteReportLine(FormatInt(i, 1) + FormatInt(calc.RowBolts[i], 3) + FormatReal(calc.RowY[i], 9, 2));
}

void CalcEndPlateLeverArm(TEndPlateCalc& calc) {
  const double h = SecH[1], tf = SecTf[1], tw = SecTw[1];
  const double ho = calc.LeverArm;
  // A rolled section is judged by its full height, any other by the clear web between the flanges.
  const double slenderness = SecRolled[1] != 0 ? h / tw : (h - 2 * tf) / tw;
  // The condition covers both tests joined by "or". ho = 48 gives a shift of 8 cm; ho = 36 gives 0
  // unless the web slenderness exceeds the limit, which is 140 at fd = 215.
  calc.LeverArmShift = ho > 40 || slenderness > 140 * std::sqrt(215 / SteelFd[1]) ? ho / 6 : 0;
  WriteReportLine("");
  WriteReportLine("ho[cm]=" + Num(ho, 2) + "  delho[cm]=" + Num(calc.LeverArmShift, 2));
  WriteReportLine("");
  // Category 1 works on set 1 alone, category 3 on set 2 alone, and category 2 on both.
  calc.ForceSetFirst = BoltCategory == 3 ? 2 : 1;
  calc.ForceSetLast = BoltCategory == 1 ? 1 : 2;
  // Set 1 is split for category 3 too, although its range starts at 2, because its set 2 is copied
  // from these results.
  SplitFlangeForces(calc, PlaneN, PlaneMx, calc.FlangeForce1[1], calc.FlangeForce2[1], calc.SetMoment[1]);
  calc.SetAxialForce[1] = PlaneN;
  if (BoltCategory == 3) {
    calc.FlangeForce1[2] = calc.FlangeForce1[1];
    calc.FlangeForce2[2] = calc.FlangeForce2[1];
    calc.SetMoment[2] = calc.SetMoment[1];
  } else if (BoltCategory == 2) {
    SplitFlangeForces(calc, calc.CharPlaneN, calc.CharPlaneMx, calc.FlangeForce1[2], calc.FlangeForce2[2],
                      calc.SetMoment[2]);
  }
  // The two flange forces add up to N only while negative values are still present, so this sum
  // has to come before the clamping below.
  if (BoltCategory != 1) calc.SetAxialForce[2] = calc.FlangeForce1[2] + calc.FlangeForce2[2];
  for (byte i = calc.ForceSetFirst; i <= calc.ForceSetLast; ++i) {
    calc.FlangeForce1[i] = std::max(calc.FlangeForce1[i], 0.0);
    calc.FlangeForce2[i] = std::max(calc.FlangeForce2[i], 0.0);
    // Equal flange forces count as tension on side 1.
    calc.TensionOnSide1[i] = calc.FlangeForce1[i] < calc.FlangeForce2[i] ? 0 : 1;
    calc.FlangeTensionMax[i] = std::max(calc.FlangeForce1[i], calc.FlangeForce2[i]);
  }
  // Rows left out later keep these zeros. Since RowPrying is cleared here, the row routine may
  // mark its prying rows only after this call.
  for (byte j = 1; j <= 6; ++j) {
    calc.RowPrying[j] = 0;
    for (byte i = 1; i <= 2; ++i) calc.RowMomentForce[i][j] = calc.RowAxialForce[i][j] = 0;
  }
}

void SplitFlangeForces(const TEndPlateCalc& calc, double N, double Mx, double& F1, double& F2, double& M) {
  M = Mx;
  // The eccentric axial force of a tee-ribbed section adds a moment. SecB = 10, N = 100 and
  // AngleFactor2 = 1 give 5 kNm, added for a top rib and subtracted for a bottom one.
  const double rib = SecB[1] * N / (200 * calc.AngleFactor2);
  if (ElementSectionTypes[1] == kSecITeeRibTop) M += rib;
  if (ElementSectionTypes[1] == kSecITeeRibBottom) M -= rib;
  // The 100 turns kNm into kN cm: N = 100, M = 20 and ho = 40 give F1 = 50 - 50 = 0 and F2 = 50 +
  // 50 = 100 kN.
  F1 = N / 2 - 100 * M / calc.LeverArm;
  F2 = N / 2 + 100 * M / calc.LeverArm;
}

bool CalcRowMomentForces(TEndPlateCalc& calc) {
  const double ho = calc.LeverArm;
  for (byte i = calc.ForceSetFirst; i <= calc.ForceSetLast; ++i) {
    // The moment test lets pure tension through: with no moment to carry, a lever sum of 0 is
    // acceptable and the whole force goes to the axial part.
    if (calc.LeverSum[i] <= 0 && calc.FlangeTensionMax[i] > 0 && std::fabs(calc.SetMoment[i]) >= 1e-6) {
      ShowMessageAndWait(20, 200, W("SZEREGI ZA BLISKO PASA ŚCISKANEGO (d<=0.6ho)!"),
                         W("ŻADEN SZEREG ŚRUB NIE PRZENOSI MOMENTU:"), "");
      InputStatus = 1;
      return false;
    }
    double T[7] = {0};
    double L = 0;
    for (byte j = 1; j <= 6; ++j) {
      // T is the force per bolt that balances the flange tension about the compression flange. One
      // row of two bolts with factor 1 and lever 35 has a lever sum of 70, so F = 150 and ho = 40
      // give T = 85.7 and L = 171.4.
      if (calc.LeverSum[i] > 0) T[j] = calc.RowMomentForce[i][j] * calc.FlangeTensionMax[i] * ho / calc.LeverSum[i];
      L += calc.RowBolts[j] * T[j];
      if (L <= 0) L = 1e-6;
    }
    // If the moment part already takes at least the whole axial force, T stands and nothing is
    // left to spread. With no flange in tension T is 0 and the axial force stays as it was.
    if (calc.FlangeTensionMax[i] <= 0 || L >= calc.SetAxialForce[i]) {
      for (byte j = 1; j <= 6; ++j) calc.RowMomentForce[i][j] = T[j];
      if (calc.FlangeTensionMax[i] > 0) calc.SetAxialForce[i] = 0;
    } else {
      // D is the share of N for which the bolts, loaded by the flange force D/2 + 100 M/ho, carry
      // exactly D in total. With N = 200, M = 20, ho = 40, F = 150 and L = 171.4, r = 0.375 and D
      // = 133.3. That leaves 66.7 kN for the axial part, and each of the two bolts gets 85.7 *
      // 133.3 / 171.4 = 66.7 kN.
      const double r = calc.FlangeTensionMax[i] / L - 0.5;
      const double D = r > 0 ? 100 * std::fabs(calc.SetMoment[i]) / (r * ho) : 1000000;
      calc.SetAxialForce[i] = std::max(calc.SetAxialForce[i] - D, 0.0);
      for (byte j = 1; j <= 6; ++j) calc.RowMomentForce[i][j] = T[j] * D / L;
    }
  }
  return true;
}

void ScaleRowAxialForces(TEndPlateCalc& calc) {
  for (byte i = calc.ForceSetFirst; i <= calc.ForceSetLast; ++i) {
    double S = 0;
    // Weighted by the bolt count, so the bolt forces add up to the axial force of the set: two
    // rows of two bolts with factor 1 give S = 4, and 200 kN becomes 50 kN per bolt. A compressive
    // axial force gives 0 rather than negative bolt forces.
    for (byte j = 1; j <= 6; ++j) S += calc.RowBolts[j] * calc.RowAxialForce[i][j];
    for (byte j = 1; j <= 6; ++j)
      calc.RowAxialForce[i][j] = std::max(calc.RowAxialForce[i][j] * calc.SetAxialForce[i] / S, 0.0);
  }
}

void CalcRowBoltForces(TEndPlateCalc& calc, const double omega2[3]) {
  double Smax[3] = {0, 0, 0};
  for (byte i = calc.ForceSetFirst; i <= calc.ForceSetLast; ++i) {
    for (byte j = 1; j <= 6; ++j) {
      calc.RowBoltForce[i][j] = calc.RowMomentForce[i][j] + calc.RowAxialForce[i][j];
      Smax[i] = std::max(Smax[i], calc.RowBoltForce[i][j]);
    }
    // The factor of row 2 counts only for the moment share of its force: omega2 = 0.9 with 60 kN
    // from the moment and 20 kN axial gives 1 - 0.1 * 60 / 80 = 0.925. A row without force keeps
    // the earlier RowOmega.
    const double both = calc.RowMomentForce[i][2] + calc.RowAxialForce[i][2];
    if (both > 0) calc.RowOmega[i] = 1 - (1 - omega2[i]) * calc.RowMomentForce[i][2] / both;
  }
  // The floor of 1e-6 keeps the divisions below defined when no bolt is in tension. The most
  // loaded row then has the coefficient 1 and the others their fraction of it.
  calc.TensionScale = std::max(BoltCategory == 3 ? Smax[2] : Smax[1], 1e-6);
  calc.TensionScaleChar = BoltCategory == 2 ? std::max(Smax[2], 1e-6) : 1e-6;
  calc.RowCount = 6;
  for (byte j = 1; j <= 6; ++j) {
    if (BoltCategory == 3) {
      calc.RowSlipCoef[j] = calc.RowBoltForce[2][j] / calc.TensionScale;
    } else {
      calc.RowTensionCoef[j] = calc.RowBoltForce[1][j] / calc.TensionScale;
      if (BoltCategory == 2) calc.RowSlipCoef[j] = calc.RowBoltForce[2][j] / calc.TensionScaleChar;
    }
  }
}

void CalcRowWeldClearances(TEndPlateCalc& calc) {
  const double h = SecH[1], tf = SecTf[1], tw = SecTw[1], d = BoltDiameter;
  const double f2 = calc.AngleFactor2;
  // The weld leg is the throat times the square root of 2, and it is the leg that reduces the
  // clearance.
  const double legF = std::sqrt(2.0) * WeldThroatNominal[1], legW = std::sqrt(2.0) * WeldThroatNominal[2];
  const double* y = calc.RowY;
  calc.RowC[1] = calc.RowC[6] = y[1] - h / (2 * f2) - legF - d / 2;
  calc.RowC[2] = calc.RowC[5] = (h / 2 - tf) / f2 - y[2] - legF - d / 2;
  // The column distance is in mm and spans both sides of the web, hence the 20. A distance of 100,
  // tw = 1, a throat of 0.5 and d = 2 give 5 - 0.5 - 0.71 - 1 = 2.79 cm.
  calc.RowC[3] = calc.RowC[4] = EndPlateRowDistances[1] / 20 - tw / 2 - legW - d / 2;
}

double TwoColumnBoltWidth() {
  const double e = (EndPlateRowDistances[1] + EndPlateRowDistances[2]) / 40;
  return std::min(e, EndPlateHalfWidth - e);
}

void RefuseNoBoltRow() {
  ShowMessageAndWait(20, 200, W("ZDEFINIUJ PONOWNIE ROZMIESZCZENIE OTWORÓW!"),
                     W("TEN TYP ROZMIESZCZENIA NIE DAJE SZEREGU ŚRUB:"), "");
  InputStatus = 1;
}

void CalcBoltRowsISection(TEndPlateCalc& calc) {
  const byte t = calc.LayoutTypeAbs;
  // This check also protects BoltsPerRowI, which has entries up to layout 12 only.
  if (t < 1 || t > 12) {
    RefuseNoBoltRow();
    return;
  }
  const byte type = ElementSectionTypes[1];
  const bool iFamily = IsDoublySymmetricI(type);
  double* y = calc.RowY;
  // The first distance spans the centre line, so half of it counts, while the others are full
  // steps between rows, all turned from mm to cm. Distances of 240 and 80 give y2 = 12 and y1 =
  // 20.
  y[2] = EndPlateColDistances[1] / 20;
  y[1] = y[2] + EndPlateColDistances[2] / 10;
  y[3] = y[2] - EndPlateColDistances[3] / 10;
  y[4] = y[3] - EndPlateColDistances[4] / 10;
  y[5] = -y[2];
  y[6] = -y[1];
  // Layout 9 is symmetric about the centre line, so row 4 mirrors row 3 and the value from the
  // fourth distance is dropped.
  if (t == 9) y[4] = -y[3];
  for (byte j = 1; j <= 6; ++j) calc.RowBolts[j] = BoltsPerRowI[t][j];
  WriteBoltRowTable(calc);
  if (t > 1) {
    SelectRowFactorSetsI(calc);
    WriteReportLine("");
  }
  // Has to be set before CalcEndPlateLeverArm, which derives the shift and the flange forces from
  // it.
  calc.LeverArm = (SecH[1] - SecTf[1]) / calc.AngleFactor2;
  CalcEndPlateLeverArm(calc);
  const double ho = calc.LeverArm, delho = calc.LeverArmShift;
  if (iFamily) calc.RowPrying[1] = 1;
  if (iFamily || type == kSecIPlateRibTop || type == kSecIPlateRibBottom) calc.RowPrying[6] = 1;
  // CalcRowBoltForces changes RowOmega only when row 2 carries force, so this 1.0 is the result
  // for an unloaded row 2.
  for (byte i = calc.ForceSetFirst; i <= calc.ForceSetLast; ++i) calc.RowOmega[i] = 1.0;

  // The moment part: the row factors of each set (y_ref and o are one value for both
  // sets: a set whose rows 1 to 4 do not face the tension flange changes them also for
  // the set after it).
  double yRef = In(t, {1, 7, 8, 10, 11, 12}) ? y[2] : y[1];
  // The outer row on the tension side, 1 or 6. It picks the moment factor used in the lever sum of
  // set 2.
  byte o = 1;
  double omega2[3] = {1, 1, 1};
  for (byte i = calc.ForceSetFirst; i <= calc.ForceSetLast; ++i) {
    // True when the flange with the larger force lies on the side of rows 1 to 4, which a positive
    // layout type puts on side 1.
    const bool facing = (calc.TensionOnSide1[i] == 1) == (EndPlateLayoutType > 0);
    const double* k = BoltRowFactors[calc.FactorRow[i]];
    if (t == 1) {
      calc.RowMomentForce[i][facing ? 2 : 5] = 1.0;
    } else if (t == 2 || t == 9) {
      // These two layouts are symmetric, so for tension on the far side the factors of rows 1, 2
      // and 3 move to rows 6, 5 and 4.
      for (byte j = 1; j <= 3; ++j)
        if (calc.RowBolts[j] > 0) calc.RowMomentForce[i][facing ? j : 7 - j] = k[j];
      if (!facing) o = 6;
    } else if (facing) {
      for (byte j = 1; j <= 4; ++j)
        if (calc.RowBolts[j] > 0) calc.RowMomentForce[i][j] = k[j];
    } else {
      // In the other layouts row 5 is the only row that can carry a moment from the far side.
      yRef = y[2];
      calc.RowMomentForce[i][5] = 1.0;
    }
    // Read before the rows close to the compression flange are zeroed. When row 2 is on the
    // compression side this is 0 but has no effect, as its moment force is 0 too.
    omega2[i] = calc.RowMomentForce[i][2];
    calc.LeverSum[i] = 0;
  }
  if (calc.ForceSetFirst == 1) {
    for (byte j = 1; j <= 6; ++j) {
      const double dj = RowLever(calc, j);
      // Rows with a lever up to 0.6 ho carry no moment: with ho = 40 the limit is 24, so a row at
      // y = 3 with lever 23 is dropped. In set 1 the rest count linearly with their lever.
      if (dj <= 0.6 * ho)
        calc.RowMomentForce[1][j] = 0;
      else
        calc.LeverSum[1] += calc.RowBolts[j] * calc.RowMomentForce[1][j] * dj;
    }
  }
  if (calc.ForceSetLast == 2) {
    for (byte j = 1; j <= 6; ++j) {
      const double dj = RowLever(calc, j);
      // Set 2 applies the same limit, but weights rows by the square of the shifted lever over
      // that of the reference row. With ho = 48, delho = 8 and yRef = 18 the reference row counts
      // 34, and a row with lever 32 counts 24 * 24 / 34 = 16.9.
      if (dj <= 0.6 * ho)
        calc.RowMomentForce[2][j] = 0;
      else
        calc.LeverSum[2] += calc.RowBolts[j] * calc.RowMomentForce[2][j] * std::pow(dj - delho, 2) / (ho / 2 + yRef - delho);
    }
    const bool ribTension =
        t == 2 && ((type == kSecIPlateRibTop && calc.CharPlaneMx > 0) || (type == kSecIPlateRibBottom && calc.CharPlaneMx < 0));
    // For these cases the sum just built is replaced, yet the loop above is still needed because
    // it zeroes the factors of the rows that are too close.
    if (In(t, {2, 3, 4, 5, 6, 9}) && (iFamily || ribTension)) {
      // The outer row with its full lever, the inner rows relative to row 2.
      calc.LeverSum[2] = calc.RowBolts[1] * calc.RowMomentForce[2][o] * (ho / 2 + y[1] - delho);
      // The outer row is already counted, so the loop covers the inner rows only and takes y2
      // instead of yRef in the divisor.
      for (byte j = 2; j <= 5; ++j) {
        const double dj = RowLever(calc, j);
        if (dj > 0.6 * ho)
          calc.LeverSum[2] += calc.RowBolts[j] * calc.RowMomentForce[2][j] * std::pow(dj - delho, 2) / (ho / 2 + y[2] - delho);
      }
    }
  }
  // The message and InputStatus are already set at this point; going on would use row factors that
  // were never turned into forces.
  if (!CalcRowMomentForces(calc)) return;
  SpreadAxialForceI(calc, omega2, false);
  CalcRowGeometryI(calc);
  CalcEndPlateMinThickness(calc);
  // The second pass repeats the axial spread and the bolt forces with the cap at 1/beta. It leaves
  // the moment part and the row geometry as they are, and can run again because the scaling does
  // not change SetAxialForce.
  if ((t == 2 || t == 9) && (calc.RowBeta[1] > 1.0 || calc.RowBeta[6] > 1.0))
    SpreadAxialForceI(calc, omega2, true);
}
