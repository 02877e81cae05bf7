// The bolt layout input of the lap bolted joints: fit, counts from sketches, spacings.
#include "connections/lap_bolted/lap_bolt_layout_input.h"

#include <algorithm>
#include <cmath>

#include "connections/common/bolt_spacing_limits.h"
#include "connections/lap_bolted/lap_bolt_fit.h"
#include "connections/lap_bolted/lap_bolt_layout_drawing.h"
#include "connections/lap_bolted/lap_joint_drawing.h"
#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/menu_engine.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"

namespace {

// One number field of a count; false after Esc (or the program closing).
bool InputCount(double& value, int x, int width) {
  InputReal(value, x, 430, width, 0, false, false);
  // The closing flag is tested as well as Esc because the callers repeat the question until a
  // count is accepted.
  return InputStatus != 1 && ProgramClosing == 0;
}

void DrawCountFrame() { RectangleSolid(50, 422, 325, 442, 15, 1); }

// The rows along the member, at least `least`; the stiffener takes at most 2.
bool InputRowCount(byte cross, byte& rows, bool stiffener) {
  ClearArea(48, 420, 330, 455);
  DrawCountFrame();
  // A cross row of one bolt needs a second row, so a group has at least two bolts.
  const int least = cross == 1 ? 2 : 1;
  // A stored count above 2 is cut for the stiffener, so the value offered at first is not over its
  // limit.
  double v = stiffener ? std::min<int>(rows, 2) : rows;
  if (stiffener)
    OutTextColor(AccentColor, 60, 430, W("LICZBA ŚRUB (SZ): 3>      >=") + FormatInt(least));
  else
    OutTextColor(AccentColor, 60, 430, W("LICZBA ŚRUB (SZ):     >=") + FormatInt(least));
  for (;;) {
    if (!InputCount(v, stiffener ? 237 : 212, 2)) return false;
    const long n = std::lrint(v);
    if (n >= least && (!stiffener || n <= 2)) {
      rows = static_cast<byte>(n);
      return true;
    }
    Beep();
  }
}

// The counts offered on pages of nine sketches; shown counts run from shown(first) to
// shown(last). A count of 0 turns the page; on the last page it is refused like any
// count out of range, so no group is left without bolts.
template <class TSketch, class TShown>
bool ChooseCrossCount(int lo, int hi, bool even, int field, const char* rangeText, byte& chosen, TSketch sketch,
                      TShown shown) {
  int first = lo;
  for (;;) {
    const int last = std::min(first + 8, hi);
    for (int n = first; n <= last; ++n) {
      const int i = n - first;
      // Fills a grid of three columns row by row: the fifth sketch (i 4) lands at x 290, y 230.
      sketch(n, 140 * (i % 3 + 1) + 10, 130 * (i / 3 + 1) - 30);
    }
    DrawCountFrame();
    OutTextColor(AccentColor, 60, 430,
                 W("LICZBA ŚRUB (RZ): ") + FormatInt(shown(first)) + rangeText + FormatInt(shown(last)));
    const bool morePages = last < hi;
    if (morePages) OutTextColor(AccentColor, 60, 447, W("NASTĘPNA STRONA - PODSTAW L.ŚRUB=0"));
    double v = chosen;
    for (;;) {
      if (!InputCount(v, field, shown(last) > 9 ? 2 : 1)) return false;
      const long n = std::lrint(v);
      // Leaves only the question loop; the code below it then clears the page and moves on.
      if (n == 0 && morePages) break;
      // The limits are those of the page on show, so a count from another page is refused. Where
      // even is set, an odd count is refused too, as it could not be split between the two sides
      // of the web.
      if (n != 0 && !(even && n % 2 == 1) && n >= shown(first) && n <= shown(last)) {
        chosen = static_cast<byte>(n);
        return true;
      }
      Beep();
    }
    ClearWorkArea();
    // Stays within hi, because a page is turned only while last < hi.
    first = last + 1;
  }
}

// Adjusts the spacings of a draft on the large drawing until "TAK"; false after Esc.
template <class TDraw>
bool ApproveSpacing(TBoltLayoutDraft& base, TDraw draw, double& length) {
  for (;;) {
    ClearWorkArea();
    // A new copy for each round: after "NIE" the adjustment starts again from the unchanged base,
    // not from the spacings just turned down.
    TBoltLayoutDraft work = base;
    double zoom = 2.0, len = 0;
    draw(work, 0, zoom, len);
    // Esc or closing leaves before base and length are written, so the caller's draft is
    // unchanged.
    if (InputStatus == 1 || ProgramClosing) return false;
    ClearWorkArea();
    // zoom is passed by reference, so it is set again before the second drawing, which shows the
    // accepted spacings in mode 1.
    zoom = 2.0;
    draw(work, 1, zoom, len);
    byte answer = 1;
    ConfirmBoltSpacing(answer);
    if (ProgramClosing) return false;
    if (answer == 1) {
      base = work;
      length = len;
      return true;
    }
  }
}

}  // namespace

