// The data menu of connection kinds 4 and 6: the lap bolted joint with cover plates and the
// beam-to-stiffener joint, and the small menus it shares with their calculation.
#include "connections/lap_bolted/lap_bolted_menu.h"

#include <cmath>

#include "connections/common/bolt_choice.h"
#include "connections/lap_bolted/bolted_cover_plate_input.h"
#include "connections/common/data_menus.h"
#include "connections/lap_bolted/lap_bolt_layout_input.h"
#include "connections/lap_bolted/lap_joint_drawing.h"
#include "connections/common/shared_menu_items.h"
#include "members/element_caption.h"
#include "members/section_geometry.h"
#include "members/steel_grades.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "screen/menu_engine.h"
#include "screen/menu_texts.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/sections.h"
#include "state/steel.h"

namespace {


// The copies the calculation compares with the current values; the bolt copies of a
// set only when its plates exist.
void SaveLapDefinition() {
  // The LapDef values are one snapshot, so a quantity the calculation must compare needs its line
  // here. A group without plates is skipped and its bolt copies keep what they held before.
  CopySectionRecord(6);
  LapDefCoverPlateType = CoverPlateType;
  LapDefWebPlateThickness = WebPlateThickness;
  LapDefFlangePlateThickness = FlangePlateThickness;
  LapDefWebPlateWidth = WebPlateWidth;
  LapDefFlangePlateWidth = FlangePlateWidth;
  LapDefLengthAw = LapLengthAw;
  LapDefLengthAf = LapLengthAf;
  LapDefGapL1 = LapGapL1;
  LapDefStiffenerT1 = StiffenerT1;
  LapDefStiffenerL1 = StiffenerL1;
  if (WebPlateThickness > 0) {
    LapDefWebBoltDiameter = WebBoltDiameter;
    LapDefWebWrenchBoltDistance = WebWrenchBoltDistance;
    LapDefWebWrenchWallDistance = WebWrenchWallDistance;
  }
  if (FlangePlateThickness > 0) {
    LapDefFlangeBoltDiameter = FlangeBoltDiameter;
    LapDefFlangeWrenchBoltDistance = FlangeWrenchBoltDistance;
    LapDefFlangeWrenchWallDistance = FlangeWrenchWallDistance;
  }
}

// Item OPIS POŁĄCZENIA. The definition is valid only once every group that exists was
// approved; until then (and after Esc or a refused fit) the calculation refuses.
void DescribeJointItem(byte variant) {
  // Both conditions are set at the end of PlatesItem, so the plates or the stiffener must have
  // been entered before the joint can be described.
  if (SecDefined[2] == 0 || ElementSectionTypes[2] != kSecCoverPlates) {
    ShowMessageAndWait(10, 300, W("BRAK WŁAŚCIWEGO ELEMENTU II !!"), "", "");
    return;
  }
  if (SteelGradeName[2].empty()) {
    ShowMessageAndWait(20, 200, W("BRAK WŁASNOŚCI STALI ELEMENTU II!"), "", "");
    return;
  }
  // Zero marks the definition as not valid. It is cleared before the first input, so each early
  // return below leaves it cleared; only SaveLapDefinition puts CoverPlateType back.
  LapDefCoverPlateType = 0;
  ClearWorkArea();
  // Stage 1 draws with default lengths and asks the gap; stage 2 needs a cleared work area because
  // it draws both views again with the values just typed.
  DescribeLapConnection(variant, 1);
  if (InputStatus == kInputAbandoned) return;
  ClearWorkArea();
  DescribeLapConnection(variant, 2);
  // The order of the test matters: after Esc in stage 2 the bolt layout is not started at all.
  const bool approved = InputStatus != kInputAbandoned && InputLapBoltLayout(variant);
  ClearWorkArea();
  if (approved) SaveLapDefinition();
}

// One bolt set chosen through the main set's screens and copied into the group's set.
// False when the item ends (Esc in a screen).
bool ChooseGroupBolts(byte& menuIndex, double& diameter, byte& classIndex, std::string& name, byte& shearPlane,
                      double& wrenchBolt, double& wrenchWall) {
  // The screens write the main set's globals, which are then copied to the caller's references.
  // The copies are made before InputStatus is tested, so Esc also leaves the group with whatever
  // the main set holds at that moment.
  ChooseBoltSizeAndClass(150, 150);
  menuIndex = BoltMenuIndex;
  diameter = BoltDiameter;
  classIndex = BoltClassIndex;
  name = BoltName;
  if (InputStatus == kInputMenuEsc) return false;
  ChooseShearPlaneAndWrenchClearance(104, 302);
  shearPlane = BoltShearPlane;
  wrenchBolt = WrenchBoltDistance;
  wrenchWall = WrenchWallDistance;
  return InputStatus != kInputMenuEsc && InputStatus != kInputAbandoned;
}

// With cover plates the item repeats, so both groups can be set in one visit, until "WYJŚCIE" or
// Esc. The stiffener has one bolt group: the group menu is skipped, the preset 2 selects the web
// set and the item ends after one pass.
void BoltsItem(byte variant) {
  for (;;) {
    byte group = 2;
    if (variant == 0) {
      ChoosePlateGroup(group);
      if (InputStatus == kInputMenuEsc || group == 3) return;
    }
    const bool go = group == 1 ? ChooseGroupBolts(FlangeBoltMenuIndex, FlangeBoltDiameter, FlangeBoltClassIndex,
                                                  FlangeBoltName, FlangeBoltShearPlane, FlangeWrenchBoltDistance,
                                                  FlangeWrenchWallDistance)
                               : ChooseGroupBolts(WebBoltMenuIndex, WebBoltDiameter, WebBoltClassIndex, WebBoltName,
                                                  WebBoltShearPlane, WebWrenchBoltDistance, WebWrenchWallDistance);
    if (!go || variant == 1) return;
    // The group menu has overwritten the shared title and first rows, so the data menu texts are
    // filled again before it is shown. The answer goes to a local copy, which leaves LapMenuItem
    // as it was.
    FillLapBoltDataMenuItems(variant);
    byte item = LapMenuItem;
    ChooseFromMenu(6, item, true, true, 104, 52, item);
  }
}

void PlatesItem(byte variant) {
  ClearWorkArea();
  InputCoverPlatesOrStiffener(variant);
  // An abandoned input returns before element II is marked as defined, so its type, caption and
  // steel data are not touched here.
  if (InputStatus == kInputAbandoned) return;
  ElementSectionTypes[2] = kSecCoverPlates;
  CoverPlateCaption = variant == 0 ? W("NAKŁADKI:ŚRODN./PAS") : W("ŻEBRO");
  SecDefined[2] = 1;
  DrawElementCaption(2);
  UpdateSteelForWebPlate();
  if (FlangePlateThickness > 0) UpdateSteelForFlangePlate();
}

// Vy is the one force not tested. The limits absorb rounding noise: an N of 0.00005 counts as
// zero, one of 0.001 does not.
bool OnlyShearVy() {
  return !(std::fabs(ForceN) > 0.0001 || std::fabs(ForceVx) > 0.0001 || std::fabs(ForceMx) > 0.00001 ||
           std::fabs(ForceMy) > 0.00001 || std::fabs(ForceMs) > 0.00001);
}

bool LapBoltedElementType() {
  const byte t = ElementSectionTypes[1];
  return IsDoublySymmetricI(t) || IsChannel(t) || t == kSecPlate;
}

// Item 6 hands the decision to the caller through InputStatus. Otherwise the main data menu is put
// back on the screen, its texts first, because this menu has used the same title and rows.
void LeaveLapBoltDataMenu() {
  ClearWorkArea();
  if (LapMenuItem == 6) {
    InputStatus = kInputToDataMenu;
    return;
  }
  SetDataMenuTexts();
  ChooseFromMenu(8, DataMenuItem, true, true, 104, 52, DataMenuItem);
}

}  // namespace

