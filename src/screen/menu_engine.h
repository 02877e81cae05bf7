// The menu engine: bar and column menus with hot letters, paging keys, clicks and key
// hints, over the shared menu tables (MenuTitle, MenuItems, MenuHotMarks, MenuHotKeys).
#pragma once
#include <string>

#include "state/types.h"

// Runs a menu of `count` items with 10 rows per column. Leaves the item last current in
// choice and InputStatus 0 after a choice, 10 after Esc (untouched when drawOnly).
void ChooseFromMenu(byte count, byte initial, bool hotKeys, bool drawOnly, word x, word y, byte& choice);
void RunMenu(int rowsPerColumn, byte count, byte initial, bool hotKeys, bool drawOnly, word x, word y,
             byte& choice);

constexpr int HotLetterColor = 14;
// Explanations of main-bar items 4 to 6 ([1] for item 4).
extern const std::string MenuHintTexts[4];
