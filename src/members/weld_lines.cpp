// Weld lines along a section outline, in the order the weld calculations rely on:
// built in section coordinates, then divided by the view factors onto the plate.
#include "members/weld_lines.h"

#include <cmath>

#include "members/section_geometry.h"
#include "state/codes.h"
#include "state/welds.h"

namespace {

void SetLine(int i, TPoint a, TPoint b) {
  WeldLines[i].X1 = a.x;
  WeldLines[i].Y1 = a.y;
  WeldLines[i].X2 = b.x;
  WeldLines[i].Y2 = b.y;
}

// A line and its mirror across the y axis: records i (right) and i + 1 (left).
void SetLinePair(int i, TPoint a, TPoint b) {
  SetLine(i, a, b);
  MirrorWeldLine(2, i, i + 1);
}

// Lines 1..10 of an I-section (rolled by its flange points, or welded), with the top
// and bottom face halves stopping at x = topStop and bottomStop (0 without a rib).
void SetILines(const TSectionView& v, double topStop, double bottomStop) {
  // Both branches fill the same slots, right half before left: 1-2 top face, 3-4 inner face of the
  // top flange, 5-6 web, 7-8 bottom face, 9-10 inner face of the bottom flange.
  double H = v.H, Tw = v.Tw;
  if (v.rolled) {
    TPoint p[4];
    RolledFlangeQuarter(v, H / 2, p);
    SetLinePair(1, p[1], {topStop, H / 2});
    SetLine(3, p[2], p[3]);
    MirrorWeldLine(2, 3, 4);
    SetLinePair(5, {Tw / 2, v.L3 / 2}, {Tw / 2, -v.L3 / 2});
    for (int i = 1; i <= 4; ++i) MirrorWeldLine(1, i, i + 6);
    WeldLines[7].X2 = bottomStop;
    WeldLines[8].X2 = -bottomStop;
  } else {
    double y0 = v.y0, bottom = v.y0 - H;
    SetLinePair(1, {v.Bf / 2, y0}, {topStop, y0});
    SetLinePair(3, {v.Bf / 2, y0 - v.Tf}, {Tw / 2, y0 - v.Tf});
    SetLinePair(5, {Tw / 2, y0 - v.Tf}, {Tw / 2, bottom + v.Tf2});
    SetLinePair(7, {v.Bf2 / 2, bottom}, {bottomStop, bottom});
    SetLinePair(9, {v.Bf2 / 2, bottom + v.Tf2}, {Tw / 2, bottom + v.Tf2});
  }
}

// The six lines of a T-rib cut from the base I, from line `first`; s = 1 on the top
// flange, -1 on the bottom flange (built on top, then mirrored).
void SetTeeRibLines(const TSectionView& v, int first, int s) {
  double H = v.H, B = v.B, Tw = v.Tw;
  double bf = s < 0 ? v.Bf2 : v.Bf, tf = s < 0 ? v.Tf2 : v.Tf;
  double stemEnd = v.rolled ? B + v.L3 / 2 : H / 2 + B - tf;
  SetLinePair(first, {Tw / 2, H / 2}, {Tw / 2, stemEnd});
  SetLinePair(first + 2, {bf / 2, H / 2 + B}, {0, H / 2 + B});
  if (v.rolled) {
    TPoint p[4];
    RolledFlangeQuarter(v, H / 2 + B, p);
    SetLinePair(first + 4, p[2], p[3]);
  } else {
    SetLinePair(first + 4, {bf / 2, H / 2 + B - tf}, {Tw / 2, H / 2 + B - tf});
  }
  if (s < 0)
    for (int i = first; i < first + 6; ++i) MirrorWeldLine(1, i, i);
}

void SetRectTubeLines(const TSectionView& v) {
  // The outer outline, clockwise from the top edge's right end; line i runs from
  // point i - 1 to point i, line 1 from the top edge's left end.
  double hx = v.Bf / 2, hy = v.H / 2, rho = v.Tf + v.R, cx = hx - rho, cy = hy - rho;
  TPoint q[17];
  q[1] = {cx, hy};
  q[2] = {cx + rho * std::cos(M_PI / 3), cy + rho * std::sin(M_PI / 3)};
  q[3] = {cx + rho * std::cos(M_PI / 6), cy + rho * std::sin(M_PI / 6)};
  q[4] = {hx, cy};
  // Mirrored indexes run backwards to keep the path clockwise: q[5] comes from q[4] and q[8] from
  // q[1], then q[9] from q[8] and q[16] from q[1].
  for (int i = 5; i <= 8; ++i) q[i] = {q[9 - i].x, -q[9 - i].y};
  for (int i = 9; i <= 16; ++i) q[i] = {-q[17 - i].x, q[17 - i].y};
  q[0] = q[16];
  for (int i = 1; i <= 16; ++i) SetLine(i, q[i - 1], q[i]);
}

void SetLinesByType(const TSectionView& v) {
  double H = v.H, Bf = v.Bf, Tw = v.Tw, Tf = v.Tf, y0 = v.y0;
  // A new section type needs a case that also sets WeldLineCount; without one the previous
  // section's records stay and are divided by the view factors once more.
  switch (v.type) {
    case kSecNormalI: case kSecIPE: case kSecHEB: case kSecHEA: case kSecWeldedI: case kSecWeldedMonoI:
      WeldLineCount = 10;
      SetILines(v, 0, 0);
      break;
    case kSecChannel: case kSecChannelE: {
      WeldLineCount = 6;
      double al = v.alpha, E = v.E, R = v.R;
      // Lf is the length of the inner flange face left after the root fillet, and yw the height
      // where the fillet meets the web. With alpha = 0 they reduce to Bf - Tw - R and H / 2 - Tf -
      // R.
      double Lf = (Bf - Tw) - (1 - std::sin(al)) * R;
      double yw = H / 2 - Tf - Lf * std::sin(al) / 2 - R * std::cos(al);
      SetLine(1, {-E, H / 2}, {Bf - E, H / 2});
      SetLine(2, {Bf - E, H / 2 - Tf + 0.35 * al * Lf}, {Bf - E - Lf, H / 2 - Tf - 0.7 * al * Lf});
      SetLine(3, {-E, H / 2}, {-E, -H / 2});
      SetLine(4, {Tw - E, yw}, {Tw - E, -yw});
      MirrorWeldLine(1, 1, 5);
      MirrorWeldLine(1, 2, 6);
      break;
    }
    case kSecTeeNormalI: case kSecTeeIPE: case kSecTeeHEB: case kSecTallTee: {
      WeldLineCount = 5;
      TPoint p[4];
      RolledFlangeQuarter(v, y0, p);
      // Tw holds at the middle of the tapered length L3: each side starts L3 * beta / 2 further
      // out, ends as much further in, and is vertical when beta is 0.
      double xw = Tw / 2 + v.L3 * v.beta / 2, yw = y0 - H + v.L3;
      SetLine(1, {Bf / 2, y0}, {-Bf / 2, y0});
      SetLinePair(2, p[2], p[3]);
      SetLinePair(4, {xw, yw}, {xw - v.L3 * v.beta, y0 - H});
      break;
    }
    case kSecWeldedTee:
      WeldLineCount = 5;
      SetLine(1, {Bf / 2, y0}, {-Bf / 2, y0});
      SetLinePair(2, {Bf / 2, y0 - Tf}, {Tw / 2, y0 - Tf});
      SetLinePair(4, {Tw / 2, y0 - Tf}, {Tw / 2, y0 - H});
      break;
    case kSecEqualAngle: case kSecUnequalAngle: {
      WeldLineCount = 4;
      double Yc = v.Yc, E2 = v.E2, T = v.T, R = v.R;
      SetLine(1, {-Yc, -E2}, {-Yc, H - E2});
      SetLine(2, {T - Yc, H - E2}, {T - Yc, T - E2 + R});
      SetLine(3, {T - Yc + R, T - E2}, {Bf - Yc, T - E2});
      SetLine(4, {Bf - Yc, -E2}, {-Yc, -E2});
      break;
    }
    case kSecCircularTube:
      WeldLineCount = 16;
      for (int i = 1; i <= 16; ++i) {
        double a = (i - 1) * 22.5 * M_PI / 180;
        WeldLines[i].X1 = v.D / 2 * std::sin(a);
        WeldLines[i].Y1 = v.D / 2 * std::cos(a);
      }
      break;
    case kSecWeldedCruciform:
      // Set before the turn, because RotateWeldLineQuarters takes the quarter size from it: 8 / 4
      // = 2 lines for the arm built here.
      WeldLineCount = 8;
      SetLinePair(1, {Tw / 2, H / 2}, {Tw / 2, Tw / 2});
      RotateWeldLineQuarters();
      break;
    case kSecRectangularTube:
      WeldLineCount = 16;
      SetRectTubeLines(v);
      break;
    case kSecWeldedBox: {
      WeldLineCount = 4;
      // Webs flush with the flange edges show the full height; otherwise their lines stop at the
      // inner faces of the flanges.
      double side = std::fabs(Bf - v.B) < 1e-9 ? H / 2 : H / 2 - Tf;
      SetLine(1, {Bf / 2, H / 2}, {-Bf / 2, H / 2});
      SetLinePair(2, {v.B / 2, side}, {v.B / 2, -side});
      MirrorWeldLine(1, 1, 4);
      break;
    }
    case kSecChannelBox:
      WeldLineCount = 4;
      SetLine(1, {Bf / 2, H / 2}, {-Bf / 2, H / 2});
      SetLinePair(2, {Bf / 2, H / 2}, {Bf / 2, -H / 2});
      MirrorWeldLine(1, 1, 4);
      break;
    case kSecRolledICruciform: case kSecWeldedICruciform:
      WeldLineCount = 20;
      SetLine(1, {Bf / 2, y0}, {-Bf / 2, y0});
      if (v.type == kSecRolledICruciform) {
        TPoint p[4];
        RolledFlangeQuarter(v, y0, p);
        SetLinePair(2, p[2], p[3]);
        SetLinePair(4, {Tw / 2, Tw / 2 + v.L3}, {Tw / 2, Tw / 2});
      } else {
        SetLinePair(2, {Bf / 2, y0 - Tf}, {Tw / 2, y0 - Tf});
        SetLinePair(4, {Tw / 2, y0 - Tf}, {Tw / 2, Tw / 2});
      }
      RotateWeldLineQuarters();
      break;
    case kSecPlate:
      WeldLineCount = 2;
      SetLinePair(1, {Tw / 2, H / 2}, {Tw / 2, -H / 2});
      break;
    case kSecIPlateRibTop: case kSecIPlateRibsBoth: case kSecIPlateRibBottom: {
      WeldLineCount = v.type == kSecIPlateRibsBoth ? 14 : 12;
      bool top = v.type != kSecIPlateRibBottom, bottom = v.type != kSecIPlateRibTop;
      SetILines(v, top ? v.T / 2 : 0, bottom ? v.T / 2 : 0);
      // The next free record: a bottom rib takes 13 and 14 after a top rib, but 11 and 12 when
      // alone.
      int i = 11;
      if (top) {
        SetLinePair(i, {v.T / 2, H / 2}, {v.T / 2, H / 2 + v.B});
        i += 2;
      }
      if (bottom) SetLinePair(i, {v.T / 2, -H / 2}, {v.T / 2, -H / 2 - v.B});
      break;
    }
    case kSecFlatBarRib:
      WeldLineCount = 8;
      SetLinePair(1, {Tw / 2, H / 2}, {Tw / 2, Tw / 2});
      SetLinePair(3, {Tw / 2, -H / 2}, {Tw / 2, -Tw / 2});
      SetLine(5, {Tw / 2, Tw / 2}, {Tw / 2 + v.B, Tw / 2});
      MirrorWeldLine(1, 5, 6);
      MirrorWeldLine(2, 5, 7);
      MirrorWeldLine(2, 6, 8);
      break;
    case kSecITeeRibTop: case kSecITeeRibsBoth: case kSecITeeRibBottom: {
      WeldLineCount = v.type == kSecITeeRibsBoth ? 22 : 16;
      bool top = v.type != kSecITeeRibBottom, bottom = v.type != kSecITeeRibTop;
      SetILines(v, top ? Tw / 2 : 0, bottom ? Tw / 2 : 0);
      int i = 11;
      if (top) {
        SetTeeRibLines(v, i, 1);
        i += 6;
      }
      if (bottom) SetTeeRibLines(v, i, -1);
      break;
    }
  }
}

}  // namespace

