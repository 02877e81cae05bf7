// End-plate bolt layouts of the flat sections: the cruciform of flat bars, a plate
// and a flat bar with a rib, with one pair of columns beside the flat.
#include <algorithm>
#include <cmath>

#include "connections/end_plate/end_plate_layouts.h"
#include "members/section_drawing.h"
#include "members/section_geometry.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/end_plate.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/welds.h"

namespace {

// The columns at +-A1, the rows at +-C1 and +-C2 along the flat (cm), the plate's
// half-width W and its edge candidates E (the outer rows) and F (the projected flat).
struct TFlat {
  byte elem;
  int type;
  double s, p, d, t, h, legF;
  double A1 = 0, C1 = 0, C2 = 0, W = 0, E = 0, F = 0;
};

TFlat ReadFlat(int layoutType) {
  TFlat g;
  g.elem = ElementSectionTypes[1];
  g.type = layoutType;
  g.s = JointSine();
  g.p = EndPlateBoltPitch();
  g.d = BoltDiameter;
  g.t = SecTw[1];
  g.h = SecH[1];
  g.legF = WeldThroatNominal[1] * std::sqrt(2.0);
  return g;
}

void FindPlateValuesFlat(TFlat& g) {
  const double X = g.elem == kSecWeldedCruciform ? g.h / 2 : g.elem == kSecPlate ? g.t / 2 : g.t / 2 + SecB[1];
  g.W = std::max(g.A1 + 1.5 * g.d, X);
  g.E = (g.elem == kSecPlate || g.type != 2 ? g.C1 : g.C2) + 1.5 * g.d;
  g.F = g.h / (2 * g.s);
}

// The zoom fitted so that the plate of the layout (or, in the overview, of the larger
// layout) fits the drawing of the section.
double FitFlatZoom(const TFlat& g, double zoom) {
  if (g.elem != kSecPlate) return g.E > g.F ? zoom * g.F / g.E : zoom;
  if (g.type == 1) return 1.5 * g.d > g.F ? zoom * g.F / (1.5 * g.d) : zoom;
  return 3 * g.d + g.p > g.F ? zoom * g.F / (3 * g.d + g.p) : zoom;
}

// Rows of bolts (cm from the axis, each with its mirror) of a layout.
std::vector<double> FlatRows(const TFlat& g, int layoutType) {
  if (g.elem == kSecPlate && layoutType == 1) return {0};
  if (g.elem == kSecFlatBarRib && layoutType == 2) return {g.C1, g.C2};
  return {g.C1};
}

void DrawFlatBolts(const TFlat& g, int layoutType, double S, int x0, int y0) {
  const int a = RoundToInt(S * g.A1);
  for (double c : FlatRows(g, layoutType))
    for (int x : {x0 - a, x0 + a}) {
      DrawBoltMark(x, y0 - RoundToInt(S * c), g.d, S);
      if (c > 0) DrawBoltMark(x, y0 + RoundToInt(S * c), g.d, S);
    }
}

// The two thumbnails and the type field; writes EndPlateLayoutType.
void ChooseFlatLayoutType(const TFlat& g, double zoom) {
  zoom = FitFlatZoom(g, zoom);
  const double S = zoom * SecDrawScale[1] * g.s;
  for (int k = 1; k <= 2; ++k) {
    const int x = 100 + 200 * (k - 1);
    DrawSection(AccentColor, 1, 1, zoom, 2, word(x), 200, 0, JointAngle, false);
    DrawFlatBolts(g, k, S, x, 200);
    OutTextColor(AccentColor, x - 16, 300, "TYP:" + FormatInt(k));
  }
  const int previous = std::abs(EndPlateLayoutType);
  int value = previous == 0 || previous > 2 ? 2 : previous;
  const TTypeBox box = {300, 407, 376, 427, 305, 340, 415, "TYP:", 1, false};
  if (AskLayoutTypeNumber(box, value, [](int k) { return k == 1 || k == 2; })) EndPlateLayoutType = value;
}

void DrawFlatLayout(const TFlat& g, double zoom, bool names, double& halfHeight) {
  const int dim = EndPlateDimensionColour();
  zoom = FitFlatZoom(g, zoom);
  const double S = zoom * SecDrawScale[1] * g.s;
  const int a = RoundToInt(S * g.A1), c1 = RoundToInt(S * g.C1), c2 = RoundToInt(S * g.C2);
  const int w = RoundToInt(S * g.W) + 1, e = RoundToInt(S * g.E) + 1, f = RoundToInt(S * g.F) + 1;
  halfHeight = e > f ? g.E : g.F;
  const int hh = std::max(e, f);
  DrawSection(AccentColor, 1, 1, zoom, 2, 150, 240, 0, JointAngle, false);
  DrawFlatBolts(g, g.type, S, 150, 240);
  auto text = [&](const char* name, double mm) { return names ? std::string(name) : FormatInt(RoundToInt(mm)); };
  DrawDimensionText(150 - a, 240 - hh - 10, 150 + a, 240 - hh, 1, dim, text("a", EndPlateRowDistances[1]));
  const std::vector<double> rows = FlatRows(g, g.type);
  if (rows[0] > 0)
    DrawDimensionText(150 + a, 240 - c1, 150 + w + 20, 240 + c1, 2, dim, text("c1", EndPlateColDistances[1]));
  if (rows.size() == 2)
    DrawDimensionText(150 + a, 240 - c2, 150 + w + 20, 240 - c1, 2, dim, text("c2", EndPlateColDistances[2]));
  RectangleSolid(150 - w, 240 - hh, 150 + w, 240 + hh, AccentColor, 1);
  WriteEndPlateBoltText();
}

// The form of a, c1 and c2 as the layout asks them; stores them (0 when not asked),
// nothing after Esc.
bool InputFlatEndPlateDistances(const TFlat& g) {
  const double D = RoundToInt(10 * g.d), P = 10 * g.p, hs = g.h / g.s;
  const double a = EndPlateRowDistances[1], c1 = EndPlateColDistances[1];
  const bool askC1 = g.elem != kSecPlate || g.type == 2, askC2 = g.elem == kSecFlatBarRib && g.type == 2;
  std::vector<TDistanceField> f(1 + askC1 + askC2);
  f[0].label = " a[mm]=    " + GrowHint(D);
  f[0].setup = [=](double& s, double& l, double& h, std::string& hint) { s = l = a, h = a + D, hint = ""; };
  if (askC1) {
    const double R1 = std::max(double(RoundToInt(2.5 * hs - c1 / 2)), D);
    f[1].label = "c1[mm]=    " + GrowHint(R1);
    f[1].setup = [=](double& s, double& l, double& h, std::string& hint) { s = l = c1, h = c1 + R1, hint = ""; };
  }
  if (askC2) {
    f[2].label = "c2[mm]=";
    f[2].setup = [&f, D, P, hs](double& s, double& l, double& h, std::string& hint) {
      const double R2 = std::max(double(RoundToInt(5 * hs - f[1].value / 2 - 2 * D)), D);
      s = l = P;
      h = P + R2;
      hint = GrowHint(R2);
    };
  }
  if (!RunDistanceForm(f, 356)) return false;
  EndPlateRowDistances[1] = f[0].value;
  EndPlateColDistances[1] = askC1 ? f[1].value : 0;
  EndPlateColDistances[2] = askC2 ? f[2].value : 0;
  return true;
}

}  // namespace

