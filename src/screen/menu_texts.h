// Texts of the main bar, the data menu, the connection-type, variant and axis menus.
#pragma once
#include "state/types.h"

void SetMainMenuTexts();
void SetDataMenuTexts();
void SetConnectionTypeTexts(byte& n);
void SetJointVariantTexts();
void SetStaticsAxisMenuTexts();
