// Composite drawing routines: styled lines and rectangles, bars, axis crosses,
// dimensions, labels, force arrows, value tags, bolt marks and support bands.
//
// Every routine that draws in a colour of its own restores the colour current on entry
// (CurrentColorIndex); routines that fill restore the fill pattern and leave the fill
// colour they used. The line style they set stays set.
#include "screen/drawing_kit.h"

#include <algorithm>

#include "screen/format.h"
#include "screen/graphics.h"
#include "state/report.h"
#include "state/screen_vars.h"

namespace {

void StyledLine(int x1, int y1, int x2, int y2, int colour, int style, int thickness) {
  word saved = CurrentColorIndex;
  SetLineStyle(style, 0, thickness);
  SetColor(colour);
  Line(x1, y1, x2, y2);
  SetColor(saved);
}

void StyledRectangle(int x1, int y1, int x2, int y2, int colour, int style, int thickness) {
  word saved = CurrentColorIndex;
  SetLineStyle(style, 0, thickness);
  SetColor(colour);
  Rectangle(x1, y1, x2, y2);
  SetColor(saved);
}

constexpr int kSolid = 0, kDotted = 1, kDashDotDot = 2, kDashed = 3;

// Vertical text beside a line, then horizontal text again.
void WriteVertical(int x, int y, const std::string& s) {
  SetTextStyle(0, 1, 0);
  OutTextVertical(x, y, s);
  SetTextStyle(0, 0, 0);
}

int Len(const std::string& s) { return int(s.size()); }

}  // namespace

void LineSolid(int x1, int y1, int x2, int y2, int colour) { StyledLine(x1, y1, x2, y2, colour, kSolid, 1); }

void LineThick(int x1, int y1, int x2, int y2, int colour) { StyledLine(x1, y1, x2, y2, colour, kSolid, 3); }

void LineDotted(int x1, int y1, int x2, int y2, int colour) { StyledLine(x1, y1, x2, y2, colour, kDotted, 1); }

void LineDashed(int x1, int y1, int x2, int y2, int colour) { StyledLine(x1, y1, x2, y2, colour, kDashed, 1); }

void RectangleSolid(int x1, int y1, int x2, int y2, int colour, int thickness) {
  StyledRectangle(x1, y1, x2, y2, colour, kSolid, thickness);
}

void RectangleDashed(int x1, int y1, int x2, int y2, int colour, int thickness) {
  StyledRectangle(x1, y1, x2, y2, colour, kDashed, thickness);
}

void DrawAccentFrame(int x1, int y1, int x2, int y2) { RectangleSolid(x1, y1, x2, y2, AccentColor, 3); }

// Leaves CurrentColorIndex and the fill colour at `colour`.
void BarColor(int x1, int y1, int x2, int y2, int colour) {
  word pattern = CurrentFillPattern;
  SetFillStyle(1, colour);
  Bar(x1, y1, x2, y2);
  SetFillPattern(pattern);
}

void DrawTick(int x, int y) {
  SetLineStyle(kSolid, 0, 1);
  Line(x - 5, y + 4, x + 5, y - 4);
}

// labels: 1 "X", 2 "Y", 3 both; orientation 1 is a turned section.
void DrawAxisCross(int x, int y, int halfX, int halfY, int labels, int orientation, int colour) {
  word saved = CurrentColorIndex;
  SetLineStyle(kDashDotDot, 0, 1);
  SetColor(colour);
  Line(x - halfX, y, x + halfX, y);
  Line(x, y - halfY, x, y + halfY);
  bool labelX = labels == 1 || labels == 3, labelY = labels == 2 || labels == 3;
  if (orientation == 0) {
    if (labelX) OutTextXY(x + halfX + 4, y - 3, "X");
    if (labelY) OutTextXY(x - 3, y - halfY - 10, "Y");
  } else {
    if (labelX) OutTextXY(x - 3, y + halfX + 10, "X");
    if (labelY) OutTextXY(x + halfX + 4, y - 3, "Y");
  }
  SetColor(saved);
}

