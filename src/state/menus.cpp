// Menu positions, dialogue state, the menu tables and the data of connection kind 1.
#include "state/menus.h"

byte MainMenuItem = 2, DataMenuItem = 1, ConnectionType = 1, DrawingOutputChoice = 0, InputStatus = 0;
byte VariantMenuShown = 0, StaticsAxisChoice = 0;

byte TransverseJointKind = 1, AfterCalcChoice = 1, Element2Stiffened = 0, Type1MenuItem = 1, WeldKind = 1;
byte ElementIIWallPart = 1, WeldExecutionMode = 3, JointRotation = 2, WeldDefRotation = 0;
double JointAngle = 90.0, WeldDefAngle = 0;

std::string MenuTitle;
std::string MenuItems[53];
std::string MenuHotMarks[21];
char MenuHotKeys[21] = {};