void MirrorWeldLine(byte axis, byte src, byte dst) {
  // Taken by value so that a record can be mirrored onto itself, as SetTeeRibLines does for a
  // bottom rib.
  const TWeldLine s = WeldLines[src];
  TWeldLine& d = WeldLines[dst];
  double mx = axis == 2 ? -1 : 1, my = axis == 1 ? -1 : 1;
  d.X1 = mx * s.X1;
  d.Y1 = my * s.Y1;
  d.X2 = mx * s.X2;
  d.Y2 = my * s.Y2;
}

void RotateWeldLineQuarters() {
  int q = WeldLineCount / 4;
  for (int k = 1; k <= q; ++k)
    for (int j = 1; j <= 3; ++j) {
      // The quarters go in rising order, since each is read from the one just written. A point (x,
      // y) goes to (y, -x): the top arm's tip (Tw / 2, H / 2) becomes (H / 2, -Tw / 2) on the
      // right arm.
      const TWeldLine s = WeldLines[k + (j - 1) * q];
      TWeldLine& d = WeldLines[k + j * q];
      d.X1 = s.Y1;
      d.Y1 = -s.X1;
      d.X2 = s.Y2;
      d.Y2 = -s.X2;
    }
}

void RoundWeldLineLengths() {
  for (int i = 1; i <= WeldLineCount; ++i) {
    TWeldLine& w = WeldLines[i];
    // Measures the records as they stand, so after BuildSectionWeldLines the lengths include the
    // view factors.
    w.Length = TruncateToTenth(std::hypot(w.X1 - w.X2, w.Y1 - w.Y2));
  }
}

void BuildSectionWeldLines(const TSectionView& v) {
  // Mirrors and quarter turns have to be finished before the division: a turn swaps x and y, which
  // have separate factors.
  SetLinesByType(v);
  for (int i = 1; i <= WeldLineCount; ++i) {
    TWeldLine& w = WeldLines[i];
    w.X1 /= v.f1;
    w.Y1 /= v.f2;
    // The tube's X2 and Y2 are not rebuilt, so dividing them would shrink or stretch old values
    // again at each call.
    if (v.type == kSecCircularTube) continue;
    w.X2 /= v.f1;
    w.Y2 /= v.f2;
  }
}