// Mode 1 a horizontal dimension at y1 with extension lines to q; mode 2 a vertical
// one at x2 from y1 to q with extension lines from x1.
void DrawDimensionLines(int x1, int y1, int x2, int q, int mode, int colour) {
  word saved = CurrentColorIndex;
  SetLineStyle(kSolid, 0, 1);
  SetColor(colour);
  if (mode == 1) {
    Line(x1, y1, x2, y1);
    Line(x1, y1, x1, q);
    Line(x2, y1, x2, q);
    DrawTick(x1, y1);
    DrawTick(x2, y1);
  } else if (mode == 2) {
    Line(x2, y1, x2, q);
    Line(x1, y1, x2, y1);
    Line(x1, q, x2, q);
    DrawTick(x2, y1);
    DrawTick(x2, q);
  } else {
    Line(x1, y1, x2, y1);
    Line(x2, y1, x2, q);
  }
  SetColor(saved);
}

void DrawDimensionText(int x1, int y1, int x2, int q, int mode, int colour, const std::string& s) {
  word saved = CurrentColorIndex;
  DrawDimensionLines(x1, y1, x2, q, mode, colour);
  if (mode == 1) {
    OutTextField(0, colour, Len(s), (x1 + x2) / 2 - 4 * Len(s), y1 - 4, s);
  } else {
    int yt = (y1 + q) / 2 - 4 * Len(s);
    ClearArea(x2 - 5, yt - 1, x2 + 4, yt + 8 * Len(s));
    SetColor(colour);
    WriteVertical(x2 + 4, yt, s);
  }
  SetColor(saved);
}

// In colour 15, or 12 when the fill colour is white. Mode 1 horizontal with the text
// right of x2; mode 2 vertical with the text above y1.
void DrawSideText(int x1, int y1, int x2, int y2, int mode, const std::string& s) {
  word saved = CurrentColorIndex;
  int colour = GetFillColor() == 15 ? 12 : 15;
  if (mode == 1) {
    ClearArea(x2 + 5, y1 - 10, x2 + 30, y1 + 2);
    SetLineStyle(kSolid, 0, 1);
    SetColor(colour);
    Line(x1, y1, x2, y1);
    DrawTick(x1, y1);
    DrawTick(x2, y1);
    Line(x2, y1, x2 + 30, y1);
    SetTextStyle(0, 0, 0);
    OutTextXY(x2 + 10, y1 - 9, s);
  } else if (mode == 2) {
    ClearArea(x1 - 10, y1 - 30, x1 + 2, y1 - 5);
    SetLineStyle(kSolid, 0, 1);
    SetColor(colour);
    Line(x1, y1, x1, y2);
    DrawTick(x1, y1);
    DrawTick(x1, y2);
    Line(x1, y1, x1, y1 - 30);
    WriteVertical(x1 - 2, y1 - 30, s);
  }
  SetColor(saved);
}

// x2 is not used: the mark stands at x.
void DrawHeightMark(int x, int y1, int x2, int y2, const std::string& s) {
  word saved = CurrentColorIndex;
  ClearArea(x - 10, y2 + 2, x + 2, y2 + 30);
  SetLineStyle(kSolid, 0, 1);
  SetColor(15);
  Line(x, y1, x, y2);
  DrawTick(x, y1);
  DrawTick(x, y2);
  Line(x, y2, x, y2 + 30);
  WriteVertical(x - 2, y2 + 30 - 8 * Len(s), s);
  SetColor(saved);
}

