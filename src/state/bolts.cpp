// The three bolt sets (main, flange, web) and the bolt choice shared by the bolted kinds.
#include "state/bolts.h"

byte BoltMenuIndex, BoltShearPlane, BoltCategory, BoltsPrestressed;
byte HoleType;
double BoltDiameter;
double FrictionCoefficient;
double WrenchWallDistance, WrenchBoltDistance;
byte BoltClassIndex;
std::string BoltName;

byte FlangeBoltMenuIndex, FlangeBoltShearPlane, FlangeBoltClassIndex;
double FlangeBoltDiameter, FlangeWrenchWallDistance, FlangeWrenchBoltDistance;
std::string FlangeBoltName;

byte WebBoltMenuIndex, WebBoltShearPlane, WebBoltClassIndex;
double WebBoltDiameter, WebWrenchWallDistance, WebWrenchBoltDistance;
std::string WebBoltName;
