// The fillet weld throat menu and the web weld length.
#include "connections/common/weld_throat_menu.h"

#include <cmath>
#include <string>

#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/menu_engine.h"
#include "state/codes.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"
#include "state/welds.h"

namespace {

// Ties the item numbering, the menu size and the decoding of a choice together; it must match the
// range of ThroatOfItem.
constexpr byte kThroatsPerGroup = 17;

// The throat (cm) of item k (1..17) of a group, and its text in mm.
double ThroatOfItem(byte k) {
  // Items 2 to 4 are the half-millimetre steps; from item 5 on the throat is k - 1 whole
  // millimetres, so item 5 gives 0.4 cm and item 17 gives 1.6 cm.
  switch (k) {
    case 1: return 0;
    case 2: return 0.25;
    case 3: return 0.30;
    case 4: return 0.35;
    default: return (k - 1) / 10.0;
  }
}
// Only items 2 and 4 need a decimal, "2.5" and "3.5"; the others read as whole millimetres.
std::string ThroatTextOfItem(byte k) { return FormatReal(ThroatOfItem(k) * 10, 0, k == 2 || k == 4 ? 1 : 0); }

}  // namespace

void BuildWeldThroatMenu(byte n) {
  for (byte g = 1; g <= n; ++g)
    for (byte k = 1; k <= kThroatsPerGroup; ++k)
      MenuItems[(g - 1) * kThroatsPerGroup + k] = "a" + std::to_string(g) + "=" + ThroatTextOfItem(k);
  MenuItems[kThroatsPerGroup * n + 1] = "KONIEC";
}

void ChooseWeldThroats(int x, int y) {
  const byte count = byte(kThroatsPerGroup * WeldGroupCount + 1);
  // The cursor starts on a1=3 and afterwards stays on the item chosen last, as choice is passed
  // back in.
  byte choice = 3;
  for (;;) {
    BuildWeldThroatMenu(WeldGroupCount);
    MenuTitle = "GRUB.SPOIN [mm]";
    ChooseFromMenu(count, choice, false, false, 20, 52, choice);
    if (choice == count) return;
    // Undoes the numbering of BuildWeldThroatMenu: choice 20 gives group 2, item 3. Taking 1 off
    // first keeps choice 17 in group 1 as its last item.
    const byte g = byte((choice - 1) / kThroatsPerGroup + 1);
    const byte k = byte(choice - (g - 1) * kThroatsPerGroup);
    WeldThroatNominal[g] = ThroatOfItem(k);
    WeldThroatText[g] = ThroatTextOfItem(k);
    // Three cells: "2.5" and "3.5" are as wide as "16", and none leaves a digit behind.
    OutTextField(0, AccentColor, 3, x, y + 35 * g, WeldThroatText[g]);
    if (InputStatus == kInputMenuEsc) return;
  }
}

void InputWebWeldLength() {
  const byte type = ElementSectionTypes[1];
  if (!IsDoublySymmetricI(type)) return;
  if (JointAngle != 90 || WeldThroatNominal[1] != 0 || !(WeldThroatNominal[2] > 0)) return;
  const double lmax = std::round(10 * WeldLines[5].Length);
  // A length of 0, or one too long for the present web, opens the field with the full length.
  if (WebWeldLength == 0 || WebWeldLength > lmax) WebWeldLength = lmax;
  OutTextColor(AccentColor, 290, 400, W("DŁUGOŚĆ SPOINY a2:"));
  OutTextColor(AccentColor, 330, 414, "0<l2<=" + FormatReal(lmax, 0, 0));
  OutTextColor(AccentColor, 322, 428, "l2[mm]=");
  double l2 = WebWeldLength;
  for (;;) {
    InputReal(l2, 380, 428, 4, 0, false, false);
    if (l2 > 0 && l2 <= lmax) break;
    if (ProgramClosing) return;  // the length and the weld lines stay as they were
    Beep();
  }
  WebWeldLength = l2;
  // Both web welds get the length in centimetres, half on each side of the axis: l2 = 200 mm gives
  // Length 20, Y1 10 and Y2 -10.
  for (byte i = 5; i <= 6; ++i) {
    WeldLines[i].Length = l2 / 10;
    WeldLines[i].Y1 = l2 / 20;
    WeldLines[i].Y2 = -l2 / 20;
  }
}
