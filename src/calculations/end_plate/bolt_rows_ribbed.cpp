// Bolt rows of the end plate of I-sections with ribs at one or both flanges.
#include "calculations/end_plate/bolt_rows_ribbed.h"

#include <algorithm>
#include <cmath>

#include "calculations/end_plate/bolt_rows.h"
#include "calculations/end_plate/end_plate_bolts.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/end_plate.h"
#include "state/menus.h"
#include "state/sections.h"
#include "state/welds.h"

namespace {

// Bolts per row (rows 1 to 6) of the layout types 1 to 8 of a one-sided T-rib.
const byte BoltsPerRowRibbed[9][7] = {
    {0, 0, 0, 0, 0, 0, 0},
    {0, 0, 2, 0, 0, 2, 0}, {0, 2, 2, 0, 0, 2, 0}, {0, 4, 4, 0, 0, 2, 0}, {0, 2, 2, 2, 0, 2, 0},
    {0, 4, 4, 2, 0, 2, 0}, {0, 0, 2, 2, 2, 2, 0}, {0, 0, 4, 2, 2, 2, 0}, {0, 0, 2, 0, 0, 2, 2},
};

// The factor rows k1 (set 1) and k2 (set 2) of BoltRowFactors for layouts 2 to 7.
void SelectRowFactorSetsRibbed(TEndPlateCalc& calc) {
  const byte t = calc.LayoutTypeAbs;
  // Lengths here are in cm, so a bolt of exactly 20 mm still takes the rows for small bolts.
  const bool large = BoltDiameter > 2.0;
  byte k1, k2;
  if (t == 2 || t == 4) {
    k1 = 1;
    k2 = 3;
  } else if (t == 3 || t == 5) {
    k1 = large ? 12 : 6;
    k2 = large ? 13 : 8;
  } else if (t == 6) {
    k1 = 4;
    k2 = 5;
  } else {
    // Layout 7 alone arrives here, because the caller leaves out layouts 1 and 8, which use fixed
    // factors.
    k1 = large ? 14 : 10;
    k2 = large ? 15 : 11;
  }
  calc.FactorRow[1] = k1;
  calc.FactorRow[2] = k2;
}

// Rows 1 to 4 multiplied so that they balance row 5 about the point e_b from the centre
// line.
double CalcAxialBalanceFactorRibbed(const TEndPlateCalc& calc, byte set, double eb) {
  double sum = 0;
  for (byte j = 1; j <= 4; ++j) sum += calc.RowBolts[j] * calc.RowAxialForce[set][j] * (eb + calc.RowY[j]);
  // The 2 stands for the two bolts of row 5 at unit force. With two bolts of factor 1 at y = 15,
  // row 5 at -20 and eb = 5, the sum is 2 x 20 = 40 and the result 2 x 15 / 40 = 0.75; both sides
  // then give 30.
  return 2 * (std::fabs(calc.RowY[5]) - eb) / sum;
}

void CalcRowGeometryRibbed(TEndPlateCalc& calc) {
  const byte t = calc.LayoutTypeAbs;
  const double h = SecH[1], f2 = calc.AngleFactor2;
  const double W = EndPlateHalfWidth;
  const double* y = calc.RowY;
  CalcRowWeldClearances(calc);
  calc.RowBs[1] = calc.RowBs[2] = t == 3 || t == 5 || t == 7 ? TwoColumnBoltWidth() : W;
  // The width runs from the midpoint between rows 3 and 5 to the outer face of the flange. With
  // the face at 20, y[3] = 10 and y[5] = -14, the midpoint is -2 and the width 22.
  if (t == 4 || t == 5) calc.RowBs[3] = h / (2 * f2) - (y[3] + y[5]) / 2;
  if (t == 6 || t == 7) {
    calc.RowBs[3] = h / (2 * f2) - (y[3] + y[4]) / 2;
    calc.RowBs[4] = (y[3] - y[5]) / 2;
  }
  calc.RowBs[5] = calc.RowBs[6] = W;
  // Every spacing starts as none; the lines below overwrite those of rows that have a neighbour or
  // an edge in the given layout.
  for (byte j = 1; j <= 6; ++j) calc.RowA[j] = calc.RowA1[j] = 10000;
  // A negative layout type is the mirrored one, so its outer row is measured to the end of the
  // other part of the plate.
  const double H = EndPlateLayoutType > 0 ? EndPlateHeightPart1 : EndPlateHeightPart2;
  if (t >= 2 && t <= 5) calc.RowA1[1] = H - y[1];
  if (t >= 4 && t <= 7) calc.RowA[2] = y[2] - y[3];
  if (t == 4 || t == 5) calc.RowA[3] = calc.RowA[2];
  // Row 3 has neighbours on both sides and the nearer one governs.
  if (t == 6 || t == 7) calc.RowA[3] = std::min(y[3] - y[4], calc.RowA[2]);
  if (t == 8) calc.RowA[5] = calc.RowA[6] = std::fabs(y[5] - y[6]);
}

}  // namespace

