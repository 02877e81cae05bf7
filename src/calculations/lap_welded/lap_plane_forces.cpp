// Forces of the lap welded joint in its contact plane, and their report sections.
#include <cmath>

#include "calculations/common/calc_frame.h"
#include "calculations/lap_welded/lap_weld_calc.h"
#include "members/section_drawing.h"
#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/main_screen.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"

namespace {

bool Above(double v, double limit) { return std::fabs(v) > limit; }

}  // namespace

void RefuseOutOfPlaneLoad() {
  ShowMessageAndWait(20, 200, W("NIEDOZWOLONE OBCIĄŻENIE Z PŁASZCZYZNY PRZYLGOWEJ!"), "", "");
  InputStatus = kInputAbandoned;
}

// The section type and position give the largest eccentricity e, the depth w used to place the
// wall in the sketch, and the angle of the drawing. The initial values serve every type that no
// branch changes.
void InputForceEccentricity(TLapWeldCalc& c) {
  const byte t = ElementSectionTypes[1], pos = LapChoice[1];
  double e = SecH[1] / 2, w = SecH[1], turn = 0;
  std::string label;
  if (IsDoublySymmetricI(t)) {
    label = W("I SIŁY Vprzylg");
  } else if (IsChannel(t) && pos == 2) {
    e = SecE[1], w = SecBf[1], turn = 90;
  } else if (IsRolledTee(t)) {
    e = SecE[1];
  } else if (IsAngle(t) && (pos == 1 || pos == 5)) {
    // The leg bf lies in the lap plane (on either side): N acts e2 from its face.
    e = SecE2[1], turn = 180;
  } else if (IsAngle(t) && (pos == 2 || pos == 6)) {
    // The leg h lies in the lap plane: N acts Yc from its face.
    e = SecYc[1], w = SecBf[1], turn = 90;
  } else if (t == kSecCircularTube) {
    e = SecD[1] / 2, w = SecD[1];
  } else if (IsBox(t) && pos == 2) {
    e = SecB[1] / 2, w = SecB[1], turn = 90, label = W("I SIŁY Vprzylg");
  } else if (t == kSecPlate) {
    e = SecTw[1] / 2, w = SecTw[1], turn = 90;
  }
  auto px = [](double v) { return RoundToInt(SecDrawScale[1] * v); };
  DrawSection(AccentColor, 1, 1, 1.0, 1, 350, 250, turn, 100, false);
  const int ep = px(e), tp = px(LapWallThickness), ytop = 250 - (px(w / 2) + 1);
  RectangleSolid(400, ytop, 250, ytop - tp, 15, 1);
  RectangleDashed(400, ytop, 250, ytop - 3 * tp, 15, 1);
  LineDotted(280, ytop + ep, 400, ytop + ep, 15);
  DrawDimensionText(350, ytop, 280, ytop + ep, 2, 15, "e");
  // Goes from cm to mm and cuts, not rounds, to 0.1 mm: e = 2.456 gives 24.5. Rounding up to 24.6
  // would exceed the 24.56 allowed below, and the proposed value itself would be rejected.
  double v = IntPart(e * 100) / 10;
  const std::string limit = FormatReal(v, 1, 1);
  OutTextColor(AccentColor, 20, 400, W("MIMOŚRÓD SIŁY N ") + label + ":");
  OutTextColor(AccentColor, 20, 418, "e[mm]=        <=" + limit);
  // Asks again while the value is above e. ProgramClosing must end the loop too, or a wrong entry
  // would keep the program from closing.
  do {
    InputReal(v, 70, 418, 6, 1, false, false);
    if (v > e * 10) Beep();
  } while (v > e * 10 && !ProgramClosing);
  c.Eccentricity = v / 10;
}

