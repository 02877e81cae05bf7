// The effective width of the flange of element II (Tab. 19 of PN-90/B-03200) and the
// welds of element I's flanges cut to it, for fillet and for butt welds. Element I is
// here always a doubly symmetric I-section with the ten weld records of its outline.
#include <cmath>

#include "calculations/common/calc_frame.h"
#include "calculations/transverse_welded/end_weld_work.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "screen/menu_engine.h"
#include "screen/menu_texts.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/transverse_welded.h"
#include "state/welds.h"

namespace {

// Sets ElementIIStiffened from the menu, or InputStatus 10 for "WYJŚCIE" or Esc.
void ChooseElementIIStiffening() {
  SetHotLetterRow(1, W("EL.II USZTYWNIONY ŻEBRAMI"), 'E');
  SetHotLetterRow(2, W("EL.II BEZ USZTYWNIŃ"), 'L');
  SetHotLetterRow(3, W("WYJŚCIE"), 'W');
  byte choice = ElementIIStiffened != 0 ? 1 : 2;
  ChooseFromMenu(3, choice, true, false, 195, 52, choice);
  if (choice == 1) ElementIIStiffened = 1;
  if (choice == 2) ElementIIStiffened = 0;
  if (choice == 3) InputStatus = kInputMenuEsc;
  ClearWorkArea();
}

// The normal stress (MPa, tension positive) at x and the mean of y1 and y2, from the
// plane forces on the untrimmed weld group.
double FlangeStressAt(const TEndWeldWork& w, double x, double y1, double y2) {
  return 10 * PlaneN / w.As - 1000 * (PlaneMy * x / w.Iys + PlaneMx * ((y1 + y2) / 2) / w.Ixs);
}

// Each flange group takes the compression zone, or the tension zone when either of
// its tips is in tension.
void ChooseFlangeLimits(TEndWeldWork& w) {
  for (int g = 1; g <= 2; ++g) w.GroupXbMin[g] = w.xbmin_c, w.GroupXbMax[g] = w.xbmax_c;
  for (int k = 1; k <= 2; ++k) {
    const double x = WeldTable[k].X1;
    if (FlangeStressAt(w, x, WeldTable[1].Y1, WeldTable[3].Y1) > 0)
      w.GroupXbMin[1] = w.xbmin_t, w.GroupXbMax[1] = w.xbmax_t;
    if (FlangeStressAt(w, x, WeldTable[7].Y1, WeldTable[9].Y1) > 0)
      w.GroupXbMin[2] = w.xbmin_t, w.GroupXbMax[2] = w.xbmax_t;
  }
}

void PrepareFlangeTrim(TEndWeldWork& w) {
  w.WebWeldsOutsideBe = w.RibWeldsAOutsideBe = w.RibWeldsBOutsideBe = false;
  ChooseFlangeLimits(w);
  const double half2 = SecBf[2] / 2;
  if (half2 < WeldTable[1].X1) {
    for (int i : {1, 3, 7, 9}) WeldTable[i].X1 = half2;
    for (int i : {2, 4, 8, 10}) WeldTable[i].X1 = -half2;
  }
}

// The flange whose outer-face record is `first` (1 upper, 7 lower), group g.
void CutFlangeToLimits(const TEndWeldWork& w, int first, int g) {
  const double xmax = w.GroupXbMax[g], xmin = w.GroupXbMin[g];
  if (xmax < WeldTable[first].X1) {
    WeldTable[first].X1 = WeldTable[first + 2].X1 = xmax;
    WeldTable[first + 1].X1 = WeldTable[first + 3].X1 = -xmax;
  }
  for (int r : {first, first + 2}) {
    if (WeldTable[r].X2 < xmin) {
      WeldTable[r].X2 = xmin;
      WeldTable[r + 1].X2 = -xmin;
    }
  }
}

void CutFlangeWeldsToLimits(const TEndWeldWork& w) {
  CutFlangeToLimits(w, 1, 1);
  CutFlangeToLimits(w, 7, 2);
}

// The y of a moved end of an inner flange face follows the slope of a tapered flange.
void FollowFlangeSlope(const TEndWeldWork& w) {
  const double s = SecFlangeSlope[1] / w.DirFactorY;
  for (int r : {3, 9}) {
    const double sign = r == 3 ? -1 : 1;
    const double d1 = sign * (WeldLines[r].X1 - WeldTable[r].X1) * s;
    const double d2 = sign * (WeldLines[r].X2 - WeldTable[r].X2) * s;
    for (int k : {r, r + 1}) {
      WeldTable[k].Y1 = WeldLines[k].Y1 + d1;
      WeldTable[k].Y2 = WeldLines[k].Y2 + d2;
    }
  }
}

void FlagWeldsOutsideBe(TEndWeldWork& w) {
  w.WebWeldsOutsideBe = WeldTable[5].X1 <= w.GroupXbMin[1] || WeldTable[5].X1 <= w.GroupXbMin[2];
}

// A record whose tip was cut inside its inner end becomes a point.
void CollapseCutFlangeWelds() {
  for (int i : {1, 2, 3, 4, 7, 8, 9, 10})
    if (std::fabs(WeldTable[i].X1) < std::fabs(WeldTable[i].X2)) WeldTable[i].X2 = WeldTable[i].X1;
}

}  // namespace

