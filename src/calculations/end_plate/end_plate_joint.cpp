// The end-plate bolted joint (connection kind 3): its calculation and its own steps.
#include "calculations/end_plate/end_plate_joint.h"

#include <cmath>

#include "calculations/calculations.h"
#include "calculations/common/bolt_menus.h"
#include "calculations/common/calc_frame.h"
#include "calculations/common/checks.h"
#include "calculations/common/element_description.h"
#include "calculations/common/joint_plane_forces.h"
#include "calculations/end_plate/bolt_rows.h"
#include "calculations/end_plate/bolt_rows_plate.h"
#include "calculations/end_plate/bolt_rows_ribbed.h"
#include "calculations/end_plate/end_plate_bolts.h"
#include "calculations/end_plate/row_results.h"
#include "calculations/end_plate/web_only_plate.h"
#include "connections/end_plate/end_plate_layouts.h"
#include "members/forces.h"
#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/main_screen.h"
#include "screen/menu_texts.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/end_plate.h"
#include "state/joint.h"
#include "state/forces.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/welds.h"

namespace {

// The welds of the joint must be the ones the layout was made for: the clearances of
// the bolts to the weld toes rest on them.
bool CheckEndPlateWeldsUnchanged() {
  // False means the welds agree and the calculation may go on; true means refused, with the
  // message shown.
  if (EndPlateDefThroat1 == WeldThroatNominal[1] && EndPlateDefThroat2 == WeldThroatNominal[2] &&
      EndPlateDefThroat3 == WeldThroatNominal[3])
    return false;
  ShowMessageAndWait(20, 200, W("PO ZDEFINIOWANIU POŁĄCZENIA NA ŚRUBY!"),
                     W("NIEDOZWOLONA ZMIANA POŁĄCZENIA NA SPOINY PACHWINOWE"), "");
  return true;
}

// " (typ 3 str.2)" for the types 10 to 12 of the chooser's second page (mirrored: -3).
std::string LayoutTypeSuffix() {
  const int t = std::abs(EndPlateLayoutType);
  if (t < 10) return "";
  // The second page counts from 1 again, so type 12 becomes 3 and type -11 becomes -2.
  return " (typ " + FormatInt(EndPlateLayoutType < 0 ? -(t - 9) : t - 9) + " str.2)";
}

void WriteEndPlateData() {
  WriteReportText(PlText(W("OBLICZENIE POŁĄCZENIA DOCZOŁOWEGO NA ŚRUBY,")));
  if (BoltsPrestressed == 2) WriteReportText(" NIE");
  WriteReportLine(PlText(W("SPRĘŻONEGO:")));
  const std::string categories = " DEF";
  // The category number picks its letter: 1 is D, 2 is E, 3 is F. A number above 3 falls back to
  // the blank at index 0.
  WriteReportLine(BoltName + PlText(W("   KATEGORIA POŁĄCZ: ")) + categories[BoltCategory <= 3 ? BoltCategory : 0]);
  WriteElementDescription(1);
  WriteReportLine(PlText(W("ROZMIESZCZENIE ŚRUB: typ ")) + FormatInt(EndPlateLayoutType) + LayoutTypeSuffix() +
                  " - patrz RYS. Z EKRANU");
  WriteReportLine("");
  // Sizes are kept in cm and printed in mm; the factor 20 also doubles the half width to the full
  // width.
  WriteReportLine(PlText(W("BLACHA CZOŁOWA: ")) + FormatReal(10 * SecT[2], 1, 1) + "x" +
                  FormatReal(20 * EndPlateHalfWidth, 1, 0) + "x" +
                  FormatReal(10 * (EndPlateHeightPart1 + EndPlateHeightPart2), 1, 0) + "  " + SteelGradeName[2] +
                  " fd[MPa]=" + FormatReal(SteelFd[2], 1, 1));
  WriteReportLine("");
}

void WriteCharacteristicForces(const TEndPlateCalc& calc) {
  WriteReportLine("");
  WriteReportLine(PlText(W("PODSTAWIONE WARTOŚCI SIŁ WEWN. CHARAKTERYST.:")));
  WriteReportLine("N[kN]=" + Num(CharN, 2) + " Vy[kN]=" + Num(CharVy, 2) + " Mx[kN]=" + Num(CharMx, 2));
  WriteReportLine(PlText(W("WARTOŚCI SIŁ WEW. W PŁASZCZYŹNIE POŁĄCZENIA CZOŁOWEGO:")));
  WriteReportLine("N[kN]=" + Num(calc.CharPlaneN, 2) + " Vy[kN]=" + Num(calc.CharPlaneVy, 2) + " Mx[kN]=" +
                  Num(calc.CharPlaneMx, 2));
  WriteReportLine("");
}

// Category E: the characteristic forces and, with a shear, the hole kind; F: the hole
// kind with a shear. False when the calculation is to be broken off (InputStatus 10 or
// 1, also when left so by an input before).
bool ChooseCategoryInputs(TEndPlateCalc& calc) {
  if (BoltCategory == 2) {
    CalcCharPlaneForces(calc);
    // Without a noticeable shear no question is asked and HoleType keeps the 1 set by
    // CalcEndPlateBoltedJoint. The shear has to be turned into the joint plane first, as the line
    // above does.
    if (std::fabs(calc.CharPlaneVy) > 0.01) ChooseHoleType();
    if (InputStatus == 10 || InputStatus == 1) return false;
    WriteCharacteristicForces(calc);
  } else if (BoltCategory == 3) {
    if (std::fabs(PlaneVy) > 0.01) ChooseHoleType();
    if (InputStatus == 10 || InputStatus == 1) return false;
  }
  return true;
}

void ShowBoltClassAdvice() {
  // This is advice, not a refusal: the class menu opens once and nothing here tests the class
  // again. It runs before the resistances are worked out, so they use the class chosen.
  if (BoltsPrestressed == 1 && BoltClassIndex < 8) {
    OutTextOnBar(AccentColor, 14, 20, 350, W("ZALECANE KLASY ŚRUB: 8.8 10.9 12.9"));
    ChooseBoltClass();
  } else if (BoltsPrestressed == 2 && BoltClassIndex > 7) {
    OutTextOnBar(AccentColor, 14, 20, 350, W("ZALECANE KLASY ŚRUB: 3.6 DO 6.8"));
    ChooseBoltClass();
  }
}

// The rows by the section type of element I and their results. False when refused (the
// message shown, the report to be broken off).
bool CalcEndPlateRows(TEndPlateCalc& calc) {
  const byte type = ElementSectionTypes[1];
  const bool webOnly = EndPlateWeldedToWebOnly();
  if (type == kSecWeldedCruciform || type == kSecPlate || type == kSecFlatBarRib) {
    // CharPlaneMx is filled for category E alone and stays 0 otherwise, so one test serves every
    // category.
    if (std::fabs(PlaneMx) >= 1e-4 || std::fabs(calc.CharPlaneMx) >= 1e-4) {
      ShowMessageAndWait(20, 200, W("NIEDOPUSZCZALNE: MOM. ZGINAJĄCY!"), "", "");
      return false;
    }
    // The row routines report a refusal through InputStatus, which is tested once after the
    // branches.
    CalcBoltRowsPlateOnly(calc);
  } else if (webOnly) {
    if (std::fabs(PlaneMx) >= 1e-4 || std::fabs(calc.CharPlaneMx) >= 1e-4 || PlaneN >= 0.01 ||
        calc.CharPlaneN >= 0.01) {
      ShowMessageAndWait(20, 200, W("NIEDOPUSZCZALNE: MOM. ZGINAJĄCY LUB SIŁA ROZC.!"), "", "");
      return false;
    }
    CalcWebOnlyEndPlate(calc);
    if (InputStatus == 10) return false;
  } else if (type <= kSecIPlateRibBottom) {
    CalcBoltRowsISection(calc);
  } else if (type == kSecITeeRibsBoth) {
    CalcBoltRowsRibbedIBoth(calc);
  } else {
    CalcBoltRowsRibbedI(calc);
  }
  // Results are written only for a joint that passed, because a refused one may have left the
  // table half filled.
  if (InputStatus == 1) return false;
  WriteBoltRowResults(calc, !webOnly);
  return true;
}

}  // namespace

