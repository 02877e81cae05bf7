// Items shared by the data menus of the connection kinds: steel and end plate of
// element II, weld execution conditions, the snapshot of element II.
#include "connections/common/shared_menu_items.h"

#include <cmath>
#include <string>

#include "members/element_caption.h"
#include "members/steel_grades.h"
#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/main_screen.h"
#include "screen/menu_engine.h"
#include "screen/menu_texts.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/welds.h"

namespace {

// The menu row of mode i.
const TMenuRow& ExecutionRow(byte mode) {
  // Each row leaves a blank where its key letter belongs, and the second text pads that letter to
  // the same column: "SP INA" with "  O" gives SPOINA with O as the key. A new row must keep the
  // two aligned.
  static const TMenuRow rows[] = {
      {W(" UTOMAT., ŁUK KRYTY, 1 W."), "A", 'A'},
      {W("A TOMAT., ŁUK KRYTY, W W."), " U", 'U'},
      {W(" POINA WARSZTATOWA"), "S", 'S'},
      {W("S OINA WARSZTATOWA PUŁAPOWA"), " P", 'P'},
      {W("SP INA MONTAŻOWA"), "  O", 'O'},
      {W("SPO NA MONTAŻOWA PUŁAPOWA"), "   I", 'I'},
      {W("SPOI A KONTROLOWANA RADIOLOG."), "    N", 'N'},
  };
  // Modes count from 1 and the table from 0; mode must be 1 to 7, since it indexes the rows
  // directly.
  return rows[mode - 1];
}

}  // namespace

void ChooseSteelGradeElementII() {
  if (SecDefined[2] == 0) {
    ShowMessageAndWait(12, 420, NoSectionMessage + "II!", "", "");
    InputStatus = kInputAbandoned;
    return;
  }
  ClearAroundPoint();
  ChooseSteelGrade(2);
  // How the grade menu ended is kept across the redraws below and put back last, so the caller
  // gets the menu's status whatever the redraws leave in InputStatus.
  const byte status = InputStatus;
  ShowSteelGradeName(2);
  ShowDesignStrength(2);
  ClearWorkArea();
  InputStatus = status;
}

void InputEndPlateThickness() {
  ClearAroundPoint();
  BarColor(10, 343, 278, 360, 15);
  OutTextColor(AccentColor, 12, 350, W("GRUBOŚĆ BLACHY EL. II t[mm]="));
  // The slot keeps centimetres and the field shows millimetres: 1.2 cm opens as 12.0, and the
  // result is divided by 10 again on storing.
  double t = SecT[2] * 10;
  for (;;) {
    InputReal(t, 236, 350, 5, 1, false, true);
    if (InputStatus == kInputAbandoned) return;
    // What the field shows as 0.0 counts as 0 (an emptied field left with Up holds 1E-9).
    if (std::lround(t * 10) > 0) break;
    Beep();
  }
  const byte status = InputStatus;
  // Slot 2 is first written here, after the loop, so leaving with Esc cannot leave a half-changed
  // element II.
  SecT[2] = t / 10;
  ElementSectionTypes[2] = kSecEndPlate;
  // From here on element II counts as having a section, which ChooseSteelGradeElementII requires
  // before it opens the grade menu.
  SecDefined[2] = 1;
  DrawElementCaption(2);
  // SecTmax[2] has to be set before the reassessment, which compares it with the thickness the
  // present strengths were assigned for.
  SecTmax[2] = SecT[2];
  ReassessElementIIStrength();
  InputStatus = status;
}

void ReassessElementIIStrength() {
  // Strengths are assigned again only if a grade is named, an earlier thickness is on record and
  // the new one differs from it. In the other cases the thickness is just recorded below.
  if (!SteelGradeName[2].empty() && SecTmaxUsed[2] > 0 && SecTmax[2] != SecTmaxUsed[2]) {
    // Settled, this sets SecTmaxUsed[2]; abandoned, SteelMissing[2] tells the calculation.
    AssignSteelGrade(2);
    ShowDesignStrength(2);
    return;
  }
  SecTmaxUsed[2] = SecTmax[2];
}

