// The side view of a member cut at the joint angle, as the joint sketches and the force
// screen draw it.
#include "members/member_view.h"

#include <cmath>
#include <vector>

#include "screen/drawing_kit.h"
#include "screen/graphics.h"
#include "state/codes.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"

namespace {

// One longitudinal edge of a side view: its level across the section (cm, from the
// middle, positive towards negative b) and whether it is hidden (dashed).
struct TLevel {
  double h;
  bool hidden;
};

// The edges of slot n seen across its width (orientation 1) or its height (2), top to
// bottom; none for a type without a side view.
std::vector<TLevel> MemberLevels(byte orientation, byte n) {
  const byte t = ElementSectionTypes[n];
  const double D = SecD[n], H = SecH[n], B = SecB[n], Bf = SecBf[n], Bf2 = SecBf2[n];
  const double Tf = SecTf[n], Tf2 = SecTf2[n], Tw = SecTw[n], T = SecT[n];
  const bool o1 = orientation == 1;
  const std::vector<TLevel> iHeight = {{H / 2, false}, {H / 2 - Tf, false}, {-(H / 2 - Tf), false}, {-H / 2, false}};
  if (IsILike(t))
    return o1 ? std::vector<TLevel>{{Bf / 2, false}, {Tw / 2, true}, {-Tw / 2, true}, {-Bf / 2, false}} : iHeight;
  if (IsChannel(t)) return o1 ? std::vector<TLevel>{{Bf / 2, false}, {Bf / 2 - Tw, true}, {-Bf / 2, false}} : iHeight;
  if (IsTee(t))
    return o1 ? std::vector<TLevel>{{Bf / 2, false}, {Tw / 2, false}, {-Tw / 2, false}, {-Bf / 2, false}}
              : std::vector<TLevel>{{H / 2, false}, {H / 2 - Tf, false}, {-H / 2, false}};
  if (IsAngle(t))
    return o1 ? std::vector<TLevel>{{Bf / 2, false}, {Bf / 2 - T, false}, {-Bf / 2, false}}
              : std::vector<TLevel>{{H / 2, false}, {T - H / 2, false}, {-H / 2, false}};
  if (t == kSecWeldedMonoI)
    return o1 ? std::vector<TLevel>{{Bf / 2, false}, {Bf2 / 2, false}, {Tw / 2, true},
                                    {-Tw / 2, true}, {-Bf2 / 2, false}, {-Bf / 2, false}}
              : std::vector<TLevel>{{H / 2, false}, {H / 2 - Tf, false}, {Tf2 - H / 2, false}, {-H / 2, false}};
  if (t == kSecCircularTube) return {{D / 2, false}, {D / 2 - T, true}, {-(D / 2 - T), true}, {-D / 2, false}};
  if (t == kSecWeldedCruciform) return {{H / 2, false}, {Tw / 2, false}, {-Tw / 2, false}, {-H / 2, false}};
  if (t == kSecRectangularTube)
    return o1 ? std::vector<TLevel>{{Bf / 2, false}, {Bf / 2 - Tf, true}, {-(Bf / 2 - Tf), true}, {-Bf / 2, false}}
              : std::vector<TLevel>{{H / 2, false}, {H / 2 - Tf, true}, {-(H / 2 - Tf), true}, {-H / 2, false}};
  if (t == kSecWeldedBox) {
    const bool websInside = B < Bf;
    return o1 ? std::vector<TLevel>{{Bf / 2, false},  {B / 2, websInside},   {B / 2 - Tw, true},
                                    {-(B / 2 - Tw), true}, {-B / 2, websInside}, {-Bf / 2, false}}
              : iHeight;
  }
  if (t == kSecChannelBox)
    return o1 ? std::vector<TLevel>{{Bf / 2, false}, {Bf / 2 - Tw, true}, {-(Bf / 2 - Tw), true}, {-Bf / 2, false}}
              : std::vector<TLevel>{{H / 2, false}, {H / 2 - Tf, true}, {-(H / 2 - Tf), true}, {-H / 2, false}};
  if (t == kSecRolledICruciform || t == kSecWeldedICruciform)
    return {{H / 2, false},  {H / 2 - Tf, false}, {Bf / 2, false},         {Tw / 2, false},
            {-Tw / 2, false}, {-Bf / 2, false},   {-(H / 2 - Tf), false}, {-H / 2, false}};
  if (IsFlat(t))
    return o1 ? std::vector<TLevel>{{Tw / 2, false}, {-Tw / 2, false}} : std::vector<TLevel>{{H / 2, false}, {-H / 2, false}};
  return {};
}

bool HasMemberAxis(byte t) {
  return IsDoublySymmetricI(t) || IsClosed(t) || IsCruciform(t) || t == kSecPlate || IsRibbed(t);
}

struct TScreenPoint {
  int x, y;
};

// The placement of member coordinates (a along the member, b across) on the screen.
struct TViewFrame {
  int x, y;
  double sinR, cosR;
  TScreenPoint Place(double a, double b) const {
    return {x + RoundToInt(a * cosR + b * sinR), y + RoundToInt(-a * sinR + b * cosR)};
  }
};

// The two lines of a rib standing on a face of the member at the joint: from its outer
// end on the joint line down to the face at the taper end, and along the joint line to
// the face's joint corner. top: the rib stands on the upper face (level faceH > 0).
// With teeFlange > 0 (pixels) a third line, parallel to the sloped one inside the rib,
// shows the rib flange's thickness.
void DrawRibEnd(const TViewFrame& f, double k, double cotB, double sinB, bool obtuse, double faceH, double ribB,
                bool top, double teeFlange) {
  const double s = top ? 1 : -1;
  const double outerH = faceH + s * ribB;
  const double aP = -RoundToInt(k * outerH * cotB), bP = -RoundToInt(k * outerH);
  const double aC = -RoundToInt(k * faceH * cotB), bC = -RoundToInt(k * faceH);
  // Behind the outer end on the side where the rib meets the joint line at an acute angle.
  const bool fromOuterEnd = top ? !obtuse : obtuse;
  const double aT = fromOuterEnd ? aP - RoundToInt(2 * k * ribB) : aC - RoundToInt(2 * k * ribB / sinB);
  const TScreenPoint P = f.Place(aP, bP), C = f.Place(aC, bC), T = f.Place(aT, bC);
  LineSolid(P.x, P.y, T.x, T.y, AccentColor);
  LineSolid(P.x, P.y, C.x, C.y, AccentColor);
  if (teeFlange <= 0) return;

  // The sloped line moved teeFlange pixels towards the inside of the rib (the side of C),
  // from where it crosses the joint line to where it meets the face.
  const double dx = T.x - P.x, dy = T.y - P.y, len = std::hypot(dx, dy);
  if (len == 0) return;
  double nx = -dy / len, ny = dx / len;
  if (nx * (C.x - P.x) + ny * (C.y - P.y) < 0) nx = -nx, ny = -ny;
  const double qx = P.x + teeFlange * nx, qy = P.y + teeFlange * ny;
  // Crossing with the joint line P + u (C - P): solve q + s d = P + u (C - P).
  const double ex = C.x - P.x, ey = C.y - P.y, det = dx * (-ey) - dy * (-ex);
  if (det == 0 || dy == 0) return;
  const double sj = ((P.x - qx) * (-ey) - (P.y - qy) * (-ex)) / det;
  const double sf = (C.y - qy) / dy;  // on the face y = C.y
  LineSolid(RoundToInt(qx + sj * dx), RoundToInt(qy + sj * dy), RoundToInt(qx + sf * dx), C.y, AccentColor);
}

}  // namespace

