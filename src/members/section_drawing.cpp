// Cross-section drawings: the outline of every section type, its projection with turn,
// view stretch and centring, the fills, and the weld lines asked for with the drawing.
#include "members/section_drawing.h"

#include <algorithm>
#include <cmath>

#include "members/section_geometry.h"
#include "members/section_view.h"
#include "members/weld_lines.h"
#include "screen/graphics.h"
#include "state/codes.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"

// ---- Outline points and the section record ----

void TOutline::Add(double x, double y) {
  if (N >= kMax - 1) return;  // one place stays for the closing point
  ++N;
  X[N] = x;
  Y[N] = y;
}

void TOutline::Mirror(byte axis) {
  for (int i = N; i >= 1; --i) {
    if (axis == 1)
      Add(X[i], -Y[i]);
    else
      Add(-X[i], Y[i]);
  }
}

void TOutline::AddQuarterTurns() {
  int m = N;
  for (int turn = 1; turn <= 3; ++turn)
    for (int i = 1; i <= m; ++i) {
      double x = X[i], y = Y[i];
      for (int k = 0; k < turn; ++k) {  // (x, y) -> (y, -x): a quarter turn clockwise
        double t = x;
        x = y;
        y = -t;
      }
      Add(x, y);
    }
}

void TOutline::Move(int first, double dx, double dy, bool flipY) {
  for (int i = first; i <= N; ++i) {
    if (flipY) Y[i] = -Y[i];
    X[i] += dx;
    Y[i] += dy;
  }
}

void ReadSectionView(byte n, TSectionView& v) {
  v.n = n;
  GetSectionRecord(n, v.type, v.D, v.H, v.B, v.Bf, v.Bf2, v.Tf, v.Tf2, v.Tw, v.T, v.R, v.E, v.E2, v.Yc,
                   v.alpha, v.beta, v.rolled);
  int e = n == 2 ? 2 : 1;
  v.L1 = SecParts[e][1][PartLength];
  v.L3 = SecParts[e][3][PartLength];
  v.y1 = SecParts[e][1][PartY1];
}

void RolledFlangeQuarter(const TSectionView& v, double yTop, TPoint p[4]) {
  p[1] = {v.Bf / 2, yTop};
  p[2] = {v.Bf / 2, yTop - v.Tf + v.L1 * v.alpha / 2};
  p[3] = {v.Bf / 2 - v.L1, p[2].y - v.L1 * v.alpha};
}

void WeldedFlangeQuarter(double bf, double tf, double tw, double yTop, TPoint p[4]) {
  p[1] = {bf / 2, yTop};
  p[2] = {bf / 2, yTop - tf};
  p[3] = {tw / 2, yTop - tf};
}

TPoint FilletPoint(double xw, double yw, double R, double theta) {
  return {xw + R * (1 - std::cos(theta)), yw + R * std::sin(theta)};
}

