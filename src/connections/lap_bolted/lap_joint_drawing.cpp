// The lap bolted joint drawn from one side, with its gap and end plate input.
#include "connections/lap_bolted/lap_joint_drawing.h"

#include <algorithm>
#include <cmath>

#include "connections/lap_bolted/lap_joint_geometry.h"
#include "connections/common/member_side_views.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "platform/text_encoding.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"

namespace {

// The working values of one drawing, in pixels.
struct TLapDrawing {
  double px = 0;     // pixels per cm
  int C = 0;         // half-height beyond which a plate is cut off
  int Lp = 0;        // drawn length of element I
  int g = 0;         // drawn gap between element I and the joint line
  int P = 0, W = 0;  // drawn length and half-width of the plate being drawn
  double B = 0;      // width of the plate of the view, cm
};

// One plate from the joint line x leftwards, centred on y. Mode 1 in front (filled,
// solid, reference mark), 2 behind (dashed outline), 11 painted before element I.
void DrawLapPlatePart(const TLapDrawing& s, int x, int y, int mode) {
  const word pattern = CurrentFillPattern;
  int x1 = x - s.P;
  bool cut = false;
  if (x1 < x - s.g - s.Lp) {
    x1 = x - s.g - s.Lp;
    cut = true;
  }
  int y1 = y - s.W, y2 = y + s.W;
  if (s.W > s.C) {
    y1 = y - s.C;
    y2 = y + s.C;
  }
  if (mode == 11 || (mode == 1 && s.B > 0.1)) {
    RectangleSolid(x1, y1, x, y2, 14, 1);
    SetFillStyle(1, 14);
    FloodFill((x + x1) / 2, y, 14);
    if (y2 - 1 > y1 + 1) {
      FloodFill((x + x1) / 2, y1 + 1, 14);
      FloodFill((x + x1) / 2, y2 - 1, 14);
    }
  }
  const bool longDashed = mode == 2 || s.W >= s.C;
  for (int yy : {y1, y2}) (longDashed ? LineDashed : LineSolid)(x, yy, x1, yy, AccentColor);
  ((mode == 1 || mode == 11) && !cut ? LineSolid : LineDashed)(x1, y1, x1, y2, AccentColor);
  if (mode == 1) BarColor(x - 2, y - 2, x + 2, y + 2, AccentColor);
  SetFillPattern(pattern);
}

std::string Label(bool names, const char* name, double cm) { return names ? name : FormatReal(10 * cm, 1, 1); }

// The gap (and end plate) input under the web view: values typed in mm, kept in cm.
void InputGapAndEndPlate(byte variant, double& l1) {
  if (variant == 0) {
    OutTextColor(15, 10, 410, "l1[mm]=     >=0");
    double v = 10 * l1;
    do {
      InputReal(v, 68, 410, 4, 1, false, false);
      if (InputStatus == 1) break;
      if (v <= 0) Beep();
    } while (v <= 0 && ProgramClosing == 0);
    if (v <= 0) InputStatus = 1;
    l1 = v / 10;
    return;
  }
  OutTextColor(15, 10, 410, "l1[mm]=     >=0");
  OutTextColor(15, 10, 430, W("t1[mm]=     >=0   t1 <= 10 x t żebra"));
  for (;;) {
    double gap = 10 * StiffenerL1;
    for (;;) {
      InputReal(gap, 68, 410, 4, 1, false, false);
      if (InputStatus == 1 || gap > 0 || ProgramClosing) break;
      Beep();
    }
    StiffenerL1 = gap / 10;
    if (InputStatus == 1 || gap <= 0) {
      InputStatus = 1;
      l1 = StiffenerT1 / 2 + StiffenerL1;
      return;
    }
    double t1 = 10 * StiffenerT1;
    for (;;) {
      InputReal(t1, 68, 430, 4, 1, false, true);
      if (InputStatus != 0 || (t1 > 0 && t1 <= 100 * WebPlateThickness) || ProgramClosing) break;
      Beep();
    }
    if (InputStatus == 0 && !(t1 > 0 && t1 <= 100 * WebPlateThickness)) InputStatus = 1;
    StiffenerT1 = t1 / 10;
    l1 = StiffenerT1 / 2 + StiffenerL1;
    if (InputStatus != 3) return;
  }
}

}  // namespace

