// The girder-to-beam joint calculation (kind 5): a beam notched at its top, its web
// bolted to a stiffener on the girder, carrying the shear Vy of element I.
#include "calculations/girder_beam/girder_beam_joint.h"

#include <cmath>

#include "calculations/calculations.h"
#include "calculations/common/bolt_menus.h"
#include "calculations/common/bolt_utilisation_block.h"
#include "calculations/common/calc_frame.h"
#include "calculations/common/checks.h"
#include "calculations/common/element_description.h"
#include "calculations/common/joint_plane_forces.h"
#include "calculations/girder_beam/girder_bolt_group.h"
#include "connections/girder_beam/girder_beam_drawings.h"
#include "members/forces.h"
#include "members/steel_grades.h"
#include "platform/text_encoding.h"
#include "screen/input_fields.h"
#include "screen/main_screen.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/girder_beam.h"
#include "state/lap_bolted.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/steel.h"

bool CheckGirderBeamElementTypes() {
  const byte t1 = ElementSectionTypes[1], t2 = ElementSectionTypes[2];
  const bool girderOk = IsDoublySymmetricI(t1);
  const bool beamOk = IsDoublySymmetricI(t2) || IsChannel(t2);
  if (girderOk && beamOk) return false;
  ShowMessageAndWait(10, 300, W("ELEMENTEM I LUB II MOŻE BYĆ:"), W("TYLKO DWUT. BISYMETRYCZNY!"), "");
  return true;
}

bool CheckGirderBoltLayoutUnchanged() {
  // The comparison is exact, so the smallest difference in any of the three values refuses the
  // joint.
  if (GirderDefBoltDiameter == WebBoltDiameter && GirderDefWrenchWallDistance == WebWrenchWallDistance &&
      GirderDefWrenchBoltDistance == WebWrenchBoltDistance)
    return false;
  ShowMessageAndWait(10, 200, W("NIEDOZWOLONA ZMIANA ŚREDNICY LUB ODLEGŁOŚCI ŚRUB"), W("PO ZDEFINIOWANIU POŁĄCZENIA!"),
                     "");
  return true;
}

bool AssignStiffenerStrength() {
  // Slot 3 of the section and steel arrays belongs to the stiffener, which has its own thickness
  // but takes the grade of element I.
  SecTmax[3] = StiffenerThickness;
  double fd, re, rm;
  // Only the answer whether the table covers this grade and thickness matters here; the three
  // values returned are not used.
  const bool fromTable = TableStrengths(SteelGradeIndex[1], StiffenerThickness, fd, re, rm);
  const bool stale = SteelGradeUsed[3] != SteelGradeIndex[1] || SecTmaxUsed[3] != StiffenerThickness;
  if (!fromTable && !stale) return true;  // strengths typed by hand for this grade and thickness
  // Table grades are assigned again on each call; strengths outside the table only when the grade
  // or the thickness differs from the one last used.
  return AssignSteelGrade(3);
}

void ChooseGirderBoltClass() {
  // ChooseBoltClass works on the shared bolt variables, so the web set is loaded into them first
  // and the choice copied back afterwards. The shared variables keep the web set's values. The
  // copy back also runs after Esc, so the caller has to look at InputStatus.
  BoltDiameter = WebBoltDiameter;
  BoltClassIndex = WebBoltClassIndex;  // the menu opens on, and moves the grid index from, the web set's class
  BoltMenuIndex = WebBoltMenuIndex;
  ChooseBoltClass();
  WebBoltClassIndex = BoltClassIndex;
  WebBoltMenuIndex = BoltMenuIndex;
  WebBoltName = BoltName;
}

void WriteGirderJointGeometry() {
  auto mm = [](double cm) { return Num(10 * cm, 0); };
  WriteReportLine("GEOMETRIA STYKU:");
  WriteReportLine("b[mm]=" + mm(GirderNotchB) + " d[mm]=" + mm(GirderNotchD) + " f[mm]=" + mm(GirderNotchF));
  WriteReportLine(PlText(W("ROZMIESZCZENIE ŚRUB:")));
  WriteReportLine(WebBoltName + "  nx=" + std::to_string(GirderBoltNx) + " ny=" + std::to_string(GirderBoltNy));
  WriteReportLine("a1[mm]=" + mm(GirderBoltA1) + (GirderBoltNx > 1 ? " a[mm]=" + mm(GirderBoltA) : "") +
                  " a2[mm]=" + mm(GirderBoltA2));
  WriteReportLine("c1[mm]=" + mm(GirderBoltC1) +
                  (GirderBoltNy > 1 ? " " + std::to_string(GirderBoltNy - 1) + " x c[mm]=" + mm(GirderBoltC) : ""));
}

void DrawGirderBeamSketch() {
  // Both routines get the same position and scale arguments, so that the bolts fall in the right
  // place on the notched beam; change them together.
  DrawGirderBeamNotch(280, 300, 2, 3.0);
  DrawGirderBeamBoltLayout(280, 300, 2, 3.0);
  DrawBoltUtilisationBlock();
}

