// Bolt rows of the end plate of I-sections deepened by a T-rib at one flange or at
// both.
//
//   CalcBoltRowsRibbedI       the layouts 1 to 8 of a one-sided T-rib
//   CalcBoltRowsRibbedIBoth   the fixed eight-bolt layout of T-ribs on both flanges
#pragma once
#include "calculations/end_plate/end_plate_calc.h"

// Both fill the bolt-row table. InputStatus 1 afterwards: refused (a layout type
// outside 1..8, no row for the moment, or the plate thickness); the caller closes the
// report.
void CalcBoltRowsRibbedI(TEndPlateCalc& calc);
void CalcBoltRowsRibbedIBoth(TEndPlateCalc& calc);
