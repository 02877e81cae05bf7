// The data menu of the end-plate bolted joint (kind 3): the entry check of element I
// and its welds, the angle, bolts, category, end plate and its steel, and the layout.
#include "connections/end_plate/end_plate_menu.h"

#include "connections/common/bolt_choice.h"
#include "connections/common/data_menus.h"
#include "connections/end_plate/end_plate_layouts.h"
#include "connections/common/joint_geometry.h"
#include "connections/common/shared_menu_items.h"
#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/main_screen.h"
#include "screen/menu_engine.h"
#include "screen/menu_texts.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/end_plate.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/welds.h"

namespace {

constexpr byte kDataMenuItem = 7, kCalculateItem = 8, kExitItem = 9;

// Item 1: the angle between element I and the end plate, 30 to 150 degrees.
void InputJointAngle() {
  ClearWorkArea();
  DrawConnectionGeometryEndPlate(2, 300, 200, 60, true);
  OutTextColor(15, 240, 430, W("ß[stop.]=      30<ß<150"));
  for (;;) {
    InputReal(JointAngle, 315, 430, 5, 1, false, false);
    if ((JointAngle >= 30 && JointAngle <= 150) || ProgramClosing) break;
    Beep();
  }
  ClearWorkArea();
}

// Runs the passes of a layout, clearing the work area after each; the last, the display
// pass, is followed by the key prompt. True when every pass ended without a refusal or
// Esc.
bool RunLayoutPasses(std::initializer_list<void (*)()> passes) {
  int left = int(passes.size());
  for (auto pass : passes) {
    pass();
    if (--left == 0 && InputStatus != kInputAbandoned) ShowMessageAndWait(20, 45, "", "", "");
    ClearWorkArea();
    if (InputStatus == kInputAbandoned) return false;
  }
  return true;
}

// Item 6. The definition is invalid from the start of the layout until its display
// pass has ended; only then are its copies taken. Refuses an end plate without steel
// (false: the menu starts again).
bool RunEndPlateLayoutItem() {
  if (SteelGradeName[2].empty()) {
    ShowMessageAndWait(20, 200, W("BRAK WŁASNOŚCI STALI ELEMENTU II!"), "", "");
    return false;
  }
  EndPlateLayoutFamily = kEndPlateFamilyNone;
  ClearWorkArea();
  OutTextColor(AccentColor, 140, 45, W("ŚRUBY: ") + BoltName);
  const byte family = FindEndPlateLayoutFamily();
  bool defined = false;
  switch (family) {
    case kEndPlateFamilyI: defined = RunEndPlateLayoutI(); break;
    case kEndPlateFamilyButtFlange:
      defined = RunLayoutPasses({[] { LayoutEndPlateBoltsButtFlange(0, TLayoutMode::Display, 0.9); },
                                 [] { LayoutEndPlateBoltsButtFlange(EndPlateLayoutType, TLayoutMode::Input, 2.8); },
                                 [] { LayoutEndPlateBoltsButtFlange(EndPlateLayoutType, TLayoutMode::Display, 2.8); }});
      break;
    case kEndPlateFamilyRibbedT:
      defined = RunLayoutPasses({[] { LayoutEndPlateBoltsRibbedT(TLayoutMode::Input, 2.8); },
                                 [] { LayoutEndPlateBoltsRibbedT(TLayoutMode::Display, 2.8); }});
      break;
    case kEndPlateFamilyFlat:
      defined = RunLayoutPasses({[] { LayoutEndPlateBoltsFlat(0, TLayoutMode::Display, 1.25); },
                                 [] { LayoutEndPlateBoltsFlat(EndPlateLayoutType, TLayoutMode::Input, 2.5); },
                                 [] { LayoutEndPlateBoltsFlat(EndPlateLayoutType, TLayoutMode::Display, 2.5); }});
      break;
    default: break;
  }
  if (defined) {
    CopySectionRecord(5);
    StoreElementIIInSlot(9);
    EndPlateLayoutAngle = JointAngle;
    EndPlateLayoutBoltD = BoltDiameter;
    // Every layout keeps its bolts clear of the weld toes, so it rests on the throats.
    EndPlateDefThroat1 = WeldThroatNominal[1];
    EndPlateDefThroat2 = WeldThroatNominal[2];
    EndPlateDefThroat3 = WeldThroatNominal[3];
    EndPlateLayoutFamily = family;
  }
  return true;
}

}  // namespace