// Fills the shared title and rows, so it must run again after any other menu has used them and
// before ChooseFromMenu shows this one.
void FillLapBoltDataMenuItems(byte variant) {
  MenuTitle = W("ELEMENT II + POŁĄCZENIE");
  if (variant == 0)
    SetHotLetterRow(1, W("NAKŁADKI Z BLACH"), 'N');
  else
    SetHotLetterRow(1, W("ŻEBRO"), 'E');
  SetHotLetterRow(2, W("GATUNEK STALI"), 'G');
  SetHotLetterRow(3, W("KLASA I ŚREDNICA ŚRUBY"), 'L');
  SetHotLetterRow(4, W("KATEGORIA POŁĄCZENIA"), 'A');
  SetHotLetterRow(5, W("OPIS POŁĄCZENIA"), 'O');
  SetHotLetterRow(6, W("MENU DANE - WYJŚCIE"), 'M');
  SetHotLetterRow(7, W("OBLICZENIE"), 'B');
  SetHotLetterRow(8, W("WYJŚCIE"), 'W');
}

void UpdateSteelForWebPlate() {
  SecTmax[2] = WebPlateThickness;
  const bool graded = !SteelGradeName[2].empty();
  // The grade is assigned again only if a thickness was already used and has changed: from 1.0 to
  // 1.2 cm it is, from 0 or from 1.0 to 1.0 it is not. SecTmaxUsed is updated last, since this
  // test needs the previous value.
  if (graded && SecTmaxUsed[2] > 0 && SecTmax[2] != SecTmaxUsed[2]) AssignSteelGrade(2);
  if (graded) ShowDesignStrength(2);
  SecTmaxUsed[2] = SecTmax[2];
}