namespace {

// ---- Projection, drawing and fills ----

void ProjectPoint(const TSectionView& v, double X, double Y, int& sx, int& sy) {
  double s, c;
  SinCosDeg(v.rotation, s, c);
  double k = v.r * v.scale;
  sx = v.x + RoundToInt(k * (X * c + Y * s));
  sy = v.y + RoundToInt(-k * (Y * c - X * s));
}

// Divides the outline points by the view factors.
void ScaleOutlinePoints(TSectionView& v) {
  for (int i = 1; i <= v.outline.N; ++i) {
    v.outline.X[i] /= v.f1;
    v.outline.Y[i] /= v.f2;
  }
}

// Projects the outline, centres it on (x, y) when asked, and draws it closed in the
// section's colour with a solid line of width 1.
void ProjectAndDrawOutline(TSectionView& v, bool centre) {
  ScaleOutlinePoints(v);
  TOutline& o = v.outline;
  int n = o.N + 1;
  o.X[n] = o.X[1];
  o.Y[n] = o.Y[1];
  int sx[TOutline::kMax + 1] = {}, sy[TOutline::kMax + 1] = {};
  for (int i = 1; i <= n; ++i) ProjectPoint(v, o.X[i], o.Y[i], sx[i], sy[i]);
  v.dx = v.dy = 0;
  if (centre) {
    int minX = sx[1], maxX = sx[1], minY = sy[1], maxY = sy[1];
    for (int i = 2; i <= n; ++i) {
      minX = std::min(minX, sx[i]);
      maxX = std::max(maxX, sx[i]);
      minY = std::min(minY, sy[i]);
      maxY = std::max(maxY, sy[i]);
    }
    v.dx = v.x - (minX + maxX) / 2;
    v.dy = v.y - (minY + maxY) / 2;
  }
  word saved = CurrentColorIndex;
  SetColor(v.colour);
  SetLineStyle(0, 0, 1);
  MoveTo(sx[1] + v.dx, sy[1] + v.dy);
  for (int i = 2; i <= n; ++i) LineTo(sx[i] + v.dx, sy[i] + v.dy);
  SetColor(saved);
}

// Flood fill from the centre point, at any scale.
void FillFromCentre(const TSectionView& v) {
  SetFillStyle(v.fillPattern, v.colour);
  FloodFill(v.x, v.y, v.colour);
}

// Flood fill from an inner point of the outline just drawn; none at scale 0.2 or less.
void FillSectionOutline(const TSectionView& v, double px, double py) {
  int sx, sy;
  ProjectPoint(v, px / v.f1, py / v.f2, sx, sy);
  if (v.fillPattern < 12) SetFillStyle(v.fillPattern, v.colour);
  if (v.scale > 0.2) FloodFill(sx + v.dx, sy + v.dy, v.colour);
}

// ---- Outlines by family (section coordinates, cm) ----

void BuildOutlineRolledI(TSectionView& v) {
  TOutline& o = v.outline;
  TPoint p[4];
  RolledFlangeQuarter(v, v.y0, p);
  o.Add(p[1]);
  o.Add(p[2]);
  o.Add(p[3]);
  double phi = M_PI / 2 - v.alpha, xw = v.Tw / 2, yw = v.L3 / 2;
  o.Add(FilletPoint(xw, yw, v.R, 2 * phi / 3));
  o.Add(FilletPoint(xw, yw, v.R, phi / 3));
  o.Add(xw, yw);
  o.Mirror(1);
  o.Mirror(2);
}

void BuildOutlineWeldedI(TSectionView& v) {
  TOutline& o = v.outline;
  TPoint p[4];
  WeldedFlangeQuarter(v.Bf, v.Tf, v.Tw, v.y0, p);
  o.Add(p[1]);
  o.Add(p[2]);
  o.Add(p[3]);
  o.Add(v.Tw / 2, v.y0 - v.H + v.Tf2);
  o.Add(v.Bf2 / 2, v.y0 - v.H + v.Tf2);
  o.Add(v.Bf2 / 2, v.y0 - v.H);
  o.Mirror(2);
}

// A channel with its back at x = -e, its flange width bf and the flanges to the right.
void BuildOutlineChannel(TSectionView& v, double bf, double e) {
  TOutline& o = v.outline;
  double H = v.H, Tw = v.Tw, Tf = v.Tf, R = v.R, al = v.alpha;
  double Lf = (bf - Tw) - (1 - std::sin(al)) * R;
  double yw = H / 2 - Tf - Lf * std::sin(al) / 2 - R * std::cos(al);
  o.Add(-e, H / 2);
  o.Add(bf - e, H / 2);
  o.Add(bf - e, H / 2 - Tf + 0.35 * al * Lf);
  o.Add(bf - e - Lf, H / 2 - Tf - 0.7 * al * Lf);
  double phi = M_PI / 2 - al;
  o.Add(FilletPoint(Tw - e, yw, R, 2 * phi / 3));
  o.Add(FilletPoint(Tw - e, yw, R, phi / 3));
  o.Add(Tw - e, yw);
  o.Mirror(1);
}

// A rolled tee: by itself (d = 0) or as a rib cut from the base I, standing on its
// top flange (d = 1) or hanging from its bottom flange (d = -1).
void BuildOutlineTee(TSectionView& v, int d) {
  TOutline& o = v.outline;
  int first = o.N + 1;
  double top = v.y0, height = v.H, L3 = v.L3;
  if (d != 0) {
    top = height = v.B;
    L3 = v.B - (v.H - v.L3) / 2;  // the base I's fillet depth below the flange face
  }
  double be = v.beta, phi = M_PI / 2 - v.alpha;
  double xw = v.Tw / 2 + L3 * be / 2, yw = top - height + L3;
  TPoint p[4];
  RolledFlangeQuarter(v, top, p);
  o.Add(p[1]);
  o.Add(p[2]);
  o.Add(p[3]);
  for (double theta : {2 * (phi - be) / 3, (phi - be) / 3})
    o.Add(xw + v.R * (std::cos(be) - std::cos(theta)), yw + v.R * (std::sin(theta) - std::sin(be)));
  o.Add(xw, yw);
  o.Add(xw - L3 * be, top - height);
  o.Mirror(2);
  if (d != 0) o.Move(first, 0, d * v.H / 2, d < 0);
}

// A welded tee: by itself (d = 0) or as a rib on the base I (d = 1 top, -1 bottom,
// the bottom one with the second flange's sizes).
void BuildOutlineWeldedTee(TSectionView& v, int d) {
  TOutline& o = v.outline;
  int first = o.N + 1;
  double top = d == 0 ? v.y0 : v.B, bottom = d == 0 ? v.y0 - v.H : 0;
  double bf = d < 0 ? v.Bf2 : v.Bf, tf = d < 0 ? v.Tf2 : v.Tf;
  TPoint p[4];
  WeldedFlangeQuarter(bf, tf, v.Tw, top, p);
  o.Add(p[1]);
  o.Add(p[2]);
  o.Add(p[3]);
  o.Add(v.Tw / 2, bottom);
  o.Mirror(2);
  if (d != 0) o.Move(first, 0, d * v.H / 2, d < 0);
}

void BuildOutlineAngle(TSectionView& v) {
  TOutline& o = v.outline;
  double Bf = v.Bf, H = v.H, T = v.T, R = v.R, Yc = v.Yc, E2 = v.E2;
  double r1 = R / 2 >= T ? 0.95 * T : R / 2;
  const double toe[3][2] = {{0.5, -0.1339746}, {0.8660254, -0.5}, {1, -1}};
  const double root[3][2] = {{0.1339746, -0.5}, {0.5, -0.8660254}, {1, -1}};
  o.Add(Bf - Yc, -E2);
  o.Add(-Yc, -E2);
  o.Add(-Yc, H - E2);
  TPoint p4 = {T - Yc - r1, H - E2};
  o.Add(p4);
  for (auto& t : toe) o.Add(p4.x + t[0] * r1, p4.y + t[1] * r1);
  TPoint p8 = {T - Yc, T - E2 + R};
  o.Add(p8);
  for (auto& t : root) o.Add(p8.x + t[0] * R, p8.y + t[1] * R);
  TPoint p12 = {Bf - Yc - r1, T - E2};
  o.Add(p12);
  for (auto& t : toe) o.Add(p12.x + t[0] * r1, p12.y + t[1] * r1);
}

void BuildOutlineRectangle(TSectionView& v, double halfWidth, double halfHeight) {
  TOutline& o = v.outline;
  o.Add(halfWidth, halfHeight);
  o.Add(halfWidth, -halfHeight);
  o.Add(-halfWidth, -halfHeight);
  o.Add(-halfWidth, halfHeight);
}

void BuildOutlineCruciform(TSectionView& v) {
  TOutline& o = v.outline;
  o.Add(v.Tw / 2, v.H / 2);
  o.Add(v.Tw / 2, v.Tw / 2);
  o.Add(v.H / 2, v.Tw / 2);
  o.AddQuarterTurns();
}

// One 90-degree sector from the top flange tip to the tip of the horizontal I's upper
// flange, then turned into the other three.
void BuildOutlineCruciformOfI(TSectionView& v) {
  TOutline& o = v.outline;
  double Tw = v.Tw;
  if (v.type == kSecRolledICruciform) {
    TPoint p[6];
    TPoint q[4];
    RolledFlangeQuarter(v, v.y0, q);
    p[1] = q[1];
    p[2] = q[2];
    p[3] = q[3];
    double phi = M_PI / 2 - v.alpha, xw = Tw / 2, yw = Tw / 2 + v.L3;
    p[4] = FilletPoint(xw, yw, v.R, 2 * phi / 3);
    p[5] = FilletPoint(xw, yw, v.R, phi / 3);
    for (int i = 1; i <= 5; ++i) o.Add(p[i]);
    o.Add(xw, yw);
    o.Add(Tw / 2, Tw / 2);
    o.Add(yw, Tw / 2);
    for (int i = 5; i >= 1; --i) o.Add(p[i].y, p[i].x);
  } else {
    double y0 = v.y0, Bf = v.Bf, Tf = v.Tf;
    o.Add(Bf / 2, y0);
    o.Add(Bf / 2, y0 - Tf);
    o.Add(Tw / 2, y0 - Tf);
    o.Add(Tw / 2, Tw / 2);
    o.Add(y0 - Tf, Tw / 2);
    o.Add(y0 - Tf, Bf / 2);
    o.Add(y0, Bf / 2);
  }
  o.AddQuarterTurns();
}

// A rounded rectangle: half sizes hx, hy, corner radius rho, each corner 3 chords.
void BuildRoundedRectangle(TSectionView& v, double hx, double hy, double rho) {
  TOutline& o = v.outline;
  double cx = hx - rho, cy = hy - rho;
  o.Add(cx, hy);
  o.Add(cx + rho * std::cos(M_PI / 3), cy + rho * std::sin(M_PI / 3));
  o.Add(cx + rho * std::cos(M_PI / 6), cy + rho * std::sin(M_PI / 6));
  o.Add(hx, cy);
  o.Add(hx, -cy);
  o.Add(cx + rho * std::cos(M_PI / 6), -cy - rho * std::sin(M_PI / 6));
  o.Add(cx + rho * std::cos(M_PI / 3), -cy - rho * std::sin(M_PI / 3));
  o.Add(cx, -hy);
  o.Mirror(2);
}

void DrawCircularTube(const TSectionView& v, byte viewAxis) {
  double k = v.r * v.scale, f = v.f1 * v.f2;
  int ri = RoundToInt(k * (v.D / 2 - v.T));
  int ro = RoundToInt(k * v.D / 2 / f);
  word savedPattern = CurrentFillPattern;
  SetFillPattern(0);  // rings, not discs
  SetColor(v.colour);
  SetLineStyle(0, 0, 1);
  for (int i = ri;; ++i) {
    int e = RoundToInt(i / f);
    if (viewAxis == 1)
      Ellipse(v.x, v.y, 0, 360, e, i);
    else
      Ellipse(v.x, v.y, 0, 360, i, e);
    if (e >= ro) break;
  }
  SetFillPattern(savedPattern);
}

// The base I of the stiffened types, drawn at mid-height without centring and filled.
void DrawBaseI(TSectionView& v) {
  v.outline.Clear();
  if (v.rolled)
    BuildOutlineRolledI(v);
  else
    BuildOutlineWeldedI(v);
  ProjectAndDrawOutline(v, false);
  FillFromCentre(v);
}

void DrawOutlineOnly(TSectionView& v, void (*build)(TSectionView&, int), int d) {
  v.outline.Clear();
  build(v, d);
  ProjectAndDrawOutline(v, false);
}

void DrawRectanglePiece(TSectionView& v, double hw, double hh, double cx, double cy, bool fill) {
  v.outline.Clear();
  BuildOutlineRectangle(v, hw, hh);
  v.outline.Move(1, cx, cy);
  ProjectAndDrawOutline(v, false);
  if (fill) FillSectionOutline(v, cx, cy);
}

void DrawByType(TSectionView& v, byte viewAxis) {
  TOutline& o = v.outline;
  o.Clear();
  switch (v.type) {
    case kSecNormalI: case kSecIPE: case kSecHEB: case kSecHEA:
      BuildOutlineRolledI(v);
      ProjectAndDrawOutline(v, true);
      FillFromCentre(v);
      break;
    case kSecWeldedI: case kSecWeldedMonoI:
      BuildOutlineWeldedI(v);
      ProjectAndDrawOutline(v, true);
      FillFromCentre(v);
      break;
    case kSecChannel: case kSecChannelE:
      BuildOutlineChannel(v, v.Bf, v.E);
      ProjectAndDrawOutline(v, true);
      FillSectionOutline(v, v.Tw / 2 - v.E, 0);
      break;
    case kSecTeeNormalI: case kSecTeeIPE: case kSecTeeHEB: case kSecTallTee:
      BuildOutlineTee(v, 0);
      ProjectAndDrawOutline(v, true);
      FillFromCentre(v);
      break;
    case kSecWeldedTee:
      BuildOutlineWeldedTee(v, 0);
      ProjectAndDrawOutline(v, true);
      FillFromCentre(v);
      break;
    case kSecEqualAngle: case kSecUnequalAngle:
      BuildOutlineAngle(v);
      ProjectAndDrawOutline(v, true);
      FillSectionOutline(v, v.T / 2 - v.Yc, v.T / 2 - v.E2);
      break;
    case kSecCircularTube:
      DrawCircularTube(v, viewAxis);
      break;
    case kSecWeldedCruciform:
      BuildOutlineCruciform(v);
      ProjectAndDrawOutline(v, true);
      FillFromCentre(v);
      break;
    case kSecRectangularTube:
      BuildRoundedRectangle(v, v.Bf / 2, v.H / 2, v.Tf + v.R);
      ProjectAndDrawOutline(v, true);
      o.Clear();
      BuildRoundedRectangle(v, v.Bf / 2 - v.Tf, v.H / 2 - v.Tf, v.R);
      ProjectAndDrawOutline(v, true);
      FillSectionOutline(v, 0, v.H / 2 - v.Tf / 2);
      break;
    case kSecWeldedBox: {
      double yf = v.H / 2 - v.Tf / 2, xw = v.B / 2 - v.Tw / 2, hw = v.H / 2 - v.Tf;
      DrawRectanglePiece(v, v.Bf / 2, v.Tf / 2, 0, yf, true);
      DrawRectanglePiece(v, v.Bf / 2, v.Tf / 2, 0, -yf, true);
      DrawRectanglePiece(v, v.Tw / 2, hw, xw, 0, true);
      DrawRectanglePiece(v, v.Tw / 2, hw, -xw, 0, true);
      break;
    }
    case kSecChannelBox: {
      // Two channels toe to toe: each half as wide as the box, the second turned by 180.
      double half = v.Bf / 2;
      for (int piece = 0; piece < 2; ++piece) {
        o.Clear();
        BuildOutlineChannel(v, half, half);
        ProjectAndDrawOutline(v, false);
        FillSectionOutline(v, v.Tw / 2 - half, 0);
        v.rotation += 180;
      }
      v.rotation -= 360;
      break;
    }
    case kSecRolledICruciform: case kSecWeldedICruciform:
      BuildOutlineCruciformOfI(v);
      ProjectAndDrawOutline(v, true);
      FillFromCentre(v);
      break;
    case kSecPlate:
      BuildOutlineRectangle(v, v.Tw / 2, v.H / 2);
      ProjectAndDrawOutline(v, true);
      FillFromCentre(v);
      break;
    case kSecIPlateRibTop: case kSecIPlateRibsBoth: case kSecIPlateRibBottom: {
      DrawBaseI(v);
      double shift = (v.H + v.B) / 2;
      if (v.type != kSecIPlateRibBottom) DrawRectanglePiece(v, v.T / 2, v.B / 2, 0, shift, false);
      if (v.type != kSecIPlateRibTop) DrawRectanglePiece(v, v.T / 2, v.B / 2, 0, -shift, false);
      break;
    }
    case kSecFlatBarRib:
      DrawRectanglePiece(v, v.Tw / 2, v.H / 2, 0, 0, false);
      FillFromCentre(v);
      DrawRectanglePiece(v, v.B / 2, v.Tw / 2, (v.Tw + v.B) / 2, 0, false);
      DrawRectanglePiece(v, v.B / 2, v.Tw / 2, -(v.Tw + v.B) / 2, 0, false);
      break;
    case kSecITeeRibTop: case kSecITeeRibsBoth: case kSecITeeRibBottom: {
      DrawBaseI(v);
      auto tee = v.rolled ? BuildOutlineTee : BuildOutlineWeldedTee;
      if (v.type != kSecITeeRibBottom) DrawOutlineOnly(v, tee, 1);
      if (v.type != kSecITeeRibTop) DrawOutlineOnly(v, tee, -1);
      break;
    }
  }
}

}  // namespace