void CheckEndPlateElementAndWelds() {
  InputStatus = kInputEntered;
  const byte t = ElementSectionTypes[1];
  const double a1 = WeldThroatNominal[1], a2 = WeldThroatNominal[2], a3 = WeldThroatNominal[3];
  if ((t >= kSecChannel && t <= kSecUnequalAngle) || t == kSecWeldedMonoI || t == kSecCircularTube ||
      (t >= kSecRectangularTube && t <= kSecWeldedICruciform)) {
    Beep();
    ClearWorkArea();
    ShowMessageAndWait(20, 303, W("Z ŻEBRAMI I PRZEKROJE KRZYŻOWE Z PŁASKOWNIKA!"),
                       W("DWUTEOWNIKI BIS.Z ŻEBRAMI, PŁASKOWNIKI, PŁASKOWNIKI"),
                       W("W AKTUALNEJ WERSJI OBLICZANE SĄ DWUTEOWNIKI BIS.,"));
    ClearWorkArea();
    InputStatus = kInputAbandoned;
    return;
  }
  if (a1 == 0 && a2 == 0 && a3 == 0) {
    ShowMessageAndWait(20, 430, W("PEŁNA SPOINA CZOŁOWA W POŁĄCZENIU Z BL. CZOŁOWĄ!"), "", "");
    return;
  }
  if (!IsILike(t)) return;
  std::string text = W("BRAK SPOIN PACHWINOWYCH W POŁ:");
  if (a1 == 0) text += " PASA!";
  if (a2 == 0) text += W(" ŚRODNIKA!");
  if (IsPlateRibbedI(t) && a3 == 0) {
    text += W(" ŻEBRA!");
    InputStatus = kInputAbandoned;
    ShowMessageAndWait(20, 430, text, "", "");
    ClearWorkArea();
  }
  // A doubly symmetric I without flange fillets is the butt-welded flange arrangement.
  if (a2 == 0 || (a1 == 0 && t > kSecWeldedI)) {
    InputStatus = kInputAbandoned;
    ShowMessageAndWait(20, 430, text, "", "");
    ClearWorkArea();
  }
}

void FillEndPlateDataMenuItems() {
  MenuTitle = W("POŁĄCZENIE DOCZOŁOWE ŚRUBOWE");
  const std::string* const texts[10] = {nullptr,
                                        &W("KĄT: ELEM.I - BLACHA CZOŁOWA"),
                                        &W("KLASA I ŚREDNICA ŚRUBY"),
                                        &W("KATEGORIA POŁĄCZENIA"),
                                        &W("GRUBOŚĆ BLACHY CZOŁOWEJ"),
                                        &W("GATUNEK STALI BLACHY CZOŁOWEJ"),
                                        &W("ROZMIESZCZENIE OTWORÓW"),
                                        &W("MENU DANE - WYJŚCIE"),
                                        &W("OBLICZENIE"),
                                        &W("WYJŚCIE")};
  const char keys[] = " KLAUGRMOW";
  for (byte i = 1; i <= 9; ++i) SetHotLetterRow(i, *texts[i], keys[i]);
}

bool RunEndPlateLayoutI() {
  return RunLayoutPasses({[] { LayoutEndPlateBoltsI(0, TLayoutMode::Display, 0.8); },
                          [] { LayoutEndPlateBoltsI(EndPlateLayoutType, TLayoutMode::Input, 2.8); },
                          [] { LayoutEndPlateBoltsI(EndPlateLayoutType, TLayoutMode::Display, 2.8); }});
}

// Leaves EndPlateMenuItem for the main loop: 8 calculate, 7 (with InputStatus "d") back
// to the data menu, else back to the connection-kind menu; a refused entry leaves 9.
void EndPlateDataMenu() {
  CheckEndPlateElementAndWelds();
  if (InputStatus == kInputAbandoned) {
    EndPlateMenuItem = kExitItem;  // a refused entry must not start the calculation of an earlier visit
  } else {
    bool restart = true;
    for (;;) {
      if (restart) {
        ClearWorkArea();
        EndPlateMenuItem = 1;
        restart = false;
      }
      FillEndPlateDataMenuItems();
      ChooseFromMenu(9, EndPlateMenuItem, true, false, 104, 52, EndPlateMenuItem);
      if (InputStatus == kInputMenuEsc) break;
      switch (EndPlateMenuItem) {
        case 1: InputJointAngle(); break;
        case 2:
          ChooseBoltSizeAndClass(150, 160);
          if (InputStatus == kInputMenuEsc)
            restart = true;
          else
            ChooseShearPlaneAndWrenchClearance(104, 312);
          break;
        case 3: restart = !ChooseBoltCategory(3); break;
        case 4: InputEndPlateThickness(); break;
        case 5: ChooseSteelGradeElementII(); break;
        case 6: restart = !RunEndPlateLayoutItem(); break;
        case kCalculateItem: return;
        default: ClearWorkArea(); break;
      }
      if (EndPlateMenuItem == kDataMenuItem || EndPlateMenuItem == kExitItem) break;
    }
  }
  if (EndPlateMenuItem == kDataMenuItem) {
    InputStatus = kInputToDataMenu;
    return;
  }
  SetDataMenuTexts();
  ChooseFromMenu(8, DataMenuItem, true, true, 104, 52, DataMenuItem);
}
