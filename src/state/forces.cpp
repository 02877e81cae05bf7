// Internal forces of element I: design, serviceability and in the joint plane.
#include "state/forces.h"

double ForceN = 0, ForceMx = 0, ForceMy = 0, ForceVx = 0, ForceVy = 0, ForceMs = 0;
double CharN = 0, CharMx = 0, CharVy = 0, CharMy = 0, CharVx = 0, CharMs = 0, ServiceForceDivisor = 0;
std::string ForcesPanelTexts[7];
double PlaneN = 0, PlaneVx = 0, PlaneVy = 0, PlaneMx = 0, PlaneMy = 0, PlaneMs = 0;
double WeldCentroidDx = 0, WeldCentroidDy = 0, FlangeForceA = 0, FlangeForceB = 0;
