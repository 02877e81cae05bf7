// The calculation of connection kind 2, the lap welded joint: a member lapped on element
// I, or welded cover plates.
#include <cmath>
#include <utility>

#include "calculations/calculations.h"
#include "calculations/common/calc_frame.h"
#include "calculations/common/checks.h"
#include "calculations/common/cover_plates.h"
#include "calculations/common/element_description.h"
#include "calculations/common/joint_plane_forces.h"
#include "calculations/lap_welded/lap_weld_calc.h"
#include "connections/lap_welded/lap_welded_menu.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/joint.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/welds.h"

namespace {

// The two lines of a refusal of a change made after the welds were defined.
bool RefuseChange(bool changed, const std::string& what) {
  // The texts read from the last argument to the first, so `what` stands above the line passed
  // before it. The flag is returned unchanged, which lets a caller show the message and refuse in
  // one statement.
  if (changed) ShowMessageAndWait(20, 200, W("PO ZDEFINIOWANIU POŁĄCZENIA!!"), what, "");
  return changed;
}

// The weld layout of the lapped member, kept while the cover-plate calculation lays out
// its plates in the same variables.
struct TSavedLapLayout {
  double cornerX[5], cornerY[5], centreX[5], centreY[5], length[5], refX, refY;
  // The copy is taken on construction and written back on destruction, so each way out of the
  // scope that holds the object restores the layout. Element 0 is copied too, although the welds
  // are numbered 1 to 4.
  TSavedLapLayout() {
    for (int i = 0; i <= 4; ++i)
      cornerX[i] = LapCornerX[i], cornerY[i] = LapCornerY[i], centreX[i] = LapWeldCentreX[i],
      centreY[i] = LapWeldCentreY[i], length[i] = LapWeldLength[i];
    refX = LapRefPointX, refY = LapRefPointY;
  }
  ~TSavedLapLayout() {
    for (int i = 0; i <= 4; ++i)
      LapCornerX[i] = cornerX[i], LapCornerY[i] = cornerY[i], LapWeldCentreX[i] = centreX[i],
      LapWeldCentreY[i] = centreY[i], LapWeldLength[i] = length[i];
    LapRefPointX = refX, LapRefPointY = refY;
  }
};

// Returns true when the calculation must not start, and stops at the first failed check so that
// one message appears. The helpers differ in sense: CheckElementIISectionUnchanged is true when
// all is well and is therefore negated, while the others are true on refusal.
bool LapJointChecksRefuse() {
  if (LapCornerY[2] >= LapCornerY[3]) {
    ShowMessageAndWait(20, 200, W("ŹLE ZDEFINIOWANA GEOMETRIA POŁĄCZENIA!"), "", "");
    return true;
  }
  bool noWeld = true;
  // Lengths are in cm, so an edge counts as unwelded below 0.5 mm. The joint is refused when all
  // four edges are that short or when the throat is zero.
  for (int i = 1; i <= 4; ++i) noWeld = noWeld && LapWeldLength[i] < 0.05;
  if (WeldThroatNominal[1] == 0 || noWeld) {
    ShowMessageAndWait(20, 200, "BRAK SPOIN!", "", "");
    return true;
  }
  if (CheckWeldThroatsUnchanged(Type2DefThroat1, 0, 0)) return true;
  if (!CheckElementIISectionUnchanged(8)) return true;
  if (CheckLapAngleUnchanged()) return true;
  if (RefuseChange(Type2DefArrangement != kType2LappedMember, W("NIEDOZWOLONA ZMIANA RODZAJU ELEM. II"))) return true;
  // The values stored when the welds were defined must equal the present input exactly, because
  // the weld layout was made for them.
  return RefuseChange(Type2DefDimC != LapDimC || Type2DefGussetWidth != GussetPlateWidth ||
                          Type2DefGussetThickness != GussetPlateThickness ||
                          Type2DefEdgeOrientation != LapEdgeOrientation || Type2DefCoverPlateType != CoverPlateType,
                      W("NIEDOZWOLONA ZMIANA OPISU POŁĄCZENIA"));
}

// The cover-plate counterpart of LapJointChecksRefuse, again true on refusal. One zero throat is
// accepted here, since a splice may have web plates or flange plates alone.
bool CoverPlateChecksRefuse() {
  if (WeldThroatNominal[1] == 0 && WeldThroatNominal[2] == 0) {
    ShowMessageAndWait(20, 200, "BRAK SPOIN!", "", "");
    return true;
  }
  if (CheckCoverPlatesDefined(Type2DefCoverPlateType, Type2DefWebPlateWidth, Type2DefFlangePlateWidth,
                              Type2DefWebPlateThickness, Type2DefFlangePlateThickness, Type2DefLengthAw,
                              Type2DefLengthAf, Type2DefGapL1))
    return true;
  // A plate group lacking a width or a thickness is expected to have throat 0, whatever throat was
  // stored for it at definition.
  const double t1 = (WebPlateWidth != 0 && WebPlateThickness != 0) ? Type2DefThroat1 : 0;
  const double t2 = (FlangePlateWidth != 0 && FlangePlateThickness != 0) ? Type2DefThroat2 : 0;
  if (CheckWeldThroatsUnchanged(t1, t2, 0)) return true;
  if (RefuseChange(Type2DefArrangement != kType2CoverPlates, W("NIEDOZWOLONA ZMIANA RODZAJU ELEM. II"))) return true;
  return RefuseChange(Type2DefTransverseWeldFlange != CoverTransverseWeldFlange ||
                          Type2DefTransverseWeldWeb != CoverTransverseWeldWeb,
                      W("NIEDOZWOLONA ZMIANA SPOIN POPRZECZNYCH"));
}

void MenuAfterLapWeldCalc(TLapWeldCalc& c) {
  SetDrawingExitMenu();
  ChooseAfterCalcItem(2, c.AfterCalcItem);
}

void WriteLapPosition(byte n) {
  // Zero means that no position was entered, and the report then gets no line for this element.
  if (LapPositionEntered[n] > 0)
    WriteReportLine(PlText(W("Polożenie wg rys. z ekranu roboczego=")) + std::to_string(LapPositionEntered[n]));
}

// Works in a fixed order: the group properties feed the plane forces and stresses, and the report
// is written after both steps have succeeded. If either is abandoned, the function returns with no
// result lines written, and the caller still closes the report.
void CalcLappedMember(TLapWeldCalc& c) {
  // CoverPlateType goes in as the multiplier of the group's area and moments, so a value of 2
  // doubles them. The throat is the nominal one reduced by its factor.
  CalcWeldGroupProperties(c, CoverPlateType, WeldThroatNominal[1] * c.ThroatFactor[1], Type2DefAngle);
  CalcLapPlaneForces(c);
  if (InputStatus == kInputAbandoned) return;
  CalcWeldStresses(c, 0);
  if (InputStatus == kInputAbandoned) return;
  WriteReportLine(PlText(W("OBLICZENIE POŁĄCZENIA PRZYLGOWEGO NA SPOINY PACHWINOWE:")));
  WriteElementDescription(1);
  WriteLapPosition(1);
  WriteElementDescription(2);
  WriteLapPosition(2);
  WriteSubstitutedForces();
  WriteLapPlaneForces(c);
  WriteLapJointDescription(c);
  WriteWeldExecution();
  WriteWeldGroupProperties(c);
  WriteWeldStresses(c, 0);
  WriteReportEnd(false);
  ShowCalcResult();
  MenuAfterLapWeldCalc(c);
  if (c.AfterCalcItem != 1) return;
  ShowCalcDrawing(DrawLapWeldSketch);
  ClearWorkArea();
  ShowCalcDrawing(DrawLapWeldStressSketch);
}

// The loads of one plate of a splice whose joint carries the shear V: the welds on this
// side of the gap take V and RefMoment + V e (e = RefOffsetY), those on the other side,
// seen in this side's axes, -V and RefMoment - V e; the side whose welds are loaded more
// is the one checked. Without welds (no plates) this side's loads.
void LoadPlate(TLapWeldCalc& c, double V, bool welded) {
  // Sets the globals that PeakWeldStress is then judged on. RefOffsetY is in cm, hence the
  // division by 100. With V = 50, offset -8 and RefMoment 2, this side gets 50 * -8 / 100 + 2 = -2
  // and the other side 4 + 2 = 6.
  auto load = [&](double v) {
    PlaneVx = v;
    PlaneMy = v * c.RefOffsetY / 100 + c.RefMoment;
  };
  // The other side is tried first so that the plane forces end up as this side's. They are
  // switched back to -V only if that side's peak was strictly larger, so a tie keeps this side.
  load(-V);
  const double otherSide = welded ? PeakWeldStress(c) : 0;
  load(V);
  if (welded && otherSide > PeakWeldStress(c)) load(-V);
}

// One plate group of the cover plates: kind 1 the web plates (offsets 0 and 8), 2 the
// flange plates (4 and 12). False when the calculation ends here.
bool CalcCoverPlateGroup(TLapWeldCalc& c, byte kind) {
  // The web call must come before the flange call: it computes the flange force pair from ForceMs
  // and resets UtilisationDesign, and the flange call relies on both.
  const bool web = kind == 1;
  const bool present = web ? c.WebPlatesPresent : c.FlangePlatesPresent;
  const double width = web ? WebPlateWidth : FlangePlateWidth, length = web ? LapLengthAw : LapLengthAf;
  const double thickness = web ? WebPlateThickness : FlangePlateThickness;
  const double a = WeldThroatNominal[kind], factor = c.ThroatFactor[kind];
  const byte steel = web ? 2 : 3, first = web ? 0 : 4, second = web ? 8 : 12;
  SetCoverPlateWeldLayout(kind, width, length);
  // The web plates are counted by CoverPlateType, while a flange group is one plate and takes 1.
  // The angle of 90 leaves the layout axes unturned.
  if (present) CalcWeldGroupProperties(c, web ? CoverPlateType : 1, a * factor, 90);
  DistributeForcesToCoverPlates(web ? 0 : 1, ForceN, ForceVy, ForceMx, ForceVx, ForceMy, c.ChannelFactor);
  // The distributed moment and shear are saved because LoadPlate overwrites PlaneMy and PlaneVx
  // with the loads of one plate and one side.
  c.RefMoment = PlaneMy;
  c.RefShear = PlaneVx;
  if (web) CalcFlangeForcePair(ForceMs);
  const double F = web ? FlangeForceB : FlangeForceA;
  double otherN = web ? 0 : OppositeFlangeForce(ForceN, ForceVy, ForceMx, ForceVx, ForceMy, c.ChannelFactor);
  // A channel under My can load the flange against N's sign more; welds symmetric across
  // the plate feel the size of the force alone, so they take the larger.
  if (std::fabs(otherN) > std::fabs(PlaneN)) std::swap(PlaneN, otherN);
  // The pair force F adds to the shear on one plate and relieves the other: RefShear 30 and F 10
  // give 20 and 40. The second plate is worked out first and stored, so that the plane variables
  // are left holding the first plate's loads.
  LoadPlate(c, c.RefShear - F, present);
  c.SecondPlateShear = PlaneVx;
  c.SecondPlateMoment = PlaneMy;
  LoadPlate(c, c.RefShear + F, present);
  if (web) UtilisationDesign = 0;
  // Missing plates are acceptable if there is nothing for them to carry; the group is passed over
  // and the calculation goes on.
  if (!present && std::fabs(PlaneN) <= 1e-6 && std::fabs(PlaneVx) <= 1e-6 && std::fabs(PlaneMy) <= 1e-6 &&
      std::fabs(F) <= 1e-6)
    return true;
  // Missing plates under load end the calculation: the forces are reported, the utilisation is set
  // to a fixed 100 as there are no welds to compute it from, and false stops the caller.
  if (!present) {
    WriteReportLine(PlText(web ? W("BRAK NAKŁADEK ŚRODNIKA!") : W("BRAK NAKŁADEK PASA!")));
    WriteCoverPlateForces(c, web ? 0 : 1);
    WriteReportLine(PlText(W("NIEDOSTATECZNA WYTRZYMAŁOŚĆ POŁĄCZENIA!!")));
    ShowMessageAndWait(10, 200, web ? W("BRAK NAKŁADEK ŚRODNIKA!!") : W("BRAK NAKŁADEK PASA!!"), "", "");
    UtilisationDesign = 100;
    ShowCalcResult();
    return false;
  }
  if (web) {
    WriteReportLine(PlText(W("NAKŁADKI ŚRODNIKA:")));
    WriteReportLine(PlText(W("Połączenie środnika ")) + (CoverPlateType == 1 ? "jednostronne." : "dwustronne."));
  } else {
    WriteReportLine(PlText(W("NAKŁADKI PASA:")));
  }
  WriteCoverPlateForces(c, web ? 0 : 1);
  WriteReportLine("");
  WriteReportLine("Wymiary spoiny: nominalny a[mm]=" + Num(10 * a, 1) + " obliczeniowy a[mm]=" + Num(10 * a * factor, 1));
  const std::string t = web ? "w" : "f";
  WriteReportLine("t" + t + "n[mm]=" + Num(10 * thickness, 1) + " b" + t + "n[mm]=" + Num(10 * width, 1) + " l" + t +
                  "n[mm]=" + Num(10 * length, 1) + " fd[MPa]=" + Num(SteelFd[steel], 1));
  WriteWeldGroupProperties(c);
  // Calculates and reports one plate with whatever loads the plane variables hold at the call, so
  // they must be set beforehand. False means that the stress calculation was abandoned.
  auto plate = [&](byte offset) {
    CalcWeldStresses(c, offset);
    if (InputStatus == kInputAbandoned) return false;
    WriteWeldStresses(c, offset);
    if (web)
      CheckCoverPlateOrRibStrength(false, 0, 0, width, thickness, 0, 0, c.RefMoment, steel, 1);
    else
      CheckFlangePlatesStrength(0, 0, width, thickness, 0, 0, c.RefMoment, otherN, 1);
    return true;
  };
  // Without a pair force both plates carry the same load, so one calculation covers them and the
  // captions for right and left, or upper and lower, are left out.
  if (std::fabs(F) <= 1e-6) return plate(first);
  WriteReportLine("");
  WriteReportLine(PlText(web ? W("Nakładka prawa:") : W("Nakładka górna:")));
  if (!plate(first)) return false;
  WriteReportLine("");
  WriteReportLine(PlText(web ? W("Nakładka lewa:") : W("Nakładka dolna:")));
  // The shear and moment stored earlier replace the first plate's loads; PlaneN is not set again,
  // as the pair force alters only the shear and the moment derived from it.
  PlaneVx = c.SecondPlateShear;
  PlaneMy = c.SecondPlateMoment;
  return plate(second);
}

void CalcCoverPlates(TLapWeldCalc& c) {
  // Must outlive the drawings below, which run while the plate layout is still in the shared
  // variables; the lapped layout returns when the function ends, early returns included.
  const TSavedLapLayout saved;
  const byte t = ElementSectionTypes[1];
  const bool closed = IsClosed(t);
  // Torsion is accepted for closed sections alone, where the web group turns it into a pair of
  // forces. The threshold lets rounding remainders through.
  if (!closed && std::fabs(ForceMs) > 1e-5) {
    ShowMessageAndWait(20, 200, W("NIEDOZWOLONY MOMENT SKRĘCAJĄCY PRZEKRÓJ OTWARTY!"), "", "");
    return;
  }
  c.WebPlatesPresent = WebPlateThickness > 0;
  c.FlangePlatesPresent = FlangePlateThickness > 0;
  WriteReportLine(PlText(W("OBLICZENIE POŁĄCZENIA NAKŁADKOWEGO NA SP. PACHWINOWE:")));
  WriteReportLine("");
  WriteElementDescription(1);
  WriteSubstitutedForces();
  // Needed before either plate group, since both pass it on when the forces are distributed.
  c.ChannelFactor = CalcChannelMxFactor(ForceVy);
  WriteReportLine("");
  if (c.ChannelFactor > 1.001) WriteReportLine(PlText(W("Wsp. zwiększający Mx dla ceownika=")) + Num(c.ChannelFactor, 2));
  WriteReportLine("l1[mm]=" + Num(10 * LapGapL1, 1) + " - patrz rys. z ekranu");
  WriteReportLine(PlText(W("Gatunek stali nakładek: ")) + SteelGradeName[2]);
  WriteWeldExecution();
  WriteReportLine("");
  if (!CalcCoverPlateGroup(c, 1)) return;
  // A flat plate has no flanges, so its splice ends with the web group.
  if (t != kSecPlate && !CalcCoverPlateGroup(c, 2)) return;
  if (!c.WebPlatesPresent && !c.FlangePlatesPresent) return;
  WriteReportEnd(false);
  ShowCalcResult();
  MenuAfterLapWeldCalc(c);
  if (c.AfterCalcItem != 1) return;
  ShowCalcDrawing(DrawCoverPlateSketchPage1);
  // The second page is drawn only when a pair force makes the two plates of a group differ.
  if (FlangeForceA == 0 && FlangeForceB == 0) return;
  ClearWorkArea();
  ShowCalcDrawing(DrawCoverPlateSketchPage2);
}

}  // namespace

