// The data menu of the girder-to-beam joint (kind 5): the beam, its steel, the bolts,
// the category, the notch with the stiffener, and the bolt layout.
#include <cmath>
#include <string>

#include "connections/common/bolt_choice.h"
#include "connections/common/data_menus.h"
#include "connections/girder_beam/girder_beam_drawings.h"
#include "connections/girder_beam/girder_bolt_layout.h"
#include "connections/girder_beam/girder_notch_input.h"
#include "connections/lap_bolted/lap_bolted_menu.h"
#include "connections/common/shared_menu_items.h"
#include "members/element_caption.h"
#include "members/section_choice.h"
#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "screen/menu_engine.h"
#include "screen/menu_texts.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/girder_beam.h"
#include "state/lap_bolted.h"
#include "state/menus.h"
#include "state/sections.h"
#include "state/steel.h"

namespace {


bool IsIOrChannel(byte type) { return IsDoublySymmetricI(type) || IsChannel(type); }

void FillGirderBeamDataMenuItems() {
  MenuTitle = W("ELEMENT II + POŁĄCZENIE");
  SetHotLetterRow(1, W("KSZTAŁTOWNIK"), 'K');
  SetHotLetterRow(2, W("GATUNEK STALI"), 'G');
  SetHotLetterRow(3, W("KLASA I ŚREDNICA ŚRUBY "), 'L');
  SetHotLetterRow(4, W("KATEGORIA POŁĄCZENIA"), 'A');
  SetHotLetterRow(5, W("OPIS POŁĄCZENIA"), 'O');
  SetHotLetterRow(6, W("ROZMIESZCZENIE ŚRUB"), 'R');
  SetHotLetterRow(7, W("MENU DANE - WYJŚCIE"), 'M');
  SetHotLetterRow(8, W("OBLICZENIE"), 'B');
  SetHotLetterRow(9, W("WYJŚCIE"), 'W');
}

// What one visit of the menu keeps: whether the notch was described in it (a new beam
// clears it; the menu opens with it set).
struct TGirderMenuVisit {
  bool GeometryDefined = true;
};

bool RefuseElementIIType() {
  if (IsIOrChannel(ElementSectionTypes[2])) return false;
  ShowMessageAndWait(10, 200, W("ELEMENTEM II MOŻE BYĆ"), W("DWUTEOWNIK BISYMETRYCZNY LUB CEOWNIK!"), "");
  GirderMenuItem = 7;
  return true;
}

// Element II, its steel and its height against the girder; then the notch input. Only a
// notch input that ended normally takes the section copies, and it drops the bolt
// layout, which rests on the notch and the sections.
void DescribeGirderJoint(TGirderMenuVisit& visit) {
  if (SecDefined[2] == 0) {
    ShowMessageAndWait(20, 200, W("BRAK ELEMENTU II!"), "", "");
    return;
  }
  if (RefuseElementIIType()) return;
  if (SteelGradeName[2].empty()) {
    ShowMessageAndWait(20, 200, W("BRAK WŁASNOŚCI STALI ELEMENTU II!"), "", "");
    return;
  }
  if (4 * SecTf[1] > SecH[2]) {
    ShowMessageAndWait(20, 200, W("ZA MAŁA WYSOKOŚĆ ELEMENTU II!"), "", "");
    return;
  }
  if (SecH[1] - SecTf[1] - SecR[1] / 3 < SecH[2]) {
    ShowMessageAndWait(20, 200, W("ZA DUŻA WYSOKOŚĆ ELEMENTU II!"), "", "");
    return;
  }
  ClearWorkArea();
  DrawGirderBeamNotch(280, 300, 0, 3.0);
  if (InputStatus == 1) return;
  CopySectionRecord(10);
  StoreElementIIInSlot(11);
  GirderDefBoltDiameter = 0;  // the layout no longer matches: the calculation refuses
  visit.GeometryDefined = true;
}

// h, bf, tf, tw and r of the copies taken with the notch must still be those of
// element I and element II.
bool CheckGirderGeometryDefined() {
  bool same = true;
  for (byte e = 1; e <= 2; e++) {
    const byte slot = byte(9 + e);
    same = same && SecH[slot] == SecH[e] && SecBf[slot] == SecBf[e] && SecTf[slot] == SecTf[e] &&
           SecTw[slot] == SecTw[e] && SecR[slot] == SecR[e];
  }
  if (same) return true;
  InputStatus = 1;
  ShowMessageAndWait(20, 250, W("NIE ZDEFINIOWANA GEOMETRIA STYKU"), W("LUB NIEDOZWOLONA ZMIANA PRZEKROJU I LUB II"),
                     W("PO ZDEFINIOWANIU GEOMETRII STYKU!!"));
  return false;
}

// The answer holds for this layout only: the lap joints' own answer is left as it was.
bool AskShelteredStructureGirder() {
  ClearWorkArea();
  const byte kept = ShelteredStructure;
  AskShelteredStructure();
  const bool sheltered = ShelteredStructure == 1;
  ShelteredStructure = kept;
  return sheltered;
}

// The layout is worked out on a copy and stored, with the copies the calculation
// compares, only when every step has ended normally.
void LayOutGirderBolts(const TGirderMenuVisit& visit) {
  if (RefuseElementIIType()) return;
  if (!visit.GeometryDefined) {
    ShowMessageAndWait(20, 200, W("GEOMETRIA WYKROJU ELEMENTU II NIE ZDEFINIOWANA!"), "", "");
    return;
  }
  if (SecDefined[2] == 0) {
    ShowMessageAndWait(20, 200, W("BRAK ELEMENTU II!"), "", "");
    return;
  }
  if (!CheckGirderGeometryDefined()) return;
  const bool sheltered = AskShelteredStructureGirder();
  TGirderNotch notch = CurrentGirderNotch();
  notch.StiffenerLength = SecBf[1] / 2;  // the whole room of the stiffener while the bolts are laid out
  TGirderBoltLayout layout = CurrentGirderBoltLayout();
  TGirderBoltLimits limits{};
  CalcGirderBoltLimits(sheltered, layout, limits);
  InputStatus = 0;
  CheckGirderBoltSize(notch, layout, limits);
  if (InputStatus == 1) return;
  ClearWorkArea();
  InputGirderBoltCounts(layout, limits);
  if (InputStatus == 1) return;
  ClearWorkArea();
  CentreGirderBoltColumn(limits, layout);
  DrawGirderNotch(notch, 280, 300, 2, 3.0);
  DrawGirderBolts(notch, layout, 280, 300, 1, 3.0);
  InputGirderBoltSpacings(notch, limits, layout);
  if (InputStatus != 0) return;
  TGirderNotch laidOut = notch;  // the stiffener now ends a1 beyond the last column
  laidOut.StiffenerLength = (layout.Nx - 1) * layout.A + layout.A1 + layout.A2 + notch.D;
  ClearWorkArea();
  DrawGirderNotch(laidOut, 280, 300, 2, 3.0);
  DrawGirderBolts(laidOut, layout, 280, 300, 2, 3.0);
  ShowMessageAndWait(10, 400, "", "", "");
  GirderStiffenerLength = laidOut.StiffenerLength;
  GirderBoltNx = layout.Nx;
  GirderBoltNy = layout.Ny;
  GirderBoltA1 = layout.A1;
  GirderBoltA = layout.A;
  GirderBoltA2 = layout.A2;
  GirderBoltC1 = layout.C1;
  GirderBoltC = layout.C;
  GirderBoltTopMin = layout.TopMin;
  GirderBoltHeightMin = layout.HeightMin;
  GirderDefBoltDiameter = WebBoltDiameter;
  GirderDefWrenchBoltDistance = WebWrenchBoltDistance;
  GirderDefWrenchWallDistance = WebWrenchWallDistance;
}

void ChooseGirderBolts() {
  ChooseBoltSizeAndClass(150, 150);
  WebBoltMenuIndex = BoltMenuIndex;
  WebBoltDiameter = BoltDiameter;
  WebBoltClassIndex = BoltClassIndex;
  WebBoltName = BoltName;
  if (InputStatus == 10) return;
  ChooseShearPlaneAndWrenchClearance(104, 302);
  WebBoltShearPlane = BoltShearPlane;
  WebWrenchBoltDistance = WrenchBoltDistance;
  WebWrenchWallDistance = WrenchWallDistance;
}

void LeaveGirderBeamDataMenu() {
  ClearWorkArea();
  if (GirderMenuItem == 9) {
    SetDataMenuTexts();
    ChooseFromMenu(8, DataMenuItem, true, true, 104, 52, DataMenuItem);
    return;
  }
  InputStatus = kInputToDataMenu;
}

}  // namespace

