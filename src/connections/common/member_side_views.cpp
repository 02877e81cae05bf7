// Side views of a member in the lap joint drawings.
#include "connections/common/member_side_views.h"

#include <vector>

#include "screen/drawing_kit.h"
#include "screen/graphics.h"
#include "state/codes.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"

namespace {

// One longitudinal edge: its level across the section (cm from the middle, top of the
// view first) and whether material hides it.
struct TSideEdge {
  double level;
  bool hidden;
};

struct TSideLevels {
  // The first and last entries serve as the outline: DrawMemberSideView fills between them and
  // draws both end lines from one to the other. A new section type must therefore list its
  // outermost edges first and last.
  std::vector<TSideEdge> edges;
  double axisLevel = 0;
};

// The edges of slot n seen from side view (1..8) and the level of its axis.
TSideLevels SideViewLevels(byte view, byte n) {
  const byte t = ElementSectionTypes[n];
  const double H = SecH[n], B = SecB[n], Bf = SecBf[n], Bf2 = SecBf2[n], D = SecD[n];
  const double Tf = SecTf[n], Tf2 = SecTf2[n], Tw = SecTw[n], T = SecT[n];
  const double E = SecE[n], E2 = SecE2[n], Yc = SecYc[n];
  const bool angle = IsAngle(t);
  // Angles distinguish eight views. For the other types views 5..8 repeat 1..4, so the cases below
  // need to test no more than four.
  if (!angle && view > 4) view -= 4;
  const bool across = view % 2 == 1;  // across the width Bf
  // Both lists have the same levels and differ in whether the inner flange edges are hidden.
  const std::vector<TSideEdge> height = {{H / 2, false}, {H / 2 - Tf, false}, {-(H / 2 - Tf), false}, {-H / 2, false}};
  const std::vector<TSideEdge> heightHidden = {
      {H / 2, false}, {H / 2 - Tf, true}, {-(H / 2 - Tf), true}, {-H / 2, false}};
  switch (t) {
    case kSecNormalI: case kSecIPE: case kSecHEB: case kSecHEA: case kSecWeldedI:
      if (across) return {{{Bf / 2, false}, {Tw / 2, view == 1}, {-Tw / 2, view == 1}, {-Bf / 2, false}}, 0};
      return {height, 0};
    case kSecChannel: case kSecChannelE:
      // Views 1 and 3 are mirror images, with the web at the top or at the bottom. E is measured
      // from the back of the web, so Bf = 6 and E = 2 put the axis at +1 in view 1 and at -1 in
      // view 3.
      if (view == 1) return {{{Bf / 2, false}, {Bf / 2 - Tw, true}, {-Bf / 2, false}}, Bf / 2 - E};
      if (view == 3) return {{{Bf / 2, false}, {-Bf / 2 + Tw, true}, {-Bf / 2, false}}, E - Bf / 2};
      return {view == 2 ? height : heightHidden, 0};
    case kSecTeeNormalI: case kSecTeeIPE: case kSecTeeHEB: case kSecTallTee: case kSecWeldedTee:
      if (across) return {{{Bf / 2, false}, {Tw / 2, view == 3}, {-Tw / 2, view == 3}, {-Bf / 2, false}}, 0};
      // Yc counts from the outer face of the flange, which is on top in view 2 and at the bottom
      // in view 4. H = 10 and Yc = 2 give axis levels of 3 and -3.
      if (view == 2) return {{{H / 2, false}, {H / 2 - Tf, false}, {-H / 2, false}}, H / 2 - Yc};
      return {{{H / 2, false}, {-H / 2 + Tf, false}, {-H / 2, false}}, Yc - H / 2};
    case kSecEqualAngle: case kSecUnequalAngle:
      // Views 5..8 mirror 1..4 across the member: the leg's inner edge and the axis change sign.
      // Yc belongs to the views across Bf and E2 to those across H. With H = 10, T = 1 and E2 = 3,
      // view 2 has the inner edge at -4 and the axis at -2, view 6 at 4 and 2.
      switch (view) {
        case 1: case 3: return {{{Bf / 2, false}, {Bf / 2 - T, view == 3}, {-Bf / 2, false}}, Bf / 2 - Yc};
        case 2: case 4: return {{{H / 2, false}, {-H / 2 + T, view == 4}, {-H / 2, false}}, E2 - H / 2};
        case 5: case 7: return {{{Bf / 2, false}, {-Bf / 2 + T, view == 7}, {-Bf / 2, false}}, Yc - Bf / 2};
        default: return {{{H / 2, false}, {H / 2 - T, view == 8}, {-H / 2, false}}, H / 2 - E2};
      }
    case kSecWeldedMonoI:
      if (across)
        return {{{Bf / 2, false}, {Bf2 / 2, false}, {Tw / 2, true}, {-Tw / 2, true}, {-Bf2 / 2, false}, {-Bf / 2, false}},
                0};
      return {{{H / 2, false}, {H / 2 - Tf, false}, {-H / 2 + Tf2, false}, {-H / 2, false}}, 0};
    case kSecCircularTube:
      return {{{D / 2, false}, {D / 2 - T, true}, {-(D / 2 - T), true}, {-D / 2, false}}, 0};
    case kSecWeldedCruciform:
      return {{{H / 2, false}, {Tw / 2, false}, {-Tw / 2, false}, {-H / 2, false}}, 0};
    case kSecRectangularTube:
      if (across) return {{{Bf / 2, false}, {Bf / 2 - Tf, true}, {-(Bf / 2 - Tf), true}, {-Bf / 2, false}}, 0};
      return {heightHidden, 0};
    case kSecWeldedBox: {
      if (!across) return {height, 0};
      // Flanges wider than the box of webs cover the webs' outer faces; the inner faces are hidden
      // in either case.
      const bool websHidden = B < Bf;
      return {{{Bf / 2, false},
               {B / 2, websHidden},
               {B / 2 - Tw, true},
               {-(B / 2 - Tw), true},
               {-B / 2, websHidden},
               {-Bf / 2, false}},
              0};
    }
    case kSecChannelBox:
      if (across) return {{{Bf / 2, false}, {Bf / 2 - Tw, true}, {-(Bf / 2 - Tw), true}, {-Bf / 2, false}}, 0};
      return {heightHidden, 0};
    case kSecRolledICruciform: case kSecWeldedICruciform:
      return {{{H / 2, false},
               {H / 2 - Tf, false},
               {Bf / 2, false},
               {Tw / 2, false},
               {-Tw / 2, false},
               {-Bf / 2, false},
               {-(H / 2 - Tf), false},
               {-H / 2, false}},
              0};
    case kSecPlate: case kSecFlatBarRib:
      if (view == 1) return {{{Tw / 2, false}, {-Tw / 2, false}}, 0};
      return {{{H / 2, false}, {-H / 2, false}}, 0};
    default:
      return {};
  }
}

// A range test on the section codes, so it depends on their numeric order.
bool HasSideViewAxis(byte t) { return t >= kSecNormalI && t <= kSecPlate && t != kSecWeldedMonoI; }

struct TPixel {
  int x, y;
};

}  // namespace

