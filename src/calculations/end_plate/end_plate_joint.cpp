// The calculation of connection kind 3, the end-plate bolted joint.
#include "calculations/calculations.h"

void CalcEndPlateBoltedJoint() {}