void GirderBeamDataMenu() {
  if (std::fabs(ForceN) > 0.0001 || std::fabs(ForceVx) > 0.0001 || std::fabs(ForceMx) > 0.00001 ||
      std::fabs(ForceMy) > 0.00001 || std::fabs(ForceMs) > 0.00001) {
    ShowMessageAndWait(20, 250, "NIEDOZWOLONE:", "N<>0 LUB Mx<>0 LUB My<>0 LUB Vx<>0 LUB Ms<>0!", "");
    GirderMenuItem = 7;
    LeaveGirderBeamDataMenu();
    return;
  }
  TGirderMenuVisit visit;
  for (;;) {
    if (!IsDoublySymmetricI(ElementSectionTypes[1])) {
      ShowMessageAndWait(10, 200, W("ELEMENTEM I MOŻE BYĆ TYLKO"), W("DWUTEOWNIK BISYMETRYCZNY!"), "");
      GirderMenuItem = 7;
      break;
    }
    ClearWorkArea();
    FillGirderBeamDataMenuItems();
    ChooseFromMenu(9, GirderMenuItem, true, false, 104, 52, GirderMenuItem);
    if (GirderMenuItem == 8) return;
    if (InputStatus == 10 || GirderMenuItem == 7 || GirderMenuItem == 9) break;
    switch (GirderMenuItem) {
      case 1:
        ChooseSection(2, 8);
        if (InputStatus == 0) {
          SecDefined[2] = 1;
          DrawElementCaption(2);
          visit.GeometryDefined = false;
        }
        break;
      case 2:
        if (!RefuseElementIIType()) ChooseSteelGradeElementII();
        break;
      case 3: ChooseGirderBolts(); break;
      case 4: ChooseBoltCategory(5); break;
      case 5: DescribeGirderJoint(visit); break;
      case 6: LayOutGirderBolts(visit); break;
    }
    if (GirderMenuItem == 7) break;  // element II of a type the joint cannot take
  }
  LeaveGirderBeamDataMenu();
}
