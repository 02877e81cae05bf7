// Internal forces of element I: design, serviceability and in the joint plane.
#pragma once
#include "state/types.h"

extern double ForceN, ForceMx, ForceMy, ForceVx, ForceVy, ForceMs;
extern double CharN, CharMx, CharVy, CharMy, CharVx, CharMs, ServiceForceDivisor;
extern std::string ForcesPanelTexts[7];  // 1..6, at most 6 characters each
extern double PlaneN, PlaneVx, PlaneVy, PlaneMx, PlaneMy, PlaneMs;
extern double WeldCentroidDx, WeldCentroidDy, FlangeForceA, FlangeForceB;
