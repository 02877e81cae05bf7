// Polish letters and the two data-entry fields: numbers and texts.
#pragma once
#include <string>

#include "state/types.h"

void ApplyPolishLetters();
// Number field; InputStatus 0 Enter or Down, 1 Esc, 3 Up (only when allowUp).
void InputReal(double& value, word x, word y, byte width, byte decimals, bool allowMinus, bool allowUp);
// Text field; InputStatus 0 Enter, 1 Esc, 3 Up (only when allowUp).
void InputText(std::string& s, word x, word y, byte width, bool allowUp);
void OutTextOnBar(int fg, int bg, word x, word y, const std::string& s);
void ClearWorkArea2();