// direction 1 right, 2 left, 3 down, 4 up; the tip is at (x, y). A double head (a
// moment vector) puts a second head in front of the first.
void DrawForceArrow(int x, int y, int direction, int colour, bool fill, bool doubleHead) {
  struct P {
    int x, y;
  };
  auto toScreen = [&](int a, int b) -> P {
    switch (direction) {
      case 2: return {x - a, y + b};
      case 3: return {x + b, y + a};
      case 4: return {x + b, y - a};
      default: return {x + a, y + b};
    }
  };
  auto outline = [](const P* p, int n) {
    MoveTo(p[0].x, p[0].y);
    for (int i = 1; i < n; ++i) LineTo(p[i].x, p[i].y);
  };
  auto fillFrom = [&](P seed) {
    word pattern = CurrentFillPattern;
    SetFillColor(colour);
    SetFillPattern(1);
    FloodFill(seed.x, seed.y, colour);
    SetFillPattern(pattern);
  };

  word saved = CurrentColorIndex;
  const int h = doubleHead ? 1 : 0;
  const P arrow[8] = {toScreen(-5 * h, 0),      toScreen(-5 * h - 5, -4), toScreen(-5 * h - 5, -2),
                      toScreen(-25, -2),        toScreen(-25, 2),         toScreen(-5 * h - 5, 2),
                      toScreen(-5 * h - 5, 4),  toScreen(-5 * h, 0)};
  SetLineStyle(kSolid, 0, 1);
  SetColor(colour);
  outline(arrow, 8);
  if (fill) fillFrom({(arrow[2].x + arrow[4].x) / 2, (arrow[2].y + arrow[4].y) / 2});
  if (doubleHead) {
    const P head[4] = {toScreen(0, 0), toScreen(-5, 4), toScreen(-5, -4), toScreen(0, 0)};
    SetColor(colour);
    outline(head, 4);
    // Seeded at the centroid, which lies inside the head in all four directions.
    if (fill) fillFrom({(head[0].x + head[1].x + head[2].x) / 3, (head[0].y + head[1].y + head[2].y) / 3});
  }
  SetColor(saved);
}

// A boxed whole number (at most three characters, else "***") beside (px, py), on the
// side away from the reference point (qx, qy), with a leader to the box.
void DrawValueTag(int px, int py, int qx, double value, int qy, int colour) {
  std::string text = FormatReal(value, 0, 0);
  if (text.size() > 3) text = "***";
  int bx = px > qx ? px + 10 : px < qx ? px - 38 : px;
  bx = std::clamp(bx, 7, 407);
  int sy = py < qy ? py - 10 : py > qy ? py + 22 : py;
  word saved = CurrentColorIndex;
  ClearArea(bx, sy - 12, bx + 28, sy);
  RectangleSolid(bx, sy - 12, bx + 28, sy, colour, 1);
  LineSolid(px, py, px >= qx ? bx : bx + 28, py >= qy ? sy - 12 : sy, colour);
  SetColor(colour);
  OutTextXY(bx + 2, sy - 9, text);
  SetColor(saved);
}

// d in cm, scale in pixels per cm.
void DrawBoltMark(int x, int y, double d, double scale) {
  word saved = CurrentColorIndex, pattern = CurrentFillPattern;
  int r = std::max(RoundToInt(d * scale * 1.25), 2);
  SetFillPattern(0);
  SetLineStyle(kSolid, 0, 1);
  SetColor(4);
  Circle(x, y, r);
  int n = std::max(RoundToInt(d * scale / 2), 1);
  SetColor(AccentColor);
  for (int i = 1; i <= n; ++i) Circle(x, y, i);
  for (int i = -3; i <= 3; ++i) {
    PutPixel(x + i, y, 15);
    PutPixel(x, y + i, 15);
  }
  SetFillPattern(pattern);
  SetColor(saved);
}

// kind 0 below a horizontal edge, 1 above it, 2 left of a vertical edge, 3 right of it.
void DrawHatchedBand(int x, int y, int kind, int colour) {
  int bx1, by1, bx2, by2, ex1, ey1, ex2, ey2;
  switch (kind) {
    case 0: bx1 = x - 20, by1 = y, bx2 = x + 20, by2 = y + 14, ex1 = x - 20, ey1 = y, ex2 = x + 20, ey2 = y; break;
    case 1: bx1 = x - 20, by1 = y, bx2 = x + 20, by2 = y - 14, ex1 = x - 20, ey1 = y, ex2 = x + 20, ey2 = y; break;
    case 2: bx1 = x, by1 = y - 15, bx2 = x - 20, by2 = y + 15, ex1 = x, ey1 = y - 15, ex2 = x, ey2 = y + 15; break;
    default: bx1 = x, by1 = y - 15, bx2 = x + 20, by2 = y + 15, ex1 = x, ey1 = y - 15, ex2 = x, ey2 = y + 15; break;
  }
  word saved = CurrentColorIndex, pattern = CurrentFillPattern;
  SetFillStyle(3, colour);
  // The band is given corner to corner; the bar wants its top left first.
  Bar(std::min(bx1, bx2), std::min(by1, by2), std::max(bx1, bx2), std::max(by1, by2));
  SetFillPattern(pattern);
  LineSolid(ex1, ey1, ex2, ey2, colour);
  SetColor(saved);
}
