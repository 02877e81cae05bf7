// What the lap joints with cover plates (kinds 2, 4 and 6) share in their calculations:
// the channel factor of the moment, the split of the forces of element I between the
// web and the flange plates, the torsion pair, the plate strength check and the size
// label of a plate on the drawings.
//
//   CalcChannelMxFactor            factor >= 1 of Mx for a channel under shear
//   DistributeForcesToCoverPlates  PlaneN, PlaneVx, PlaneMy of one plate group
//   CalcFlangeForcePair            FlangeForceA, FlangeForceB from a torsion moment
//   CheckCoverPlateOrRibStrength   net-section check of a plate group, its report line
//   DrawCoverPlateSizeLabel        "af x bfn = 300 x 200" on a joint drawing
#pragma once
#include "state/types.h"

// 1/f for a channel (1 000 000 when f is not above 1e-6; f = 0.00001 when |V| reaches the
// web's shear resistance 0.058 fd h tw), 1.0 for every other section.
double CalcChannelMxFactor(double V);
// part 0 the web plates, 1 the flange plates; k the channel factor. PlaneMx and PlaneMs
// are set to 0.
void DistributeForcesToCoverPlates(byte part, double N, double Vy, double Mx, double Vx, double My, double k);
void CalcFlangeForcePair(double M);
// Writes "Wsp. wykorzystania nośności nakładki=" (or "żebra=") and an empty line, raises
// UtilisationDesign, and above 1 shows "NIEDOSTATECZNA WYTRZYMAŁOŚĆ NAKŁADKI!!" (or
// "ŻEBRA!!") at (10, 200); the calculation goes on. A gross, net or shear section of 0
// or below makes the factor infinite (LoadRatio), written " > 10!".
void CheckCoverPlateOrRibStrength(bool isRib, byte nx, byte ny, double width, double thickness, double d, double e,
                                  double M, byte steel, byte holeType);
void DrawCoverPlateSizeLabel(bool plain, byte rowOffset, double a, double b);
