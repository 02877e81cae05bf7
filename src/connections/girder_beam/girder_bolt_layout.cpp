// The bolt layout of the girder-to-beam joint: limits, counts and spacings.
#include "connections/girder_beam/girder_bolt_layout.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "connections/common/bolt_spacing_limits.h"
#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/main_screen.h"
#include "state/bolts.h"
#include "state/girder_beam.h"
#include "state/lap_bolted.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"

namespace {

double UpToMm(double cm) { return RoundUpAway(10 * cm) / 10.0; }
int DownMm(double cm) { return int(std::floor(10 * cm + 1e-9)); }
double DownToMm(double cm) { return DownMm(cm) / 10.0; }

// The edge rule of PN-90/B-03200 for this layout's own sheltered answer; the lap
// joints' answer is left as it was.
double EdgeLimit(bool sheltered, double t) {
  const byte kept = ShelteredStructure;
  ShelteredStructure = sheltered ? 1 : 0;
  const double e = MaxBoltEdgeDistance(t);
  ShelteredStructure = kept;
  return e;
}

// One whole-number field between lo and hi, asked again with a beep; once the program
// is closing a refused value ends the input as Esc does. Up goes back unchecked.
void AskWhole(double& value, word x, word y, byte width, bool allowUp, double lo, double hi) {
  for (;;) {
    InputReal(value, x, y, width, 0, false, allowUp);
    if (InputStatus != 0) return;
    value = RoundToInt(value);
    if (value >= lo && value <= hi) return;
    if (ProgramClosing) {
      InputStatus = 1;
      return;
    }
    Beep();
  }
}

void TooLargeBolts(const std::string& text) {
  InputStatus = 1;
  ShowMessageAndWait(10, 400, text, "", "");
}

}  // namespace

void CalcGirderBoltLimits(bool sheltered, TGirderBoltLayout& layout, TGirderBoltLimits& limits) {
  const double d = WebBoltDiameter, wall = WebWrenchWallDistance;
  const double h2 = SecH[2], tf2 = SecTf[2], r2 = SecR[2], tw2 = SecTw[2];
  layout.A1 = UpToMm(1.5 * d);
  layout.A2 = UpToMm(std::max(layout.A1, wall - GirderNotchD + SecTw[1] / 2));
  layout.A = std::max(RoundUpAway(24.999 * d) / 10.0, UpToMm(WebWrenchBoltDistance));
  layout.TopMin = UpToMm(std::max(1.5 * d + GirderNotchF, SecTf[1] + wall));
  layout.C1 = UpToMm(std::max(tf2 + r2 + 1.25 * d, tf2 + wall));
  layout.C = DownToMm(h2 - layout.TopMin - layout.C1);
  limits.Pe = DownToMm(EdgeLimit(sheltered, tw2));
  layout.HeightMin = std::max(UpToMm(h2 - limits.Pe - GirderNotchF), layout.C1);
  limits.Ps = DownToMm(EdgeLimit(sheltered, StiffenerThickness));
}

void CheckGirderBoltSize(const TGirderNotch& notch, const TGirderBoltLayout& layout, TGirderBoltLimits& limits) {
  const double h2 = SecH[2], f = notch.F;
  limits.NyMax = int(std::floor(layout.C / layout.A + 1e-9)) + 1;
  if (limits.NyMax < 1) {
    TooLargeBolts(W("ZA DUŻE ŚRUBY!!"));
    return;
  }
  limits.NyMin = (h2 - f) / 2 >= limits.Pe ? 2 : 1;
  limits.Pp = DownToMm(MaxBoltPitch(SecTw[2], notch.T));
  limits.NyMin = std::max(limits.NyMin, int(std::ceil((h2 - limits.Pe - f) / limits.Pp - 1e-9)));
  const double room = notch.StiffenerRoom - layout.A1 - layout.A2 - notch.D;
  if (RoundToInt(10 * (room - layout.A)) >= 0)
    limits.NxMax = 2;
  else
    limits.NxMax = RoundToInt(10 * room) >= 0 ? 1 : 0;
  if (limits.Pp < layout.A || limits.NxMax == 0 || limits.NyMin > limits.NyMax)
    TooLargeBolts(W("ZA DUŻE ŚRUBY W STOSUNKU DO GRUBOŚCI ŚCIANKI!!"));
}

void InputGirderBoltCounts(TGirderBoltLayout& layout, TGirderBoltLimits& limits) {
  limits.NyMax = std::min(limits.NyMax, limits.NyMin + 8);
  TGirderNotch sketch = CurrentGirderNotch();
  sketch.StiffenerLength = 3 * WebBoltDiameter + SecTw[1];
  for (int n = limits.NyMin; n <= limits.NyMax; n++) {
    const int i = n - limits.NyMin + 1, g = (i - 1) / 3 + 1, p = (i - 1) % 3 + 1;
    TGirderBoltLayout candidate = layout;
    candidate.Nx = 1;
    candidate.Ny = byte(n);
    DrawGirderNotch(sketch, 130 * p, 120 * g - 20, 1, 0.75);
    DrawGirderBolts(sketch, candidate, 130 * p, 120 * g - 20, 0, 0.75);
    OutTextColor(AccentColor, 130 * p - 100, 120 * g + 30, (W("L. ŚRUB (RZ) ") + FormatInt(n)).substr(0, 15));
  }
  RectangleSolid(95, 412, 342, 434, 15, 1);
  OutTextColor(AccentColor, 100, 420, W("LICZBA ŚRUB (RZ)    <=    <="));
  OutTextColor(AccentColor, 244, 420, FormatInt(limits.NyMin));
  OutTextColor(AccentColor, 332, 420, FormatInt(limits.NyMax));
  // The count offered stays within the range, also when only one count is allowed.
  double ny = std::clamp(limits.NyMin > 2 ? limits.NyMin : (limits.NyMax > 2 ? 2 : 1), limits.NyMin, limits.NyMax);
  AskWhole(ny, 284, 420, 2, false, limits.NyMin, limits.NyMax);
  if (InputStatus != 0) {
    InputStatus = 1;
    return;
  }
  layout.Ny = byte(ny);
  ClearArea(96, 417, 341, 429);
  OutTextColor(AccentColor, 100, 420, W("LICZBA ŚRUB (SZ)  1 <=    <= ") + FormatInt(limits.NxMax));
  double nx = 1;
  AskWhole(nx, 284, 420, 1, false, 1, limits.NxMax);
  if (InputStatus != 0) {
    InputStatus = 1;
    return;
  }
  layout.Nx = byte(nx);
}

