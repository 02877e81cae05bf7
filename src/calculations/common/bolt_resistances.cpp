// Resistances of one bolt of the lap bolted and girder-to-beam joints.
#include "calculations/common/bolt_resistances.h"

#include <algorithm>
#include <cmath>

#include "calculations/common/bolt_strengths.h"
#include "state/bolts.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/steel.h"

void CalcBoltResistances(byte classIndex, byte shearPlane, double d, double& SRv, double& SRt) {
  const TBoltStrength s = BoltClassStrength(classIndex, d);
  const double As = BoltStressArea(d);
  SRt = std::min(0.65 * s.Rm, 0.85 * s.Re) * As / 10;
  const double Av = (classIndex == 9 || classIndex == 10) ? 0.8 * As : As;
  SRv = shearPlane == 1 ? 0.045 * s.Rm * M_PI * d * d / 4 : 0.045 * s.Rm * Av;
}

double LimitBearingAlpha(double alpha) { return std::min(alpha, BoltsPrestressed == 1 ? 3.0 : 2.5); }

double CalcBoltBearingResistance(byte mode, byte nx, double a1, double a, double a4, double tElement, double tPlate,
                                 double d, byte shearPlane) {
  const double alphaGap = ConnectionType == 6 ? 3.0 : 2 * (a4 + LapGapL1) / d - 0.75;
  const double alphaPitch = nx > 1 ? a / d - 0.75 : 3.0;
  const double plate = std::min({a1 / d, alphaPitch, alphaGap});
  const double alphaPlate = LimitBearingAlpha(plate);
  const double alphaElement = LimitBearingAlpha(std::min(a4 / d, plate));
  const double m = mode == 0 ? CoverPlateType : 1;
  const double fdPlate = SteelFd[mode == 0 ? 2 : 3];
  double SRb = std::min(alphaPlate * fdPlate * d * tPlate * m / 10, alphaElement * SteelFd[1] * d * tElement / 10);
  if (shearPlane == 2) SRb *= 0.7;
  return SRb;
}
