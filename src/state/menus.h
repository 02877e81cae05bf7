// Menu positions, dialogue state and the menu tables.
#pragma once
#include "state/types.h"

extern byte MainMenuItem, DataMenuItem, ConnectionType, DrawingOutputChoice, InputStatus;
extern byte VariantMenuShown, StaticsAxisChoice;

// The texts of the menu to be drawn next; items 1..52, marks and hot keys 1..20.
extern std::string MenuTitle;
extern std::string MenuItems[53];
extern std::string MenuHotMarks[21];
extern char MenuHotKeys[21];