bool CheckEndPlateElementTypes() {
  const byte type = ElementSectionTypes[1];
  // True means refused in this check and the next, so the caller returns on true.
  if (ElementSectionTypes[2] != kSecEndPlate) {
    ShowMessageAndWait(10, 300, W("ELEMENT II - TYLKO BLACHA CZOŁOWA!!"), "", "");
    return true;
  }
  if (!(IsDoublySymmetricI(type) || type == kSecWeldedCruciform || type == kSecPlate || IsRibbed(type))) {
    ShowMessageAndWait(10, 300, W("ELEMENTEM I - TYLKO DWUT. BISYMETRYCZNY!!"), "", "");
    return true;
  }
  return false;
}

bool CheckEndPlateJointShape() {
  if (JointRotation == 1 && JointAngle != 90) {
    ShowMessageAndWait(20, 200, W("NIEDOZWOLONE: POŁOŻENIE * 1 * PRZY KĄCIE ß<>90!"), "", "");
    return true;
  }
  const byte type = ElementSectionTypes[1];
  if ((IsDoublySymmetricI(type) || IsRibbed(type)) && JointAngle != 90 && WeldThroatNominal[1] == 0 &&
      WeldThroatNominal[2] > 0) {
    ShowMessageAndWait(20, 200, W("NIEDOZWOLONE: BRAK SPOIN PASÓW PRZY KĄCIE ß<>90!"), "", "");
    return true;
  }
  return false;
}

