// The calculation of the bolted cover-plate joint (kind 4) and of the beam bolted to a
// stiffener (kind 6): checks, report, the web group, the flange groups and the drawings.
#include <cmath>

#include "calculations/calculations.h"
#include "calculations/common/bolt_menus.h"
#include "calculations/common/calc_frame.h"
#include "calculations/common/checks.h"
#include "calculations/common/cover_plates.h"
#include "calculations/common/element_description.h"
#include "calculations/common/joint_plane_forces.h"
#include "calculations/lap_bolted/cover_plate_calc.h"
#include "connections/lap_bolted/lap_bolted_menu.h"
#include "members/forces.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/menu_engine.h"
#include "screen/main_screen.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"
#include "state/steel.h"

namespace {

// Runs the joint from its refusals to the closed report. The checks return true after showing a
// message, so the entry point chains them and stops at the first one, before a report is opened.
// The web group is then calculated, then the flange groups; both work on the shared plane forces,
// which DistributeForcesToCoverPlates refills for each load set, and on c.Group, which each
// resistance call replaces. A group function that returns false has closed the report itself, and
// nothing may be written after that.
bool Refuse(word x, word y, const std::string& top, const std::string& bottom = "") {
  if (bottom.empty())
    ShowMessageAndWait(x, y, top, "", "");
  else
    ShowMessageAndWait(x, y, bottom, top, "");
  return true;
}

bool CheckBoltedPlateElementTypes() {
  const byte t = ElementSectionTypes[1];
  if (!(IsDoublySymmetricI(t) || IsChannel(t) || t == kSecPlate))
    return Refuse(10, 300, W("ELEMENTEM I MOŻE BYĆ:"), W("DWUT. BISYMETRYCZNY, CEOWNIK LUB PŁASKOWNIK"));
  // The test also runs for a stiffener joint, so its element II has to be of the cover-plate type
  // too.
  if (ElementSectionTypes[2] != kSecCoverPlates) return Refuse(10, 300, W("ELEMENTEM II - TYLKO NAKŁADKI!!"));
  return false;
}

bool FlangePlatesInUse(byte sets) { return sets == 1 || sets == 3; }
bool WebPlatesInUse(byte sets) { return sets == 2 || sets == 3; }

// Compares the bolt data with the copies kept when the joint was defined, since the layout belongs
// to that diameter and those wrench distances. A change in a group that is not in use does not
// block the calculation.
bool CheckBoltLayoutUnchanged(byte sets) {
  bool changed = false;
  if (FlangePlatesInUse(sets))
    changed = FlangeBoltDiameter != LapDefFlangeBoltDiameter || FlangeWrenchWallDistance != LapDefFlangeWrenchWallDistance ||
              FlangeWrenchBoltDistance != LapDefFlangeWrenchBoltDistance;
  if (WebPlatesInUse(sets))
    changed = changed || WebBoltDiameter != LapDefWebBoltDiameter || WebWrenchWallDistance != LapDefWebWrenchWallDistance ||
              WebWrenchBoltDistance != LapDefWebWrenchBoltDistance;
  if (!changed) return false;
  return Refuse(10, 200, W("NIEDOZWOLONA ZMIANA ŚREDNICY LUB ODLEGŁOŚCI ŚRUB"), W("PO ZDEFINIOWANIU POŁĄCZENIA!"));
}

// A group in use must hold bolts; a layout that was never approved holds none.
bool CheckBoltCountsGiven(byte sets) {
  // A flat bar has no flange, and CalcFlangeGroups returns at once for it, so missing flange bolts
  // do not matter there.
  const bool flangeEmpty = FlangePlatesInUse(sets) && ElementSectionTypes[1] != kSecPlate && (FlangeBoltNx == 0 || FlangeBoltNy == 0);
  const bool webEmpty = WebPlatesInUse(sets) && (WebBoltNx == 0 || WebBoltNy == 0);
  if (!flangeEmpty && !webEmpty) return false;
  return Refuse(10, 200, W("BRAK ŚRUB W POŁĄCZENIU!"), W("ZDEFINIUJ ROZMIESZCZENIE ŚRUB!"));
}

// The class advice on one bolt set: the class menu opens on the set's own class, and
// the set gets the chosen class, its name and the grid item of its size and that class.
void ChooseClassOfSet(byte& menuIndex, double diameter, byte& classIndex, std::string& name) {
  // ChooseBoltClass works on the shared Bolt variables, so the set is loaded into them first and
  // the outcome is copied back afterwards.
  BoltDiameter = diameter;
  BoltMenuIndex = menuIndex;
  BoltClassIndex = classIndex;
  ChooseBoltClass();
  classIndex = BoltClassIndex;
  name = BoltName;
  // The grid has ten classes for each size. Item 37 with class 5 becomes 36 / 10 * 10 + 5 = 35;
  // taking off 1 first keeps item 40 in the row of 31 to 40.
  menuIndex = static_cast<byte>((menuIndex - 1) / 10 * 10 + classIndex);
  BoltMenuIndex = menuIndex;
}

void ChooseRecommendedBoltClass(const TCoverPlateCalc& c) {
  for (;;) {
    // A stiffener has just the web set, so it skips the group menu, keeps item 2 and leaves after
    // one choice. With plates the loop returns to the menu, so both sets can be changed before
    // item 3 ends it.
    byte item = 2;
    if (!c.IsStiffener) {
      FillPlateGroupMenuItems();
      ChooseFromMenu(3, 2, true, false, 210, 52, item);
    }
    if (item == 3) return;
    if (item == 1)
      ChooseClassOfSet(FlangeBoltMenuIndex, FlangeBoltDiameter, FlangeBoltClassIndex, FlangeBoltName);
    else
      ChooseClassOfSet(WebBoltMenuIndex, WebBoltDiameter, WebBoltClassIndex, WebBoltName);
    if (InputStatus == 10 || c.IsStiffener) return;
  }
}

// The advice is due when a bolt set in use has a class that does not suit its preloading.
bool ClassAdviceDue(byte sets, std::string& advice) {
  // Works on the class index, not on the strength: up to 7 suits bolts without preloading, from 8
  // on suits preloaded ones. Index 5 in a preloaded joint therefore makes the advice due.
  auto unsuited = [](byte cls) { return BoltsPrestressed == 1 ? cls < 8 : cls > 7; };
  const bool due = (FlangePlatesInUse(sets) && ElementSectionTypes[1] != kSecPlate && unsuited(FlangeBoltClassIndex)) ||
                   (WebPlatesInUse(sets) && unsuited(WebBoltClassIndex));
  // Filled even when no advice is due; the caller shows it only on a true result.
  advice = BoltsPrestressed == 1 ? W("ZALECANE KLASY ŚRUB: 8.8 10.9 12.9") : W("ZALECANE KLASY ŚRUB: 3.6 DO 6.8");
  return due;
}

void MenuAfterBoltedPlateCalc(TCoverPlateCalc& c) {
  SetDrawingExitMenu();
  ChooseAfterCalcItem(2, c.DrawingChoice);
}

// The missing plate group with forces for it: the report ends without its end line.
void RefuseMissingPlates(const std::string& line, const std::string& message) {
  WriteReportLine(PlText(line));
  WriteReportLine(PlText(W("NIEDOSTATECZNA WYTRZYMAŁOŚĆ POŁĄCZENIA!!")));
  ShowMessageAndWait(10, 200, message, "", "");
  // Marks the joint as failed, since no utilisation can be worked out without the plates.
  UtilisationDesign = 100;
  ShowCalcResult();
  // Closed here, so the callers return false and the entry point leaves without closing it again.
  CloseReportFile();
}

// The default for d lets the web test pass three plane forces, while the flange test adds
// FlangeForceA as the fourth.
bool AllTiny(double a, double b, double c, double d = 0) {
  return std::fabs(a) <= 1e-6 && std::fabs(b) <= 1e-6 && std::fabs(c) <= 1e-6 && std::fabs(d) <= 1e-6;
}

// The web group moment at the centre of its bolts, for a splice on the side of the gap
// where the shear adds to M0 (a stiffener has one group); with web plates only the moment
// is kept at least at V e / 50.
void MoveWebForcesToGroupCentre(TCoverPlateCalc& c) {
  // Saved before the shift, because the report line for the joint's plane of symmetry and the
  // plate check need the moment without the eccentricity. PlaneMy is changed in place, so this
  // function may run once after each distribution of forces; a second run would add the shift
  // again.
  c.M0 = PlaneMy;
  // Dividing by 100 turns kN cm into kNm: 120 kN at -11.5 cm gives -13.8 kNm.
  const double shift = PlaneVx * c.E / 100;
  PlaneMy = c.IsStiffener ? PlaneMy + shift : SpliceGroupMoment(PlaneMy, shift);
  // The floor is twice the shift: for 120 kN at -11.5 cm a smaller moment is replaced by -27.6
  // kNm, with the sign of V e.
  if (!c.IsStiffener && c.Sets == 2 && std::fabs(PlaneMy) < std::fabs(PlaneVx * c.E / 50)) PlaneMy = PlaneVx * c.E / 50;
}

void WriteTitleAndData(TCoverPlateCalc& c) {
  WriteReportLine(PlText(c.IsStiffener ? W("OBLICZENIE POŁĄCZENIA Z ŻEBREM NA ŚRUBY,")
                                       : W("OBLICZENIE POŁĄCZENIA NAKŁADKOWEGO NA ŚRUBY,")) +
                  (BoltsPrestressed == 2 ? " NIE" : "") + PlText(W("SPRĘŻONEGO:")));
  // Category 1 prints as A, 2 as B and 3 as C.
  WriteReportLine(PlText(W("KATEGORIA POŁĄCZ: ")) + std::string(1, char('A' + BoltCategory - 1)));
  WriteElementDescription(1);
  WriteSubstitutedForces();
}

void WriteCharacteristicForces(TCoverPlateCalc& c) {
  InputServiceForces(c.IsStiffener ? 5 : 4);
  // Has to follow the input of the service forces, as it depends on CharVy; the design factor
  // comes from ForceVy in WriteJointData.
  c.CharFactor = CalcChannelMxFactor(CharVy);
  WriteReportLine("");
  WriteReportLine(PlText(W("PODSTAWIONE WARTOŚCI SIŁ WEWN. CHARAKTERYST.:")));
  WriteReportLine("N[kN]=" + Num(CharN, 2) + " Vx[kN]=" + Num(CharVx, 2) + " Vy[kN]=" + Num(CharVy, 2));
  WriteReportLine("Mx[kNm]=" + Num(CharMx, 2) + " My[kNm]=" + Num(CharMy, 2));
}

void WriteJointData(TCoverPlateCalc& c) {
  if (BoltCategory >= 2) WriteReportLine("Wsp_tarcia=" + Num(FrictionCoefficient, 2));
  // This writer also sets the factor with which both group functions distribute the design forces,
  // so it has to run before them. It stands ahead of the stiffener's return for the same reason.
  c.Factor = CalcChannelMxFactor(ForceVy);
  const std::string see = " - patrz rys. z ekranu";
  if (c.IsStiffener) {
    // Half the end plate thickness is taken off, so the length is printed from the plate's face:
    // 1.6 cm with a 1.2 cm plate gives 10 mm.
    WriteReportLine("l1[mm]=" + Num(10 * (LapGapL1 - StiffenerT1 / 2), 0) + see);
    WriteReportLine(PlText(W("Gatunek stali żebra: ")) + SteelGradeName[2]);
    return;
  }
  // The tolerance hides the line when the factor is 1 apart from rounding.
  if (c.Factor > 1.001)
    WriteReportLine(PlText(W("Wsp. zwiększający  Mx obl dla ceownika=")) + Num(c.Factor, 2));
  if (BoltCategory == 2 && c.CharFactor > 1.001)
    WriteReportLine(PlText(W("Wsp. zwiększający Mx char dla ceownika=")) + Num(c.CharFactor, 2));
  WriteReportLine("l1[mm]=" + Num(10 * LapGapL1, 0) + see);
  WriteReportLine(PlText(W("Gatunek stali nakładek: ")) + SteelGradeName[2]);
}

std::string ShearedPart(byte shearPlane, bool period) {
  return PlText(W("Ścinany ")) + PlText(shearPlane == 1 ? W("trzpień") : "gwint") + (period ? "." : "");
}

void WriteWebPlateData(const TCoverPlateCalc& c) {
  std::string line;
  if (c.IsStiffener) {
    line = PlText(W("Połączenie "));
  } else {
    WriteReportLine(PlText(W("NAKŁADKI ŚRODNIKA:")));
    line = PlText(W("Połączenie srodnika "));
  }
  line += CoverPlateType == 1 ? "jednostronne. " : "dwustronne. ";
  // The shear plane matters for categories A and B, which are checked for shear and bearing; the
  // others are checked for slip alone.
  if (BoltCategory <= 2) line += ShearedPart(WebBoltShearPlane, true);
  WriteReportLine(line);
  const std::string fd = " fd[MPa]=" + Num(SteelFd[2], 1);
  if (c.IsStiffener) {
    WriteReportLine(PlText(W("Dla żebra: t[mm]=")) + Num(10 * WebPlateThickness, 1) + " a[mm]=" +
                    Num(10 * WebPlateWidth, 1) + " b[mm]=" + Num(10 * (LapLengthAw - StiffenerT1 / 2), 1) + fd);
    WriteReportLine(PlText(W("Grubość blachy czołowej t1[mm]=")) + Num(10 * StiffenerT1, 1));
  } else {
    WriteReportLine("twn[mm]=" + Num(10 * WebPlateThickness, 1) + " bwn[mm]=" + Num(10 * WebPlateWidth, 1) +
                    " lwn[mm]=" + Num(10 * LapLengthAw, 1) + fd);
  }
}

void WriteFull(const std::string& line) {
  if (CfgFullOutput) WriteReportLine(line);
}

// The design checks of one group on the resistances of c.Group, then its plate.
void CheckWebGroupDesign(TCoverPlateCalc& c) {
  WriteReportLine(PlText(W("WYTRZYMAŁOŚĆ OBLICZENIOWA:")));
  const double u = WriteBoltUtilisation(c.Group, WebBoltNx, WebBoltNy, PlaneN, PlaneVx, PlaneMy);
  // Assigned, not raised: the web group is checked first, on a value the entry point has set to 0.
  // The flange groups must therefore not be moved ahead of it.
  UtilisationDesign = u;
  BoltUtilisation = u;
  // The plate is given c.M0, the moment before the eccentricity, while the bolts above were
  // checked with the shifted PlaneMy.
  CheckCoverPlateOrRibStrength(c.IsStiffener, WebBoltNx, WebBoltNy, WebPlateWidth, WebPlateThickness, WebBoltDiameter,
                               WebBoltDist4, c.M0, 2, HoleType);
  ShowCalcResult();
}

// Steps of the web group; false when the report has been closed.
bool CalcWebGroup(TCoverPlateCalc& c) {
  DistributeForcesToCoverPlates(0, ForceN, ForceVy, ForceMx, ForceVx, ForceMy, c.Factor);
  c.FlangeOfISection = false;
  // Flange plates alone are accepted as long as no force falls to the web; otherwise the joint is
  // refused below.
  if (c.Sets == 1 && AllTiny(PlaneN, PlaneVx, PlaneMy)) return true;
  WriteReportLine("");
  if (c.Sets == 1) {
    RefuseMissingPlates(W("BRAK NAKŁADEK ŚRODNIKA!"), W("BRAK NAKŁADEK ŚRODNIKA!!"));
    return false;
  }
  // E has to be known before the moment can be moved to the group centre.
  CalcWebBoltGroupOffset(c);
  MoveWebForcesToGroupCentre(c);
  WriteWebPlateData(c);
  WriteBoltGroupForces(c, "OBLICZENIOWE", PlaneN, PlaneVx, PlaneMy, c.M0);
  WriteFull(PlText(c.IsStiffener ? W("Odległość od osi siły Vy: y sil w[mm]=") : "y sil w[mm]=") + Num(10 * c.E, 1));
  WriteWebBoltResistances(c);
  const double d = WebBoltDiameter;
  if (BoltCategory <= 2) {
    WriteFull(PlText(W("NA ŚCINANIE I DOCISK:")));
    // The resistance along the joint goes first and the one across it second; swapped, N and V
    // would be checked against each other's bearing values.
    CalcBoltGroupResistances(c, WebBoltNx, WebBoltNy, false, WebBoltDist2, c.A3, d, c.Web.SRvvN, c.Web.SRvvV, true);
    CheckWebGroupDesign(c);
  } else {
    WriteFull(PlText(W("NA POŚLIZG:")));
    // Slip resistance does not depend on direction, so the same value serves along and across.
    CalcBoltGroupResistances(c, WebBoltNx, WebBoltNy, false, WebBoltDist2, c.A3, d, c.Web.SRs, c.Web.SRs, true);
    CheckWebGroupDesign(c);
  }
  if (BoltCategory == 2) {
    // Category B is checked for slip under the characteristic forces. This overwrites the design
    // plane forces, and the next call overwrites c.M0, so the design checks have to be finished by
    // now.
    DistributeForcesToCoverPlates(0, CharN, CharVy, CharMx, CharVx, CharMy, c.CharFactor);
    MoveWebForcesToGroupCentre(c);
    WriteBoltGroupForces(c, "CHARAKTERYSTYCZNE", PlaneN, PlaneVx, PlaneMy, c.M0);
    WriteFull(PlText(W("NA POŚLIZG:")));
    // The layout is unchanged, so the eta and Io lines already written are not repeated.
    CalcBoltGroupResistances(c, WebBoltNx, WebBoltNy, false, WebBoltDist2, c.A3, d, c.Web.SRs, c.Web.SRs, false);
    WriteReportLine(PlText(W("WYTRZYMAŁOŚĆ CHARAKTERYSTYCZNA:")));
    UtilisationCharacteristic = WriteBoltUtilisation(c.Group, WebBoltNx, WebBoltNy, PlaneN, PlaneVx, PlaneMy);
    // The larger factor governs: 0.72 in design and 0.85 in slip leave 0.85.
    UtilisationDesign = std::max(UtilisationDesign, UtilisationCharacteristic);
    ShowCalcResult();
  }
  MenuAfterBoltedPlateCalc(c);
  if (c.DrawingChoice == 1) {
    ShowCalcDrawing(c.IsStiffener ? DrawStiffenerBoltSketch : DrawWebPlateBoltSketch);
    // Clears whatever status the drawing left, so that it does not carry over into the flange
    // steps.
    InputStatus = 0;
  }
  ClearWorkArea();
  return true;
}

// Steps of the flange groups; false when the report has been closed.
bool CalcFlangeGroups(TCoverPlateCalc& c) {
  const byte t = ElementSectionTypes[1];
  // A flat bar has no flanges to splice.
  if (t == kSecPlate) return true;
  DistributeForcesToCoverPlates(1, ForceN, ForceVy, ForceMx, ForceVx, ForceMy, c.Factor);
  CalcFlangeForcePair(ForceMs);
  // Tells the polar moment to space the two inner rows by 2 x Inner instead of by the row pitch.
  c.FlangeOfISection = IsDoublySymmetricI(t);
  if (c.Sets == 2) {
    // Web plates alone are enough when the flanges get no force, neither the plane forces nor the
    // pair force.
    if (AllTiny(PlaneN, PlaneVx, PlaneMy, FlangeForceA)) return true;
    WriteReportLine("");
    RefuseMissingPlates(W("BRAK NAKŁADEK PASA!"), W("BRAK NAKŁADEK PASA!!"));
    return false;
  }
  WriteReportLine("");
  CalcFlangeBoltGroupOffset(c);
  WriteReportLine("");
  WriteReportLine(PlText(W("NAKŁADKI PASA:")));
  WriteReportLine("");
  WriteReportLine("tfn[mm]=" + Num(10 * FlangePlateThickness, 1) + " bfn[mm]=" + Num(10 * FlangePlateWidth, 1) +
                  " lfn[mm]=" + Num(10 * LapLengthAf, 1) + " fd[MPa]=" + Num(SteelFd[3], 1));
  WriteFlangeBoltResistances(c);
  const double d = FlangeBoltDiameter;
  if (BoltCategory <= 2) {
    WriteReportLine(ShearedPart(FlangeBoltShearPlane, false));
    WriteFull(PlText(W("NA ŚCINANIE I DOCISK:")));
    CalcBoltGroupResistances(c, FlangeBoltNx, FlangeBoltNy, c.FlangeOfISection, FlangeBoltDist5, c.A3f, d,
                             c.Flange.SRvvN, c.Flange.SRvvV, true);
    // The slip calculation of category B replaces c.Group, so the bearing results are copied
    // first. Category A fills just this copy, C just the slip one, and B both.
    c.FlangeBearing = c.Group;
  }
  if (BoltCategory >= 2) {
    WriteFull(PlText(W("NA POŚLIZG:")));
    CalcBoltGroupResistances(c, FlangeBoltNx, FlangeBoltNy, c.FlangeOfISection, FlangeBoltDist5, c.A3f, d,
                             c.Flange.SRs, c.Flange.SRs, true);
    c.FlangeSlip = c.Group;
  }
  WriteReportLine("");
  // A pair force loads the two flanges differently, so each gets its own check and heading.
  // Without it a single pass is made, with no heading.
  const bool twoFlanges = FlangeForceA != 0;
  if (twoFlanges) WriteReportLine(PlText(W("PAS GÓRNY:")));
  CalcFlangePlateBolts(c, false);
  if (twoFlanges) {
    WriteReportLine("");
    WriteReportLine(PlText(W("PAS DOLNY:")));
    CalcFlangePlateBolts(c, true);
  }
  // With both plate groups the choice was already made after the web group, and that answer also
  // decides about the flange drawing.
  if (c.Sets == 1) MenuAfterBoltedPlateCalc(c);
  if (c.DrawingChoice == 1) ShowCalcDrawing(DrawFlangePlateBoltSketch);
  return true;
}

}  // namespace

