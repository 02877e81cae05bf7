// The joint as every connection kind enters it: angle and axis of inclination.
#include "state/joint.h"

double JointAngle;
byte JointRotation;
