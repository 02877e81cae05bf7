// The calculation of the transverse welded joint (connection kind 1): element I welded
// end-on to an end plate or to the flange of an I-section or a box, with fillet welds
// along its outline or full butt welds.
#include <cmath>

#include "calculations/calculations.h"
#include "calculations/common/calc_frame.h"
#include "calculations/common/checks.h"
#include "calculations/common/joint_plane_forces.h"
#include "calculations/transverse_welded/end_weld_work.h"
#include "connections/transverse_welded/transverse_welds.h"
#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "screen/menu_texts.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/sections.h"
#include "state/transverse_welded.h"
#include "state/welds.h"

namespace {

// WeldTable and WeldStressBuffer, zeroed, for the time of one calculation; freed and
// set to nil on every way out of it.
struct TWeldBlocks {
  TWeldBlocks() {
    WeldTable = new TWeldLine[23]();
    WeldStressBuffer = new double[23][3]();
  }
  ~TWeldBlocks() {
    delete[] WeldTable;
    delete[] WeldStressBuffer;
    WeldTable = nullptr;
    WeldStressBuffer = nullptr;
  }
  TWeldBlocks(const TWeldBlocks&) = delete;
  TWeldBlocks& operator=(const TWeldBlocks&) = delete;
};


// True (refused, with its message) unless element II is an end plate, or an I-section
// or a box with a doubly symmetric I-section as element I.
bool CheckEndWeldElementTypes() {
  const byte t1 = ElementSectionTypes[1], t2 = ElementSectionTypes[2];
  if (IsFlangeElementIIType(t2)) {
    if (IsDoublySymmetricI(t1)) return false;
    ShowMessageAndWait(10, 300, "ELEMENTEM I - TYLKO DWUT. BISYMETRYCZNY!!", "", "");
    return true;
  }
  if (t2 == kSecEndPlate) return false;
  // The wall of another rolled section is not a joint this calculation knows.
  ShowMessageAndWait(10, 300, W("SKRZYNKOWY LUB BLACHA CZOŁOWA!"), "ELEMENT II - DWUT. BISYMETRYCZNY, PRZEKR. ", "");
  return true;
}

// True (refused) when the welds were defined on another arrangement or angle.
bool RefuseChangedGeometry() {
  if (WeldDefRotation == JointRotation && WeldDefAngle == JointAngle) return false;
  ShowMessageAndWait(20, 200, W("PO ZDEFINIOWANIU POŁĄCZENIA!"), W("NIEDOZWOLONA ZMIANA GEOMETRII UKŁADU EL.I - EL.II"),
                     "");
  return true;
}

// True (refused) when the kind of weld, or with fillet welds a nominal throat, is no
// longer what the welds were defined with: the lap welded kind keeps its throats in the
// same variables.
bool RefuseChangedWelds() {
  bool same = WeldDefKind == WeldKind;
  if (WeldKind == 1)
    for (int g = 1; g <= 3; ++g) same = same && WeldDefThroat[g] == WeldThroatNominal[g];
  if (same) return false;
  ShowMessageAndWait(20, 200, W("PO ZDEFINIOWANIU POŁĄCZENIA!"), "NIEDOZWOLONA ZMIANA GRUB. SPOIN PACHWINOWYCH", "");
  return true;
}

// True (refused) for torsion of an open section of element I.
bool RefuseOpenSectionTorsion() {
  if (IsClosed(ElementSectionTypes[1]) || !(std::fabs(ForceMs) > 0.00001))
    return false;
  ShowMessageAndWait(20, 200, W("NIEDOZWOLONY MOMENT SKRĘCAJĄCY PRZEKRÓJ OTWARTY!"), "", "");
  return true;
}

// True (refused) when torsion is left in the joint plane of an end plate on one of the
// open sections that take no torsion.
bool RefuseTwistedJoint() {
  const byte t = ElementSectionTypes[1];
  if (TransverseJointKind != 1 ||
      !(IsTee(t) || IsAngle(t) || t == kSecWeldedMonoI || IsCruciform(t) || IsFlat(t)))
    return false;
  if (!(std::fabs(PlaneMs) >= 0.005)) return false;
  ShowMessageAndWait(20, 200, W("BRAK MOŻLIWOŚCI OBLICZENIA"),
                     W("POŁĄCZENIE JEST SKRĘCANE - W OBECNEJ WERSJI PROGRAMU"), "");
  return true;
}

void TurnForcesToWeldCentroid() { TurnForcesIntoJointPlane(WeldCentroidDx, WeldCentroidDy); }

// The weld group takes a shear along x (axis 1) or y (axis 2): it has a shear area in
// that direction and, but for the tubes that share it round their outline, a weld line
// that takes it (also one cut off by an effective width: it takes no normal stress).
bool WeldsCarryShear(const TEndWeldWork& w, int axis) {
  if (!((axis == 1 ? w.Avxs : w.Avys) > 0)) return false;
  if (ElementSectionTypes[1] == kSecCircularTube || ElementSectionTypes[1] == kSecRectangularTube) return true;
  for (int i = 1; i <= WeldLineCount; ++i)
    if (WeldTable[i].Value7 == axis) return true;
  return false;
}

// True (refused, with its message) when the joint plane holds a shear that no weld of
// the group takes: the stresses would leave it out and read as a pass.
bool RefuseUncarriedShear(const TEndWeldWork& w) {
  for (int axis = 1; axis <= 2; ++axis) {
    const double V = axis == 1 ? PlaneVx : PlaneVy;
    if (!(std::fabs(V) > 0.00001) || WeldsCarryShear(w, axis)) continue;
    const std::string name = axis == 1 ? "Vx" : "Vy";
    ShowMessageAndWait(20, 200, W("BEZ SPOIN PRZENOSZĄCYCH ") + name + "!",
                       W("NIEDOZWOLONE: SIŁA ") + name + W("<>0 W PŁASZCZYŹNIE POŁĄCZENIA"), "");
    return true;
  }
  return false;
}

bool NoFilletThroat(const TEndWeldWork& w) { return w.Throat[1] == 0 && w.Throat[2] == 0 && w.Throat[3] == 0; }

// The weld group of the joint, built once before the report head: the fillet welds with
// their nominal throats and shear areas (none when no group has a throat: the calculation
// refuses that itself), or the butt welds over the section.
void BuildWeldGroup(TEndWeldWork& w) {
  if (WeldKind == 2) {
    BuildButtWeldTable(w);
    return;
  }
  for (int g = 1; g <= 3; ++g) w.Throat[g] = WeldThroatNominal[g];
  if (NoFilletThroat(w)) return;
  BuildFilletWeldTable(w);
  CalcWeldShearAreas(w);
}

// True (refused, with its message) when a shear of the joint plane has no weld of the
// group built to take it.
bool RefuseShearWithoutWelds(const TEndWeldWork& w) {
  if (WeldKind != 2 && NoFilletThroat(w)) return false;
  TurnForcesIntoJointPlane(0, 0);  // the shears do not depend on the point
  return RefuseUncarriedShear(w);
}

// The shear area along x loses what the flanges of element I stand out beyond those of
// element II; t is the throat (fillet) or the flange thickness (butt).
void TrimFlangeShearArea(TEndWeldWork& w, double t) {
  if (SecBf[1] > SecBf[2]) w.Avxs = std::fmax(w.Avxs - 4 * (SecBf[1] - SecBf[2]) * t, 0);
}

void MenuAfterFilletCalc() {
  SetHotLetterRow(1, "RYSUNEK", 'R');
  SetHotLetterRow(2, W("ZMIANA GRUBOŚCI SPOIN"), 'Z');
  SetHotLetterRow(3, W("WYJŚCIE"), 'W');
  ChooseAfterCalcItem(3, AfterCalcChoice);
}

void MenuAfterButtCalc() {
  SetDrawingExitMenu();
  ChooseAfterCalcItem(2, AfterCalcChoice);
}

void ShowJointDrawings(TDrawingRoutine layout) {
  ShowCalcDrawing(layout);
  ClearWorkArea();
  ShowCalcDrawing(DrawReducedStressDiagram);
}

// The fillet weld calculation after the report head; false when it was refused (the
// caller then ends the report with "OBLICZENIA PRZERWANE!").
bool CalcFilletWeldJoint(TEndWeldWork& w) {
  if (WeldExecutionMode == 7) {
    ShowMessageAndWait(12, 250, W("OPCJA TECHNOLOGICZNA DLA SP. CZOŁOWEJ!"), WeldExecutionText2, WeldExecutionText);
    return false;
  }
  if (NoFilletThroat(w)) {
    ShowMessageAndWait(12, 350, "BRAK SPOIN PACHWINOWYCH!", "", "");
    return false;
  }
  WriteReportLine(PlText(W("OBLICZENIE POŁĄCZENIA DOCZOŁOWEGO NA SPOINY PACHWINOWE:")));
  WriteSubstitutedForces();
  CalcWeldGroupTorsionConstants(w);
  CalcWeldGroupArea(w);
  CalcWeldGroupCentroid(w);
  TurnForcesToWeldCentroid();
  CalcWeldGroupInertia(w);
  if (RefuseTwistedJoint()) return false;
  if (TransverseJointKind == 2 || TransverseJointKind == 3) {
    CalcEffectiveWidthTab19(w);
    if (InputStatus != kInputEntered) return false;
    TrimWeldTableToWidth(w);
    CalcWeldGroupArea(w);
    TrimFlangeShearArea(w, w.Throat[1] * w.ThroatFactor[1]);
    CalcWeldGroupCentroid(w);
    TurnForcesToWeldCentroid();
    CalcWeldGroupInertia(w);
    if (RefuseUncarriedShear(w)) return false;  // the trimmed welds may take none
  }
  WriteEndWeldData(w);
  WriteJointPlaneForces();
  CalcFilletWeldStresses(w);
  return InputStatus == kInputEntered;
}

bool CalcButtWeldJoint(TEndWeldWork& w) {
  if (WeldExecutionMode < 3) {
    ShowMessageAndWait(12, 250, W("OPCJA TECHNOLOGICZNA DLA SP. PACHWINOWEJ!"), WeldExecutionText2, WeldExecutionText);
    return false;
  }
  WriteReportLine(PlText(W("OBLICZENIE POŁĄCZENIA DOCZOŁOWEGO NA SPOINY CZOŁOWE:")));
  WriteSubstitutedForces();
  if (ElementSectionTypes[1] != kSecCircularTube) ShiftWeldTableY();
  CalcWeldGroupTorsionConstants(w);
  TurnForcesToWeldCentroid();
  if (RefuseTwistedJoint()) return false;
  if (TransverseJointKind == 2 || TransverseJointKind == 3) {
    CalcEffectiveWidthTab19(w);
    if (InputStatus != kInputEntered) return false;
    TrimButtWeldTableToWidth(w);
    ShiftWeldTableY();
    TrimFlangeShearArea(w, SecTf[1]);
    TurnForcesToWeldCentroid();
    if (RefuseUncarriedShear(w)) return false;  // the trimmed welds may take none
  }
  WriteEndWeldData(w);
  WriteJointPlaneForces();
  CalcButtWeldStresses(w);
  return true;
}

}  // namespace