void CalcEffectiveWidthTab19(TEndWeldWork& w) {
  ElementIIStiffened = 1;
  if (TransverseJointKind == 1) return;
  const double Bf1 = SecBf[1], Tw1 = SecTw[1], R1 = SecR[1];
  const double Bf2 = SecBf[2], B2 = SecB[2], Tf2 = SecTf[2], Tw2 = SecTw[2];
  if (2 * R1 + Tw1 > Bf2) {
    ShowMessageAndWait(12, 250, "DANE BEZ SENSU!", "", "");
    InputStatus = kInputAbandoned;
    return;
  }
  const double eps = std::sqrt(215 / SteelFd[2]);
  const byte t2 = ElementSectionTypes[2];
  bool met;
  if (IsBox(t2)) {
    w.xbmax_t = w.xbmax_c = B2 / 2;
    w.xbmin_t = B2 / 2 - 5 * eps * Tf2 / 2 - Tw2;
    w.xbmin_c = w.xbmin_t - eps * Tf2;
    if (w.xbmin_t < 0) w.xbmin_t = 0;
    if (w.xbmin_c < 0) w.xbmin_c = 0;
    met = !(w.xbmin_t > 0.15 * B2);
    if (Bf1 / 2 <= w.xbmin_t) {
      InputStatus = kInputAbandoned;
      ShowMessageAndWait(20, 200, "BRAK SPOINY xbmin_t>=bf ELEMENTU I!", "", "");
      return;
    }
  } else {
    w.xbmin_t = w.xbmin_c = 0;
    w.xbmax_t = 7 * eps * eps * Tf2 / 2 + Tw2;
    w.xbmax_c = w.xbmax_t + 3 * eps * eps * Tf2 / 2;
    met = !(0.35 * Bf1 > w.xbmax_t);
  }
  ElementIIStiffened = 0;
  if (!met)
    ShowMessageAndWait(20, 200, W("be<0.7b, WAR. Z Tab.19 NIE SPEŁNIONY!"), "", "");
  else if (w.xbmin_t > 0 || Bf1 / 2 > w.xbmax_t || Bf1 > Bf2)
    ShowMessageAndWait(20, 200, "be z Tabl.19 < bf BELKI!", "", "");
  else
    ShowMessageAndWait(20, 200, "be z Tabl.19 >= bf BELKI!", "", "");
  ChooseElementIIStiffening();
  if (InputStatus == kInputMenuEsc) return;
  if (ElementIIStiffened != 0) {
    w.xbmax_t = w.xbmax_c = Bf2 / 2;
    w.xbmin_t = w.xbmin_c = 0;
    return;
  }
  if (!met) {
    ClearWorkArea();
    ShowMessageAndWait(20, 200, W("be<0.7bf BELKI, WAR. Z Tab.19 NADAL NIE SPEŁNIONY!"), "", "");
    InputStatus = kInputAbandoned;
  }
}

void TrimWeldTableToWidth(TEndWeldWork& w) {
  PrepareFlangeTrim(w);
  CutFlangeWeldsToLimits(w);
  if (SecFlangeSlope[1] > 0) FollowFlangeSlope(w);
  FlagWeldsOutsideBe(w);
  CollapseCutFlangeWelds();
  for (int i = 1; i <= WeldLineCount; ++i) {
    TWeldLine& r = WeldTable[i];
    r.Length = IntPart(10 * std::sqrt((r.X1 - r.X2) * (r.X1 - r.X2) + (r.Y1 - r.Y2) * (r.Y1 - r.Y2))) / 10;
  }
  if (w.WebWeldsOutsideBe) WeldTable[5].Length = WeldTable[6].Length = 0;
}

void TrimButtWeldTableToWidth(TEndWeldWork& w) {
  PrepareFlangeTrim(w);
  CutFlangeWeldsToLimits(w);
  FlagWeldsOutsideBe(w);
  const double Bf1 = SecBf[1], Tw1 = SecTw[1], H = SecH[1], Tf = SecTf[1];
  const double A = SecA[1], Jx = SecJx[1], Jy = SecJy[1];
  const double dA = WeldTable[1].X1 - w.GroupXbMin[1], dB = WeldTable[7].X1 - w.GroupXbMin[2];
  const double m = std::fmax(w.GroupXbMin[1], w.GroupXbMin[2]);
  const double tn = Tw1 / 2 < m ? Tw1 : 2 * m;
  const double hw = H - 2 * Tf;
  w.As = A - hw * tn - (Bf1 - dA - dB) * 2 * Tf;
  const double e = (dA - dB) * Tf * (H - Tf) / w.As;
  w.Iys =
      Jy + Tf * (dA * dA * dA + dB * dB * dB - Bf1 * Bf1 * Bf1) / 6 +
      Tf * (std::pow(w.GroupXbMin[1] + WeldTable[1].X1, 2) * dA + std::pow(w.GroupXbMin[2] + WeldTable[7].X1, 2) * dB) /
          2 -
      tn * tn * tn * hw / 12;
  w.Ixs = e * e * A + Jx - (Bf1 - 2 * dA) * Tf * std::pow(H / 2 - Tf / 2 - e, 2) -
          (Bf1 - 2 * dB) * Tf * std::pow(H / 2 - Tf / 2 + e, 2) - tn * hw * hw * hw / 12 - tn * hw * e * e;
  const double f = w.DirFactorY;
  w.As /= f;
  WeldCentroidDy = e / f;
  w.Ixs /= f * f * f;
  w.Iys /= f;
}
