// The end-plate bolted joint and the main bolt set.
#include "state/bolts.h"

byte EndPlateMenuItem = 1, BoltMenuIndex = 35, BoltShearPlane = 1, BoltCategory = 1, BoltsPrestressed = 2;
byte HoleType = 0;
int EndPlateLayoutType = 1;
double EndPlateLayoutAngle = 0, EndPlateLayoutBoltD = 0;
double BoltDiameter = 2.0;
double FrictionCoefficient = 0.2;
double WrenchWallDistance = 3.5, WrenchBoltDistance = 5.0;
byte BoltClassIndex = 5;
std::string BoltName = "M20 5.8";
double EndPlateRowDistances[4] = {}, EndPlateColDistances[6] = {};
double EndPlateHalfWidth = 0, EndPlateHeightPart1 = 0, EndPlateHeightPart2 = 0;
