// The bolt choice of the bolted kinds: size and class, shear plane, wrench room,
// category with preloading or friction.
#include "connections/common/bolt_choice.h"

#include <cmath>

#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/menu_engine.h"
#include "screen/menu_texts.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"

namespace {

// Menu items run row by row from 1, so size s and class c give item (s - 1) x 10 + c. Item 23
// splits into size (23 + 9) / 10 = 3 and class 23 - 20 = 3: M16, class 4.8. Entry 0 of both tables
// is a filler, because sizes and classes count from 1.
constexpr int kBoltSizes = 6, kBoltClasses = 10;
const double kBoltDiameters[kBoltSizes + 1] = {0, 1.0, 1.2, 1.6, 2.0, 2.4, 3.0};  // cm
// The texts are padded to four characters, which keeps the grid columns equal and carries over
// into the bolt names.
const char* const kClassTexts[kBoltClasses + 1] = {"",    " 3.6", " 4.6", " 4.8", " 5.6", " 5.8",
                                                   " 6.6", " 6.8", " 8.8", "10.9", "12.9"};

// Size 1..6 of grid item k: k / 10 rounded up.
int SizeOfMenuItem(byte k) { return (k + kBoltClasses - 1) / kBoltClasses; }

// The least wall distance the wrench needs, in mm, for a bolt of d cm.
double DefaultWallDistance(double d) {
  // The limits lie 0.01 cm above the nominal diameters, so 1.6 or 2.0 stays in its lower band
  // despite binary rounding: M16 gives 30 mm, M20 35 mm, M30 45 mm.
  if (d < 1.61) return 30;
  if (d < 2.01) return 35;
  if (d < 2.41) return 40;
  return 45;
}

// In mm for d in cm, so 25 d is 2.5 diameters: M16 gives 40 mm. M10 and M12 take 35 mm, where the
// product would give 25 and 30.
double DefaultBoltDistance(double d) { return d < 1.21 ? 35 : 25 * d; }

// A friction coefficient the joint can rest on: inside (0, 1) and not shown as 0.00 (an
// emptied field left with Esc holds 1E-9).
bool FrictionAccepted(double mu) { return mu >= 0.005 && mu < 1; }

}  // namespace

// The size order in the title must match kBoltDiameters, since an item's number alone decides its
// diameter.
void FillBoltMenuItems() {
  MenuTitle = " M10   M12   M16   M20   M24  M30";
  for (int s = 1; s <= kBoltSizes; ++s)
    for (int c = 1; c <= kBoltClasses; ++c) MenuItems[(s - 1) * kBoltClasses + c] = kClassTexts[c];
}

// Item 38 gives s = 4 and c = 8, hence "M20  8.8"; the second blank comes from the padded class
// text. The index must be 1..60, as 61 would already read past the diameter table.
std::string BoltNameOfMenuItem(byte menuIndex) {
  const int s = SizeOfMenuItem(menuIndex);
  const int c = menuIndex - (s - 1) * kBoltClasses;
  return "M" + FormatInt(RoundToInt(kBoltDiameters[s] * 10)) + " " + kClassTexts[c];
}

// Must run after every change of BoltMenuIndex, or diameter, class and name no longer describe the
// same bolt.
void DeriveBoltFromMenuIndex() {
  const int s = SizeOfMenuItem(BoltMenuIndex);
  BoltDiameter = kBoltDiameters[s];
  BoltClassIndex = byte(BoltMenuIndex - (s - 1) * kBoltClasses);
  BoltName = BoltNameOfMenuItem(BoltMenuIndex);
}

void ChooseBoltSizeAndClass(word x, word y) {
  FillBoltMenuItems();
  ChooseFromMenu(kBoltSizes * kBoltClasses, BoltMenuIndex, false, false, x, y, BoltMenuIndex);
  DeriveBoltFromMenuIndex();
}

void FillShearPlaneMenuItems() {
  SetHotLetterRow(1, W("TRZPIEŃ ŚCINANY"), 'T');
  SetHotLetterRow(2, W("RDZEŃ GWINTU ŚCINANY "), 'R');
  SetHotLetterRow(3, W("WYJŚCIE"), 'W');
}

