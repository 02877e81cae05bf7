// Fillet and butt welds of the transverse welded joint, and the record of their definition.
#include "connections/transverse_welded/transverse_welds.h"

#include <cmath>
#include <string>

#include "connections/transverse_welded/element_weld_drawing.h"
#include "connections/common/joint_geometry.h"
#include "connections/common/weld_throat_limits.h"
#include "connections/common/weld_throat_menu.h"
#include "members/section_drawing.h"
#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "state/codes.h"
#include "state/joint.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/transverse_welded.h"
#include "state/welds.h"

namespace {

// The thickness (cm) of element I that weld group g joins.
double GroupThickness(byte g) {
  const byte t = ElementSectionTypes[1];
  if (WeldGroupCount == 1) return SecT[1];
  if (g == 1) return SecTf[1];
  if (g == 2) return SecTw[1];
  return t == kSecWeldedMonoI ? SecTf2[1] : SecT[1];
}

// Slot 3 := element I, with the arrangement, the kind of weld and the throats.
void RecordWeldDefinition(byte kind) {
  CopySectionRecord(3);
  WeldDefRotation = JointRotation;
  WeldDefAngle = JointAngle;
  WeldDefKind = kind;
  for (byte g = 1; g <= 3; ++g) WeldDefThroat[g] = WeldThroatNominal[g];
}

std::string GroupName(byte g) { return "a" + std::to_string(g); }

}  // namespace

void SetWeldGroupsOfElementI() {
  switch (ElementSectionTypes[1]) {
    case kSecWeldedMonoI:
    case kSecIPlateRibTop:
    case kSecIPlateRibsBoth:
    case kSecIPlateRibBottom: WeldGroupCount = 3; break;
    case kSecEqualAngle:
    case kSecUnequalAngle:
    case kSecCircularTube:
    case kSecWeldedCruciform:
    case kSecRectangularTube:
    case kSecPlate:
    case kSecFlatBarRib: WeldGroupCount = 1; break;
    default: WeldGroupCount = 2; break;
  }
  for (byte g = WeldGroupCount + 1; g <= 3; ++g) WeldThroatNominal[g] = 0;
}

void InputFilletWelds() {
  WeldRuleWarning.clear();
  DrawSectionWithWelds(1, true, true);
  SetWeldGroupsOfElementI();
  for (byte g = 1; g <= WeldGroupCount; ++g) {
    CalcWeldThroatLimits(g, SecT[2], GroupThickness(g));
    OutTextColor(AccentColor, 330, 168 + 35 * g, WeldThroatMinText[g] + "<=" + GroupName(g) + "<=" + WeldThroatMaxText[g]);
    OutTextColor(AccentColor, 330, 182 + 35 * g, GroupName(g) + "[mm]=");
  }
  OutTextColor(15, 13, 203, WeldRuleWarning);
  ChooseWeldThroats(388, 182);
  InputWebWeldLength();
  ClearWorkArea();
  for (byte g = 1; g <= 3; ++g) {
    const double mm = WeldThroatNominal[g] * 10;
    const long tenths = std::lround(mm * 10);
    WeldThroatText[g] = FormatReal(mm, 0, tenths == 25 || tenths == 35 ? 1 : 0);
  }
  DrawSectionWithWelds(1, false, false);
  DrawConnectionGeometryElementII(JointRotation, 300, 150, JointAngle, false);
  RecordWeldDefinition(1);
  ShowMessageAndWait(20, 45, "", "", "");
}

void SetButtWelds() {
  DrawButtWeldJoint(1);
  for (byte g = 1; g <= 3; ++g) WeldThroatNominal[g] = 0;
  RecordWeldDefinition(2);
  ShowMessageAndWait(20, 45, "", "", "");
}

void DrawButtWeldJoint(byte rebuildWeldLines) {
  double f1, f2, s;
  int y;
  WeldDrawingView(f1, f2, s, y);
  DrawSection(AccentColor, 1, 1, 2.0, JointRotation, 130, word(y), 0, JointAngle, rebuildWeldLines == 1);
  OutTextColor(AccentColor, 250, 350, W("PEŁNA SPOINA CZOŁOWA!"));
  DrawConnectionGeometryElementII(JointRotation, 300, 160, JointAngle, false);
}