// Returns true when the pair of sections is refused, after a message listing what is allowed. A
// circular tube goes only with a tee; the other accepted sections take a lapped member, and cover
// plates are limited further by CoverPlateElementI.
bool CheckLapWeldElementTypes() {
  const byte t1 = ElementSectionTypes[1], t2 = ElementSectionTypes[2];
  if (t1 == kSecCircularTube) {
    if (IsTee(t2)) return false;
    ShowMessageAndWait(10, 300, "ELEMENT II - TYLKO TEOWNIK!!", "", "");
    return true;
  }
  if (LappedMemberType(t1)) {
    if (LappedMemberType(t2)) return false;
    if (t2 == kSecCoverPlates) {
      if (CoverPlateElementI(t1)) return false;
      ShowMessageAndWait(10, 300, W("KSZT. SKRZYNKOWY, DWUT. BISYMETRYCZNY, CEOWNIK, PŁASKOWNIK"),
                         W("ELEMENTEM I MOŻE BYĆ:"), "");
      return true;
    }
    ShowMessageAndWait(10, 300, W("KĄTOWNIK, PŁASK. LUB KSZT. SKRZYNKOWY"), W("DWUT. BISYMETRYCZNY, CEOWNIK, TEOWNIK"),
                       W("ELEMENTEM II MOŻE BYĆ:"));
    return true;
  }
  ShowMessageAndWait(10, 300, W("KĄTOWNIK, PŁASK., RURA KOŁOWA LUB KSZT. SKRZYNKOWY"),
                     W("DWUT. BISYMETRYCZNY, CEOWNIK, TEOWNIK"), W("ELEMENTEM I MOŻE BYĆ:"));
  return true;
}

