// The clearance of a bolt hole over the bolt diameter, for the net sections of the
// bolted joints.
#pragma once
#include "state/types.h"

// cm: 0.1 for d up to 1.4 cm, 0.2 up to 2.4 cm, 0.3 above; doubled for oversized holes
// (holeType 2).
double HoleClearance(double d, byte holeType);
