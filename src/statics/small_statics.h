// The beam statics tool, as the data menu's axis menu starts it.
#pragma once
#include "state/types.h"

// axis 1 X, 2 Y. Ends by redrawing the whole main screen.
void SmallStatics(byte axis);