// The item texts leave a blank for the first letter, which the hot mark supplies: "T" and " AK"
// read TAK. The shared menu variables are overwritten, and answer 1 means yes.
void ConfirmBoltSpacing(byte& answer) {
  MenuTitle = W("ZATWIERDZENIE ROZSTAWU ŚRUB");
  MenuItems[1] = " AK";
  MenuHotMarks[1] = "T";
  MenuHotKeys[1] = 'T';
  MenuItems[2] = " IE";
  MenuHotMarks[2] = "N";
  MenuHotKeys[2] = 'N';
  ChooseFromMenu(2, 1, true, false, 20, 55, answer);
}

// Runs the fit check, the count of a cross row, the number of rows and the spacing approval in
// that order, since each step needs the draft left by the one before. The shared flange variables
// are written only at the end.
bool InputFlangePlateBolts(byte variant) {
  TBoltLayoutDraft base;
  double outer = 0, inner = 0;
  int kMin = 1, kMax = 1;
  if (!CheckFlangeBoltFit(base, outer, inner, kMin, kMax)) return false;
  const bool mirrored = LapFlangeBoltsMirrored();
  const bool twoSidedChannel = !mirrored && CoverPlateType == 2;
  const int sign = twoSidedChannel ? -1 : 1;
  const double P = MaxBoltPitch(SecTf[1], FlangePlateThickness), D4 = base.Dist[4];
  auto shown = [&](int k) { return mirrored ? 2 * k : k; };
  auto sketch = [&](int k, int x, int y) {
    double o = outer, in = inner;
    // When k bolts at the largest pitch cannot fill the room, the inner bolt moves out; if it then
    // passes D4, the whole row shifts inwards. With outer 20, inner 4, D4 5, P 10 and k 2, in
    // becomes 10, then o 15 and in 5. As k is at least kMin, o does not fall below Dist[3].
    if ((k - 1) * P < outer - inner) {
      in = outer - (k - 1) * P;
      if (in > D4) {
        o -= in - D4;
        in = D4;
      }
    }
    const double s = k > 1 ? (o - in) / (k - 1) : 0;
    double zoom = 0.65, aw = LapLengthAw, af = LapLengthAf, l1 = LapGapL1;
    int g = 0;
    DrawLapJointSection(variant, 0, 1, x, y, zoom, aw, af, l1, g);
    const double px = zoom * SecDrawScale[1];
    const int xb = x - g - RoundToInt(px * af / 2);
    for (int j = 1; j <= k; ++j) {
      const int off = k > 1 ? RoundToInt(px * o) - RoundToInt((j - 1) * px * s) : RoundToInt(px * std::min(D4, o));
      DrawBoltMark(xb, y - sign * off, FlangeBoltDiameter, px);
      if (mirrored) DrawBoltMark(xb, y + off, FlangeBoltDiameter, px);
    }
    OutTextColor(AccentColor, xb - 70, y + 45, W("L.ŚRUB (RZ):") + FormatInt(shown(k)));
  };
  // The stored counts are the first values offered; the checks in the input functions still apply
  // to them.
  base.Ny = FlangeBoltNy;
  base.Nx = FlangeBoltNx;
  if (!ChooseCrossCount(kMin, kMax, mirrored, 245, " <=    <=", base.Ny, sketch, shown)) return false;
  if (!InputRowCount(base.Ny, base.Nx, false)) return false;
  const int k = mirrored ? base.Ny / 2 : base.Ny;
  // The same correction as in the sketch, now on the draft. It is left out for one bolt, which the
  // large drawing places by Dist[4].
  if (k > 1 && (k - 1) * P < base.Dist[1] - base.Dist[2]) {
    base.Dist[2] = base.Dist[1] - (k - 1) * P;
    if (base.Dist[2] > base.Dist[4]) {
      // Dist[1] has to be moved first, while Dist[2] still holds the excess over Dist[4].
      base.Dist[1] -= base.Dist[2] - base.Dist[4];
      base.Dist[2] = base.Dist[4];
    }
  }
  double length = LapLengthAf;
  auto draw = [&](TBoltLayoutDraft& w, byte mode, double& zoom, double& len) {
    // The order of the arguments ties the draft's indices to their roles: 1 outer, 2 inner, 3
    // outerMin, 4 innerMax, 5 pitch, 6 plate end, 7 element end.
    DrawFlangePlateBoltLayout(variant, mode, w.Nx, w.Ny, 420, 220, zoom, w.Dist[1], w.Dist[2], w.Dist[3], w.Dist[4],
                              w.Dist[5], w.Dist[6], w.Dist[7], len);
  };
  if (!ApproveSpacing(base, draw, length)) return false;
  // From here the layout is approved; counts, distances and length are stored together so that
  // they stay consistent.
  FlangeBoltNy = base.Ny;
  FlangeBoltNx = base.Nx;
  FlangeBoltDist1 = base.Dist[1];
  FlangeBoltDist2 = base.Dist[2];
  FlangeBoltDist3 = base.Dist[3];
  FlangeBoltDist4 = base.Dist[4];
  FlangeBoltDist5 = base.Dist[5];
  FlangeBoltDist6 = base.Dist[6];
  FlangeBoltDist7 = base.Dist[7];
  LapLengthAf = length;
  return true;
}

