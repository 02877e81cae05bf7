// What the lap joints with cover plates (kinds 2, 4 and 6) share in their calculations:
// the channel factor of the moment, the split of the forces of element I between the
// web and the flange plates, the torsion pair, the plate strength check and the size
// label of a plate on the drawings.
//
//   CalcChannelMxFactor            factor >= 1 of Mx for a channel under shear
//   DistributeForcesToCoverPlates  PlaneN, PlaneVx, PlaneMy of one plate group
//   CalcFlangeForcePair            FlangeForceA, FlangeForceB from a torsion moment
//   SpliceGroupMoment              the moment at a group on the more loaded side of a splice
//   CheckCoverPlateOrRibStrength   net-section check of a plate group, its report line
//   CheckFlangePlatesStrength      the same for the plates of both flanges
//   DrawCoverPlateSizeLabel        "af x bfn = 300 x 200" on a joint drawing
#pragma once
#include "state/types.h"

// 1/f for a channel (1 000 000 when f is not above 1e-6; f = 0.00001 when |V| reaches the
// web's shear resistance 0.058 fd h tw), 1.0 for every other section.
double CalcChannelMxFactor(double V);
// part 0 the web plates, 1 the flange plates (PlaneN that of the flange N's sign names,
// or the tension flange when N is 0); k the channel factor. PlaneMx and PlaneMs are set
// to 0.
void DistributeForcesToCoverPlates(byte part, double N, double Vy, double Mx, double Vx, double My, double k);
// The axial force of the plates of the other flange than the one part 1 gives.
double OppositeFlangeForce(double N, double Vy, double Mx, double Vx, double My, double k);
void CalcFlangeForcePair(double M);
// A splice carries M0 at its plane of symmetry and on each side of the gap M0 plus or
// minus the moment `shift` of its shear about a group: the larger of the two, M0 +
// sign(M0) |shift| (shift itself when M0 is 0), is the moment of the group to check.
double SpliceGroupMoment(double M0, double shift);
// Writes "Wsp. wykorzystania nośności nakładki=" (or "żebra=") and an empty line, raises
// UtilisationDesign, and above 1 shows "NIEDOSTATECZNA WYTRZYMAŁOŚĆ NAKŁADKI!!" (or
// "ŻEBRA!!") at (10, 200); the calculation goes on. A gross, net or shear section of 0
// or below makes the factor infinite (LoadRatio), written " > 10!". M is the moment at
// the joint's plane of symmetry: cover plates are checked at the first bolt row (e from
// the gap) on the more loaded side of the splice.
void CheckCoverPlateOrRibStrength(bool isRib, byte nx, byte ny, double width, double thickness, double d, double e,
                                  double M, byte steel, byte holeType);
// The same for the flange plates (steel part 3), PlaneN in one flange and otherN in the
// other: the larger factor is written.
void CheckFlangePlatesStrength(byte nx, byte ny, double width, double thickness, double d, double e, double M,
                               double otherN, byte holeType);
void DrawCoverPlateSizeLabel(bool plain, byte rowOffset, double a, double b);
