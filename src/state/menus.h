// Menu positions, dialogue state, the menu tables and the data of connection kind 1.
#pragma once
#include "state/types.h"

extern byte MainMenuItem, DataMenuItem, ConnectionType, DrawingOutputChoice, InputStatus;
extern byte VariantMenuShown, StaticsAxisChoice;

// Connection kind 1.
extern byte TransverseJointKind, AfterCalcChoice, Element2Stiffened, Type1MenuItem, WeldKind;
extern byte ElementIIWallPart, WeldExecutionMode, JointRotation, WeldDefRotation;
extern double JointAngle, WeldDefAngle;

// The texts of the menu to be drawn next; items 1..52, marks and hot keys 1..20.
extern std::string MenuTitle;
extern std::string MenuItems[53];
extern std::string MenuHotMarks[21];
extern char MenuHotKeys[21];
