// Bolt rows of the end plate of I-sections deepened by a rib at one flange (types 28,
// 30) or at both (type 29).
//
//   CalcBoltRowsRibbedI       the layouts 1 to 8 of types 28 and 30
//   CalcBoltRowsRibbedIBoth   the fixed eight-bolt layout of type 29
#pragma once
#include "calculations/end_plate/end_plate_calc.h"

// Both fill the bolt-row table. InputStatus 1 afterwards: refused (a layout type
// outside 1..8, no row for the moment, or the plate thickness); the caller closes the
// report.
void CalcBoltRowsRibbedI(TEndPlateCalc& calc);
void CalcBoltRowsRibbedIBoth(TEndPlateCalc& calc);
