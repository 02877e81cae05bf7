// The bolted cover plates (kind 4) or the stiffener (kind 6): arrangement and sizes.
#pragma once
#include "state/types.h"

// variant 0: the arrangement chosen from sketches, then twn, bwn and (with flange plates)
// tfn, bfn; variant 1: one plate, twn and bwn only. Values typed in mm, kept in cm in the
// shared cover-plate variables; a width whose thickness is 0 is set to 0. Leaves
// InputStatus 1 after Esc, with the values set up to then kept.
void InputCoverPlatesOrStiffener(byte variant);
