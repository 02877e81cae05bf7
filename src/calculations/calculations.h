// The calculations of the six connection kinds, as the main loop starts them.
#pragma once

void CalcWeldedEndJoint();
void CalcLapWeldedJoint();
void CalcEndPlateBoltedJoint();
// Kind 4 (false) or kind 6 (true).
void CalcBoltedCoverPlateJoint(bool isStiffener);
void CalcGirderBeamJoint();