// The view is built in member coordinates, then turned and moved to the joint point (x, y). length
// is in pixels, while the section levels are in cm. The colour argument is ignored; edges and axis
// use AccentColor.
void DrawMemberSideView(byte /*colour*/, byte view, byte n, double scale, double angleDeg, double rotationDeg, int x,
                        int y, int length, bool visible, bool filled) {
  const TSideLevels levels = SideViewLevels(view, n);
  const int count = int(levels.edges.size());
  if (count == 0) return;
  double sinB, cosB, sinR, cosR;
  SinCosDeg(90 - angleDeg, sinB, cosB);  // cot of the joint angle = sinB / cosB
  SinCosDeg(rotationDeg, sinR, cosR);
  const double k = scale * SecDrawScale[n];
  // Since sin(90 - a) = cos a, this is the cotangent of the joint angle: 0 for a square end at 90
  // degrees, 1 at 45. An angle of 0 would divide by zero.
  const double cot = sinB / cosB;
  // (u, v) in cm along and across the member, u = 0 at the joint.
  auto place = [&](double u, double v) {
    // Screen y grows downwards, so u enters it with a minus sign and a positive rotation turns the
    // member counterclockwise. At 90 degrees u points up and v to the right.
    return TPixel{x + RoundToInt(k * u * cosR) + RoundToInt(k * v * sinR),
                  y - RoundToInt(k * u * sinR) + RoundToInt(k * v * cosR)};
  };
  std::vector<TPixel> far(count), near(count);
  for (int i = 0; i < count; ++i) {
    const double L = levels.edges[i].level;
    // Dividing by k cancels the factor in place, so the member is length pixels long at any scale.
    // Levels count upwards but v downwards, hence -L.
    far[i] = place(-length / k, -L);
    // Cuts the end along the joint face. At 45 degrees an edge 5 cm above the middle stops 5 cm
    // before the joint, and one 5 cm below it runs 5 cm past.
    near[i] = place(-L * cot, -L);
  }
  const word savedColour = CurrentColorIndex;
  const word savedPattern = CurrentFillPattern;
  const int savedFill = GetFillColor();
  if (filled) {
    const TPixel a = far.front(), b = near.front(), c = near.back(), d = far.back();
    // The fill spreads until it meets colour 14, so the outline has to be closed in that colour
    // first. The edges follow afterwards, as the fill would paint over them.
    LineSolid(a.x, a.y, b.x, b.y, 14);
    LineSolid(b.x, b.y, c.x, c.y, 14);
    LineSolid(c.x, c.y, d.x, d.y, 14);
    LineSolid(d.x, d.y, a.x, a.y, 14);
    SetFillStyle(1, 14);
    // The midpoint of a diagonal lies inside the outline, also when the joint end is slanted.
    FloodFill((a.x + c.x) / 2, (a.y + c.y) / 2, 14);
    SetFillStyle(savedPattern, savedFill);
  }
  for (int i = 0; i < count; ++i) {
    if (!visible || levels.edges[i].hidden)
      LineDashed(far[i].x, far[i].y, near[i].x, near[i].y, AccentColor);
    else
      LineSolid(far[i].x, far[i].y, near[i].x, near[i].y, AccentColor);
  }
  // The far end is dashed even for a visible member, unlike the joint end below.
  LineDashed(far.front().x, far.front().y, far.back().x, far.back().y, AccentColor);
  if (HasSideViewAxis(ElementSectionTypes[n])) {
    const double a = levels.axisLevel;
    // The axis starts at the joint point itself and reaches 10 pixels beyond the far end.
    const TPixel from = place(0, -a), to = place(-(length + 10) / k, -a);
    LineDotted(from.x, from.y, to.x, to.y, AccentColor);
  }
  if (visible)
    LineSolid(near.front().x, near.front().y, near.back().x, near.back().y, AccentColor);
  else
    LineDashed(near.front().x, near.front().y, near.back().x, near.back().y, AccentColor);
  SetColor(savedColour);
}
