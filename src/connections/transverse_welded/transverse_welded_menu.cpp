// The data menu of connection kind 1, the transverse welded joint: element II, the
// arrangement and angle, the steel of element II, the welds and their execution.
#include <string>

#include "connections/common/data_menus.h"
#include "connections/common/joint_geometry.h"
#include "connections/common/shared_menu_items.h"
#include "connections/transverse_welded/transverse_welds.h"
#include "members/element_caption.h"
#include "members/section_choice.h"
#include "members/section_drawing.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/main_screen.h"
#include "screen/menu_engine.h"
#include "screen/menu_texts.h"
#include "state/codes.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/transverse_welded.h"

namespace {

// Items in the numbering of variant 1.
constexpr byte kItemEndPlate = 1, kItemElementII = 2, kItemAngle = 3, kItemSteel = 4, kItemWelds = 5,
               kItemExecution = 6, kItemDataMenu = 7, kItemCalculate = 8, kItemExit = 9;

bool EndPlateVariant() { return TransverseJointKind == 1; }

// Element II as a whole (slot 2 and the properties of element 2), to be put back when a
// box chosen in its place is refused and its re-choice abandoned.
struct TElementIICopy {
  static constexpr double* kSlot[] = {SecD, SecH, SecB, SecBf, SecBf2, SecTf, SecTf2, SecTw, SecT, SecR,
                                      SecTmax, SecTmaxUsed};
  static constexpr double* kProps[] = {SecE, SecE2, SecYc, SecFlangeSlope, SecTeeCol7, SecHw, SecTwCheck,
                                       SecBGov, SecTGov, SecA, SecAv, SecAv2, SecAf, SecAf2, SecJx, SecJxWeb,
                                       SecJy, SecJy2, SecWx1, SecWx2, SecWy, SecDrawScale};
  static constexpr byte* kBytes[] = {SecChannelKind, SecBaseIKind, SecWalRow, SecPartCount, SecDefined, SecRolled};
  double slot[std::size(kSlot)], props[std::size(kProps)];
  byte bytes[std::size(kBytes)], type;
  std::string name;
  double parts[13][9];

