// Connection kind 1, the transverse welded joint: its kind, menu positions, welds and the
// angle at which the welds were defined.
#pragma once
#include "state/types.h"

extern byte TransverseJointKind, AfterCalcChoice, ElementIIStiffened, Type1MenuItem, WeldKind;
extern byte ElementIIWallPart, WeldDefRotation;
extern double WeldDefAngle;
