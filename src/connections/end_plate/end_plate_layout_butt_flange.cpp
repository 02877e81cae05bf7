// End-plate bolt layout of an I-section whose flanges are butt-welded: the plate is as
// high as the web welds are long, and the bolts stand beside the web within them.
#include <algorithm>
#include <cmath>

#include "connections/end_plate/end_plate_layouts.h"
#include "members/section_drawing.h"
#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/end_plate.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/welds.h"

namespace {

// Column pairs at +-A[1..3], rows at 0 and/or +-c/20 (cm); Y the room between the axis
// and the wrench limit below the flange; l2 the web weld length in mm.
struct TButtFlange {
  int type = 0;
  double p, d, l2, Y = 0, c = 0;
  double A[4] = {};
  int Pairs() const { return (type - 1) % 3 + 1; }
  int RowGroup() const { return (type - 1) / 3; }  // 0 one row, 1 two rows, 2 three rows
};

double RoomBelowFlange(double A1) {
  return SecH[1] / 2 - SecTf[1] - (SecBf[1] / 3 - A1) * SecFlangeSlope[1] - WrenchWallDistance;
}

// The highest type offered: 3, 6 or 9, by the web weld length and the room for rows.
int HighestButtFlangeType(const TButtFlange& g) {
  if (g.l2 >= 80 * g.d && g.Y >= g.p) return 9;
  if (g.l2 >= 55 * g.d && g.Y >= g.p / 2) return 6;
  return 3;
}

// The zoom fitted to the widest plate W.
double FitButtFlangeZoom(double zoom, double W) {
  const double h = SecH[1], bf = SecBf[1];
  if (h >= bf && h / 2 < W) return zoom * h / (2 * W);
  if (h < bf && bf / 2 < W) return zoom * bf / (2 * W);
  return zoom;
}

void DrawButtFlangeBolts(const TButtFlange& g, double S, int x0, int y0) {
  std::vector<int> rows;
  const int c = RoundToInt(S * g.c / 20);
  if (g.RowGroup() != 1) rows.push_back(0);
  if (g.RowGroup() != 0) rows.insert(rows.end(), {-c, c});
  for (int j = 1; j <= g.Pairs(); ++j)
    for (int x : {x0 - RoundToInt(S * g.A[j]), x0 + RoundToInt(S * g.A[j])})
      for (int y : rows) DrawBoltMark(x, y0 + y, g.d, S);
}

// The thumbnails of the offered types and the type field; writes EndPlateLayoutType.
void ChooseButtFlangeLayoutType(TButtFlange& g, double zoom) {
  zoom = FitButtFlangeZoom(zoom, g.A[3] + 1.5 * g.d);
  const double S = zoom * SecDrawScale[1];
  const int highest = HighestButtFlangeType(g);
  for (int k = 1; k <= highest; ++k) {
    const int x = 75 + 125 * ((k - 1) % 3), y = 120 + 120 * ((k - 1) / 3);
    TButtFlange shown = g;
    shown.type = k;
    shown.c = k <= 6 ? EndPlateColDistances[1] : EndPlateColDistances[2];
    DrawSection(AccentColor, 1, 1, zoom, 2, word(x), word(y), 0, JointAngle, false);
    DrawButtFlangeBolts(shown, S, x, y);
    OutTextColor(AccentColor, x - 20, y + 55, "TYP:" + FormatInt(k));
  }
  int value = std::clamp(std::abs(EndPlateLayoutType), 1, highest);
  const TTypeBox box = {300, 427, 376, 447, 305, 340, 435, "TYP:", 1, false};
  if (AskLayoutTypeNumber(box, value, [&](int k) { return k >= 1 && k <= highest; })) EndPlateLayoutType = value;
}

void DrawButtFlangeLayout(const TButtFlange& g, double zoom, bool names, double W, double L) {
  const int dim = EndPlateDimensionColour();
  zoom = FitButtFlangeZoom(zoom, W);
  const double S = zoom * SecDrawScale[1];
  const int w = RoundToInt(S * W), l = RoundToInt(S * L);
  DrawSection(AccentColor, 1, 1, zoom, 2, 150, 240, 0, JointAngle, false);
  DrawButtFlangeBolts(g, S, 150, 240);
  const int above = 240 - std::max(l, RoundToInt(S * SecH[1] / 2));
  for (int j = 1; j <= g.Pairs(); ++j) {
    const int a = RoundToInt(S * g.A[j]);
    DrawDimensionText(150 - a, above - 15 * j, 150 + a, 240, 1, dim,
                      names ? "a" + FormatInt(j) : FormatInt(RoundToInt(EndPlateRowDistances[j])));
  }
  if (g.RowGroup() > 0) {
    const int c = RoundToInt(S * g.c / 20), a = RoundToInt(S * g.A[1]);
    DrawDimensionText(150 + a, 240 - c, 150 + w + 20, 240 + c, 2, dim, names ? "c" : FormatInt(RoundToInt(g.c)));
  }
  RectangleSolid(150 - w, 240 - l, 150 + w, 240 + l, AccentColor, 1);
  WriteEndPlateBoltText();
}

// The form of a1..a3 and c as the type asks them; stores them (0 when not asked),
// nothing after Esc.
bool InputButtFlangeDistances(const TButtFlange& g) {
  const double D = RoundToInt(10 * g.d), P2 = RoundToInt(20 * g.p);
  const int pairs = g.Pairs(), group = g.RowGroup();
  std::vector<TDistanceField> f(pairs + (group > 0));
  for (int j = 0; j < pairs; ++j) {
    f[j].label = "a" + FormatInt(j + 1) + "[mm]=    " + GrowHint(D);
    f[j].setup = [&f, j, D, P2](double& s, double& l, double& h, std::string& hint) {
      s = l = j == 0 ? EndPlateRowDistances[1] : f[j - 1].value + P2;
      h = s + D;
      hint = "";
    };
  }
  if (group > 0) {
    const double room = group == 1 ? std::min(IntPart(g.l2) - 55 * g.d, 20 * (g.Y - g.p / 2))
                                   : std::min(IntPart(g.l2) - 80 * g.d, 20 * (g.Y - g.p));
    const double R = std::max(0, TruncateWhole(room)), c = TruncateWhole(g.c);
    f[pairs].label = " c[mm]=    " + GrowHint(R);
    f[pairs].setup = [=](double& s, double& l, double& h, std::string& hint) { s = l = c, h = c + R, hint = ""; };
  }
  if (!RunDistanceForm(f, 356)) return false;
  for (int j = 1; j <= 3; ++j) EndPlateRowDistances[j] = j <= pairs ? f[j - 1].value : 0;
  EndPlateColDistances[1] = EndPlateColDistances[2] = group > 0 ? f[pairs].value : 0;
  return true;
}

}  // namespace

