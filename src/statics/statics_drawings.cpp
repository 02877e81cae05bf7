// Drawings of the statics tool: scales, diagram ordinates, load symbols and the member
// scheme of the input screens.
#include <algorithm>
#include <cmath>

#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "state/report.h"
#include "state/statics.h"
#include "statics/small_statics.h"
#include "statics/statics_drawings.h"

namespace {

// Height of a diagram band in px; a load symbol reaches 60 px either side of its line.
constexpr int kBand = 120;

int MemberX(word x0, double factor, double z, const TStaticsWork& w) { return x0 + RoundToInt(z * w.BeamScale * factor); }

// A tick of 6 px at one end of a moment's bar, pointing the way the moment turns.
void DrawMomentArrowHead(int x, int y, int yc, double M) {
  const int d = (y < yc && M > 0) || (y > yc && M < 0) ? 1 : -1;
  LineSolid(x, y, x + 6 * d, y, 9);
}

}  // namespace

void CalcDiagramScale(byte mode, double& scale, double& offset, double max, double min) {
  if (mode == 0) {
    offset = 0;
    scale = 400 / max;
  } else if (mode == 2) {
    const double m = std::max(std::fabs(min), max);
    scale = m < 1E-6 ? 6.0E7 : 60 / m;
    offset = 0.5;
  } else if (mode == 1) {
    const double m = min <= 0 && 0 <= max ? max - min : max < 0 ? std::fabs(min) : max;
    offset = min >= 0 ? 0 : max < 0 ? 1 : std::fabs(min) / m;
    scale = m <= 1E-6 ? 1.2E8 : kBand / m;
  }
}

void DrawDiagramOrdinate(word x0, word y0, byte colour, byte mode, double scale, double offset, double factor,
                         double z, double value, const TStaticsWork& w) {
  const int X = MemberX(x0, factor, z, w);
  const int Yb = y0 - RoundToInt(offset * kBand);
  const int Y = Yb - RoundToInt(value * scale);
  if (mode == 0 || mode == 2) {
    const int n = value > 0 ? 1 : value < 0 ? -1 : 0;
    const int s = mode == 0 ? 1 : 2;
    const bool keepsDirection = (n == 1 && Yb - s >= Y + s) || (n == -1 && Yb + s <= Y - s);
    if (keepsDirection) LineSolid(X, Yb - s * n, X, Y + s * n, colour);
  }
  if (mode == 1 || mode == 2) LineThick(X, Y - 1, X, Y + 1, colour);
}

void DrawDiagramBaseLine(word x0, word y0, word length, const std::string& label, double offset) {
  const int Yb = y0 - RoundToInt(offset * kBand);
  LineSolid(x0, Yb, x0 + length, Yb, AccentColor);
  OutTextColor(AccentColor, x0 + length + 8, Yb - 3, label);
}

void DrawPointForceSymbol(word x0, word y0, double factor, double z, double P, const TStaticsWork& w) {
  const int X = MemberX(x0, factor, z, w);
  const int Yb = y0 - kBand / 2;
  const int Y = Yb - RoundToInt(P * w.ForceScale);
  const int n = P > 0 ? 1 : -1;  // the head towards the zero line
  const int tip = Yb - 2 * n;
  LineThick(X, tip, X + 3, Yb - 6 * n, AccentColor);
  LineThick(X, tip, X - 3, Yb - 6 * n, AccentColor);
  LineThick(X, tip, X, Y, AccentColor);
}

void DrawMomentSymbol(word x0, word y0, double factor, double z, double M, const TStaticsWork& w) {
  const int X = MemberX(x0, factor, z, w);
  const int Yc = y0 - kBand / 2;
  int h = RoundToInt(M * w.MomentScale);
  if (h == 0) h = 2;
  LineThick(X, Yc - h, X, Yc + h, 9);
  DrawMomentArrowHead(X, Yc - h, Yc, M);
  DrawMomentArrowHead(X, Yc + h, Yc, M);
}

void DrawDownArrow(word x, word y) {
  LineThick(x, y, x, y - 20, AccentColor);
  LineThick(x, y, x + 5, y - 5, AccentColor);
  LineThick(x, y, x - 5, y - 5, AccentColor);
}

void DrawBeamScheme(bool withSpan, TStaticsWork& w) {
  double offset;
  ShowAxisAndMemberKind(true, w);
  CalcDiagramScale(0, w.BeamScale, offset, 10.0, 0);
  if (withSpan) {
    OutTextColor(14, 100, 132, "L[m]=" + FormatReal(StaticsSpan, 1, 2));
    DrawDimensionLines(30, 143, 230, 70, 1, 14);
  }
  if (w.MemberKind == 2) {
    DrawHatchedBand(30, 70, 2, AccentColor);
    DrawDiagramBaseLine(20, 130, 210, "", 0.5);
  } else {
    DrawDiagramBaseLine(30, 130, 200, "", 0.5);
  }
}
