// The calculation of connection kind 2, the lap welded joint.
#include "calculations/calculations.h"

void CalcLapWeldedJoint() {}
