// The data menu of the lap bolted joints (kinds 4 and 6) and the small menus it shares
// with their calculation. LapBoltDataMenu itself is declared in data_menus.h.
//
//   FillLapBoltDataMenuItems     title and the eight items of the data menu
//   UpdateSteelForWebPlate       strength of element II after twn changed
//   UpdateSteelForFlangePlate    strength of the third part after tfn changed
//   FillPlateGroupMenuItems      "NAKŁADKI PASA", "NAKŁADKI ŚRODNIKA", "WYJŚCIE"
//   ChoosePlateGroup             that menu at (210, 112)
//   AskShelteredStructure        "KONSTRUKCJA OSŁONIĘTA ?"
//   DescribeLapConnection        the joint drawn (and its gap asked) in both views
#pragma once
#include "state/types.h"

void FillLapBoltDataMenuItems(byte variant);
void UpdateSteelForWebPlate();
void UpdateSteelForFlangePlate();
void FillPlateGroupMenuItems();
// group: 1 flange plates, 2 web plates, 3 leave (also the item under the bar after Esc).
void ChoosePlateGroup(byte& group);
// ShelteredStructure := 1 when the menu ends on "TAK", else 0.
void AskShelteredStructure();
// Stage 1 sets the default lengths and asks l1 (and t1); stage 2 redraws with the final
// values and asks AskShelteredStructure. Ends with InputStatus 1 after Esc.
void DescribeLapConnection(byte variant, byte stage);
