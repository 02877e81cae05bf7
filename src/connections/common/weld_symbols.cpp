// Weld symbols of the joint drawings: leader, shelf, fillet sign and figures.
#include "connections/common/weld_symbols.h"

#include <cmath>

#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "state/screen_vars.h"

namespace {

// The leader and the label both take their knee from here, so the text stays on the shelf when sx
// is held at a limit.
int KneeX(int sx) { return sx < 70 ? 70 : (sx > 375 ? 375 : sx); }

}  // namespace

void DrawWeldLeader(byte orientation, byte colour, char kind, int wx, int wy, int sx, int sy) {
  const word saved = CurrentColorIndex;
  const int x = KneeX(sx);
  SetLineStyle(0, 195, 1);
  SetColor(colour);
  if (orientation == 1)
    Line(x >= wx ? wx + 10 : wx - 10, wy, wx, wy);
  else
    Line(wx, sy >= wy ? wy + 10 : wy - 10, wx, wy);
  Line(wx, wy, x, sy);
  if (kind != 'b') {
    int L = kind == 'o' ? 31 : 60;
    const bool left = x < wx;
    if (left) L = -L;
    // Clears the ground under the shelf and its figures before they are drawn; to the left the bar
    // runs 5 pixels past the shelf's end, to x - 65 for kind 'p'.
    BarColor(x, sy - 13, x + L - (left ? 5 : 0), sy + 4, 0);
    SetColor(colour);
    Line(x, sy, x + L, sy);
    if (kind == 'o') {
      // A ring: the inner circle in the background colour.
      Circle(x, sy, 2);
      SetColor(7);
      Circle(x, sy, 1);
      SetColor(colour);
    }
    // The sign's left edge: x + 25 on a right shelf, x - 38 on a left one of kind 'p'.
    const int xt = left ? x + L + 22 : x + 25;
    MoveTo(xt, sy - 2);
    LineTo(xt + 5, sy - 2);
    LineTo(xt, sy - 10);
    LineTo(xt, sy - 2);
  }
  SetColor(saved);
}

void DrawWeldLabel(byte colour, char kind, const std::string& text, double value, int wx, int sx, int sy) {
  const word saved = CurrentColorIndex;
  const int x = KneeX(sx);
  SetLineStyle(0, 195, 1);
  SetColor(colour);
  // The offset mirrors the shelf side and lengths of DrawWeldLeader, so the two must change
  // together. Text starts at x on a right shelf, at x - 63 on a left one of kind 'p'.
  const int o = x >= wx ? -3 : (kind == 'o' ? 31 : 60);
  OutTextXY(x - o - 3, sy - 10, text);
  if (kind == 'p') OutTextXY(x - o + 28, sy - 10, FormatReal(IntPart(10 * value), 0, 0));
  SetColor(saved);
}
