// The calculation of connection kind 5, the girder-to-beam joint.
#include "calculations/calculations.h"

void CalcGirderBeamJoint() {}
