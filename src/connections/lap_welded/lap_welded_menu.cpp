// The data menu of connection kind 2, the lap welded joint: cover plates welded on
// element I, or a member lapped on element I.
#include <string>

#include "connections/lap_welded/cover_plate_input.h"
#include "connections/common/data_menus.h"
#include "connections/lap_welded/lap_welded_menu.h"
#include "connections/lap_welded/lap_member_description.h"
#include "connections/lap_welded/lap_weld_definition.h"
#include "connections/lap_welded/lap_weld_rules.h"
#include "connections/common/shared_menu_items.h"
#include "connections/common/weld_throat_menu.h"
#include "members/element_caption.h"
#include "members/section_choice.h"
#include "members/section_geometry.h"
#include "members/steel_grades.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "screen/menu_engine.h"
#include "screen/menu_texts.h"
#include "state/codes.h"
#include "state/joint.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/welds.h"

namespace {

// Runs the data menu of the lap welded joint as a loop over items numbered 1 to 9, whether or not
// item 1 is shown. The choice of element II decides the path: cover plates or a lapped member,
// each with its own description and weld definition. A definition needs element II, its steel and
// its description first, and only a complete one is copied into the Type2Def variables.
// InputStatus carries the outcome of each step and is cleared after an item so that the loop goes
// on.
constexpr byte kCalculateItem = 8, kExitItem = 9;


// The message box gets its lines from the bottom up, so the heading is passed last.
void RefuseElementII() {
  ShowMessageAndWait(10, 300, W("KĄTOWNIK, PŁASK. LUB KSZT. SKRZYNKOWY"), W("DWUT. BISYMETRYCZNY, CEOWNIK, TEOWNIK"),
                     W("ELEMENTEM II MOŻE BYĆ:"));
}

// The copies the calculation compares, taken once the welds were defined to the end.
void TakeDefinitionCopies(byte arrangement) {
  CopySectionRecord(4);
  Type2DefCoverPlateType = CoverPlateType;
  Type2DefArrangement = arrangement;
}

// Asks for the welds, draws both throat ranges before the menu opens, then checks the flange
// lengths with the chosen throat. Each early return leaves the Type2Def copies as the last
// complete definition set them.
void DefineCoverPlateWelds(bool dimensionsGiven) {
  if (!dimensionsGiven) {
    ShowMessageAndWait(20, 200, W("PODAJ WYMIARY PODŁUŻNE POŁĄCZENIA!"), "", "");
    return;
  }
  // Group 1 is the web plates and group 2 the flange plates, so without flange plates one group
  // remains.
  WeldGroupCount = FlangePlateThickness > 0 ? 2 : 1;
  double zoom = 0;
  InputCoverPlateWelds(3, LapLengthAw, LapLengthAf, WebPlateWidth, FlangePlateWidth, WebPlateThickness,
                       FlangePlateThickness, LapGapL1, zoom);
  if (InputStatus == kInputAbandoned) return;
  if (WeldGroupCount > 1) InputLapWeldThroat(2);
  InputLapWeldThroat(1);
  ChooseWeldThroats(68, 182);
  if (InputStatus == kInputMenuEsc) return;
  if (FlangePlateThickness > 0) {
    CheckLapWeldLengths(2);
    if (InputStatus == kInputAbandoned) return;
  }
  ClearWorkArea();
  InputCoverPlateWelds(4, LapLengthAw, LapLengthAf, WebPlateWidth, FlangePlateWidth, WebPlateThickness,
                       FlangePlateThickness, LapGapL1, zoom);
  ShowMessageAndWait(10, 60, "", "", "");
  Type2DefThroat2 = WeldThroatNominal[2];
  Type2DefThroat1 = WeldThroatNominal[1];
  Type2DefWebPlateWidth = WebPlateWidth;
  Type2DefFlangePlateWidth = FlangePlateWidth;
  Type2DefFlangePlateThickness = FlangePlateThickness;
  Type2DefWebPlateThickness = WebPlateThickness;
  Type2DefLengthAw = LapLengthAw;
  Type2DefLengthAf = LapLengthAf;
  Type2DefGapL1 = LapGapL1;
  Type2DefTransverseWeldFlange = CoverTransverseWeldFlange;
  Type2DefTransverseWeldWeb = CoverTransverseWeldWeb;
  // Cover plates have no angle of their own. It is set before the copy so that JointAngle and
  // Type2DefAngle agree.
  JointAngle = 90;
  Type2DefAngle = JointAngle;
  TakeDefinitionCopies(kType2CoverPlates);
}

void DefineLappedMemberWelds() {
  // LapChoice[1] stays 0 until a lapped member has been described, and there is no overlap to weld
  // before that.
  if (LapChoice[1] == 0) {
    ShowMessageAndWait(20, 200, W("NIE ZDEFINIOWANE POŁĄCZENIE - PATRZ OPCJA OPIS!"), "", "");
    return;
  }
  WeldThroatNominal[1] = 0;
  DefineRolledLapWelds();
  if (InputStatus != kInputEntered) return;  // the throat is 0 again: nothing to compute
  StoreElementIIInSlot(8);
  Type2DefThroat1 = WeldThroatNominal[1];
  for (int i = 1; i <= 2; ++i) Type2DefLapChoice[i] = LapChoice[i];
  Type2DefAngle = JointAngle;
  Type2DefDimC = LapDimC;
  Type2DefGussetWidth = GussetPlateWidth;
  Type2DefGussetThickness = GussetPlateThickness;
  Type2DefEdgeOrientation = LapEdgeOrientation;
  TakeDefinitionCopies(kType2LappedMember);
}

// The sub-menu on the transverse welds that close the ends of the cover plates.
void ChooseTransverseCoverWelds() {
  // Both flags start from none on each visit, so earlier answers do not carry over.
  CoverTransverseWeldFlange = CoverTransverseWeldWeb = 0;
  // kind adds 1 for flange plates and 2 for web plates: 1 or 2 leads to a single yes or no
  // question, 3 to the menu with two switches.
  byte kind = (FlangePlateThickness > 0 && FlangePlateWidth > 0) ? 1 : 0;
  if (CoverPlateType == 1) kind += 2;
  if (kind == 0) return ShowMessageAndWait(10, 60, "", "", "");
  if (kind <= 2) {
    MenuTitle = W("SPOINY POPRZ. NAKŁ. ") + (kind == 1 ? "PASA(1)" : W("ŚROD.(2)"));
    SetHotLetterRow(1, std::string("TAK").append(25, ' '), 'T');
    SetHotLetterRow(2, "NIE", 'N');
    byte choice = 1;
    ChooseFromMenu(2, 1, true, false, 20, 60, choice);
    MenuTitle.clear();
    // The flags were cleared above, so only TAK has to write one.
    if (choice == 1) (kind == 1 ? CoverTransverseWeldFlange : CoverTransverseWeldWeb) = 1;
    return;
  }
  MenuTitle.clear();
  SetHotLetterRow(1, W("SPOINA POPRZ. NAKŁ. PASA(1)"), 'S');
  SetHotLetterRow(2, W("SPOINY POPRZ. NAKŁ. ŚROD.(2)"), 'P');
  SetHotLetterRow(3, W("WYJŚCIE"), 'W');
  OutTextField(0, AccentColor, 3, 256, 60, "NIE");
  OutTextField(0, AccentColor, 3, 256, 73, "NIE");
  byte choice = 1;
  while (!ProgramClosing) {
    // The last choice is passed back as the starting row, so the highlight stays on the switch
    // just turned.
    ChooseFromMenu(3, choice, true, false, 20, 60, choice);
    if (choice == 3) break;
    byte& flag = choice == 1 ? CoverTransverseWeldFlange : CoverTransverseWeldWeb;
    flag = flag ? 0 : 1;
    // Repaints the field of the same row: y 60 for the flange plates, 73 for the web plates.
    OutTextField(0, AccentColor, 3, 256, choice == 1 ? 60 : 73, flag ? "TAK" : "NIE");
  }
}

// Item 4: the cover-plate lengths, or the description of a lapped member.
void DescribeJoint(bool& dimensionsGiven) {
  if (SecDefined[2] == 0) return ShowMessageAndWait(10, 300, "BRAK ELEMENTU II !!", "", "");
  ClearWorkArea();
  const byte t2 = ElementSectionTypes[2];
  if (LappedMemberType(t2)) {
    DescribeRolledLapJoint();
    // A width of 0 means no gusset. The thickness must follow, because the maximum thickness below
    // and the range of a1 test the thickness alone.
    if (GussetPlateWidth == 0) GussetPlateThickness = 0;
    // Taken from the member's own value and not from SecTmax[2], so a thinner gusset can lower it
    // again: a 0.8 cm member gives 1.2 with a 1.2 cm gusset, then 0.8 with one of 0.6.
    SecTmax[2] = GussetPlateThickness > LapMemberOwnTmax ? GussetPlateThickness : LapMemberOwnTmax;
    // SecTmax[2] may just have changed, so the grade is assigned again, provided a steel was
    // chosen.
    if (SteelMissing[2] == 0) {
      AssignSteelGrade(2);
      ShowDesignStrength(2);
    }
  } else if (t2 == kSecCoverPlates) {
    double zoom = 0;
    InputCoverPlateWelds(1, LapLengthAw, LapLengthAf, WebPlateWidth, FlangePlateWidth, WebPlateThickness,
                         FlangePlateThickness, LapGapL1, zoom);
    // An abandoned entry leaves dimensionsGiven as it was.
    if (InputStatus == kInputAbandoned) return;
    ClearWorkArea();
    InputCoverPlateWelds(2, LapLengthAw, LapLengthAf, WebPlateWidth, FlangePlateWidth, WebPlateThickness,
                         FlangePlateThickness, LapGapL1, zoom);
    ChooseTransverseCoverWelds();
    ClearWorkArea();
    dimensionsGiven = true;
  } else {
    RefuseElementII();
  }
}

// Element II and its steel are required before either arrangement can be welded; the section type
// then selects the path.
void DefineWelds(bool dimensionsGiven) {
  if (SecDefined[2] == 0) return ShowMessageAndWait(10, 300, "BRAK ELEMENTU II !!", "", "");
  if (SteelMissing[2]) return ShowMessageAndWait(20, 200, W("BRAK WŁASNOŚCI STALI ELEMENTU II!"), "", "");
  ClearWorkArea();
  const byte t2 = ElementSectionTypes[2];
  if (t2 == kSecCoverPlates)
    DefineCoverPlateWelds(dimensionsGiven);
  else if (LappedMemberType(t2))
    DefineLappedMemberWelds();
  else
    RefuseElementII();
}

}  // namespace

