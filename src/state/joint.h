// The joint as every connection kind enters it: the angle between elements I and II and
// the axis about which element I is inclined.
#pragma once
#include "state/types.h"

extern double JointAngle;  // degrees, 30 to 150
extern byte JointRotation;  // 1 or 2
