// Internal forces of element I: design, serviceability and in the joint plane.
#include "state/forces.h"

double ForceN, ForceMx, ForceMy, ForceVx, ForceVy, ForceMs;
double CharN, CharMx, CharVy, CharMy, CharVx, CharMs, ServiceForceDivisor;
std::string ForcesPanelTexts[7];
double PlaneN, PlaneVx, PlaneVy, PlaneMx, PlaneMy, PlaneMs;
double WeldCentroidDx, WeldCentroidDy, FlangeForceA, FlangeForceB;
