// The section choice of element I or II: section-type menus of the eight contexts, the
// sub-menus of channel and base-I kinds, and ChooseSection over all of them.
#pragma once
#include "state/types.h"

// Lets the user give element n (1 or 2) a section of the types the context allows (1
// rolled and 5 welded element I of the data menu; 2..8 element II of the joints).
// InputStatus 10 the type menu left with Esc, 1 abandoned, 0 stored. Element n changes
// only on 0. The work area is cleared on return.
void ChooseSection(byte n, byte context);
