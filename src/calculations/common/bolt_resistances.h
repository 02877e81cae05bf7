// Resistances of one bolt of the lap bolted and girder-to-beam joints (kinds 4 to 6).
//
//   CalcBoltResistances         SRv and SRt of one bolt, one shear plane
//   LimitBearingAlpha           the bearing coefficient α within its limit
//   CalcBoltBearingResistance   SRb for a force along the joint (kinds 4 and 6)
//
// Lengths in cm, strengths in MPa, resistances in kN (MPa x cm2 / 10).
#pragma once
#include "state/types.h"

// Shear resistance SRv for one shear plane (shank: on the full section; thread: on the
// stress area, 0.8 As for 10.9 and 12.9) and tension resistance SRt of one bolt of class
// index 1..10, shear plane 1 shank or 2 thread, diameter d. Reads no program variable.
void CalcBoltResistances(byte classIndex, byte shearPlane, double d, double& SRv, double& SRt);
// min(alpha, 3.0) for preloaded bolts (BoltsPrestressed 1), else min(alpha, 2.5).
double LimitBearingAlpha(double alpha);
// Bearing of one bolt for a force along the joint: in the cover plates (mode 0 the web
// plates or stiffener, CoverPlateType of them, steel 2; mode 1 a flange plate, steel 3)
// and in the wall tElement of element I (steel 1), from the end distances a1 (plate) and
// a4 (element I), the pitch a of nx bolts in a row and, in kind 4, the gap LapGapL1.
// Thread in the shear plane (2): 0.7 times.
double CalcBoltBearingResistance(byte mode, byte nx, double a1, double a, double a4, double tElement, double tPlate,
                                 double d, byte shearPlane);