bool CoverPlateElementI(byte t) { return IsDoublySymmetricI(t) || IsChannel(t) || IsBox(t) || t == kSecPlate; }

// Serves both elements: it selects the lapped-member path for element II, and CheckType2ElementI
// accepts the same types plus the circular tube for element I.
bool LappedMemberType(byte t) {
  return IsRolled(t) || t == kSecWeldedI || t == kSecWeldedTee || IsBox(t) || t == kSecPlate;
}

void CheckType2ElementI() {
  const byte t = ElementSectionTypes[1];
  if (LappedMemberType(t) || t == kSecCircularTube) return;
  ShowMessageAndWait(10, 300, W("KĄTOWNIK, PŁASK., RURA KOŁOWA LUB KSZT. SKRZYNKOWY"),
                     W("DWUT. BISYMETRYCZNY, CEOWNIK, TEOWNIK"), W("ELEMENTEM I MOŻE BYĆ:"));
  // This keeps the loop in RunType2DataMenu from starting.
  InputStatus = kInputAbandoned;
}

void BuildType2DataMenu(byte& count) {
  MenuTitle = W("ELEMENT II + POŁĄCZENIE");
  const std::string* const texts[10] = {nullptr,           &W("NAKŁADKI Z BLACH"),  &W("KSZTAŁTOWNIK"),
                                        &W("GATUNEK STALI"), &W("OPIS POŁĄCZENIA"), &W("OPIS SPOIN"),
                                        &W("WARUNKI WYKONANIA SPOIN"), &W("MENU DANE - WYJŚCIE"),
                                        &W("OBLICZENIE"),   &W("WYJŚCIE")};
  // Index 0 is a filler so that keys and texts share the item number. The letters must differ
  // within the menu, so OPIS SPOIN takes P because OPIS POŁĄCZENIA has O.
  const char keys[] = " NKGOPAMLW";
  const byte first = CoverPlateElementI(ElementSectionTypes[1]) ? 1 : 2;
  count = byte(10 - first);
  // Without cover plates first is 2 and the rows move up by one: item 2 stands in row 1 and item 9
  // in row 8.
  for (byte i = first; i <= 9; ++i) SetHotLetterRow(byte(i - first + 1), *texts[i], keys[i]);
}

