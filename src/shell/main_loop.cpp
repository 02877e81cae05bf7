// The program's spine: start-up, the main menu loop with the data menu, the
// connection-type, variant and axis menus, the calculation dispatch and the end.
#include <string>

#include "calculations/calculations.h"
#include "connections/common/data_menus.h"
#include "members/element_caption.h"
#include "members/forces.h"
#include "members/section_choice.h"
#include "members/section_drawing.h"
#include "members/steel_grades.h"
#include "output/report_header.h"
#include "output/results_browser.h"
#include "output/results_file.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "screen/main_window.h"
#include "screen/menu_engine.h"
#include "screen/menu_texts.h"
#include "shell/about_window.h"
#include "shell/configuration.h"
#include "shell/initial_data.h"
#include "shell/start_up.h"
#include "state/codes.h"
#include "state/end_plate.h"
#include "state/girder_beam.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/transverse_welded.h"
#include "statics/small_statics.h"

namespace {

// Where a menu below the main bar sends the main loop.
enum class TNext { DataMenu, MainBar };

void ShowMainBar(bool drawOnly) {
  SetMainMenuTexts();
  ChooseFromMenu(7, MainMenuItem, true, drawOnly, 10, 25, MainMenuItem);
}

void ShowDataMenu(bool drawOnly) {
  SetDataMenuTexts();
  ChooseFromMenu(8, DataMenuItem, true, drawOnly, 104, 52, DataMenuItem);
}

// Refuses a data-menu item while element I has no section; the message at (12, y).
bool HasElementISection(word y) {
  if (SecDefined[1]) return true;
  ShowMessageAndWait(12, y, NoSectionMessage + "I!", "", "");
  return false;
}

void RunCalculation() {
  switch (ConnectionType) {
    case kKindTransverseWelded: CalcWeldedEndJoint(); break;
    case kKindLapWelded: CalcLapWeldedJoint(); break;
    case kKindEndPlate: CalcEndPlateBoltedJoint(); break;
    case kKindLapBolted: CalcBoltedCoverPlateJoint(false); break;
    case kKindGirderBeam: CalcGirderBeamJoint(); break;
    case kKindBeamStiffener: CalcBoltedCoverPlateJoint(true); break;
    default: break;
  }
}

// A new section of element I: its caption, the forces it can carry, its drawing, and the
// design strength again when the greatest wall thickness changed under a chosen grade.
void ChooseElementISection(byte context) {
  ChooseSection(1, context);
  if (InputStatus == kInputMenuEsc || InputStatus == kInputAbandoned) return;
  DrawElementCaption(1);
  ZeroForcesBySectionType();
  DrawSectionUpright(1, 250, 300, 2.0, false);
  if (!SteelGradeName[1].empty() && SecTmaxUsed[1] > 0 && SecTmax[1] != SecTmaxUsed[1]) {
    AssignSteelGrade(1);
    ShowDesignStrength(1);
  }
  SecTmaxUsed[1] = SecTmax[1];
}

bool OffersJointVariants() {
  byte type = ElementSectionTypes[1];
  return IsILike(type);
}

// Kind 1: the variant menu where element I offers variants, then its data menu. Returns
// false to go back to the connection-type menu.
bool RunTransverseWeldedKind(TNext& next) {
  for (;;) {
    if (OffersJointVariants()) {
      // The variant is kept only when one was chosen, so that it always names a variant.
      byte variant = TransverseJointKind;
      SetJointVariantTexts();
      ChooseFromMenu(4, variant, true, false, 200, 182, variant);
      if (InputStatus == kInputMenuEsc || variant == 4) return false;
      TransverseJointKind = variant;
      VariantMenuShown = 1;
    } else {
      TransverseJointKind = 1;
      VariantMenuShown = 0;
    }
    RunType1DataMenu();
    if (Type1MenuItem == 8) {
      InputStatus = kInputToCalculation;
      next = TNext::MainBar;
      return true;
    }
    if (Type1MenuItem == 9 || InputStatus == kInputMenuEsc) {
      if (VariantMenuShown == 1) continue;
      return false;
    }
    ClearWorkArea();
    next = TNext::DataMenu;
    return true;
  }
}

// Kinds 2 to 6: their data menu. Returns false to go back to the connection-type menu.
bool RunOtherKind(TNext& next) {
  byte item = 0, calculateItem = 8;
  switch (ConnectionType) {
    case kKindLapWelded: RunType2DataMenu(); item = Type2MenuItem; break;
    case kKindEndPlate: EndPlateDataMenu(); item = EndPlateMenuItem; break;
    case kKindLapBolted: LapBoltDataMenu(0); item = LapMenuItem; calculateItem = 7; break;
    case kKindGirderBeam: GirderBeamDataMenu(); item = GirderMenuItem; break;
    case kKindBeamStiffener: LapBoltDataMenu(1); item = LapMenuItem; calculateItem = 7; break;
    default: break;
  }
  if (item == calculateItem) {
    InputStatus = kInputToCalculation;
    next = TNext::MainBar;
    return true;
  }
  if (InputStatus == kInputToDataMenu) {
    next = TNext::DataMenu;
    return true;
  }
  return false;
}

// The connection-type menu (data item 6).
TNext RunConnectionTypeMenu() {
  for (;;) {
    byte n;
    SetConnectionTypeTexts(n);
    byte choice = ConnectionType <= n ? ConnectionType : 1;
    ChooseFromMenu(n + 1, choice, true, false, 130, 125, choice);
    bool escaped = InputStatus == kInputMenuEsc;
    if (choice >= 1 && choice <= n) ConnectionType = choice;
    ShowConnectionName();
    if (escaped || choice == n + 1) return TNext::DataMenu;
    TNext next = TNext::DataMenu;
    bool leaves = ConnectionType == kKindTransverseWelded ? RunTransverseWeldedKind(next) : RunOtherKind(next);
    if (leaves) return next;
  }
}

// The statics axis menu (data item 7); after every row the bar and the data menu are
// drawn again, since the statics tool takes the whole screen.
void RunStaticsAxisMenu() {
  for (;;) {
    SetStaticsAxisMenuTexts();
    ChooseFromMenu(3, StaticsAxisChoice, true, false, 270, 152, StaticsAxisChoice);
    if (InputStatus == kInputMenuEsc) return;
    bool axis = StaticsAxisChoice == 1 || StaticsAxisChoice == 2;
    if (axis) {
      Delay(200);
      SmallStatics(StaticsAxisChoice);
    }
    ShowMainBar(true);
    ShowDataMenu(true);
    if (!axis) return;
  }
}

// The data menu (main item 2). MainBar: back to the bar without clearing the work area
// (Esc, or a data menu left on its calculate item); DataMenu: its exit item.
TNext RunDataMenu() {
  DataMenuItem = 1;
  for (;;) {
    ShowDataMenu(false);
    if (InputStatus == kInputMenuEsc) return TNext::MainBar;
    switch (DataMenuItem) {
      case 1:
        EditInitialData();
        ClearWorkArea();
        break;
      case 2: ChooseElementISection(1); break;
      case 3: ChooseElementISection(5); break;
      case 4:
        if (!HasElementISection(440)) break;
        ChooseSteelGrade(1);
        ShowSteelGradeName(1);
        ShowDesignStrength(1);
        ClearWorkArea();
        break;
      case 5:
        if (HasElementISection(420)) InputInternalForces();
        break;
      case 6:
        if (!HasElementISection(440)) break;
        if (SteelMissing[1]) {
          ShowMessageAndWait(12, 440, W("BRAK WŁASNOŚCI STALI ELEMENTU I!"), "", "");
          break;
        }
        if (RunConnectionTypeMenu() == TNext::MainBar) return TNext::MainBar;
        break;
      case 7:
        if (HasElementISection(440)) RunStaticsAxisMenu();
        break;
      default: return TNext::DataMenu;
    }
  }
}

void RunMainLoop() {
  bool setTextStyle = true;
  for (;;) {
    if (setTextStyle) SetTextStyle(6, 0, 0);
    setTextStyle = false;
    if (InputStatus == kInputToCalculation) {
      InputStatus = kInputEntered;
      MainMenuItem = 3;
      ShowMainBar(true);
    } else {
      ShowMainBar(false);
    }
    if (InputStatus == kInputMenuEsc) MainMenuItem = 7;
    switch (MainMenuItem) {
      case 1: ConfigMenu(); break;
      case 2:
        if (RunDataMenu() == TNext::MainBar) {
          setTextStyle = true;
          continue;
        }
        break;
      case 3: RunCalculation(); break;
      case 4: BrowseResults(); break;
      case 5: AppendResults(); break;
      case 6: PrintResultsMenu(); break;
      default: break;
    }
    ClearWorkArea();
    if (MainMenuItem == 7) return;
  }
}

}  // namespace

// Everything the user does happens inside this click: the about window gives way to the
// main window, the state and configuration are set up, and the main loop runs until the
// user leaves or the main window is closed. A directory that cannot be written ends the
// program after its message, with no menu and no results file. The handler of the about
// window's button is defined here, not beside the window, because it is the program's
// whole run; the about window itself only draws.
void TForm1::BitBtn1Click() {
  SetEnabled(false);
  Hide();
  Form2->SetEnabled(true);
  Form2->Show();
  Form2->SetFocus();
  BackgroundColor = ScreenCanvas().Pixel(50, 50);
  InitProgram();
  BuildReportHeader();
  SetFillColor(7);
  SetTextStyle(6, 0, 0);
  ReadProgramDir();
  DrawMainScreen();
  if (InputStatus == kInputEntered) CheckDirectoryWritable();
  if (InputStatus == kInputAbandoned) {
    Close();
    return;
  }
  RunMainLoop();
  if (CfgWriteWyn) {
    if (CfgPaging)
      WritePagedResultsFile(ResultsFile, ReportFile2);
    else
      WriteResultsFile();
  }
  ClearDevice();
  Close();
}
