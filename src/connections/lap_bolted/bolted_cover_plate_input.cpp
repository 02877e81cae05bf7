// The bolted cover plates or the stiffener: arrangement from sketches and plate sizes.
#include "connections/lap_bolted/bolted_cover_plate_input.h"

#include <cmath>

#include "connections/lap_welded/cover_plate_input.h"
#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "state/codes.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"

namespace {

// The sketch sizes in pixels at the section's drawing scale.
struct TSketch {
  int w, p, off, hw, hf, tfp;
};

TSketch SketchSizes(double bwn) {
  const double s = SecDrawScale[1], tw = SecTw[1];
  TSketch k;
  k.w = RoundToInt(s * tw);
  k.p = RoundToInt(1.5 * s * tw);
  if (2 * k.p < 3 * k.w) ++k.p;
  k.off = IsChannel(ElementSectionTypes[1]) ? RoundToInt(s * (SecBf[1] / 2 - tw / 2)) : 0;
  k.hw = RoundToInt(s * bwn / 2);
  if (k.hw > 5) k.hw -= 2;
  k.hf = RoundToInt(s * FlangePlateWidth / 2);
  k.tfp = RoundToInt(s * SecTf[1]);
  return k;
}

// Arrangement a: 1, 2 two web plates, 3, 4 one; 2 and 4 with flange plates. With labels,
// the plates named and dimensioned and element I's tw and tf beside the section.
void DrawArrangement(const TSketch& k, int arrangement, int x, int y, double zoom, bool labels) {
  const int z = zoom > 1 ? 2 : 1;
  const bool flange = arrangement == 2 || arrangement == 4;
  const byte kind = arrangement <= 2 ? 2 : 1;
  DrawCoverPlate(15, x, y, zoom, z * k.hw, flange ? z * k.hf : 0, z * k.off, z * k.w, z * k.p, z * k.tfp, kind);
  if (labels)
    DrawCoverPlateLabels(15, x, y, zoom, z * k.hw, flange ? z * k.hf : 0, z * k.off, z * k.w, z * k.p, z * k.tfp, kind,
                         true);
}

// Asks a plate size in mm; `accept` says whether the typed value may stand. A refused
// value beeps and is asked again (the program closing ends the input as Esc).
void InputPlateSize(double& cm, int y, int width, bool allowUp, bool (*accept)(double, double), double limit) {
  double v = 10 * cm;
  for (;;) {
    InputReal(v, 76, y, width, 1, false, allowUp);
    if (InputStatus == kInputAbandoned || InputStatus == kInputUp || accept(v, limit)) break;
    Beep();
    if (ProgramClosing) {
      InputStatus = kInputAbandoned;
      break;
    }
  }
  cm = v / 10;
}

bool AnyThickness(double v, double) {
  if (v == 0) Beep();
  return true;
}
bool WidthWithin(double v, double limit) { return v > 0 && v <= limit; }

}  // namespace

void InputCoverPlatesOrStiffener(byte variant) {
  const byte t = ElementSectionTypes[1];
  const double h = SecH[1], tf = SecTf[1], r = SecR[1];
  double bwnDefault = t == kSecPlate ? h : (t == kSecWeldedI ? h - 2 * tf : h - 2 * tf - 2 * r);
  WebPlateWidth = bwnDefault;
  FlangePlateWidth = SecBf[1];
  FlangePlateThickness = tf;
  const TSketch k = SketchSizes(bwnDefault);
  int arrangement = 3;
  if (variant == 0) {
    const int count = t == kSecPlate ? 2 : 4;
    for (int a = 1; a <= count; ++a) {
      const int x = a % 2 == 1 ? 150 : 300;
      const int y = count == 2 ? 250 : (a <= 2 ? 150 : 300);
      DrawArrangement(k, count == 2 && a == 2 ? 3 : a, x, y, 1.0, false);
      OutTextColor(AccentColor, x - 20, y + 80, "TYP:" + FormatInt(a));
    }
    RectangleSolid(180, 432, 256, 452, 15, 1);
    OutTextColor(AccentColor, 185, 440, "TYP:  >0");
    double v = t == kSecPlate ? 1 : 2;
    for (;;) {
      InputReal(v, 220, 440, 1, 0, false, false);
      if (InputStatus == kInputAbandoned) return;
      const long n = std::lrint(v);
      if (n >= 1 && n <= count) break;
      Beep();
      if (ProgramClosing) {
        InputStatus = kInputAbandoned;
        return;
      }
    }
    arrangement = RoundToInt(v);
    if (t == kSecPlate && arrangement == 2) arrangement = 3;
  }
  ClearWorkArea();
  CoverPlateType = arrangement <= 2 ? 2 : 1;
  if (IsChannel(t) && arrangement == 4) bwnDefault = h;
  WebPlateWidth = bwnDefault;
  const bool flange = arrangement == 2 || arrangement == 4;
  const bool unlimited = (IsChannel(t) && arrangement == 3) || t == kSecPlate;
  const double limit = unlimited ? 1000000 : std::floor(10 * bwnDefault + 1e-9);

  DrawArrangement(SketchSizes(bwnDefault), arrangement, 200, 220, 2.0, true);

  OutTextColor(15, 10, 386, "twn[mm]=      >= 0");
  if (unlimited)
    OutTextColor(15, 10, 404, "bwn[mm]=       > 0");
  else
    OutTextColor(15, 10, 404, "bwn[mm]=        <=" + FormatReal(limit, 1, 0) + "  bwn > 0");
  if (flange) {
    OutTextColor(15, 10, 422, "tfn[mm]=      >= 0");
    OutTextColor(15, 10, 440, "bfn[mm]=       > 0");
  }
  WebPlateWidth = std::floor(10 * bwnDefault + 1e-9) / 10;
  FlangePlateWidth = std::floor(10 * FlangePlateWidth + 1e-9) / 10;
  int field = 1;
  while (field <= 4) {
    if (field == 1) InputPlateSize(WebPlateThickness, 386, 4, false, AnyThickness, 0);
    if (field == 2) InputPlateSize(WebPlateWidth, 404, 6, true, WidthWithin, limit);
    if (field == 3) {
      if (!flange) {
        FlangePlateThickness = 0;
        break;
      }
      InputPlateSize(FlangePlateThickness, 422, 4, true, AnyThickness, 0);
    }
    if (field == 4) InputPlateSize(FlangePlateWidth, 440, 6, true, WidthWithin, 1000000);
    if (InputStatus == kInputAbandoned) break;
    field += InputStatus == kInputUp ? -1 : 1;
    if (field < 1) field = 1;
  }
  if (WebPlateThickness == 0) WebPlateWidth = 0;
  if (FlangePlateThickness == 0) FlangePlateWidth = 0;
}
