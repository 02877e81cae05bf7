// Texts of the main bar, the data menu, the connection-type, variant and axis menus.
// Each routine fills MenuItems, MenuHotMarks and MenuHotKeys of its own rows only.
#pragma once
#include <string>

#include "state/types.h"

// One menu row: the text with its hot letter blank, the mark that draws the letter, the key.
struct TMenuRow {
  const std::string& text;
  const char* mark;
  char key;
};
// Row `row` of the menu tables := r.
void SetMenuRow(byte row, const TMenuRow& r);
// Row `row` of a menu whose hot letter is the first `key` in text: the text with that
// letter blanked, its mark and its key.
void SetHotLetterRow(byte row, const std::string& text, char key);

void SetMainMenuTexts();
void SetDataMenuTexts();
// The connection kinds offered for element I and the exit row after them; n receives
// the number of kinds: 6 when element I is a doubly symmetric I or a channel, else 4.
void SetConnectionTypeTexts(byte& n);
// Writes row `kind` (1..6) of the connection-type menu: the kind's name.
void SetConnectionKindRow(byte kind);
void SetJointVariantTexts();
void SetStaticsAxisMenuTexts();
