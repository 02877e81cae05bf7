// The fillet weld throats of the lap welded joint and the weld definition of a lapped
// member.
#include "connections/lap_welded/lap_weld_definition.h"

#include <algorithm>
#include <cmath>

#include "connections/lap_welded/lap_member_description.h"
#include "connections/lap_welded/lap_member_geometry.h"
#include "connections/lap_welded/lap_weld_rules.h"
#include "connections/common/weld_throat_limits.h"
#include "connections/common/weld_throat_menu.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "state/codes.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/welds.h"

// Asks for the weld lengths and the throat of a lap welded joint and keeps them only if the
// geometry and the length rules pass. DefineRolledLapWelds leads the round: lengths, corner check,
// throat range with its menu, then the length rules, which need the chosen throat, and the final
// sketch, where a correction starts the round again. InputLapWeldThroat serves the cover plates
// and leaves opening the menu to its caller. The steps report failure through InputStatus.
void InputLapWeldThroat(byte i) {
  WeldRuleWarning.clear();
  if (i == 2)
    CalcWeldThroatLimits(2, SecTf[1], FlangePlateThickness);
  else
    CalcWeldThroatLimits(i, SecTw[1], WebPlateThickness);
  const std::string n = std::to_string(i);
  OutTextColor(AccentColor, 10, 168 + 35 * i, WeldThroatMinText[i] + "<=a" + n + "<=" + WeldThroatMaxText[i]);
  OutTextColor(AccentColor, 10, 182 + 35 * i, "a" + n + "[mm]=");
  OutTextColor(15, 10, 270, WeldRuleWarning);
}

// Both limit calls write slot 1, so the gusset pair's range is saved before the second call and
// then intersected with it: 3 to 7 mm and 4 to 9 mm give 4 to 7 mm.
void InputLapWeldThroatA1() {
  WeldGroupCount = 1;
  WeldRuleWarning.clear();
  const double tg = GussetPlateThickness;
  double gMin = 0, gMax = 0;
  if (tg > 0) {
    CalcWeldThroatLimits(1, LapWallThickness, tg);
    gMin = WeldThroatMin[1], gMax = WeldThroatMax[1];
  }
  CalcWeldThroatLimits(1, LapWallThickness, LapMemberWallThickness);
  if (tg > 0) {
    WeldThroatMin[1] = std::max(WeldThroatMin[1], gMin);
    WeldThroatMax[1] = std::min(WeldThroatMax[1], gMax);
    WeldThroatMinText[1] = FormatReal(10 * WeldThroatMin[1], 0, 1);
    WeldThroatMaxText[1] = FormatReal(10 * WeldThroatMax[1], 0, 1);
    // The two ranges need not meet, as with 5 to 8 mm and 2 to 4 mm. This only sets the warning;
    // the throat menu still opens.
    if (WeldThroatMax[1] < WeldThroatMin[1]) WeldRuleWarning = W("ZALECENIA PN-90/B-03200 NIE SPEŁNIONE!");
  }
  OutTextColor(AccentColor, 10, 203, WeldThroatMinText[1] + "<=a1<=" + WeldThroatMaxText[1]);
  OutTextColor(AccentColor, 10, 217, "a1[mm]=");
  OutTextColor(15, 124, 203, WeldRuleWarning);
  ChooseWeldThroats(68, 182);
}

void DefineRolledLapWelds() {
  byte choice = 2;
  double zoom = 0;
  InputStatus = kInputEntered;
  for (;;) {
    if (choice == 1) {
      InputGussetPlate(1);
      if (InputStatus == kInputAbandoned) break;
      ClearWorkArea();
    }
    InputLapWeldGeometry(220, 300, 3, zoom, choice, GussetPlateWidth, LapDimC, 1.0);
    // Compared in whole mm, with 1e-9 against rounding noise: corner 3 at 4.90 cm under corner 2
    // at 5.00 gives 49 < 50 and is refused, while 4.95 rounds up to 50 and passes.
    if (std::ceil(10 * LapCornerY[3] - 1e-9) < std::floor(10 * LapCornerY[2] + 1e-9)) {
      ShowMessageAndWait(20, 200, W("NIEDOZWOLONA GEOMETRIA POŁĄCZENIA!"), "", "");
      InputStatus = kInputAbandoned;
      break;
    }
    if (InputStatus == kInputAbandoned) break;
    ClearWorkArea();
    InputLapWeldGeometry(220, 400, 4, zoom, choice, GussetPlateWidth, LapDimC, 1.0);
    InputLapWeldThroatA1();
    if (InputStatus == kInputAbandoned || InputStatus == kInputMenuEsc) break;
    CheckLapWeldLengths(1);
    if (InputStatus == kInputAbandoned) break;
    ClearWorkArea();
    // Reset so that only an answer given in mode 5 can send the loop round again.
    choice = 2;
    InputLapWeldGeometry(220, 300, 5, zoom, choice, GussetPlateWidth, LapDimC, 1.0);
    ClearWorkArea();
    if (choice != 1) return;
  }
  // Reached only through a break; the normal end returns from inside the loop and keeps the
  // throat.
  WeldThroatNominal[1] = 0;
  WeldThroatText[1] = "0";
}