void CalcBoltRowsRibbedI(TEndPlateCalc& calc) {
  const byte t = calc.LayoutTypeAbs;
  // The test must come before BoltsPerRowRibbed is indexed, since that table ends at layout 8.
  if (t < 1 || t > 8) {
    RefuseNoBoltRow();
    return;
  }
  const bool ribTop = ElementSectionTypes[1] == kSecITeeRibTop;
  double* y = calc.RowY;
  // Positions are built from row 2 outwards and inwards, in cm from the centre line. Distances of
  // 200, 100, 80, 90 and 220 mm give y[2] = 20, y[1] = 30, y[3] = 12, y[4] = 3, y[5] = -22 and
  // y[6] = -30. Positions are set for all six rows; RowBolts decides which of them exist.
  y[2] = EndPlateColDistances[1] / 10;
  y[1] = y[2] + EndPlateColDistances[2] / 10;
  y[3] = y[2] - EndPlateColDistances[3] / 10;
  y[4] = y[3] - EndPlateColDistances[4] / 10;
  y[5] = -EndPlateColDistances[5] / 10;
  y[6] = -y[1];
  for (byte j = 1; j <= 6; ++j) calc.RowBolts[j] = BoltsPerRowRibbed[t][j];
  WriteBoltRowTable(calc);
  if (t > 1 && t < 8) SelectRowFactorSetsRibbed(calc);
  const double f2 = calc.AngleFactor2;
  calc.LeverArm = (SecB[1] + SecH[1] - SecTf[1]) / f2;
  CalcEndPlateLeverArm(calc);
  const double ho = calc.LeverArm, delho = calc.LeverArmShift;
  calc.RowPrying[1] = 1;
  for (byte i = calc.ForceSetFirst; i <= calc.ForceSetLast; ++i) calc.RowOmega[i] = 1.0;
  const double eb = SecB[1] / (2 * f2);
  // The rib moves the middle of the deepened section by eb off the centre line, so rows 1 to 4 and
  // rows 5 and 6 have different levers. With ho = 60, eb = 10 and no shift, La is 40 and Lb is 20:
  // a row at y = 25 has a lever of 65, a row at -15 one of 35.
  const double La = ho / 2 + eb - delho, Lb = ho / 2 - eb - delho;

  // The moment part (e_ref is one value for both sets, as in the I-sections).
  double eRef = t <= 7 ? y[2] + La : std::fabs(y[5]) + Lb;
  double omega2[3] = {1, 1, 1};
  for (byte i = calc.ForceSetFirst; i <= calc.ForceSetLast; ++i) {
    const bool side1 = calc.TensionOnSide1[i] == 1;
    if (t <= 7) {
      // The flags differ when the rows 1 to 4 are in tension; when they agree, row 5 carries the
      // moment alone.
      const bool facing = side1 != ribTop;
      if (!facing) {
        eRef = std::fabs(y[5]) + Lb;
        calc.RowMomentForce[i][5] = 1.0;
      } else if (t == 1) {
        calc.RowMomentForce[i][2] = 1.0;
      } else {
        for (byte j = 1; j <= 4; ++j)
          if (calc.RowBolts[j] > 0) calc.RowMomentForce[i][j] = BoltRowFactors[calc.FactorRow[i]][j];
      }
    } else if (side1 == ribTop) {
      calc.RowMomentForce[i][5] = 1.0;
      calc.RowMomentForce[i][6] = 0.8;
    } else {
      calc.RowMomentForce[i][2] = 1.0;
      eRef = y[2] + La;
    }
    // Taken before the lever test below, which may set the factor of row 2 to zero.
    omega2[i] = calc.RowMomentForce[i][2];
    calc.LeverSum[i] = 0;
  }
  double lever[7];
  for (byte j = 1; j <= 6; ++j) lever[j] = (j <= 4 ? y[j] + La : std::fabs(y[j]) + Lb) + delho;
  if (calc.ForceSetFirst == 1) {
    for (byte j = 1; j <= 6; ++j) {
      // A row too near the compression side gets no moment force. For ho = 60 the limit is 36, so
      // a lever of 35 drops the row and 37 keeps it.
      if (lever[j] <= 0.6 * ho)
        calc.RowMomentForce[1][j] = 0;
      else
        calc.LeverSum[1] += calc.RowBolts[j] * calc.RowMomentForce[1][j] * lever[j];
    }
  }
  if (calc.ForceSetLast == 2) {
    // Layouts 2 to 5: the outer row with its full lever.
    if (t >= 2 && t <= 5) calc.LeverSum[2] = calc.RowBolts[1] * calc.RowMomentForce[2][1] * (y[1] + La);
    // Row 1 has bolts in layouts 2 to 5 only, where it has just been counted, so the loop starts
    // at row 2. The square over eRef makes the force fall linearly with the lever: at eRef = 60 a
    // lever of 45 counts as 45 x 45 / 60 = 33.75.
    for (byte j = 2; j <= 6; ++j) {
      if (lever[j] <= 0.6 * ho)
        calc.RowMomentForce[2][j] = 0;
      else
        calc.LeverSum[2] += calc.RowBolts[j] * calc.RowMomentForce[2][j] * std::pow(lever[j] - delho, 2) / eRef;
    }
  }
  if (!CalcRowMomentForces(calc)) return;
  for (byte i = calc.ForceSetFirst; i <= calc.ForceSetLast; ++i) {
    double* f = calc.RowAxialForce[i];
    if (t == 1) {
      f[2] = f[5] = 1.0;
    } else if (t <= 7) {
      for (byte j = 1; j <= 4; ++j)
        if (calc.RowBolts[j] > 0) f[j] = BoltRowFactors[calc.FactorRow[i]][j];
      // The factors must already stand in f, because the balance factor is summed from
      // RowAxialForce. Row 5 is set to 1.0 afterwards, which is the unit force the balance
      // assumes.
      const double g = CalcAxialBalanceFactorRibbed(calc, i, eb);
      for (byte j = 1; j <= 4; ++j) f[j] *= g;
      f[5] = 1.0;
    } else {
      f[2] = 1.0;
      f[6] = std::fabs(eb + y[2]) / (std::fabs(0.9 * y[5] + y[6]) - eb);
      f[5] = 0.9 * f[6];
    }
  }
  // Up to here the axial entries are proportions between rows; they have to be scaled before they
  // are joined with the moment part.
  ScaleRowAxialForces(calc);
  CalcRowBoltForces(calc, omega2);
  // The thickness check reads the clearances and widths, so the geometry has to be complete before
  // it.
  CalcRowGeometryRibbed(calc);
  CalcEndPlateMinThickness(calc);
}

