// The bolt choice of the bolted kinds: size and class, shear plane, wrench room,
// category with preloading or friction. Every screen writes the main bolt set.
//
//   FillBoltMenuItems, ChooseBoltSizeAndClass        the 6 x 10 grid of sizes and classes
//   DeriveBoltFromMenuIndex                          diameter, class and name of the main set
//   FillShearPlaneMenuItems, ChooseShearPlaneAndWrenchClearance
//   FillCategoryMenuItems, FillPreloadMenuItems, ChooseBoltCategory
#pragma once
#include <string>

#include "state/types.h"

void FillBoltMenuItems();
// The grid at (x, y) on BoltMenuIndex; the item on which it is left (Enter or Esc) is
// taken. Leaves InputStatus 0, or 10 after Esc.
void ChooseBoltSizeAndClass(word x, word y);
// BoltDiameter, BoltClassIndex and BoltName from BoltMenuIndex (1..60).
void DeriveBoltFromMenuIndex();
// "M", the diameter in mm, a blank and the class text of grid item menuIndex.
std::string BoltNameOfMenuItem(byte menuIndex);

void FillShearPlaneMenuItems();
// The shear plane menu at (x, y), then the wall and bolt distances of the torque wrench;
// WYJŚCIE changes nothing. InputStatus is that of the last field (1 after Esc).
void ChooseShearPlaneAndWrenchClearance(word x, word y);

// Kind 3 gives the letters D, E, F; any other kind A, B, C.
void FillCategoryMenuItems(byte kind);
void FillPreloadMenuItems();
// The category menu, then the preload menu (category 1) or the friction coefficient
// (categories 2, 3, whose bolts are always preloaded). Returns false when WYJŚCIE or Esc
// ended one of the menus (a category highlighted at Esc stays stored); the data menu
// then starts again.
bool ChooseBoltCategory(byte kind);
