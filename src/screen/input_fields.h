// Polish letters and the two data-entry fields: numbers and texts.
//
//   ApplyPolishLetters   the eighteen letters from CfgPolishLetters
//   InputReal            the number field
//   InputText            the text field
//   OutTextOnBar         a label on a coloured bar
//   ClearWorkArea2       the work area cleared, for the calculations
#pragma once
#include <string>

#include "state/types.h"

// 1 the Windows-1250 codes, 0 the plain letters, any other value leaves them.
void ApplyPolishLetters();
// Number field of `width` cells (at most 10) showing value with `decimals` decimals.
// InputStatus 0 Enter or Down, 1 Esc, 3 Up (only when allowUp). Enter refuses a text
// that is no number with a beep; Esc, Up and Down store what the field holds, 1E-9
// (with decimals) or 0 for a text that is no number or is 0.
void InputReal(double& value, word x, word y, byte width, byte decimals, bool allowMinus, bool allowUp);
// Text field of `width` cells (at most 120). InputStatus 0 Enter, 1 Esc, 3 Up (only when
// allowUp); s holds the text typed in every case.
void InputText(std::string& s, word x, word y, byte width, bool allowUp);
void OutTextOnBar(int fg, int bg, word x, word y, const std::string& s);
void ClearWorkArea2();