void DrawSection(byte colour, byte fillPattern, byte n, double scale, byte viewAxis, word x, word y,
                 double rotationDeg, double viewAngleDeg, bool withWeldLines) {
  byte type = ElementSectionTypes[n];
  if (type < kSecNormalI || type > kSecITeeRibBottom) return;
  TSectionView v;
  v.colour = colour;
  v.fillPattern = fillPattern;
  v.scale = scale;
  v.x = x;
  v.y = y;
  CalcAngleFactors(viewAxis, v.f1, v.f2, viewAngleDeg);
  ReadSectionView(n, v);
  v.rotation = rotationDeg;
  CalcProjectedDrawScale(n, viewAxis, v.r, viewAngleDeg);
  switch (type) {
    case kSecNormalI:
    case kSecIPE:
    case kSecHEB:
    case kSecHEA:
    case kSecWeldedI:
    case kSecIPlateRibTop:
    case kSecIPlateRibsBoth:
    case kSecIPlateRibBottom:
    case kSecITeeRibTop:
    case kSecITeeRibsBoth:
    case kSecITeeRibBottom: v.y0 = v.H / 2; break;
    case kSecTeeNormalI:
    case kSecTeeIPE:
    case kSecTeeHEB:
    case kSecTallTee:
    case kSecWeldedMonoI:
    case kSecWeldedTee:
    case kSecRolledICruciform:
    case kSecWeldedICruciform: v.y0 = v.Tf / 2 + v.y1; break;
    default:
      break;
  }

  word savedColour = CurrentColorIndex, savedPattern = CurrentFillPattern;
  int savedFill = FillColorIndex;
  DrawByType(v, viewAxis);
  if (withWeldLines) {
    BuildSectionWeldLines(v);
    if (type != kSecCircularTube) RoundWeldLineLengths();
  }
  SetFillStyle(savedPattern, savedFill);
  SetColor(savedColour);
}

void DrawSectionUpright(byte n, word x, word y, double scale, bool withWeldLines) {
  DrawSection(AccentColor, 1, n, scale, 2, x, y, 0, 90, withWeldLines);
}