void SetWeldExecutionTexts(byte mode) {
  // The two Polish capitals are spliced in as single bytes from the character constants, so these
  // literals hold only plain letters.
  const std::string L(1, PlCapL), Z(1, PlCapZDot);
  switch (mode) {
    case 1:
      WeldExecutionText = "SPAW. AUTOMAT., " + L + "UK KRYTY, 1 W. ";
      WeldExecutionText2 = "a=1.3a nom";
      break;
    case 2:
      WeldExecutionText = "SPAW. AUTOMAT., " + L + "UK KRYTY, W W. ";
      WeldExecutionText2 = "a=1.2a nom<=a nom+2mm";
      break;
    case 3:
      WeldExecutionText = "SPOINA WARSZTATOWA ";
      WeldExecutionText2 = "v";
      break;
    case 4:
      WeldExecutionText = "SPOINA WARSZTATOWA PU" + L + "APOWA ";
      WeldExecutionText2 = "Wsp z Tab.18 = 0.8";
      break;
    case 5:
      WeldExecutionText = "SPOINA MONTA" + Z + "OWA ";
      WeldExecutionText2 = "Wsp z Tab.18 = 0.9";
      break;
    case 6:
      WeldExecutionText = "SPOINA MONTA" + Z + "OWA PU" + L + "APOWA ";
      WeldExecutionText2 = "Wsp z Tab.18 = 0.7";
      break;
    case 7:
      WeldExecutionText = "SPOINA KONTROLOWANA RADIOLOGICZNIE ";
      WeldExecutionText2 = W("ß sp.cz., napr.norm.=1");
      break;
    // A mode outside 1 to 7 leaves both texts as the last valid mode set them.
    default: break;
  }
}

void ChooseWeldExecution(byte count, byte& choice, int y) {
  SetWeldExecutionTexts(WeldExecutionMode);
  // Only the row of the current mode gets its factor text; the others are written empty, which
  // wipes the factor left beside a mode chosen earlier.
  for (byte i = 1; i < count; ++i)
    OutTextField(0, AccentColor, 22, 260, y + 13 * i, i == WeldExecutionMode ? WeldExecutionText2 : "");
  for (byte i = 1; i <= 7; ++i) SetMenuRow(i, ExecutionRow(i));
  // This must follow the loop that fills rows 1 to 7: with count 7 it replaces the radiography
  // row, so that mode is not offered, while with count 8 it adds an eighth row.
  SetMenuRow(count, {W(" ONIEC"), "K", 'K'});
  choice = WeldExecutionMode;
  ChooseFromMenu(count, WeldExecutionMode, true, false, 15, word(y + 13), choice);
}

void RunWeldExecutionMenu(byte count, int y) {
  for (;;) {
    byte choice;
    ChooseWeldExecution(count, choice, y);
    const byte status = InputStatus;
    // The choice is taken over before the exit test, so a mode that comes back together with Esc
    // still becomes the current one.
    if (choice < count) WeldExecutionMode = choice;
    if (status == kInputMenuEsc || choice == count) {
      // ChooseWeldExecution sets the texts at the start of a pass, so a mode chosen in the last
      // pass needs them set once more here.
      SetWeldExecutionTexts(WeldExecutionMode);
      for (byte i = 1; i < count; ++i) OutTextField(0, AccentColor, 22, 260, y + 13 * i, "");
      InputStatus = status;
      return;
    }
  }
}

// SecDefined, the steel grade and the strengths of slot k are not touched; a caller that needs
// them has to set them itself.
void StoreElementIIInSlot(byte k) {
  ElementSectionTypes[k] = ElementSectionTypes[2];
  SecD[k] = SecD[2];
  SecH[k] = SecH[2];
  SecB[k] = SecB[2];
  SecBf[k] = SecBf[2];
  SecBf2[k] = SecBf2[2];
  SecTf[k] = SecTf[2];
  SecTf2[k] = SecTf2[2];
  SecTw[k] = SecTw[2];
  SecT[k] = SecT[2];
  SecR[k] = SecR[2];
  SecTmax[k] = SecTmax[2];
}