void LayoutEndPlateBoltsFlat(int layoutType, TLayoutMode mode, double zoom) {
  TFlat g = ReadFlat(layoutType);
  if (layoutType == 0) {
    for (int k = 1; k <= 5; ++k) EndPlateColDistances[k] = 0;
    EndPlateRowDistances[1] = EndPlateRowDistances[2] = 0;
    const double ew = WrenchWallDistance, ts = g.t / (2 * g.s);
    g.A1 = std::max(g.t / 2 + g.legF + 1.25 * g.d, g.t / 2 + ew);
    EndPlateRowDistances[1] = RoundUpAway(20 * g.A1);
    g.C1 = g.elem == kSecPlate ? g.p / 2 : std::max(ts + g.legF + 1.25 * g.d, ts + ew);
    EndPlateColDistances[1] = RoundUpAway(20 * g.C1);
    g.C2 = g.C1 + g.p;
    EndPlateColDistances[2] = 10 * g.p;
    if (g.elem == kSecWeldedCruciform) {
      EndPlateLayoutType = 1;
      return;
    }
    FindPlateValuesFlat(g);
    ChooseFlatLayoutType(g, zoom);
    return;
  }
  g.A1 = EndPlateRowDistances[1] / 20;
  g.C1 = EndPlateColDistances[1] / 20;
  g.C2 = g.C1 + EndPlateColDistances[2] / 10;
  FindPlateValuesFlat(g);
  double halfHeight;
  DrawFlatLayout(g, zoom, mode == TLayoutMode::Input, halfHeight);
  if (mode == TLayoutMode::Input) {
    InputFlatEndPlateDistances(g);
    return;
  }
  WriteEndPlateSizeText(20 * g.W, 20 * halfHeight);
  if (mode == TLayoutMode::Display) {
    InputStatus = kInputEntered;
    EndPlateHalfWidth = g.W;
    EndPlateHeightPart1 = EndPlateHeightPart2 = halfHeight;
  }
}
