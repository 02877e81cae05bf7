// Connection kind 1, the transverse welded joint.
#include "state/transverse_welded.h"

byte TransverseJointKind = 1, AfterCalcChoice = 1, ElementIIStiffened = 0, Type1MenuItem = 1, WeldKind = 1;
byte ElementIIWallPart = 1, WeldDefRotation = 0;
double WeldDefAngle = 0;
byte WeldDefKind = 0;
double WeldDefThroat[4] = {};
