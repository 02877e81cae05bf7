// The two bolt menus of the bolted calculations: the kind of holes, the bolt class.
#include "calculations/common/bolt_menus.h"

#include <cmath>
#include <string>

#include "calculations/common/calc_frame.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/menu_engine.h"
#include "screen/menu_texts.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/menus.h"

namespace {

const char* const kBoltClasses[11] = {"", "3.6", "4.6", "4.8", "5.6", "5.8", "6.6", "6.8", "8.8", "10.9", "12.9"};

// The class text right-aligned in width.
std::string ClassText(byte index, int width) {
  std::string s = index >= 1 && index <= 10 ? kBoltClasses[index] : "";
  if (int(s.size()) < width) s.insert(0, width - s.size(), ' ');
  return s;
}

// The column of the bolt grid of a diameter (cm): 1 M10, 2 M12, 3 M16, 4 M20, 5 M24,
// 6 M30.
byte BoltGridSize(double d) {
  static const double diameters[7] = {0, 1.0, 1.2, 1.6, 2.0, 2.4, 3.0};
  byte size = 1;
  for (byte s = 2; s <= 6; ++s)
    if (std::fabs(d - diameters[s]) < std::fabs(d - diameters[size])) size = s;
  return size;
}

}  // namespace

void ChooseHoleType() {
  MenuTitle = "OTWORY:";
  SetHotLetterRow(1, W("OKRĄGŁE PASOWANE LUB ŚREDNIODOKŁ."), 'O');
  SetHotLetterRow(2, W("OKRĄGŁE POWIEKSZONE"), 'K');
  SetHotLetterRow(3, W("WYJŚCIE"), 'W');
  HoleType = 1;
  byte choice = 1;
  ChooseFromMenu(3, 1, true, false, 20, 55, choice);
  if (choice == 1 || choice == 2) {
    HoleType = choice;
    WriteReportLine(choice == 1 ? PlText(W("Otwory okrągłe średniodokładne."))
                                : PlText(W("Otwory okrągłe powiększone")));
  } else {
    InputStatus = kInputAbandoned;
  }
  Delay(300);
  ClearWorkArea();
}

void ChooseBoltClass() {
  MenuTitle = "KLASA SRUBY:";
  for (byte i = 1; i <= 10; ++i) {
    MenuItems[i] = ClassText(i, 11);
    MenuHotMarks[i] = "";
    MenuHotKeys[i] = ' ';
  }
  ChooseFromMenu(10, BoltClassIndex, false, false, 20, 55, BoltClassIndex);
  // From the size and the class, not by the step of the class: another kind may have
  // left the main set's grid item out of step with its class.
  BoltMenuIndex = byte((BoltGridSize(BoltDiameter) - 1) * 10 + BoltClassIndex);
  ClearWorkArea();
  BoltName = "M" + FormatReal(10 * BoltDiameter, 1, 0) + " " + ClassText(BoltClassIndex, 4);
}
