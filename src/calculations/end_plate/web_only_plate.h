// The end plate welded to the web of an I-section only: shear alone, its bolt rows
// straight from the layout, and the net section of the plate through the bolt holes.
//
//   CalcWebOnlyEndPlate    the rows of layout types 1 to 9
//   CheckPlateNetSection   the vertical section of the plate through the holes
#pragma once
#include "calculations/end_plate/end_plate_calc.h"

// Returns at once when InputStatus is 1 or 10 (left by an input before). A layout type
// outside 1..9 forms no row: message and InputStatus 1. Otherwise the net section is
// checked and the rows filled with no tension (all coefficients and scales 0).
void CalcWebOnlyEndPlate(TEndPlateCalc& calc);
// d0: the hole diameter, cm. Writes the check's lines and sets NetSectionUtilisation
// (sigma_red / fd, infinite for a net section of 0 or below); an overstressed section
// also shows its message.
void CheckPlateNetSection(TEndPlateCalc& calc, double d0);
