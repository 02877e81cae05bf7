// Default gap and plate lengths of the lap bolted joints (kinds 4 and 6), before the
// bolt layouts replace the lengths by those that follow from the bolts.
//
//   SetLapJointDefaults   t1, StiffenerL1 and l1 from the web of element I
//   CalcLapJointLengths   aw and af from l1 and element I
#pragma once
#include "state/types.h"

// variant 0 cover plates: StiffenerT1 := 0 and l1 := tw up to whole mm; variant 1 the
// stiffener: StiffenerT1 := 2 tw up to whole mm, StiffenerL1 := t1/2, l1 := t1.
void SetLapJointDefaults(byte variant, double& l1);
// af := 1.5 bf + l1 (0 for a flat element I); aw := 1.2 h + l1 for cover plates,
// 0.7 h + l1 for the stiffener.
void CalcLapJointLengths(byte variant, double l1, double& aw, double& af);