bool EndPlateWeldedToWebOnly() {
  const byte type = ElementSectionTypes[1];
  return IsDoublySymmetricI(type) && JointAngle == 90 && WeldThroatNominal[1] == 0 &&
         WeldThroatNominal[2] > 0;
}

void CalcCharPlaneForces(TEndPlateCalc& calc) {
  double s, c;
  SinCosDeg(JointAngle, s, c);
  // Turns the axial and shear forces by the joint angle; the moment is unchanged. At 90 degrees s
  // is 1 and c is 0, so both stay as they are. At 30 degrees, N = 100 and Vy = 20 give 50 - 17.3 =
  // 32.7 across the plane and 10 + 86.6 = 96.6 along it.
  calc.CharPlaneN = CharN * s - CharVy * c;
  calc.CharPlaneVy = CharVy * s + CharN * c;
  calc.CharPlaneMx = CharMx;
}

void MenuAfterBoltCalc(TEndPlateCalc& calc) {
  // The row numbers are what the caller tests: 1 draws, 2 changes the bolt class, and 3 just
  // leaves.
  SetMenuRow(1, {W(" YSUNEK"), "R", 'R'});
  SetMenuRow(2, {W(" MIANA KLASY ŚRUB"), "Z", 'Z'});
  SetMenuRow(3, {W(" YJŚCIE"), "W", 'W'});
  ChooseAfterCalcItem(3, calc.AfterCalcChoice);
}

// Handed to ShowCalcDrawing as a plain function, so it takes no record and reads the utilisations
// from the shared state.
void DrawEndPlateJoint() {
  DrawDefinedEndPlateLayout();
  OutTextColor(AccentColor, 300, 60, "WSP. WYK. WYTRZ:");
  OutTextColor(AccentColor, 300, 75,
               "OBLICZ.=" + (UtilisationDesign >= 10.0001 ? std::string(">10") : Num(UtilisationDesign, 2)));
  // Category E has a second utilisation, from the characteristic forces, so it gets a line of its
  // own.
  if (BoltCategory == 2)
    OutTextColor(AccentColor, 300, 90,
                 "CHARAK.=" +
                     (UtilisationCharacteristic >= 10.005 ? std::string(">10") : Num(UtilisationCharacteristic, 2)));
}

