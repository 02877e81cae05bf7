// Connection kind 1, the transverse welded joint.
#include "state/transverse_welded.h"

byte TransverseJointKind, AfterCalcChoice, ElementIIStiffened, Type1MenuItem, WeldKind;
byte ElementIIWallPart, WeldDefRotation;
double WeldDefAngle;
byte WeldDefKind;
double WeldDefThroat[4];
