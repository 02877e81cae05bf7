// Inside the data menu of the end-plate bolted joint (kind 3), whose entry is
// EndPlateDataMenu (connections/data_menus.h).
//
//   CheckEndPlateElementAndWelds   the shapes and welds kind 3 takes
//   FillEndPlateDataMenuItems      the menu tables of the data menu
//   RunEndPlateLayoutI             the three passes of the I-section layouts
#pragma once
#include "state/types.h"

// Refuses element I of a shape kind 3 does not calculate, or without the fillet welds
// its shape needs, with the message and InputStatus 1; all throats 0 is noted as a full
// butt weld and accepted (InputStatus 0).
void CheckEndPlateElementAndWelds();
void FillEndPlateDataMenuItems();
// True when the display pass ended without a refusal or Esc.
bool RunEndPlateLayoutI();