void DrawMemberView(byte orientation, byte n, int x, double scale, double angleDeg, double rotationDeg, int y,
                    int length) {
  const std::vector<TLevel> levels = MemberLevels(orientation, n);
  if (levels.empty()) return;
  const word savedColour = CurrentColorIndex;
  const byte t = ElementSectionTypes[n];
  const double k = scale * SecDrawScale[n];
  double sinB, cosB;  // of 90 - beta: cot beta = sinB / cosB, exact at 90
  SinCosDeg(90 - angleDeg, sinB, cosB);
  const double cotB = sinB / cosB;
  const double sinBeta = cosB;
  TViewFrame f{x, y, 0, 0};
  SinCosDeg(rotationDeg, f.sinR, f.cosR);

  std::vector<TScreenPoint> starts, ends;
  for (const TLevel& l : levels) {
    const double b = -RoundToInt(k * l.h);
    starts.push_back(f.Place(-length, b));
    ends.push_back(f.Place(-RoundToInt(k * l.h * cotB), b));
    if (l.hidden)
      LineDashed(starts.back().x, starts.back().y, ends.back().x, ends.back().y, AccentColor);
    else
      LineSolid(starts.back().x, starts.back().y, ends.back().x, ends.back().y, AccentColor);
  }

  const bool obtuse = angleDeg > 90;
  if (orientation == 2) {
    const double H = SecH[n], B = SecB[n];
    const double teeFlange = IsTeeRibbedI(t) ? k * SecTf[n] : 0;
    if (t == kSecIPlateRibTop || t == kSecIPlateRibsBoth || t == kSecITeeRibTop || t == kSecITeeRibsBoth)
      DrawRibEnd(f, k, cotB, sinBeta, obtuse, H / 2, B, true, teeFlange);
    if (t == kSecIPlateRibsBoth || t == kSecIPlateRibBottom || t == kSecITeeRibsBoth || t == kSecITeeRibBottom)
      DrawRibEnd(f, k, cotB, sinBeta, obtuse, -H / 2, B, false, teeFlange);
  } else if (t == kSecFlatBarRib) {
    const double Tw = SecTw[n], B = SecB[n];
    DrawRibEnd(f, k, cotB, sinBeta, obtuse, Tw / 2, B, true, 0);
    DrawRibEnd(f, k, cotB, sinBeta, obtuse, -Tw / 2, B, false, 0);
  }

  LineSolid(ends.front().x, ends.front().y, ends.back().x, ends.back().y, AccentColor);
  LineDashed(starts.front().x, starts.front().y, starts.back().x, starts.back().y, AccentColor);
  if (HasMemberAxis(t)) {
    const TScreenPoint axisEnd = f.Place(-length - 10, 0);
    LineDashed(x, y, axisEnd.x, axisEnd.y, AccentColor);
  }
  SetColor(savedColour);
}
