// End-plate bolt layout of the I-section with T-ribs on both flanges: eight
// bolts beyond the flanges beside the ribs, the plate reaching to the rib ends.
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

// The columns at +-A1, the rows beside the flanges at +-C1 and near the rib ends at
// +-C3 (cm).
struct TRibbedT {
  double A1, C1, C3;
};

// The least distances, stored; refuses rows on one side less than a pitch apart.
bool FindLeastDistancesRibbedT(TRibbedT& g) {
  for (int k = 1; k <= 5; ++k) EndPlateColDistances[k] = 0;
  EndPlateRowDistances[1] = EndPlateRowDistances[2] = 0;
  const double s = JointSine(), d = BoltDiameter, ew = WrenchWallDistance, p = EndPlateBoltPitch();
  const double legF = WeldThroatNominal[1] * std::sqrt(2.0), legW = WeldThroatNominal[2] * std::sqrt(2.0);
  const double hp = SecH[1] / (2 * s);
  g.A1 = std::max(SecTw[1] / 2 + legW + 1.25 * d, SecTw[1] / 2 + ew);
  g.C1 = std::max(hp + legF + 1.25 * d, hp + ew);
  const double Y = SecH[1] / 2 - SecTf[1] - (SecBf[1] / 3 - g.A1) * SecFlangeSlope[1];
  const double C2 = std::min(Y / s - ew, Y / s - legF - 1.25 * d);
  g.C3 = SecB[1] / s + C2;
  if (RoundUpAway(10 * p) > TruncateWhole(10 * (g.C3 - g.C1))) {
    ShowMessageAndWait(20, 200, W("ZA DUŻA ŚREDNICA TRZPIENIA ŚRUBY"), "", "");
    InputStatus = kInputAbandoned;
    return false;
  }
  EndPlateRowDistances[1] = RoundUpAway(20 * g.A1);
  EndPlateColDistances[1] = RoundUpAway(20 * g.C1);
  EndPlateColDistances[2] = TruncateWhole(20 * g.C3);
  return true;
}

void DrawRibbedTLayout(const TRibbedT& g, double W, double R, double zoom, bool names) {
  const int dim = EndPlateDimensionColour();
  const double S = zoom * SecDrawScale[1] * JointSine();
  const int a = RoundUpAway(S * g.A1), w = RoundUpAway(S * W), c1 = RoundUpAway(S * g.C1),
            c3 = RoundUpAway(S * g.C3), r = RoundUpAway(S * R);
  DrawSection(AccentColor, 1, 1, zoom, 2, 150, 240, 0, JointAngle, false);
  for (int x : {150 - a, 150 + a})
    for (int y : {240 - c1, 240 + c1, 240 - c3, 240 + c3}) DrawBoltMark(x, y, BoltDiameter, S);
  auto text = [&](const char* name, double mm) { return names ? std::string(name) : FormatInt(RoundToInt(mm)); };
  DrawDimensionText(150 - a, 240 - r - 10, 150 + a, 240 - r, 1, dim, text("a1", EndPlateRowDistances[1]));
  DrawDimensionText(150 + a, 240 - c1, 150 + w + 20, 240 + c1, 2, dim, text("c1", EndPlateColDistances[1]));
  DrawDimensionText(150 + a, 240 - c3, 150 + w + 40, 240 + c3, 2, dim, text("c2", EndPlateColDistances[2]));
  RectangleSolid(150 - w, 240 - r, 150 + w, 240 + r, AccentColor, 1);
}

// The form of a, c1 and c2; stores them rounded, nothing after Esc.
bool InputRibbedTDistances() {
  const double d = BoltDiameter, P = RoundToInt(10 * EndPlateBoltPitch());
  const double a = EndPlateRowDistances[1], c1 = EndPlateColDistances[1], c2 = EndPlateColDistances[2];
  // c1 may only grow and c2 only shrink, never so far that the rows on one side come
  // closer than the pitch.
  const double room = TruncateWhole((c2 - c1) / 2) - P;
  const double Ra = std::max(double(RoundToInt(5 * SecBf[1] - a)), 10 * d);
  const double R1 = std::max(0.0, std::min(double(RoundUpAway(5 * d)), room));
  std::vector<TDistanceField> f(3);
  f[0].label = " a[mm]=    " + GrowHint(Ra);
  f[0].setup = [=](double& s, double& l, double& h, std::string& hint) { s = l = a, h = a + Ra, hint = ""; };
  f[1].label = "c1[mm]=    " + GrowHint(R1);
  f[1].setup = [=](double& s, double& l, double& h, std::string& hint) { s = l = c1, h = c1 + R1, hint = ""; };
  f[2].label = "c2[mm]=";
  f[2].setup = [&f, d, P, c2](double& s, double& l, double& h, std::string& hint) {
    const double R2 = std::max(0.0, std::min(double(RoundToInt(5 * d)), TruncateWhole((c2 - f[1].value) / 2) - P));
    s = h = c2;
    l = c2 - R2;
    hint = ShrinkHint(R2);
  };
  if (!RunDistanceForm(f, 358)) return false;
  EndPlateRowDistances[1] = RoundToInt(f[0].value);
  EndPlateColDistances[1] = RoundToInt(f[1].value);
  EndPlateColDistances[2] = RoundToInt(f[2].value);
  return true;
}

}  // namespace

void LayoutEndPlateBoltsRibbedT(TLayoutMode mode, double zoom) {
  TRibbedT g;
  if (mode == TLayoutMode::Input) {
    if (!FindLeastDistancesRibbedT(g)) return;
  } else {
    g.A1 = EndPlateRowDistances[1] / 20;
    g.C1 = EndPlateColDistances[1] / 20;
    g.C3 = EndPlateColDistances[2] / 20;
  }
  const double W = std::max(g.A1 + 1.5 * BoltDiameter, SecBf[1] / 2);
  const double R = (SecH[1] / 2 + SecB[1]) / JointSine() + WeldThroatNominal[1] * std::sqrt(2.0);
  DrawRibbedTLayout(g, W, R, zoom, mode == TLayoutMode::Input);
  if (mode == TLayoutMode::Input) {
    InputRibbedTDistances();
    return;
  }
  WriteEndPlateSizeText(20 * W, 20 * R);
  WriteEndPlateBoltText();
  if (mode == TLayoutMode::Display) {
    InputStatus = kInputEntered;
    EndPlateHalfWidth = W;
    EndPlateHeightPart1 = EndPlateHeightPart2 = R;
  }
}