void DrawLapJointSection(byte variant, byte stage, byte view, int x, int y, double& zoom, double& aw, double& af,
                         double& l1, int& g) {
  if (InputStatus == 1) return;
  const double h = SecH[1], bf = SecBf[1];
  const double twn = WebPlateThickness, bwn = WebPlateWidth, tfn = FlangePlateThickness, bfn = FlangePlateWidth;
  if (stage == 1) SetLapJointDefaults(variant, l1);
  if (stage >= 1) CalcLapJointLengths(variant, l1, aw, af);
  double Hh, L;
  if (stage == 0) {
    Hh = view == 2 ? h / 2 + tfn : bf / 2;
    L = view == 2 ? 0.1 * bwn + aw - l1 : 0.1 * bfn + af - l1;
  } else {
    Hh = 2 * tfn + h > bf ? h / 2 + tfn : bf / 2;
    L = 0.2 * h + std::max(aw, af) - l1;
  }
  TLapDrawing s;
  s.B = view == 2 ? bwn : bfn;
  const double A = view == 2 ? aw - l1 : af - l1;
  int w = RoundToInt(200 * zoom);
  if (w > 400) w = 385;
  const double z0 = zoom;
  zoom = z0 * 50 / (SecDrawScale[1] * Hh);
  if ((SecDrawScale[1] * L + 10) * zoom > w) zoom = w / (SecDrawScale[1] * L + 10);
  s.px = zoom * SecDrawScale[1];
  s.C = RoundToInt(1.15 * s.px * Hh);
  s.Lp = RoundToInt(s.px * L);
  s.g = RoundToInt(s.px * l1);
  if (variant == 0) s.g = std::min(s.g, RoundToInt(10 * zoom));
  g = s.g;

  const byte t = ElementSectionTypes[1];
  // A channel with one web plate (and the stiffener) is seen from its other sides, so
  // that the plate lies on the side seen. Element I is drawn visible, then its edges
  // behind the plate in front are drawn again dashed.
  const bool otherSide = IsChannel(t) && CoverPlateType == 1;
  const byte side = static_cast<byte>(otherSide ? view + 2 : view);
  auto member = [&](bool visible) {
    DrawMemberSideView(AccentColor, side, 1, zoom, 90, 0, x - s.g, y, s.Lp, visible, false);
  };
  int D = 0;
  if (view == 1) {
    if (IsChannel(t) && twn > 0 && bwn > 0) {
      const double w1 = std::min(twn, bf / 3);
      const int D1 = RoundToInt(s.px * (bf + w1) / 2) + 1;
      s.W = RoundToInt(s.px * w1 / 2);
      s.P = RoundToInt(s.px * (aw - l1)) + s.g;
      DrawLapPlatePart(s, x, CoverPlateType == 2 ? y - D1 : y + D1, 11);
    }
    s.W = RoundToInt(s.px * s.B / 2);
    s.P = RoundToInt(s.px * A) + s.g;
    member(true);
    if (tfn > 0 && bfn > 0) DrawLapPlatePart(s, x, y, 1);
    member(false);
  } else {
    D = RoundToInt(s.px * (h + tfn) / 2) + 1;
    auto flangePlates = [&](int mode) {
      if (!(tfn > 0 && bfn > 0)) return;
      s.W = RoundToInt(s.px * tfn / 2);
      s.P = RoundToInt(s.px * (af - l1)) + s.g;
      DrawLapPlatePart(s, x, y - D, mode);
      DrawLapPlatePart(s, x, y + D, mode);
    };
    flangePlates(11);
    s.W = RoundToInt(s.px * s.B / 2);
    s.P = RoundToInt(s.px * A) + s.g;
    member(true);
    if (twn > 0 && bwn > 0) DrawLapPlatePart(s, x, y, 1);
    member(false);
    flangePlates(2);
    const int sHalf = RoundToInt(s.px * StiffenerT1 / 2);
    if (StiffenerT1 > 0) {
      BarColor(x - sHalf, y - RoundToInt(0.6 * s.px * h), x + sHalf, y + RoundToInt(0.6 * s.px * h), AccentColor);
      BarColor(x - 2, y - 2, x + 2, y + 2, 4);
    }
    if (stage >= 1) {
      const bool names = stage == 1;
      const int yl = y + D + 20;
      if (StiffenerT1 == 0) {
        DrawSideText(x - s.g, yl, x, yl, 1, Label(names, "l1", l1));
        LineDashed(x - s.g, y + D, x - s.g, y + D + 25, AccentColor);
        LineDashed(x, y, x, y + D + 25, AccentColor);
      } else {
        const int yt = y - RoundToInt(0.55 * s.px * h);
        DrawSideText(x - sHalf, yt, x + sHalf, yt, 1, Label(names, "t1", StiffenerT1));
        DrawSideText(x - s.g, yl, x - sHalf, yl, 1, Label(names, "l1", l1 - StiffenerT1 / 2));
        LineDashed(x - s.g, y + D, x - s.g, y + D + 25, AccentColor);
        LineDashed(x - sHalf, y, x - sHalf, y + D + 25, AccentColor);
      }
    }
  }
  if (stage == 1 && view == 2) {
    InputGapAndEndPlate(variant, l1);
    CalcLapJointLengths(variant, l1, aw, af);
  }
}
