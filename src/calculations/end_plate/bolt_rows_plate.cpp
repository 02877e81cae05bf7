// Bolt rows of the end plate of a cruciform, a plate and a flat bar with a rib.
#include "calculations/end_plate/bolt_rows_plate.h"

#include <algorithm>
#include <cmath>

#include "calculations/end_plate/end_plate_bolts.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/end_plate.h"
#include "state/forces.h"
#include "state/sections.h"
#include "state/welds.h"

// Fills the bolt-row table for sections that carry axial force and shear but no moment. It starts
// from one row of four bolts with unit factors, then changes the entries that differ for the
// section type and layout. The sums of bolts times factors divide the axial force into one force
// per bolt, and CalcEndPlateMinThickness runs last because it needs the clearances, widths and
// scales set here.
void CalcBoltRowsPlateOnly(TEndPlateCalc& calc) {
  const double h1 = EndPlateHeightPart1;
  const double c1 = EndPlateColDistances[1], c2 = EndPlateColDistances[2];
  calc.RowOmega[1] = calc.RowOmega[2] = 1.0;
  calc.RowCount = 1;
  calc.RowBolts[1] = 4;
  // Dividing by 20 halves the distance between the bolt lines and turns mm into cm.
  calc.RowC[1] = EndPlateRowDistances[1] / 20 - SecTw[1] / 2 - std::sqrt(2.0) * WeldThroatNominal[1] - BoltDiameter / 2;
  calc.RowBs[1] = h1;
  calc.RowA1[1] = h1 - c1 / 20;
  calc.PlateBoltSum = calc.PlateBoltSumChar = 4.0;
  calc.RowTensionCoef[1] = calc.RowSlipCoef[1] = 1.0;
  calc.RowPrying[1] = 0;
  switch (ElementSectionTypes[1]) {
    case kSecWeldedCruciform:
      calc.RowA[1] = 10000;
      break;
    case kSecPlate:
      calc.RowPrying[1] = 1;
      if (EndPlateLayoutType == 1) {
        calc.RowBolts[1] = 2;
        calc.RowA1[1] = h1;
        calc.RowA[1] = 10000;
        calc.RowBs[1] = 2 * h1;
        calc.PlateBoltSum = calc.PlateBoltSumChar = 2.0;
      } else if (EndPlateLayoutType == 2) {
        calc.RowA[1] = c1 / 10;
      }
      break;
    case kSecFlatBarRib:
      if (EndPlateLayoutType == 1) {
        calc.RowA[1] = 10000;
      } else if (EndPlateLayoutType == 2) {
        calc.RowCount = 2;
        calc.RowBolts[2] = 4;
        calc.RowC[2] = calc.RowC[1];
        calc.RowA1[2] = h1 - (c1 / 2 + c2) / 10;
        calc.RowA[2] = c2 / 10;
        // Row 1 lies inside row 2, so it has no plate edge and takes the value for none.
        calc.RowA1[1] = 10000;
        calc.RowA[1] = calc.RowA[2];
        // The two widths share out h1. With h1 = 20 cm, c1 = 100 and c2 = 80 mm, RowA1[2] is 7,
        // RowBs[2] is 4 + 7 = 11 and RowBs[1] is 9.
        calc.RowBs[2] = c2 / 20 + calc.RowA1[2];
        calc.RowBs[1] = h1 - calc.RowBs[2];
        // 7.4 = 4 x 1.0 + 4 x 0.85 and 6.8 = 4 x 1.0 + 4 x 0.7.
        calc.PlateBoltSum = BoltCategory == 3 ? 6.8 : 7.4;
        calc.PlateBoltSumChar = 6.8;
        calc.RowTensionCoef[2] = 0.85;
        calc.RowSlipCoef[2] = 0.7;
      }
      break;
  }
  // Compression gives a scale of 0, so the bolts get no tension from it.
  calc.TensionScale = std::max(PlaneN / calc.PlateBoltSum, 0.0);
  calc.TensionScaleChar = std::max(calc.CharPlaneN / calc.PlateBoltSumChar, 0.0);
  CalcEndPlateMinThickness(calc);
}
