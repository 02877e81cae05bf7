// The start values of the program-wide variables.
#pragma once

// Gives every program-wide variable its start value and names the report files; touches
// no file and no screen. Leaves InputStatus 0. The variables are defined without values
// of their own: a new one gets its start value here. Not the window's variables of
// screen_vars.h, which the window sets up.
void SetStartValues();
