// Menu positions, dialogue state and the menu tables.
#pragma once
#include "state/types.h"

extern byte MainMenuItem, DataMenuItem, ConnectionType, DrawingOutputChoice, InputStatus;
extern byte VariantMenuShown, StaticsAxisChoice;

// The most items a menu has: the bolt grid of 6 sizes and 10 classes.
constexpr int kMenuMaxItems = 60;

// The texts of the menu to be drawn next; items 1..kMenuMaxItems, marks and hot keys 1..20.
extern std::string MenuTitle;
extern std::string MenuItems[kMenuMaxItems + 1];
extern std::string MenuHotMarks[21];
extern char MenuHotKeys[21];