void ChooseShearPlaneAndWrenchClearance(word x, word y) {
  FillShearPlaneMenuItems();
  // The menu works on a copy, so leaving it on item 3 keeps the stored shear plane.
  byte plane = BoltShearPlane;
  ChooseFromMenu(3, plane, true, false, x, y, plane);
  if (plane == 1 || plane == 2) {
    BoltShearPlane = plane;
    BarColor(10, y + 38, 385, y + 81, 15);
    OutTextColor(AccentColor, 12, y + 45, W("ZE WZGLĘDU NA KLUCZ DYNAMOMETRYCZNY"));
    OutTextColor(AccentColor, 12, y + 58, W("ODLEG. MINIMUM OSI ŚRUBY OD ŚCIANKI [mm]=   >=0"));
    OutTextColor(AccentColor, 12, y + 71, W("            ODLEG. MINIMUM OSI ŚRUB [mm]=   >=0"));
    // The defaults below depend on the current bolt, so its size has to be chosen before this
    // screen opens.
    const double d = BoltDiameter;
    for (;;) {
      // Each pass starts again from the default, also when the user comes back up from the second
      // field.
      double wall = DefaultWallDistance(d);
      InputReal(wall, 343, y + 58, 2, 0, false, false);
      // 12.5 d in mm is 1.25 diameters, 25 mm for M20. A smaller distance only sounds a warning
      // and is still stored.
      if (InputStatus != kInputAbandoned && wall < 12.5 * d) Beep();
      // Entered in mm, stored in cm. Esc in this field leaves WrenchBoltDistance as it was.
      WrenchWallDistance = wall / 10;
      if (InputStatus == kInputAbandoned) break;
      double bolts = DefaultBoltDistance(d);
      InputReal(bolts, 343, y + 71, 2, 0, false, true);
      WrenchBoltDistance = bolts / 10;
      if (InputStatus != kInputUp) break;
    }
  }
  Delay(300);
  ClearWorkArea();
}

void FillCategoryMenuItems(byte kind) {
  const char* letters = kind == 3 ? "DEF" : "ABC";
  MenuTitle = W("KATEGORIA POŁĄCZENIA");
  for (byte i = 1; i <= 3; ++i) {
    std::string text = std::string(1, letters[i - 1]) + " *";
    // Uses the length of MenuTitle, which therefore has to be set before the loop.
    if (i == 1) text.resize(MenuTitle.size(), ' ');
    SetHotLetterRow(i, text, letters[i - 1]);
  }
  SetHotLetterRow(4, W("WYJŚCIE"), 'W');
}

void FillPreloadMenuItems() {
  MenuTitle = W("POŁĄCZENIE:");
  SetHotLetterRow(1, W("SPREŻONE"), 'S');
  SetHotLetterRow(2, W("NIE SPREŻONE"), 'N');
  SetHotLetterRow(3, W("WYJŚCIE"), 'W');
}

bool ChooseBoltCategory(byte kind) {
  FillCategoryMenuItems(kind);
  byte category = BoltCategory;
  ChooseFromMenu(4, category, true, false, 150, 160, category);
  if (category < 1 || category > 3) return false;
  // Stored before the Esc test below, so a highlighted category survives Esc, while item 4 has
  // already returned without touching it.
  BoltCategory = category;
  // A slip-resistant joint always has preloaded bolts, also when its menu was left with Esc.
  if (category != 1) BoltsPrestressed = 1;
  if (InputStatus == kInputMenuEsc) return false;
  if (category == 1) {
    FillPreloadMenuItems();
    // Category 1 leaves preloading open, so it is asked for here, again on a copy that item 3
    // discards.
    byte preload = BoltsPrestressed;
    ChooseFromMenu(3, preload, true, false, 190, 200, preload);
    if (preload != 1 && preload != 2) return false;
    BoltsPrestressed = preload;
    if (InputStatus == kInputMenuEsc) return false;
    Delay(300);
    ClearWorkArea();
    return true;
  }
  ClearArea(10, 343, 278, 360);
  BarColor(10, 343, 198, 360, 15);
  OutTextColor(AccentColor, 12, 350, "0 < WSP. TARCIA=     <1");
  // The field reopens until the coefficient is accepted: 0.20 passes, 0 and 1 do not.
  // ProgramClosing also ends the loop, which could otherwise hold up the shutdown.
  for (;;) {
    InputReal(FrictionCoefficient, 142, 350, 4, 2, false, false);
    if (FrictionAccepted(FrictionCoefficient) || ProgramClosing) break;
    Beep();
  }
  ClearWorkArea();
  return true;
}
