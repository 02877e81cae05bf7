// The start values of the program-wide variables.
#pragma once

// Gives every program-wide variable its start value and names the report files; touches
// no file and no screen. Leaves InputStatus 0.
void SetStartValues();