void CalcBoltRowsRibbedIBoth(TEndPlateCalc& calc) {
  const double h = SecH[1], tf = SecTf[1], b = SecB[1], d = BoltDiameter;
  const double f2 = calc.AngleFactor2;
  double* y = calc.RowY;
  // These distances span the centre line, so dividing by 20 gives half of them in cm. Rows 5 and 6
  // mirror rows 2 and 1.
  y[2] = EndPlateColDistances[1] / 20;
  y[1] = EndPlateColDistances[2] / 20;
  y[5] = -y[2];
  y[6] = -y[1];
  const byte bolts[7] = {0, 2, 2, 0, 0, 2, 2};
  for (byte j = 1; j <= 6; ++j) calc.RowBolts[j] = bolts[j];
  WriteBoltRowTable(calc);
  calc.LeverArm = (2 * b + h - tf) / f2;
  CalcEndPlateLeverArm(calc);
  const double ho = calc.LeverArm, delho = calc.LeverArmShift;
  const double eRef = ho / 2 + y[1] - delho;
  calc.RowOmega[1] = calc.RowOmega[2] = 1.0;
  for (byte i = calc.ForceSetFirst; i <= calc.ForceSetLast; ++i) {
    if (calc.TensionOnSide1[i] == 1) {
      // The outer row on the tension side takes the full factor and the inner one 0.8; rows on the
      // other side keep a zero factor.
      calc.RowMomentForce[i][1] = 1.0;
      calc.RowMomentForce[i][2] = 0.8;
    } else {
      calc.RowMomentForce[i][6] = 1.0;
      calc.RowMomentForce[i][5] = 0.8;
    }
    calc.LeverSum[i] = 0;
  }
  for (byte j = 1; j <= 6; ++j) {
    // The absolute value gives mirrored rows the same lever. Rows on the compression side add
    // nothing all the same, because their moment factor is zero.
    const double dj = ho / 2 + std::fabs(y[j]);
    if (dj > 0.6 * ho) calc.LeverSum[1] += calc.RowBolts[j] * calc.RowMomentForce[1][j] * dj;
    if (BoltCategory != 1 && dj - delho > 0.6 * ho)
      calc.LeverSum[2] += calc.RowBolts[j] * calc.RowMomentForce[2][j] * std::pow(dj - delho, 2) / eRef;
  }
  if (!CalcRowMomentForces(calc)) return;
  // Fixed axial factors (7.2 = the sum of bolts times factors); a compressive axial
  // force lowers the bolt forces.
  const double axial[7] = {0, 0.8, 1.0, 0, 0, 1.0, 0.8};
  // An axial force of 72 kN gives 10 kN per bolt in rows 2 and 5 and 8 kN in rows 1 and 6; with
  // two bolts in each row that is 72 kN again.
  for (byte i = calc.ForceSetFirst; i <= calc.ForceSetLast; ++i)
    for (byte j = 1; j <= 6; ++j) calc.RowAxialForce[i][j] = axial[j] * calc.SetAxialForce[i] / 7.2;
  const double omega2[3] = {1, 1, 1};
  CalcRowBoltForces(calc, omega2);
  const double legF = std::sqrt(2.0) * WeldThroatNominal[1];
  calc.RowC[2] = calc.RowC[5] = y[2] - h / (2 * f2) - legF - d / 2;
  // Row 1 stands between the flange of the I and the flange of the rib; its weld toe
  // is the one at the rib's flange.
  calc.RowC[1] = calc.RowC[6] = (2 * b + h - 2 * tf) / (2 * f2) - y[1] - legF - d / 2;
  for (byte j : {1, 2, 5, 6}) calc.RowBs[j] = EndPlateHalfWidth;
  for (byte j = 1; j <= 6; ++j) calc.RowA[j] = calc.RowA1[j] = 10000;
  // Replaces the value for none just set: rows 1 and 2, like rows 5 and 6, are each other's
  // neighbours.
  for (byte j : {1, 2, 5, 6}) calc.RowA[j] = y[1] - y[2];
  CalcEndPlateMinThickness(calc);
}
