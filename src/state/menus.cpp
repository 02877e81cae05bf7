// Menu positions, dialogue state and the menu tables.
#include "state/menus.h"
#include "state/codes.h"

byte MainMenuItem = 2, DataMenuItem = 1, ConnectionType = 1, DrawingOutputChoice = 0, InputStatus = kInputEntered;
byte VariantMenuShown = 0, StaticsAxisChoice = 0;

std::string MenuTitle;
std::string MenuItems[kMenuMaxItems + 1];
std::string MenuHotMarks[21];
char MenuHotKeys[21] = {};
