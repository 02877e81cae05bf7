// The three bolt sets (main, flange, web) and the bolt choice shared by the bolted kinds.
#pragma once
#include "state/types.h"

// The main bolt set, and the choices that hold for every bolt of a joint.
extern byte BoltMenuIndex, BoltShearPlane, BoltCategory, BoltsPrestressed, HoleType;
extern double BoltDiameter;  // cm
extern double FrictionCoefficient;
extern double WrenchWallDistance, WrenchBoltDistance;  // cm
extern byte BoltClassIndex;
extern std::string BoltName;

// The flange bolt set.
extern byte FlangeBoltMenuIndex, FlangeBoltShearPlane, FlangeBoltClassIndex;
extern double FlangeBoltDiameter, FlangeWrenchWallDistance, FlangeWrenchBoltDistance;
extern std::string FlangeBoltName;

// The web bolt set.
extern byte WebBoltMenuIndex, WebBoltShearPlane, WebBoltClassIndex;
extern double WebBoltDiameter, WebWrenchWallDistance, WebWrenchBoltDistance;
extern std::string WebBoltName;