void LayoutEndPlateBoltsButtFlange(int layoutType, TLayoutMode mode, double zoom) {
  TButtFlange g;
  g.type = layoutType;
  g.p = EndPlateBoltPitch();
  g.d = BoltDiameter;
  g.l2 = WebWeldLength;
  // Web welds shorter than three bolt diameters leave no plate around the holes.
  if (g.l2 < 30 * g.d) {
    if (mode == TLayoutMode::Draw) return;
    ShowMessageAndWait(20, 200, W("ZA DUŻA  ŚREDNICA TRZPIENIA  ŚRUBY"), "", "");
    InputStatus = kInputAbandoned;
    return;
  }
  if (layoutType == 0) {
    for (int k = 1; k <= 5; ++k) EndPlateColDistances[k] = 0;
    for (int k = 1; k <= 3; ++k) EndPlateRowDistances[k] = 0;
    g.A[1] = std::max(SecTw[1] / 2 + WeldThroatNominal[2] * std::sqrt(2.0) + 1.25 * g.d,
                      SecTw[1] / 2 + WrenchWallDistance);
    g.A[2] = g.A[1] + g.p;
    g.A[3] = g.A[2] + g.p;
    for (int j = 1; j <= 3; ++j) EndPlateRowDistances[j] = RoundUpAway(20 * g.A[j]);
    g.Y = RoomBelowFlange(g.A[1]);
    if (g.Y < 0) {
      ShowMessageAndWait(20, 200, W("ZA MAŁO MIEJSCA NA KLUCZ DYNAMOMETRYCZNY!!"), "", "");
      InputStatus = kInputAbandoned;
      return;
    }
    EndPlateColDistances[1] = RoundUpAway(10 * g.p);
    EndPlateColDistances[2] = RoundUpAway(20 * g.p);
    ChooseButtFlangeLayoutType(g, zoom);
    return;
  }
  for (int j = 1; j <= 3; ++j) g.A[j] = EndPlateRowDistances[j] / 20;
  g.c = g.RowGroup() == 2 ? EndPlateColDistances[2] : EndPlateColDistances[1];
  g.Y = RoomBelowFlange(g.A[1]);
  const double W = g.A[g.Pairs()] + 1.5 * g.d, L = g.l2 / 20;
  DrawButtFlangeLayout(g, zoom, mode == TLayoutMode::Input, W, L);
  if (mode == TLayoutMode::Input) {
    InputButtFlangeDistances(g);
    return;
  }
  WriteEndPlateSizeText(20 * W, 20 * L);
  if (mode == TLayoutMode::Display) {
    InputStatus = kInputEntered;
    EndPlateHalfWidth = W;
    EndPlateHeightPart1 = EndPlateHeightPart2 = L;
  }
}
