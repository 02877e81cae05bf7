// The three bolt sets (main, flange, web) and the bolt choice shared by the bolted kinds.
#include "state/bolts.h"

byte BoltMenuIndex = 35, BoltShearPlane = 1, BoltCategory = 1, BoltsPrestressed = 2;
byte HoleType = 0;
double BoltDiameter = 2.0;
double FrictionCoefficient = 0.2;
double WrenchWallDistance = 3.5, WrenchBoltDistance = 5.0;
byte BoltClassIndex = 5;
std::string BoltName = "M20 5.8";

byte FlangeBoltMenuIndex = 35, FlangeBoltShearPlane = 1, FlangeBoltClassIndex = 5;
double FlangeBoltDiameter = 2.0, FlangeWrenchWallDistance = 3.5, FlangeWrenchBoltDistance = 5.0;
std::string FlangeBoltName = "M20 5.8";

byte WebBoltMenuIndex = 35, WebBoltShearPlane = 1, WebBoltClassIndex = 5;
double WebBoltDiameter = 2.0, WebWrenchWallDistance = 3.5, WebWrenchBoltDistance = 5.0;
std::string WebBoltName = "M20 5.8";
