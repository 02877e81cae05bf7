// The results of the bolt rows of the end plate: the geometry table, bearing and
// tension, slip and opening, the joint's resistances and the utilisation factors.
#pragma once
#include "calculations/end_plate/end_plate_calc.h"

// WithPlateColumns: true after a row routine (c and bs are printed), false for the
// web-only plate. Sets UtilisationDesign (the largest ratio of the design checks, the
// net section of the web-only plate included) and, in categories E and F,
// UtilisationCharacteristic; a ratio that is not a finite number counts as huge.
// Leaves InputStatus alone.
void WriteBoltRowResults(TEndPlateCalc& calc, bool WithPlateColumns);
