// The calculation of connection kinds 4 and 6: the lap bolted joint with cover plates and the
// beam-to-stiffener joint.
#include "calculations/calculations.h"

void CalcBoltedCoverPlateJoint(bool isStiffener) {}