  void Take() {
    for (size_t i = 0; i < std::size(kSlot); ++i) slot[i] = kSlot[i][2];
    for (size_t i = 0; i < std::size(kProps); ++i) props[i] = kProps[i][2];
    for (size_t i = 0; i < std::size(kBytes); ++i) bytes[i] = kBytes[i][2];
    type = ElementSectionTypes[2];
    name = SecName[2];
    for (int p = 0; p < 13; ++p)
      for (int f = 0; f < 9; ++f) parts[p][f] = SecParts[2][p][f];
  }
  void PutBack() const {
    for (size_t i = 0; i < std::size(kSlot); ++i) kSlot[i][2] = slot[i];
    for (size_t i = 0; i < std::size(kProps); ++i) kProps[i][2] = props[i];
    for (size_t i = 0; i < std::size(kBytes); ++i) kBytes[i][2] = bytes[i];
    ElementSectionTypes[2] = type;
    SecName[2] = name;
    for (int p = 0; p < 13; ++p)
      for (int f = 0; f < 9; ++f) SecParts[2][p][f] = parts[p][f];
  }
};

// The menu drawn again without being run, on the given item.
void RedrawType1DataMenu(byte current) {
  byte count;
  BuildType1DataMenu(count);
  byte shown = current;
  ChooseFromMenu(count, current, true, true, 104, 52, shown);
}

// Back to the connection menus: the data menu and, after the variant menu, the
// connection-type menu drawn as they stood.
void LeaveType1DataMenu() {
  ClearWorkArea();
  const byte status = InputStatus;
  byte shown = DataMenuItem;
  SetDataMenuTexts();
  ChooseFromMenu(8, DataMenuItem, true, true, 104, 52, shown);
  if (VariantMenuShown == 1) {
    byte n;
    SetConnectionTypeTexts(n);
    shown = ConnectionType;
    ChooseFromMenu(n + 1, ConnectionType, true, true, 130, 125, shown);
  }
  InputStatus = status;
}

// The flange ("PAS") or the web ("ŚRODNIK") of a rolled element II; "WYJŚCIE" keeps the
// flange.
void ChooseFlangeOrWeb() {
  SetMenuRow(1, {W(" AS"), "P", 'P'});
  SetMenuRow(2, {W("Ś ODNIK"), " R", 'R'});
  SetMenuRow(3, {W(" YJŚCIE"), "W", 'W'});
  byte choice = ElementIIWallPart == 2 ? 2 : 1;
  ChooseFromMenu(3, choice, true, false, 310, 143, choice);
  ElementIIWallPart = choice == 2 ? 2 : 1;
}

// 1 fillet, 2 butt welds; 0 for "WYJŚCIE" and for Esc, which change nothing.
byte ChooseWeldKind() {
  MenuTitle = "SPOINA:";
  SetMenuRow(1, {W(" ACHWINOWA"), "P", 'P'});
  SetMenuRow(2, {W(" ZOŁOWA"), "C", 'C'});
  SetMenuRow(3, {W(" YJŚCIE"), "W", 'W'});
  byte choice = WeldKind == 2 ? 2 : 1;
  ChooseFromMenu(3, choice, true, false, 250, 140, choice);
  if (InputStatus == kInputMenuEsc || choice == 3) return 0;
  return choice;
}

// Element II chosen among the sections the variant allows, its wall SecT[2] and its
// strengths for that wall. Changes nothing unless a section was stored; a box narrower
// in its flanges than between its webs is chosen again, and when that is abandoned the
// previous element II is put back.
void ChooseElementII() {
  const byte variant = TransverseJointKind;
  TElementIICopy before;
  before.Take();
  ChooseSection(2, byte(variant + 1));
  if (InputStatus != kInputEntered) return;
  while (variant == 3 && SecBf[2] < SecB[2]) {
    ShowMessageAndWait(20, 400, "PODSTAW bf>=b!", "", "");
    RedrawType1DataMenu(1);
    ChooseSection(2, 4);
    if (InputStatus != kInputEntered) {
      before.PutBack();
      return;
    }
  }
  DrawElementCaption(2);
  ClearAroundPoint();
  ElementIIWallPart = 1;
  if (variant == 1) {
    DrawSectionUpright(2, 250, 300, 1.0, false);
    if (ElementSectionTypes[2] < kSecEqualAngle) {
      RedrawType1DataMenu(Type1MenuItem);
      ChooseFlangeOrWeb();
      ClearWorkArea();
      const bool web = ElementIIWallPart == 2;
      SecT[2] = web ? SecTw[2] : SecTf[2];
      OutTextField(0, AccentColor, 7, 575, 163, web ? W("ŚRODNIK") : "PAS");
    }
  } else {
    SecT[2] = SecTf[2];
    ClearWorkArea();
    DrawSectionWithTwoViews();
    ShowMessageAndWait(30, 400, "", "", "");
  }
  const bool welded = variant != 1 && ElementSectionTypes[2] > kSecUnequalAngle;
  OutTextField(0, AccentColor, 11, welded ? 515 : 470, welded ? 195 : 180, "t[mm]=" + FormatReal(SecT[2] * 10, 0, 1));
  SecTmax[2] = SecT[2];
  ReassessElementIIStrength();
  InputStatus = kInputEntered;
}

// The arrangement (variant 1 only) and the angle ß, 30 to 150 degrees. Esc in the
// arrangement menu leaves both as they were.
void InputJointArrangement() {
  ClearWorkArea();
  DrawConnectionGeometryElementII(2, 350, 140, 60.0, true);
  OutTextColor(15, 240, 430, W("ß[stop.]=      30<ß<150"));
  if (EndPlateVariant()) {
    DrawConnectionGeometryElementII(1, 250, 300, 60.0, true);
    OutTextColor(AccentColor, 260, 220, "* (2) *");
    OutTextColor(AccentColor, 150, 380, "* (1) *");
    MenuItems[1] = "* (1) *";
    MenuItems[2] = "* (2) *";
    byte choice = JointRotation == 1 ? 1 : 2;
    ChooseFromMenu(2, choice, false, false, 300, 390, choice);
    if (InputStatus == kInputMenuEsc) {
      ClearWorkArea();
      return;
    }
    JointRotation = choice;
  }
  double angle = JointAngle;
  for (;;) {
    InputReal(angle, 315, 430, 5, 1, false, false);
    if (angle >= 30 && angle <= 150) {
      JointAngle = angle;
      break;
    }
    if (ProgramClosing) break;
    Beep();
  }
  ClearWorkArea();
}

// The welds: refused without a grade of element II; InputStatus 10 when the throat menu
// was left with Esc.
void DescribeWelds() {
  if (SteelGradeName[2].empty()) {
    ShowMessageAndWait(20, 200, W("BRAK WŁASNOSCI STALI ELEMENTU II!"), "", "");
    InputStatus = kInputAbandoned;
    return;
  }
  const byte kind = ChooseWeldKind();
  ClearWorkArea();
  if (kind == 0) {
    InputStatus = kInputAbandoned;
    return;
  }
  WeldKind = kind;
  if (kind == 1)
    InputFilletWelds();
  else
    SetButtWelds();
  const byte status = InputStatus;
  ClearWorkArea();
  StoreElementIIInSlot(7);
  InputStatus = status;
}

}  // namespace