void CalcBoltedCoverPlateJoint(bool isStiffener) {
  TCoverPlateCalc c;
  c.IsStiffener = isStiffener;
  // Tells the steel check whether strengths for flange plates are needed at all; a stiffener joint
  // has none.
  const bool flangePlates = !isStiffener && FlangePlateWidth > 0 && FlangePlateThickness > 0;
  if (CheckBoltedPlateElementTypes() || CheckElementIIReady() || CheckSteelStrengthsMissing(flangePlates) ||
      !CheckSectionsUnchanged(6))
    return;
  if (CheckCoverPlatesDefined(LapDefCoverPlateType, LapDefWebPlateWidth, LapDefFlangePlateWidth, LapDefWebPlateThickness,
                              LapDefFlangePlateThickness, LapDefLengthAw, LapDefLengthAf, LapDefGapL1))
    return;
  // Exact comparison is right here, since the values are compared with stored copies and not with
  // calculated ones.
  if (isStiffener && (StiffenerT1 != LapDefStiffenerT1 || StiffenerL1 != LapDefStiffenerL1)) {
    Refuse(20, 300, W("NIEDOZWOLONA ZMIANA GEOMETRII"), W("PO ZDEFINIOWANIU POŁĄCZENIA!"));
    return;
  }
  // A thickness of 0 stands for a plate group that is not used. The bolt checks below depend on
  // this value.
  c.Sets = FlangePlateThickness == 0 ? 2 : (WebPlateThickness == 0 ? 1 : 3);
  if (CheckBoltLayoutUnchanged(c.Sets) || CheckBoltCountsGiven(c.Sets)) return;
  if (std::fabs(ForceMs) > 1e-5) {
    Refuse(20, 200, W("NIEDOZWOLONY MOMENT SKRĘCAJĄCY PRZEKRÓJ OTWARTY!"));
    return;
  }
  // The group calculation of a stiffener handles shear alone, so any other force, however small,
  // is refused.
  if (isStiffener && (ForceN != 0 || ForceMx != 0 || ForceVx != 0 || ForceMy != 0 || ForceMs != 0)) {
    Refuse(20, 200, W("DOZWOLONA TYLKO SIŁA Vy!"));
    return;
  }
  // Both are cleared because some paths set neither, such as a web without plates and forces; the
  // result of the previous joint would remain.
  UtilisationDesign = 0;
  UtilisationCharacteristic = 0;
  // From here on every way out has to close the report, either here or in RefuseMissingPlates.
  StartReportFile();
  RaiseCalcNumber();
  WriteReportHead(true);
  WriteTitleAndData(c);
  if (BoltCategory == 2) WriteCharacteristicForces(c);
  WriteReportLine("");
  // The service forces were asked for inside WriteCharacteristicForces, so a cancelled input is
  // noticed after its lines are written.
  if (BoltCategory == 2 && InputStatus == 1) return CloseReportFile();
  std::string advice;
  // Advice only: the calculation goes on with whatever class is chosen. It comes before the layout
  // section, which prints the bolt names that a new class changes.
  if (ClassAdviceDue(c.Sets, advice)) {
    OutTextOnBar(AccentColor, 14, 20, 350, advice);
    ChooseRecommendedBoltClass(c);
    if (InputStatus == 10) return CloseReportFile();
  }
  WriteBoltLayout(c);
  // The hole type is needed by the plate check of the web group, so it is settled before the
  // groups are calculated.
  ChooseHoleType();
  if (InputStatus == 10 || InputStatus == 1) return CloseReportFile();
  WriteJointData(c);
  // When the web group fails, the flange groups are skipped, as the report is already closed.
  if (!CalcWebGroup(c) || !CalcFlangeGroups(c)) return;
  WriteReportEnd(true);
  CloseReportFile();
}
