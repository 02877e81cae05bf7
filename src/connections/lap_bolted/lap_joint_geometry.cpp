// Default gap and plate lengths of the lap bolted joints.
#include "connections/lap_bolted/lap_joint_geometry.h"

#include "members/section_geometry.h"
#include "state/codes.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/sections.h"

namespace {

// A length in cm taken up to whole mm.
double UpToWholeMm(double cm) { return RoundUpAway(10 * cm) / 10.0; }

}  // namespace

void SetLapJointDefaults(byte variant, double& l1) {
  StiffenerT1 = variant == 1 ? UpToWholeMm(2 * SecTw[1]) : 0;
  StiffenerL1 = StiffenerT1 / 2;
  l1 = variant == 1 ? StiffenerT1 : UpToWholeMm(SecTw[1]);
}

void CalcLapJointLengths(byte variant, double l1, double& aw, double& af) {
  af = ElementSectionTypes[1] == kSecPlate ? 0 : 1.5 * SecBf[1] + l1;
  aw = (1.2 - 0.5 * variant) * SecH[1] + l1;
}
