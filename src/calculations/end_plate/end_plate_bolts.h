// Resistances of one bolt of the end plate and the least end-plate thickness.
//
//   CalcEndPlateBoltResistances   Rm, Re, As, SRt, SRr, SRv of the main bolt set
//   CalcRowPlateThickness         the thickness one bolt row needs, formula (82)
//   CalcEndPlateMinThickness      tmin of the plate, its refusal and the prying factors
#pragma once
#include "calculations/end_plate/end_plate_calc.h"

// Fills BoltRm, BoltRe, BoltAs, BoltSRt, BoltSRr, BoltSRv from BoltClassIndex,
// BoltDiameter and BoltShearPlane, and writes the line "SRt[kN]=... SRr[kN]=...
// SRv[kN]=...".
void CalcEndPlateBoltResistances(TEndPlateCalc& calc);
// Formula (82) for row i: 1.2 sqrt(c S / (bs fd)) in mm, N and MPa, rounded up to whole
// mm, with S the row's bolt force (never below 0, never above SRt) and bs first lowered
// to 2 (c + d). Raises MaxRowThickness82. Expects c > 0, bs > 0 and the plate's fd > 0
// (CalcEndPlateMinThickness and the checks before the calculation see to it).
double CalcRowPlateThickness(TEndPlateCalc& calc, byte i);
// The least plate thickness of the filled bolt-row table. A row that formula (82) needs
// with c <= 0 or bs <= 0 (the bolts stand on the weld) is refused with a message and
// InputStatus 1, before anything is written. Otherwise: the note "UWAGA: c>1.5d" when a
// row lies farther out, the thickness lines, the message box of the thickness (a key
// awaited also when the plate passes) and an empty line; a plate thinner than tmin
// leaves InputStatus 1 and the prying factors at 1.0, else RowBeta of the prying rows
// rises to 2.67 - t / t82 when that is above 1.
void CalcEndPlateMinThickness(TEndPlateCalc& calc);
