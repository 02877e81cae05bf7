// The fillet weld throats of the lap welded joint and the weld definition of a member
// lapped on element I.
//
//   InputLapWeldThroat     the recommended range of cover-plate weld group i
//   InputLapWeldThroatA1   the range of a1 of a lapped member and the throat menu
//   DefineRolledLapWelds   lengths, geometry check, throat, length rules, check of c
#pragma once
#include "state/types.h"

// Draws the range line of group i (1 the web plates, 2 the flange plates); asks nothing.
void InputLapWeldThroat(byte i);
// InputStatus as the throat menu left it (10 after Esc).
void InputLapWeldThroatA1();
// InputStatus 0 when the welds were defined to the end, 1 after a refusal or Esc, 10
// after Esc in the throat menu. On anything but a normal end the throat a1 is 0 again,
// so no calculation runs on welds the rules refused.
void DefineRolledLapWelds();
