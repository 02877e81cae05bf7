// Geometry and resistance of the rectangular bolt groups of the lap bolted joints: the
// long-joint factor, the polar moment, the group resistances and the utilisation.
//
//   LongJointFactor            η of formula (78) of PN-90/B-03200
//   CeilHalfCount              ⌈n/2⌉
//   CalcBoltGroupPolarMoment   Io, x max, y max, r max of nx x ny bolts
//   CalcGroupResistances       SRm, η, NR, VR, MR and the polar moment
//   BoltGroupUtilisation       u under N, V and M
//
// Lengths in cm, forces in kN, moments in kNm; nx bolts in a row along the joint at pitch
// a, ny rows across it at pitch a3. The rows of a flange group of an I-section come in
// pairs on both sides of the web, the two inner rows 2 x inner apart.
#pragma once
#include "state/types.h"

struct TBoltGroupResults {
  double SRm = 0, Eta = 1, NR = 0, VR = 0, MR = 0;  // kN, kNm
  double Io = 0, XMax = 0, YMax = 0, RMax = 0;     // cm2, cm
};

// 1 up to a row length (n - 1) a of 15 d; then 1 - (l - 15 d)/(200 d), not below 0.75.
double LongJointFactor(byte n, double a, double d);
byte CeilHalfCount(byte n);
// Fills Io, XMax, YMax and RMax of r.
void CalcBoltGroupPolarMoment(byte nx, byte ny, bool flangeOfISection, double a, double a3, double inner,
                              TBoltGroupResults& r);
// SRN and SRV are the single-bolt resistances along and across the joint. SRm is the
// smaller of them (SRN for one column, SRV for one row, 1e-6 when a count is 0).
TBoltGroupResults CalcGroupResistances(byte nx, byte ny, bool flangeOfISection, double a, double a3, double inner,
                                       double d, double SRN, double SRV);
// |N|/NR, |V|/VR or |M|/MR when only that force acts, else the resultant on the farthest
// bolt over SRm. A resistance of 0 or below in a loaded direction, or a value that is
// not a finite number, comes back as infinity (LoadRatio).
double BoltGroupUtilisation(const TBoltGroupResults& r, byte nx, byte ny, double N, double V, double M);