// The flange plates are part 3 but share the grade name of element II, index 2. Unlike for the web
// plate, the grade is assigned on every call, whether or not the thickness changed.
void UpdateSteelForFlangePlate() {
  SecTmax[3] = FlangePlateThickness;
  if (!SteelGradeName[2].empty()) {
    AssignSteelGrade(3);
    ShowDesignStrength(3);
  }
  SecTmaxUsed[3] = SecTmax[3];
}

void DescribeLapConnection(byte variant, byte stage) {
  double zoom = 1.0;
  int g = 0;
  if (FlangePlateWidth > 0 && FlangePlateThickness > 0) {
    // In stage 1 this view is drawn before the gap is known, with the defaults; the gap is asked
    // in the web view below.
    DrawLapJointSection(variant, stage, 1, 375, 170, zoom, LapLengthAw, LapLengthAf, LapGapL1, g);
    if (InputStatus == kInputAbandoned) return;
  }
  // DrawLapJointSection returns its own scale in zoom, so it is reset or the web view would start
  // from the flange view's scale.
  zoom = 1.0;
  DrawLapJointSection(variant, stage, 2, 375 - 50 * variant, 350, zoom, LapLengthAw, LapLengthAf, LapGapL1, g);
  if (stage == 2 && InputStatus != kInputAbandoned) AskShelteredStructure();
}

void LapBoltDataMenu(byte variant) {
  if (variant == 1 && !OnlyShearVy()) {
    ShowMessageAndWait(20, 250, "N<>0 LUB Mx<>0 LUB My<>0 LUB Vx<>0 LUB Ms<>0!", "NIEDOZWOLONE:", "");
    // Item 8 is set so that LeaveLapBoltDataMenu restores the main data menu; a 6 left from an
    // earlier visit would take its other branch.
    LapMenuItem = 8;
    return LeaveLapBoltDataMenu();
  }
  for (;;) {
    if (!LapBoltedElementType()) {
      ShowMessageAndWait(10, 200, W("I PŁASKOWNIK!"), W("OBEJMUJĄ PRZEKR. DWUTEOWE BISYM., CEOWE"),
                         W("POŁĄCZENIA ŚRUBOWE"));
      ClearWorkArea();
      return LeaveLapBoltDataMenu();
    }
    ClearWorkArea();
    FillLapBoltDataMenuItems(variant);
    ChooseFromMenu(8, LapMenuItem, true, false, 104, 52, LapMenuItem);
    if (InputStatus == kInputMenuEsc || LapMenuItem == 6 || LapMenuItem == 8) return LeaveLapBoltDataMenu();
    // The stiffener joint has no flange plates. Zeroing the thickness before the switch makes the
    // items skip that group: no flange view, no strength for part 3, no flange bolt copies.
    if (variant == 1) FlangePlateThickness = 0;
    switch (LapMenuItem) {
      case 1: PlatesItem(variant); break;
      case 2:
        ChooseSteelGradeElementII();
        if (InputStatus != kInputMenuEsc && FlangePlateWidth > 0) UpdateSteelForFlangePlate();
        break;
      case 3: BoltsItem(variant); break;
      case 4: ChooseBoltCategory(4); break;
      case 5: DescribeJointItem(variant); break;
      // The calculation item returns directly, without LeaveLapBoltDataMenu, so LapMenuItem stays
      // 7 and the main data menu is not redrawn.
      case 7: return;
      default: break;
    }
  }
}