// Rewrites the report file and uses a new number before its checks: a refused check
// leaves the report empty. A refusal after the head ends the report with "OBLICZENIA
// PRZERWANE!". A refusal never leaves the factor of an earlier calculation in the
// panel as if it were this one's.
void CalcWeldedEndJoint() {
  InputStatus = kInputEntered;  // the steps below tell their refusals by it
  StartReportFile();
  {
    TWeldBlocks blocks;
    TEndWeldWork w{};
    w.DirFactorX = w.DirFactorY = 1;
    CalcAngleFactors(JointRotation, w.DirFactorX, w.DirFactorY, JointAngle);
    RaiseCalcNumber();
    bool refused = CheckEndWeldElementTypes() || CheckElementIIReady() || CheckSteelStrengthsMissing(false) ||
                   !CheckSectionsUnchanged(3) || !CheckElementIISectionUnchanged(7) || RefuseChangedGeometry() ||
                   RefuseChangedWelds() || RefuseOpenSectionTorsion();
    if (!refused) {
      BuildWeldGroup(w);
      refused = RefuseShearWithoutWelds(w);
    }
    if (!refused) {
      WriteReportHead(false);
      const bool fillet = WeldKind != 2;
      if (!(fillet ? CalcFilletWeldJoint(w) : CalcButtWeldJoint(w))) {
        WriteCalcBrokenOff();
      } else {
        WriteReportEnd(false);
        ShowCalcResult();
        if (fillet) {
          MenuAfterFilletCalc();
          if (AfterCalcChoice == 1) ShowJointDrawings(DrawFilletWeldLayout);
          if (AfterCalcChoice == 2) InputFilletWelds();
        } else {
          MenuAfterButtCalc();
          if (AfterCalcChoice == 1) ShowJointDrawings(DrawButtWeldLayout);
        }
      }
    }
  }
  CloseReportFile();
}
