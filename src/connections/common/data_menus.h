// The data menus of the six connection kinds, as the main loop opens them.
#pragma once
#include "state/types.h"

// Kind 1; on return Type1MenuItem 7 back to the data menu, 8 calculate, 9 back; after
// Esc InputStatus 10 with Type1MenuItem the item under the cursor.
void RunType1DataMenu();
// The menu tables of kind 1 for TransverseJointKind (variants 2 and 3 also set
// JointRotation := 2); count receives 9 (variant 1) or 8.
void BuildType1DataMenu(byte& count);
// Kind 2; Type2MenuItem 8 calculate, InputStatus "d" back to the data menu.
void RunType2DataMenu();
// Kind 3; EndPlateMenuItem 8 calculate, InputStatus "d" back to the data menu.
void EndPlateDataMenu();
// Kinds 4 (variant 0) and 6 (variant 1); LapMenuItem 7 calculate, InputStatus "d" back.
void LapBoltDataMenu(byte variant);
// Kind 5; GirderMenuItem 8 calculate, InputStatus "d" back to the data menu.
void GirderBeamDataMenu();
