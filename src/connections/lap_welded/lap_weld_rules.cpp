// The length rules of the fillet welds of lap joints.
#include "connections/lap_welded/lap_weld_rules.h"

#include <cmath>
#include <string>

#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "state/codes.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/welds.h"

namespace {

// Checks weld lengths against the least length and decides whether a transverse weld is required.
// CheckLapWeldLengths clears InputStatus, takes the least length from the group's throat and hands
// over to the flange plate or the overlap check; a failed rule shows a message and sets
// kInputAbandoned. The throat must therefore be chosen first. Refuse passes its lower line to the
// message box before the upper one.
void Refuse(const std::string& top, const std::string& bottom) {
  ShowMessageAndWait(20, 200, bottom, top, "");
  InputStatus = kInputAbandoned;
}

void CheckFlangePlateWelds(double lmin) {
  // With a transverse weld no rule applies here, and LapWeldLength[2] keeps its old value.
  if (CoverTransverseWeldFlange) return;
  const double l = LapLengthAf - LapGapL1;
  LapWeldLength[2] = l;
  // Lengths typed in whole mm come out of cm sums a few ulps short: 41 - 1 mm is not
  // below 40 mm.
  if (l < lmin - 1e-9) return Refuse(W("ZA MAŁA DŁUGOŚĆ SPOINY PASA!"), W("WYMAGANA JEST SPOINA POPRZECZNA,"));
  // The narrower of plate and flange counts. For b = 18 cm and a 0.5 cm plate, 30 t is 15 cm, so
  // the transverse weld is required even if l is 25 cm.
  const double b = FlangePlateWidth > SecBf[1] ? SecBf[1] : FlangePlateWidth;
  if (l < b - 1e-9 || 30 * FlangePlateThickness < b - 1e-9)
    Refuse(W("WYMAGANA JEST SPOINA POPRZECZNA PASA!"), "WG 6.3.2.2 c) PN-90/B-03200 ");
}

void CheckOverlapWelds(double lmin) {
  double E[5];
  for (int i = 1; i <= 4; ++i) {
    const int j = i % 4 + 1;
    // Edge i runs from corner i to the next, 4 back to 1. It is cut to whole mm, so an edge of
    // 12.37 cm counts as fully welded from 12.3 cm.
    E[i] = std::floor(10 * std::hypot(LapCornerX[j] - LapCornerX[i], LapCornerY[j] - LapCornerY[i]) + 1e-9) / 10;
  }
  auto whole = [&](int i) { return LapWeldLength[i] >= E[i]; };
  for (int i = 1; i <= 4; ++i) {
    const int p = i == 1 ? 4 : i - 1, n = i == 4 ? 1 : i + 1;
    // A weld along a whole edge that turns the corner into another whole-edge weld is exempt from
    // the least length, so a 3 cm edge can pass.
    if (whole(i) && (whole(p) || whole(n))) continue;
    if (LapWeldLength[i] > 0 && LapWeldLength[i] < lmin - 1e-9) {
      ShowMessageAndWait(20, 200, W("ZA MAŁA DŁUGOŚĆ SPOINY ") + std::to_string(i) + "!", "", "");
      InputStatus = kInputAbandoned;
      return;
    }
  }
  const double b = LapWallWidth, t = LapWallThickness;
  // Welds 1 and 3 are the transverse ones, and under half a mm counts as none. Without them both
  // longitudinal welds must reach b, and b must not exceed 30 t.
  if (ElementSectionTypes[1] != kSecCircularTube && LapWeldLength[1] < 0.05 && LapWeldLength[3] < 0.05 &&
      (LapWeldLength[2] < b || LapWeldLength[4] < b || 30 * t < b))
    Refuse(W("WYMAGANA JEST SPOINA POPRZECZNA!"), "WG 6.3.2.2 c) PN-90/B-03200 ");
  // InputStatus is left alone, so this note does not refuse the welds.
  if (LapWeldLength[2] < 0.05 || LapWeldLength[4] < 0.05)
    ShowMessageAndWait(200, 430, W("BRAK SPOINY PODŁUŻNEJ!"), "", "");
}

}  // namespace

// In cm: a = 0.5 gives 5, a = 0.3 gives 4.
double LeastLapWeldLength(double a) { return 10 * a >= 4.0 ? 10 * a : 4.0; }

void CheckLapWeldLengths(byte group) {
  InputStatus = kInputEntered;
  const double lmin = LeastLapWeldLength(WeldThroatNominal[group]);
  if (group == 2)
    CheckFlangePlateWelds(lmin);
  else
    CheckOverlapWelds(lmin);
}
