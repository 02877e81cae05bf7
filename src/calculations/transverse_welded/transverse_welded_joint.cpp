// The calculation of connection kind 1, the transverse welded joint.
#include "calculations/calculations.h"

void CalcWeldedEndJoint() {}