namespace {

// The checks before anything is written; true when refused.
bool RefuseGirderBeamJoint() {
  if (CheckGirderBeamElementTypes() || CheckElementIIReady() || CheckSteelStrengthsMissing(false)) return true;
  // These two checks answer true when the sections are unchanged, the opposite sense to the checks
  // around them, hence the negation.
  if (!CheckSectionsUnchanged(10) || !CheckElementIISectionUnchanged(11)) return true;
  if (CheckGirderBoltLayoutUnchanged()) return true;
  for (double force : {ForceN, ForceVx, ForceMx, ForceMy, ForceMs}) {
    if (std::fabs(force) > 0.00001) {
      ShowMessageAndWait(20, 200, W("DOZWOLONA TYLKO SIŁA ŚCINAJĄCA Vy!"), "", "");
      return true;
    }
  }
  // This comes last because it may ask for strengths to be typed, which would be wasted on a joint
  // refused for another reason.
  return !AssignStiffenerStrength();
}

// The head of the report down to the substituted forces (and the characteristic shear
// of category B); false when the service-force input was left with Esc.
bool WriteGirderReportHead() {
  // The report file is open from here on, so the caller must close it after a false return as
  // well.
  StartReportFile();
  RaiseCalcNumber();
  WriteReportHead(true);
  WriteReportLine(PlText(W("OBLICZENIE POŁĄCZENIA BELKA PODCIĄG NA ŚRUBY,")) + (BoltsPrestressed == 2 ? " NIE" : "") +
                  PlText(W(" SPRĘŻONEGO:")));
  // BoltCategory must lie in 1 to 3, since it indexes the letters directly: 2 gives B.
  WriteReportLine(PlText(W("KATEGORIA POŁĄCZ: ")) + "ABC"[BoltCategory - 1]);
  WriteElementDescription(1);
  WriteReportLine(PlText(W("Grubość żebra: t[mm]=")) + Num(10 * StiffenerThickness, 1));
  WriteReportLine(PlText(W("Gatunek stali żebra: ")) + SteelGradeName[1] + " fd[MPa]=" + Num(SteelFd[3], 1));
  WriteElementDescription(2);
  WriteSubstitutedForces();
  if (BoltCategory == 2) {
    // CharVy is needed by the slip pass of category B alone. The lines below are written even
    // after Esc; the status is tested at the end.
    InputServiceForces(5);
    WriteReportLine("");
    WriteReportLine(PlText(W("PODSTAWIONE WARTOŚCI SIŁ WEWN. CHARAKTERYST.:")));
    WriteReportLine("Vy[kN]=" + Num(CharVy, 2));
  }
  WriteReportLine("");
  return InputStatus != 1;
}

// The class advice of preloaded bolts below 8.8 and of plain bolts above 6.8, tested on
// the web bolt set the joint uses; false when the class menu was left with Esc.
bool OfferGirderBoltClass() {
  std::string advice;
  // Class index 8 stands for 8.8 and index 7 for 6.8, so at most one of the two advices applies.
  if (BoltsPrestressed == 1 && WebBoltClassIndex < 8) advice = W("ZALECANE KLASY ŚRUB: 8.8 10.9 12.9");
  if (BoltsPrestressed == 2 && WebBoltClassIndex > 7) advice = W("ZALECANE KLASY ŚRUB: 3.6 DO 6.8");
  if (advice.empty()) return true;
  OutTextOnBar(AccentColor, 14, 20, 350, advice);
  ChooseGirderBoltClass();
  return InputStatus != kInputMenuEsc;
}

}  // namespace

void CalcGirderBeamJoint() {
  if (RefuseGirderBeamJoint()) return;
  UtilisationDesign = 0;
  // Categories A and C do not compute this factor, so without the reset the value of an earlier
  // calculation would remain.
  UtilisationCharacteristic = 0;
  NewResultFlag = 1;
  // The order matters: when the service forces are left with Esc, the class menu is not opened at
  // all.
  if (!WriteGirderReportHead() || !OfferGirderBoltClass()) {
    CloseReportFile();
    return;
  }
  // The geometry is written after the class choice so that the report carries the name of the
  // bolts finally chosen.
  WriteGirderJointGeometry();
  // The hole type must be settled before the resistances, as it sets the slip factor and, in the
  // weakened section, the hole clearance.
  ChooseHoleType();
  if (InputStatus == kInputMenuEsc || InputStatus == kInputAbandoned) {
    CloseReportFile();
    return;
  }
  if (BoltCategory != 1) WriteReportLine("Wsp_tarcia=" + Num(FrictionCoefficient, 2));
  // Category C is checked for slip instead of shear and bearing, so the position of the shear
  // plane is not reported.
  if (BoltCategory != 3)
    WriteReportLine(PlText(W("Ścinany ")) + (WebBoltShearPlane == 1 ? PlText(W("trzpień.")) : "gwint."));
  else
    WriteReportLine("");
  // A fresh object for each run starts with PolarMomentDone false, so Io is worked out for the
  // present layout.
  TGirderCalc calc;
  // CalcGirderBoltGroup takes its bolt resistance from SRvv or SRs, so both must be filled first.
  WriteGirderBoltResistances(calc);
  CalcGirderBoltGroup(calc);
  ShowCalcResult();
  byte choice = 0;
  SetDrawingExitMenu();
  ChooseAfterCalcItem(2, choice);
  if (choice == 1) ShowCalcDrawing(DrawGirderBeamSketch);
  WriteReportEnd(true);
  CloseReportFile();
}
