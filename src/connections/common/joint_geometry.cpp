// Joint geometry drawings: the sketches of element I meeting element II or an end plate.
#include "connections/common/joint_geometry.h"

#include <cmath>
#include <string>
#include <vector>

#include "members/member_view.h"
#include "members/section_drawing.h"
#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "state/codes.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"

namespace {

// The half depth (pixels) of element I's side view at the joint in a joint sketch.
double SketchHalfDepth(byte arrangement) {
  const byte t = ElementSectionTypes[1];
  const double H = SecH[1], B = SecB[1], Bf = SecBf[1], Tw = SecTw[1];
  const bool a1 = arrangement == 1;
  double h = 35;
  if ((t >= kSecNormalI && t <= kSecHEA) || (t >= kSecTeeNormalI && t <= kSecTallTee) ||
      (t >= kSecUnequalAngle && t <= kSecWeldedMonoI) || t == kSecRectangularTube || t == kSecWeldedTee ||
      t == kSecChannelBox) {
    if (a1 && Bf < H) h = 35 * Bf / H;
    if (!a1 && H < Bf) h = 35 * H / Bf;
  } else if (IsChannel(t)) {
    if (a1) h = 35 * Bf / H;
  } else if (t == kSecWeldedBox) {
    if (a1) {
      // The width of a box is the larger of B and Bf, as either the webs or the flanges may stand
      // out. H = 30, Bf = 20 and B = 18 give 35 x 20 / 30 = 23.3.
      if (B < Bf && Bf < H) h = 35 * Bf / H;
      else if (Bf < B && B < H) h = 35 * B / H;
    } else {
      if (B < Bf && H < Bf) h = 35 * H / Bf;
      else if (Bf < B && H < B) h = 35 * H / B;
    }
  } else if (t == kSecPlate) {
    if (a1) h = 35 * Tw / H;
  } else if (t == kSecFlatBarRib) {
    if (a1) h = 35 * (2 * B + Tw) / H;
  } else if (IsRibbedI(t)) {
    // The full depth includes the ribs, one B for a single rib and two for ribs on both sides.
    const double Ht = (t == kSecIPlateRibsBoth || t == kSecITeeRibsBoth) ? H + 2 * B : H + B;
    if (a1) {
      if (Bf < Ht) h = 35 * Bf / Ht;
    } else if (Ht > Bf) {
      h = 35 * H / Ht;
    } else if (Ht < Bf) {
      h = 35 * Ht / Bf;
    }
  }
  return h;
}

// The common scale of elements I and II drawn side by side, base times the smaller
// drawing factor.
void CommonScales(double base, double& s1, double& s2) {
  // Drawing multiplies by the element's own SecDrawScale, so that factor has to cancel out.
  // Factors 4 and 2 with base 1 give s1 = 0.5 and s2 = 1, and both elements come out at 2 pixels
  // per cm.
  if (SecDrawScale[1] > SecDrawScale[2]) {
    s1 = base * SecDrawScale[2] / SecDrawScale[1];
    s2 = base;
  } else {
    s1 = base;
    s2 = base * SecDrawScale[1] / SecDrawScale[2];
  }
}

}  // namespace


void DrawConnectionGeometry(byte arrangement, int x, int y, double angleDeg, bool symbolic) {
  const word savedColour = CurrentColorIndex;
  // The marks need a colour that differs from the current fill colour, so 12 replaces 15 when that
  // is the fill.
  const int c = GetFillColor() == 15 ? 12 : 15;
  const bool a1 = arrangement == 1;
  DrawSection(AccentColor, 1, 1, 0.7, arrangement, word(x - 150), word(y), a1 ? 90 : 0, 90, false);
  DrawMemberView(arrangement, 1, x, 0.7, angleDeg, 0, y, 210);

  int dx = 0, dy = 0, e = 0;
  CalcCentroidOffsets(1, dx, dy, 0.7);
  const byte t = ElementSectionTypes[1];
  if (a1) {
    // The section is turned a quarter clockwise, and its centroid offsets with it.
    if (IsTee(t) || t == kSecWeldedMonoI) {
      dx = -dy;
      dy = 0;
    } else if (IsChannel(t)) {
      dy = dx;
      dx = 0;
    } else if (IsAngle(t)) {
      const int odx = dx;
      dx = -dy;
      dy = odx;
      // Shortens the arms of the axis cross from 35 to 15 pixels for a turned angle.
      e = 20;
    }
  }
  DrawAxisCross(x - 150 + dx, y + dy, 35 - e, 35 - e, 3, a1 ? 1 : 0, c);

  const double h = SketchHalfDepth(arrangement);
  double sinB, cosB;
  SinCosDeg(angleDeg, sinB, cosB);
  // The face passes through (x, y) and rises to the left, running 55 pixels beyond the top corner
  // as one leg of the angle mark. At 45 degrees with h = 35 it starts at (x - 74, y - 74). The
  // divisions by sinB need an angle strictly between 0 and 180 degrees.
  LineThick(x - RoundToInt((h / sinB + 55) * cosB), RoundToInt(y - h) - RoundToInt(55 * sinB),
            x + RoundToInt((h + 2) * cosB / sinB), RoundToInt(y + h + 2), c);
  // The top corner, where face and member edge meet, is the vertex of the marked angle. The
  // horizontal leg and the arc share the 55 pixels of the face's extension, so the three close up.
  const int xa = x - RoundToInt(h * cosB / sinB);
  const int ya = RoundToInt(y - h);
  LineSolid(xa, ya, xa - 55, ya, AccentColor);
  SetColor(c);
  Arc(xa, ya, 180 - RoundToInt(angleDeg), 180, 55);
  OutTextColor(c, xa - 50, ya - 10, symbolic ? W("ß") : FormatReal(angleDeg, 0, 1) + "[st]");
  OutTextColor(AccentColor, x - 100, y + 50, "ELEM.I");
  SetColor(savedColour);
}

void DrawConnectionGeometryElementII(byte arrangement, int x, int y, double angleDeg, bool symbolic) {
  DrawConnectionGeometry(arrangement, x, y, angleDeg, symbolic);
  OutTextColor(AccentColor, x + 15, y - 3, "ELEM.II");
}

void DrawConnectionGeometryEndPlate(byte arrangement, int x, int y, double angleDeg, bool symbolic) {
  DrawConnectionGeometry(arrangement, x, y, angleDeg, symbolic);
  OutTextColor(AccentColor, x + 5, y - 3, W("BLACHA CZOŁOWA"));
}

void DrawSectionWithTwoViews() {
  double s1, s2;
  CommonScales(1.0, s1, s2);
  DrawSection(AccentColor, 1, 1, s1, 2, 300, 140, 0, 90, false);
  DrawMemberView(1, 2, 300, s2, 90, 90, 60, 160);
  // Half the drawn depth of element II in pixels. Element I's side view is moved left by it, so
  // that it ends at the surface of element II and not at its axis.
  const int h2 = RoundToInt(s2 * SecDrawScale[2] * SecH[2] / 2);
  DrawMemberView(2, 1, 300 - h2, s1, 90, 0, 320, 150);
  DrawMemberView(2, 2, 300, s2, 90, 90, 245, 150);
}

void DrawSectionWithSideView() {
  double s1, s2;
  CommonScales(0.5, s1, s2);
  DrawSection(AccentColor, 1, 1, s1, 2, 395, 110, 0, 90, false);
  DrawMemberView(1, 2, 395, s2, 90, 90, 70, 80);
}
