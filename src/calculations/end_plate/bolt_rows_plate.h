// Bolt rows of the end plate of the welded cruciform, a plate and a flat bar with a
// rib: axial force and shear only.
#pragma once
#include "calculations/end_plate/end_plate_calc.h"

// One row of four bolts (two for layout 1 of a plate; two rows for layout 2 of a flat
// bar with a rib), the axial force spread evenly with fixed row factors, then the plate
// thickness. InputStatus 1 afterwards: the thickness refused; the caller breaks off.
void CalcBoltRowsPlateOnly(TEndPlateCalc& calc);
