// The small menus of the lap bolted joints that their data menu and their calculation
// share: the plate group and the sheltered-structure question.
#include "connections/lap_bolted/lap_bolted_menu.h"

#include "platform/text_encoding.h"
#include "screen/menu_engine.h"
#include "screen/menu_texts.h"
#include "state/lap_bolted.h"
#include "state/menus.h"

void FillPlateGroupMenuItems() {
  MenuTitle.clear();
  SetHotLetterRow(1, W("NAKŁADKI PASA"), 'N');
  SetHotLetterRow(2, W("NAKŁADKI ŚRODNIKA"), 'A');
  SetHotLetterRow(3, W("WYJŚCIE"), 'W');
}

void ChoosePlateGroup(byte& group) {
  FillPlateGroupMenuItems();
  group = 2;
  ChooseFromMenu(3, 2, true, false, 210, 112, group);
}

void AskShelteredStructure() {
  MenuTitle = W("KONSTRUKCJA OSŁONIĘTA ?");
  SetHotLetterRow(1, "TAK", 'T');
  SetHotLetterRow(2, "NIE", 'N');
  byte answer = 2;
  ChooseFromMenu(2, 2, true, false, 20, 55, answer);
  ShelteredStructure = answer == 1 ? 1 : 0;
}
