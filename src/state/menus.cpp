// Menu positions, dialogue state and the menu tables.
#include "state/menus.h"
#include "state/codes.h"

byte MainMenuItem, DataMenuItem, ConnectionType, DrawingOutputChoice, InputStatus;
byte VariantMenuShown, StaticsAxisChoice;

std::string MenuTitle;
std::string MenuItems[kMenuMaxItems + 1];
std::string MenuHotMarks[21];
char MenuHotKeys[21];