void CalcEndPlateBoltedJoint() {
  // The braces set every number to zero. The row routines rely on it: they write the factors of
  // loaded rows and leave the rest, and the characteristic plane forces must be 0 outside category
  // E.
  TEndPlateCalc calc{};
  // Checks up to the start of the report may simply return. After StartReportFile each way out has
  // to call CloseReportFile.
  if (CheckEndPlateElementTypes()) return;
  if (!CheckSectionsUnchanged(5)) return;
  if (!CheckElementIISectionUnchanged(9)) return;
  if (EndPlateLayoutFamily == kEndPlateFamilyNone) {
    ShowMessageAndWait(20, 200, W("NIE ZDEFINIOWANE ROZMIESZCZENIE OTWORÓW!"), "", "");
    return;
  }
  if (std::fabs(ForceMy) > 1e-5 || std::fabs(ForceVx) > 1e-4 || std::fabs(ForceMs) > 1e-5) {
    ShowMessageAndWait(20, 250, "NIEDOZWOLONE: My<>0 LUB Vx<>0 LUB Ms<>0!", "", "");
    return;
  }
  if (CheckEndPlateJointShape()) return;
  ShowBoltClassAdvice();

  StartReportFile();
  calc.RowTableHeading = PlText(W("NR SZEREGU, LICZBA I ODL. ŚRUB OD OSI OBOJĘTNEJ KSZT.:"));
  HoleType = 1;
  RaiseCalcNumber();
  // Later checks run only while nothing has been refused, so the user gets the first reason and
  // not a chain of messages.
  bool refused = CheckElementIIReady() || CheckSteelStrengthsMissing(false);
  // The layout was made for one angle and one bolt diameter. The positions of the holes depend on
  // both, so a change of either needs a new layout.
  if (!refused && EndPlateLayoutAngle != JointAngle) {
    ShowMessageAndWait(20, 200, W("PO ZDEFINIOWANIU POŁĄCZENIA!"), W("NIEDOZWOLONA ZMIANA KĄTA EL.I - EL.II"), "");
    refused = true;
  }
  if (!refused && EndPlateLayoutBoltD != BoltDiameter) {
    ShowMessageAndWait(20, 200, W("PO ZDEFINIOWANIU POŁĄCZENIA!"),
                       W("NIEDOZWOLONA ZMIANA  ŚREDNICY TRZPIENIA ŚRUBY"), "");
    refused = true;
  }
  // The head is not written yet, so the report is closed without the broken-off line.
  if (refused || CheckEndPlateWeldsUnchanged()) {
    CloseReportFile();
    return;
  }

  WriteReportHead(false);
  WriteEndPlateData();
  // Category E asks for the characteristic forces before the status is tested, so a break in that
  // input also ends the calculation.
  if (BoltCategory == 2) InputServiceForces(3);
  bool goOn = InputStatus != 1, rowsRefused = false;
  if (goOn) {
    // The check above let tiny values through; they are cleared so that the panel and the turned
    // forces start from exact zeros.
    ForceMy = 0;
    ForceVx = 0;
    ShowForcesPanel();
    // Has to precede ChooseCategoryInputs, which for category F decides on the hole question from
    // PlaneVy.
    TurnForcesIntoJointPlane(0, 0);
    goOn = ChooseCategoryInputs(calc);
  }
  if (goOn) {
    WriteSubstitutedForces();
    WriteJointPlaneForces();
    // The rows depend on this order: the thickness check needs SRt and Rm, and the row positions
    // and levers need the angle factors and the layout number.
    CalcEndPlateBoltResistances(calc);
    CalcAngleFactors(JointRotation, calc.AngleFactor1, calc.AngleFactor2, JointAngle);
    // The cap stops the byte from wrapping. A type of 257 would turn into layout 1, whereas 255 is
    // refused by the range test of the ribbed sections.
    calc.LayoutTypeAbs = byte(std::min(std::abs(EndPlateLayoutType), 255));
    goOn = CalcEndPlateRows(calc);
    rowsRefused = !goOn;
  }
  // A refusal after the head ends the report with the broken-off line; a refusal of the
  // rows of an I with T-shaped ribs closes it without that line, the reason
  // having been shown in its message.
  if (!goOn) {
    const byte type = ElementSectionTypes[1];
    if (!(rowsRefused && IsTeeRibbedI(type))) WriteCalcBrokenOff();
    CloseReportFile();
    return;
  }
  WriteReportEnd(false);
  ShowCalcResult();
  ClearWorkArea();
  MenuAfterBoltCalc(calc);
  if (calc.AfterCalcChoice == 1) {
    ShowCalcDrawing(DrawEndPlateJoint);
    ClearWorkArea();
  } else if (calc.AfterCalcChoice == 2) {
    // A new class does not change the results just shown; it takes effect when the joint is
    // calculated again.
    ChooseBoltClass();
  }
  CloseReportFile();
}