void BuildType1DataMenu(byte& count) {
  const TMenuRow common[] = {
      {W(" ĄT: ELEM.I - ELEM.II"), "K", 'K'}, {W(" ATUNEK STALI"), "G", 'G'},
      {W(" PIS SPOIN"), "O", 'O'},               {W("W RUNKI WYKONANIA"), " A", 'A'},
      {W(" ENU DANE - WYJŚCIE"), "M", 'M'},   {W("OB ICZENIE"), "  L", 'L'},
      {W(" YJŚCIE"), "W", 'W'},
  };
  byte row = 1;
  if (EndPlateVariant()) {
    MenuTitle = W("ELEMENT II + POŁĄCZENIE");
    SetMenuRow(row++, {W(" LACHA CZOŁOWA"), "B", 'B'});
    SetMenuRow(row++, {W("Ś IANKA KSZTAŁTOWNIKA WALC."), " C", 'C'});
  } else {
    MenuTitle = W("ELEMENT II + POŁĄCZ.");
    SetMenuRow(row++, {W(" LEMENT II"), "E", 'E'});
    JointRotation = 2;
  }
  for (const TMenuRow& r : common) SetMenuRow(row++, r);
  count = byte(row - 1);
}

void RunType1DataMenu() {
  ClearWorkArea();
  for (;;) {
    byte count;
    BuildType1DataMenu(count);
    byte choice = Type1MenuItem <= count ? Type1MenuItem : count;
    ChooseFromMenu(count, choice, true, false, 104, 52, choice);
    const byte status = InputStatus;
    // Variants 2 and 3 have no end-plate item: their items keep the numbers of variant 1.
    Type1MenuItem = EndPlateVariant() ? choice : byte(choice + 1);
    if (status == kInputMenuEsc) {
      LeaveType1DataMenu();
      return;
    }
    switch (Type1MenuItem) {
      case kItemEndPlate: InputEndPlateThickness(); break;
      case kItemElementII: ChooseElementII(); break;
      case kItemAngle: InputJointArrangement(); break;
      case kItemSteel:
        ChooseSteelGradeElementII();
        if (InputStatus == kInputMenuEsc) {
          LeaveType1DataMenu();
          return;
        }
        break;
      case kItemWelds:
        DescribeWelds();
        if (InputStatus == kInputMenuEsc) {
          LeaveType1DataMenu();
          return;
        }
        break;
      case kItemExecution: RunWeldExecutionMenu(8, EndPlateVariant() ? 163 : 150); break;
      case kItemDataMenu:
      case kItemCalculate: return;
      default:
        LeaveType1DataMenu();
        return;
    }
  }
}