void CalcLapPlaneForces(TLapWeldCalc& c) {
  if (Above(ForceMs, 1e-5)) return RefuseOutOfPlaneLoad();
  if (CoverPlateType == 1) {
    InputForceEccentricity(c);
    if (InputStatus == kInputAbandoned) return;
  }
  PlaneN = ForceN;
  if (std::fabs(ForceMx) < 1e-6) ForceMx = 0;
  const byte t = ElementSectionTypes[1], pos = LapChoice[1];
  bool refused = false;
  if (IsDoublySymmetricI(t) || IsTee(t)) {
    PlaneVx = ForceVx, PlaneMy = ForceMy;
    refused = Above(ForceMx, 1e-6) || Above(ForceVy, 1e-6);
  } else if (IsChannel(t) && pos != 2) {
    // Position 1 reverses the signs of both shear and moment, so the pair stays consistent.
    const double sign = pos == 1 ? -1 : 1;
    PlaneVx = sign * ForceVx, PlaneMy = sign * ForceMy;
    refused = Above(ForceMx, 1e-6) || Above(ForceVy, 1e-5);
  } else if (IsChannel(t)) {
    PlaneVx = ForceVy, PlaneMy = ForceMx;
    refused = Above(ForceMy, 1e-6) || Above(ForceVx, 1e-6);
  } else if (IsAngle(t)) {
    // Only N goes on for an angle; any PlaneMy comes from the shift of N to the centroid below.
    PlaneVx = 0, PlaneMy = 0;
  } else if (t == kSecCircularTube && (Above(ForceMy, 2e-6) || Above(ForceVx, 2e-6))) {
    PlaneVx = ForceVx, PlaneMy = ForceMy;
    refused = Above(ForceMx, 1e-6) || Above(ForceVy, 1e-6);
  } else if (t == kSecCircularTube || t == kSecPlate) {
    PlaneVx = ForceVy, PlaneMy = ForceMx;
  } else if (IsBox(t) && pos == 1) {
    PlaneVx = ForceVx, PlaneMy = ForceMy;
    refused = Above(ForceMx, 1e-6) || Above(ForceVy, 1e-6);
  } else if (IsBox(t)) {
    PlaneVx = ForceVy, PlaneMy = ForceMx;
    refused = Above(ForceMy, 1e-6) || Above(ForceVx, 1e-6);
  }
  if (refused) return RefuseOutOfPlaneLoad();
  // Must be stored before the next line changes PlaneMy: the report gives the moment at both
  // points.
  c.RefMoment = PlaneMy;
  // Dividing by 100 turns kN·cm into kNm. With PlaneVx 50, RefOffsetY 10, PlaneN 200 and
  // RefOffsetX 3, the change is (500 - 600) / 100 = -1 kNm.
  PlaneMy += (PlaneVx * c.RefOffsetY - PlaneN * c.RefOffsetX) / 100;
  if (CoverPlateType == 2) {
    PlaneMx = 0, PlaneMs = 0;
  } else {
    // N of 100 kN at 2 cm from the contact plane gives 2 kNm.
    PlaneMx = ForceN * c.Eccentricity / 100;
    PlaneMs = PlaneVx * c.Eccentricity / 100;
  }
}

void WriteLapPlaneForces(const TLapWeldCalc& c) {
  WriteReportLine("");
  WriteReportLine(PlText(W("SIŁY WEWNĘTRZNE OBLICZENIOWE:")));
  WriteReportLine("W S.C. spoin: N[kN]=" + Num(PlaneN, 2) + " Vprzylg[kN]=" + Num(PlaneVx, 2) +
                  " Mprzylg[kNm]=" + Num(PlaneMy, 2));
  WriteReportLine(PlText(W("W przecięciu osi obojętnych: Mprzylg[kNm]=")) + Num(c.RefMoment, 2));
  // The value printed as My is PlaneMs, the out-of-plane moment from the shear; PlaneMy was
  // printed above as Mprzylg.
  WriteReportLine("Mx[kNm]=" + Num(PlaneMx, 2) + " My[kNm]=" + Num(PlaneMs, 2));
}

void WriteCoverPlateForces(const TLapWeldCalc& c, byte kind) {
  const std::string P = PlText(W("W S.C. spoin zakł. "));
  const double F = kind == 0 ? FlangeForceB : FlangeForceA;
  WriteReportLine("");
  WriteReportLine(PlText(W("Siły wewnętrzne obliczeniowe:")));
  WriteReportLine(PlText(W("W pł. sym. połączenia: Mprzylg[kNm]=")) + Num(c.RefMoment, 2) +
                  ". W S.C. spoin: N[kN]=" + Num(PlaneN, 2));
  // Without the torsion pair both plates carry the same forces, so one line serves them and the
  // SecondPlate values are not read.
  if (F == 0) {
    WriteReportLine("W S.C. spoin: Vprzylg[kN]=" + Num(PlaneVx, 2) + " Mprzylg[kNm]=" + Num(PlaneMy, 2));
    return;
  }
  WriteReportLine(P + (kind == 0 ? std::string("prawej: Vprzylg[kN]=") : PlText(W("górnej: Vprzylg[kN]="))) +
                  FormatReal(PlaneVx, 7, 2) + " Mprzylg[kNm]=" + FormatReal(PlaneMy, 7, 2));
  WriteReportLine(P + (kind == 0 ? "lewej : Vprzylg[kN]=" : "dolnej: Vprzylg[kN]=") +
                  FormatReal(c.SecondPlateShear, 7, 2) + " Mprzylg[kNm]=" + FormatReal(c.SecondPlateMoment, 7, 2));
}