bool InputWebPlateBolts(byte variant) {
  TBoltLayoutDraft base;
  double h = 0;
  int nMin = 1, nMax = 1;
  if (!CheckWebBoltFit(base, h, nMax, nMin)) return false;
  const double P = MaxBoltPitch(SecTw[1], WebPlateThickness);
  auto shown = [](int n) { return n; };
  auto sketch = [&](int n, int x, int y) {
    x -= 40 * variant;
    // n bolts at the largest pitch reach at most (n - 1) * P / 2 from the axis: h 10, P 8 and n 3
    // give 8 cm.
    const double hs = std::min(h, (n - 1) * P / 2);
    const double pitch = n > 1 ? 2 * hs / (n - 1) : 0;
    double zoom = 0.65, aw = LapLengthAw, af = LapLengthAf, l1 = LapGapL1;
    int g = 0;
    DrawLapJointSection(variant, 0, 2, x, y, zoom, aw, af, l1, g);
    const double px = zoom * SecDrawScale[1];
    const int xb = x - g - RoundToInt(px * aw / 2);
    for (int j = 1; j <= n; ++j) {
      const int off = n > 1 ? RoundToInt(px * hs) - RoundToInt((j - 1) * px * pitch) : 0;
      DrawBoltMark(xb, y - off, WebBoltDiameter, px);
    }
    OutTextColor(AccentColor, xb - 70, y + 45, W("L.ŚRUB (RZ):") + FormatInt(n));
  };
  base.Ny = WebBoltNy;
  base.Nx = WebBoltNx;
  if (!ChooseCrossCount(nMin, nMax, false, 255, " <=     <=", base.Ny, sketch, shown)) return false;
  if (!InputRowCount(base.Ny, base.Nx, variant == 1)) return false;
  // Limits the draft's half spread in the same way as the sketch; one bolt gets 0, on the axis.
  if ((base.Ny - 1) * P < 2 * base.Dist[1]) base.Dist[1] = (base.Ny - 1) * P / 2;
  double length = LapLengthAw;
  auto draw = [&](TBoltLayoutDraft& w, byte mode, double& zoom, double& len) {
    DrawWebPlateBoltLayout(variant, mode, w.Nx, w.Ny, 420 - 100 * variant, 220, zoom, w.Dist[1], w.Dist[2],
                           w.Dist[3], w.Dist[4], len);
  };
  if (!ApproveSpacing(base, draw, length)) return false;
  WebBoltNy = base.Ny;
  WebBoltNx = base.Nx;
  WebBoltDist1 = base.Dist[1];
  WebBoltDist2 = base.Dist[2];
  WebBoltDist3 = base.Dist[3];
  WebBoltDist4 = base.Dist[4];
  LapLengthAw = length;
  return true;
}

// The flange group is asked first and stored on approval, so it stays stored even if the web group
// is then abandoned and false is returned.
bool InputLapBoltLayout(byte variant) {
  ClearWorkArea();
  // A width or thickness of 0 means that there is no such plate, and its group is skipped.
  const bool flange = FlangePlateWidth > 0 && FlangePlateThickness > 0 && ElementSectionTypes[1] != kSecPlate;
  const bool web = WebPlateWidth > 0 && WebPlateThickness > 0;
  if (flange && !InputFlangePlateBolts(variant)) {
    InputStatus = 1;
    return false;
  }
  ClearWorkArea();
  if (web && !InputWebPlateBolts(variant)) {
    InputStatus = 1;
    return false;
  }
  // With neither group present this returns false without setting InputStatus, unlike an abandoned
  // input.
  return flange || web;
}
