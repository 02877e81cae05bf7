// Connection kind 1, the transverse welded joint: its kind, menu positions, welds and the
// angle at which the welds were defined.
#pragma once
#include "state/types.h"

extern byte TransverseJointKind, AfterCalcChoice, ElementIIStiffened, Type1MenuItem, WeldKind;
extern byte ElementIIWallPart, WeldDefRotation;
extern double WeldDefAngle;
// Kept with the definition of the welds as well: the kind of weld and the nominal
// throats [1..3], so a calculation sees when another kind's input changed them.
extern byte WeldDefKind;
extern double WeldDefThroat[4];