bool CheckLapAngleUnchanged() {
  if (Type2DefAngle == JointAngle && Type2DefLapChoice[1] == LapChoice[1] && Type2DefLapChoice[2] == LapChoice[2])
    return false;
  ShowMessageAndWait(20, 200, W("PO ZDEFINIOWANIU POŁĄCZENIA!!"), W("OBRÓT PRZEKROJU ELEM. I LUB II"),
                     W("NIEDOZWOLONA ZMIANA KĄTA ß LUB"));
  return true;
}

void CalcLapWeldedJoint() {
  const bool coverPlates = ElementSectionTypes[2] == kSecCoverPlates;
  const bool flangePlates = coverPlates && FlangePlateWidth > 0 && FlangePlateThickness > 0;
  // The checks run left to right and stop at the first refusal. CheckSectionsUnchanged is negated
  // because it is true when nothing has changed.
  if (CheckLapWeldElementTypes() || CheckElementIIReady() || CheckSteelStrengthsMissing(flangePlates) ||
      !CheckSectionsUnchanged(4))
    return;
  // This execution option belongs to butt welds, whereas the joint here is made with fillet welds.
  if (WeldExecutionMode == 7) {
    ShowMessageAndWait(12, 250, W("OPCJA TECHNOLOGICZNA DLA SP. CZOŁOWEJ!"), WeldExecutionText2, WeldExecutionText);
    return;
  }
  if (coverPlates ? CoverPlateChecksRefuse() : LapJointChecksRefuse()) return;

  // The buffer lives on this stack frame and is reached through a global pointer, so the pointer
  // is valid only until it is cleared below. The calculations must return here, even when
  // abandoned, for that and for the report to be closed.
  double buffer[23][3] = {};
  WeldStressBuffer = buffer;
  TLapWeldCalc c;
  StartReportFile();
  RaiseCalcNumber();
  WriteReportHead(false);
  CalcWeldThroatFactors(c);
  // Reset so that an input abandoned earlier does not end this calculation at its first status
  // test.
  InputStatus = kInputEntered;
  if (coverPlates)
    CalcCoverPlates(c);
  else
    CalcLappedMember(c);
  WeldStressBuffer = nullptr;
  CloseReportFile();
}