void RunType2DataMenu() {
  InputStatus = kInputEntered;
  CheckType2ElementI();
  // Local to one run of the menu, so after a return to it the cover-plate lengths must be given
  // again before item 5.
  bool dimensionsGiven = false;
  while (InputStatus != kInputAbandoned && !ProgramClosing) {
    ClearWorkArea();
    byte count;
    BuildType2DataMenu(count);
    const byte shift = count == 8 ? 1 : 0;
    // Converts the remembered item to a row. With shift 1, item 9 becomes row 8, while item 1,
    // which has no row then, falls back to row 1.
    byte place = Type2MenuItem > shift ? byte(Type2MenuItem - shift) : 1;
    if (place > count) place = count;
    ChooseFromMenu(count, place, true, false, 104, 52, place);
    Type2MenuItem = byte(place + shift);
    if (InputStatus == kInputMenuEsc) break;
    // The calculation leaves at once, without clearing the work area or setting kInputToDataMenu.
    if (Type2MenuItem == kCalculateItem) return;
    if (Type2MenuItem == 7 || Type2MenuItem == kExitItem) break;
    switch (Type2MenuItem) {
      case 1:
        ClearWorkArea();
        InputCoverPlates();
        if (InputStatus == kInputAbandoned) {
          InputStatus = kInputEntered;
          break;
        }
        ElementSectionTypes[2] = kSecCoverPlates;
        // A plate set with both thicknesses 0 does not make element II defined.
        if (FlangePlateThickness > 0 || WebPlateThickness > 0) SecDefined[2] = 1;
        CoverPlateCaption = W("NAKŁADKI:ŚRODN./PAS");
        DrawElementCaption(2);
        UpdateElementIIStrength();
        if (FlangePlateThickness > 0) UpdateElement3Strength();
        // New plates make the lengths given before void, so item 4 must be run again before item
        // 5.
        dimensionsGiven = false;
        break;
      case 2:
        ChooseSection(2, ElementSectionTypes[1] == kSecCircularTube ? 7 : 6);
        if (InputStatus != kInputEntered) break;  // element II stays as it was
        SecDefined[2] = 1;
        CoverPlateCaption = W("NAKŁADKI:ŚRODN./PAS");
        DrawElementCaption(2);
        ClearAroundPoint();
        if (SteelMissing[2] == 0) {
          AssignSteelGrade(2);
          ShowDesignStrength(2);
        }
        // Kept before item 4 can raise SecTmax[2] to the gusset thickness; DescribeJoint starts
        // from this value.
        LapMemberOwnTmax = SecTmax[2];
        break;
      case 3:
        ChooseSteelGradeElementII();
        // Unlike in the other items, Esc here leaves the whole menu, and a break would only leave
        // the switch.
        if (InputStatus == kInputMenuEsc) goto leave;
        if (ElementSectionTypes[2] == kSecCoverPlates && FlangePlateWidth > 0) UpdateElement3Strength();
        break;
      case 4:
        DescribeJoint(dimensionsGiven);
        break;
      case 5:
        DefineWelds(dimensionsGiven);
        break;
      case 6:
        RunWeldExecutionMenu(7, count == 9 ? 156 : 148);
        break;
      default:
        break;
    }
    // The loop condition tests InputStatus, so without this reset an abandoned item would close
    // the menu.
    InputStatus = kInputEntered;
  }
leave:
  ClearWorkArea();
  // The exit item opens the main data menu here and returns with the status that menu leaves.
  // Every other way to this label ends with kInputToDataMenu.
  if (Type2MenuItem == kExitItem) {
    SetDataMenuTexts();
    ChooseFromMenu(8, DataMenuItem, true, true, 104, 52, DataMenuItem);
    return;
  }
  InputStatus = kInputToDataMenu;
}