void CentreGirderBoltColumn(const TGirderBoltLimits& limits, TGirderBoltLayout& layout) {
  const double longest = (layout.Ny - 1) * limits.Pp;
  if (layout.Ny <= 1 || longest >= layout.C) return;
  layout.C1 += RoundToInt(10 * (layout.C - longest) / 2) / 10.0;
  layout.C = longest;
}

// Each field runs from its value up (or, for c, down) to its limit; an upper limit
// below the value stays at the value, so the range is never empty.
void InputGirderBoltSpacings(const TGirderNotch& notch, const TGirderBoltLimits& limits, TGirderBoltLayout& layout) {
  const bool two = layout.Nx > 1;
  const double d15 = 15 * WebBoltDiameter;  // 1.5 d in mm
  const double room = RoundUpAway(10 * (SecBf[1] / 2 - notch.D));
  double a2 = RoundToInt(10 * layout.A2), a = two ? RoundToInt(10 * layout.A) : 0, a1 = RoundToInt(10 * layout.A1);
  double c1 = RoundToInt(10 * layout.C1), c = RoundToInt(10 * layout.C);
  const double heightMin = RoundToInt(10 * layout.HeightMin);
  auto showChange = [](int y, const std::string& sign, double amount) {
    ClearArea(138, y - 4, 220, y + 8);
    OutTextColor(AccentColor, 138, y, sign + FormatInt(long(amount)) + ")");
  };
  OutTextColor(AccentColor, 10, 50, "   a2[mm]=");
  if (two) OutTextColor(AccentColor, 10, 65, "   a [mm]=");
  OutTextColor(AccentColor, 10, 80, "   a1[mm]=");
  const std::string prefix = layout.Ny > 2 ? FormatReal(layout.Ny - 1, 2, 0) + "x" : "   ";
  OutTextColor(AccentColor, 10, 95, layout.Ny > 1 ? prefix + " c[mm]=" : "   c1[mm]=");
  int field = 1;
  while (field <= 4) {
    double lo = 0, hi = 0, *value = nullptr;
    int y = 35 + 15 * field;
    switch (field) {
      case 1:
        hi = 10 * limits.Pe;
        if (hi + d15 + a > room) hi = room - d15 - a;
        lo = RoundToInt(10 * layout.A2), value = &a2;
        break;
      case 2:
        if (!two) break;
        hi = 10 * limits.Pp;
        if (hi + a2 + d15 > room) hi = room - d15 - a2;
        lo = RoundToInt(10 * layout.A), value = &a;
        break;
      case 3:
        hi = 10 * limits.Ps;
        if (hi + a + a2 > room) hi = room - a - a2;
        lo = RoundToInt(10 * layout.A1), value = &a1;
        break;
      case 4:
        if (layout.Ny <= 1) {
          const double m = std::max(0.0, std::floor(5 * (SecH[2] - layout.TopMin - layout.HeightMin) + 1e-9));
          lo = heightMin, hi = heightMin + 2 * m, value = &c1;
          if (c1 < lo || c1 > hi) c1 = heightMin + m;
          ClearArea(138, y - 4, 220, y + 8);
          OutTextColor(AccentColor, 138, y, std::string("(") + char(241) + FormatInt(long(m)) + ")");
        } else {
          const double slack = std::max(0.0, c1 + c - RoundUpAway(10 * (SecH[2] - limits.Pe - GirderNotchF)));
          hi = RoundToInt(10 * layout.C);
          lo = std::max(hi - slack, (layout.Ny - 1) * a);
          lo = std::min(lo, hi);
          value = &c;
          showChange(y, "(-", hi - lo);
        }
        break;
    }
    if (!value) {
      field += InputStatus == 3 ? -1 : 1;
      continue;
    }
    if (field < 4) {
      hi = std::max(hi, lo);
      showChange(y, "(+", hi - lo);
    }
    AskWhole(*value, 90, word(y), 3, field > 1, lo, hi);
    if (InputStatus == 1) return;
    field += InputStatus == 3 ? -1 : 1;
  }
  layout.A2 = a2 / 10;
  layout.A = two ? a / 10 : 0;
  layout.A1 = a1 / 10;
  if (layout.Ny <= 1) {
    layout.C = 0;
    layout.C1 = c1 / 10;
    layout.HeightMin = layout.C1;
  } else {
    layout.C1 += (layout.C - c / 10) / 2;
    layout.C = c / 10;
  }
  InputStatus = 0;
}
