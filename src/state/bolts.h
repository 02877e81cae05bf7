// The end-plate bolted joint and the main bolt set.
#pragma once
#include "state/types.h"

extern byte EndPlateMenuItem, BoltMenuIndex, BoltShearPlane, BoltCategory, BoltsPrestressed, HoleType;
extern int EndPlateLayoutType;
extern double EndPlateLayoutAngle, EndPlateLayoutBoltD;
extern double BoltDiameter;  // cm
extern double FrictionCoefficient;
extern double WrenchWallDistance, WrenchBoltDistance;  // cm
extern byte BoltClassIndex;
extern std::string BoltName;
extern double EndPlateRowDistances[4], EndPlateColDistances[6];
extern double EndPlateHalfWidth, EndPlateHeightPart1, EndPlateHeightPart2;
