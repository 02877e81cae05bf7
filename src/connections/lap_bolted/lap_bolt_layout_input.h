// The bolt layout input of the lap bolted joints: the fit of each group, the bolt counts
// chosen from sketches, and the spacings adjusted on a large drawing until approved.
//
//   InputLapBoltLayout     both groups, flange plates first
//   InputFlangePlateBolts  count choice and spacing loop of the flange plate bolts
//   InputWebPlateBolts     the same for the web plates or the stiffener
//   ConfirmBoltSpacing     "ZATWIERDZENIE ROZSTAWU ŚRUB" TAK / NIE
//
// A group works on a draft: its counts, distances and plate length are stored only on
// "TAK". Esc, a refused fit check or the program closing leave the group as it was.
#pragma once
#include "state/types.h"

// True when every group whose plates exist was approved (and at least one exists);
// false with InputStatus 1 otherwise.
bool InputLapBoltLayout(byte variant);
bool InputFlangePlateBolts(byte variant);
bool InputWebPlateBolts(byte variant);
// answer: 1 TAK, 2 NIE (Esc keeps the item under the bar).
void ConfirmBoltSpacing(byte& answer);
