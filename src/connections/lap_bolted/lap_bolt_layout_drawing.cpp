// The bolt layouts of the lap bolted joints, drawn and adjusted within the spacing limits.
#include "connections/lap_bolted/lap_bolt_layout_drawing.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "connections/common/bolt_spacing_limits.h"
#include "connections/lap_bolted/lap_bolt_fit.h"
#include "connections/lap_bolted/lap_joint_drawing.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "platform/text_encoding.h"
#include "state/sections.h"

namespace {

// Draws a bolt group to scale over the joint view, dimensions it and, in mode 0, lets the user
// adjust the spacings in whole mm. Both drawing functions compute the length, draw the section,
// place the bolts in pixels and then build a list of fields whose lambdas work on local copies of
// the distances. InputSpacingFields runs that list in order, and a later field may depend on what
// an earlier one stored. The copies go back to the caller's variables only once the list has been
// passed.
int LowerMm(double cm) { return RoundToInt(std::ceil(10 * cm - 0.001)); }
// Rounds down where LowerMm rounds up, so a whole-mm limit does not leave the range held in cm.
// The 0.001 mm absorbs floating-point noise: 23.9999999 still gives 24 here, and 24.0000001 gives
// 24 in LowerMm, not 25.
int UpperMm(double cm) { return RoundToInt(std::floor(10 * cm + 0.001)); }

// One spacing field: its line, prompt and sign of the change, and, computed when the
// field is reached, its value and range in mm; store takes the accepted mm value.
struct TSpacingField {
  int y;
  std::string prompt;
  // '+' shows the room from the value up to hi, '-' the room from the value down to lo.
  char sign;
  // Called on reaching the field, not when the list is built, so it sees what earlier fields
  // stored. The lambdas capture locals of the drawing function by reference and must not outlive
  // its call.
  std::function<void(int& value, int& lo, int& hi)> range;
  std::function<void(int value)> store;
};

// The count prefix of a repeated spacing: count - 1 and "x" in three characters, or
// three blanks for a count of 2.
std::string CountPrefix(int count) { return count > 2 ? FormatInt(count - 1, 2) + "x" : "   "; }

// Asks the fields in order (Up goes back, not from the first); false after Esc.
bool InputSpacingFields(std::vector<TSpacingField>& fields) {
  for (const TSpacingField& f : fields) OutTextColor(AccentColor, 10, f.y, f.prompt);
  size_t i = 0;
  while (i < fields.size()) {
    TSpacingField& f = fields[i];
    int value = 0, lo = 0, hi = 0;
    f.range(value, lo, hi);
    // With no room left the range closes on the present value: value and lo 30 with hi 28 become
    // 30..30, so the shown change is 0 and the field can still be passed.
    if (lo > hi) (f.sign == '+' ? hi : lo) = value;
    const int change = f.sign == '+' ? hi - value : value - lo;
    OutTextField(0, AccentColor, 5, 154, f.y, FormatInt(std::max(change, 0)) + ")");
    double v = value;
    for (;;) {
      InputReal(v, 90, f.y, 3, 0, false, i > 0);
      if (InputStatus == 1) return false;
      // Up leaves before the range test, so an unfinished or out-of-range entry does not hold the
      // user in the field; the typed value is not stored.
      if (InputStatus == 3) break;
      const long typed = std::lrint(v);
      if (typed >= lo && typed <= hi) break;
      // Without this test a refused value would keep the loop asking while the program is closing.
      if (ProgramClosing) return false;
      Beep();
    }
    if (InputStatus == 3) {
      --i;
      continue;
    }
    f.store(RoundToInt(v));
    ++i;
  }
  return true;
}

// Picks a colour that differs from the current fill, so dimensions stay visible on a fill of 15
// too.
int DimensionColour() { return GetFillColor() == 15 ? 12 : 15; }

// A dimension along the member below the view, from x1 to x2 at level yl.
void DimensionAlong(int x1, int x2, int yl, int yRef, const std::string& s) {
  if (x1 == x2) return;
  // The ends are sorted because callers measure leftwards from the joint and pass the larger x
  // first.
  DrawDimensionText(std::min(x1, x2), yl, std::max(x1, x2), yRef, 1, DimensionColour(), s);
}

// A dimension across the member left of the view, from y1 to y2 at xl.
void DimensionAcross(int xRef, int xl, int y1, int y2, const std::string& s) {
  if (y1 == y2) return;
  DrawDimensionText(xRef, std::min(y1, y2), xl, std::max(y1, y2), 2, DimensionColour(), s);
}

std::string Dim(bool names, byte n, const char* name, double cm) {
  return FormatBoltCountLabel(n, names ? name : "", cm);
}

}  // namespace

// A category other than 1 or 2 reads as C, and the preloading mark is added to category A alone.
std::string BoltCategoryCaption() {
  if (BoltCategory == 1)
    return std::string(" KAT. A") + (BoltsPrestressed == 1 ? std::string(" SPR") + PlCapE + PlCapZDot + "." : "");
  return BoltCategory == 2 ? " KAT. B" : " KAT. C";
}

// Offsets across the flange are in cm from its centre line. The view is drawn with the distances
// passed in, and only then, in mode 0, are the fields asked; the caller has to draw again to see
// the new values.
void DrawFlangePlateBoltLayout(byte variant, byte mode, byte nx, byte ny, int x, int y, double& zoom, double& outer, double& inner,
                               double& outerMin, double& innerMax, double& pitch, double& endPlate,
                               double& endElement, double& length) {
  const bool mirrored = LapFlangeBoltsMirrored();
  const int k = mirrored ? ny / 2 : ny;
  const double d = FlangeBoltDiameter, bf = SecBf[1];
  // A single bolt stands at innerMax, so that limit may not lie beyond outer. Both limits are
  // references, so this narrowing reaches the caller in every mode.
  innerMax = std::min(innerMax, outer);
  outerMin = std::max(outerMin, inner);
  // Example: 3 rows at pitch 6 with end distances of 4 and 4 and l1 0.5 give 12 + 8 + 0.5 = 20.5
  // cm.
  length = (nx - 1) * pitch + endPlate + endElement + LapGapL1;
  ClearWorkArea();
  // The local af carries the length of this layout into the view, while LapLengthAf keeps its
  // stored value.
  double aw = LapLengthAw, l1 = LapGapL1, af = length;
  int g = 0;
  DrawLapJointSection(variant, 0, 1, x, y, zoom, aw, af, l1, g);
  const double px = zoom * SecDrawScale[1];
  // k bolts leave k - 1 gaps: outer 12, inner 4 and k 3 give 4 cm. One bolt has no gap, and the
  // test avoids dividing by zero.
  const double across = k > 1 ? (outer - inner) / (k - 1) : 0;
  // Screen y grows downwards, so +1 puts positive offsets above the axis and -1 below it; the
  // dimensions use the same sign to stay with the bolts.
  const int sign = IsChannel(ElementSectionTypes[1]) && CoverPlateType == 2 ? -1 : 1;
  int xFirst = x, xLast = x, offFirst = 0, offLast = 0;
  for (int r = 1; r <= nx; ++r) {
    // Rows are counted from the joint outwards to the left: row 1 stands endElement from the end
    // of the element, and the last row is nearest the plate end.
    const int xr = x - g - RoundToInt(px * ((r - 1) * pitch + endElement));
    for (int j = 1; j <= k; ++j) {
      const int off = k > 1 ? RoundToInt(px * outer) - RoundToInt((j - 1) * px * across) : RoundToInt(px * innerMax);
      DrawBoltMark(xr, y - sign * off, d, px);
      if (mirrored) DrawBoltMark(xr, y + off, d, px);
      if (j == 1) offFirst = off;
      offLast = off;
    }
    if (r == 1) xFirst = xr;
    xLast = xr;
  }
  // Dimensions: across on the left, along below.
  const bool names = mode == 0;
  const int edge = RoundToInt(px * bf / 2);
  const int xl = x - g - RoundToInt(px * length) - 15;
  const int xPlate = xLast - RoundToInt(px * endPlate);
  DimensionAcross(xPlate, xl, y - sign * edge, y - sign * offFirst, Dim(names, 1, "a2", bf / 2 - (k > 1 ? outer : innerMax)));
  if (k > 1) DimensionAcross(xPlate, xl - 15, y - sign * offFirst, y - sign * offLast, Dim(names, k - 1, "a3", across));
  const int yl = y + edge + 20;
  DimensionAlong(x - g, xFirst, yl, y, Dim(names, 1, "a4", endElement));
  if (nx > 1) DimensionAlong(xFirst, xLast, yl, y, Dim(names, nx - 1, "a", pitch));
  DimensionAlong(xLast, xPlate, yl, y, Dim(names, 1, "a1", endPlate));
  OutTextColor(AccentColor, 172, 45, W("PAS: ŚRUBY ") + FlangeBoltName + BoltCategoryCaption());
  if (mode != 0) return;

  // The spacing input, on a working copy of the distances.
  double o = outer, in = inner, iMax = innerMax, p = pitch, a1 = endPlate, a4 = endElement;
  // The least span of one side's bolts: k 3, d 2 and wrench distance 6 give 2 * max(5, 6) = 12 cm.
  const double smallest = (k - 1) * std::max(2.5 * d, FlangeWrenchBoltDistance);
  const double P = MaxBoltPitch(SecTf[1], FlangePlateThickness);
  std::vector<TSpacingField> fields;
  fields.push_back({370, "   a2[mm]=      (+", '+',
                    [&](int& v, int& lo, int& hi) {
                      const double a2 = bf / 2 - (k > 1 ? o : iMax);
                      // A larger a2 moves the outer bolt inwards, which must leave the smallest
                      // span and not pass outerMin. With bf / 2 10, o 8, in 2, smallest 4 and
                      // outerMin 7, a2 may grow by min(2, 1) = 1 cm, so the range is 20..30 mm.
                      const double grow = k > 1 ? std::min(o - in - smallest, o - outerMin) : std::fabs(iMax - outerMin);
                      v = lo = LowerMm(a2);
                      hi = UpperMm(a2 + grow);
                    },
                    [&](int v) {
                      o = bf / 2 - v / 10.0;
                      // A single bolt is drawn at innerMax, so the typed a2 must move that too.
                      iMax = o;
                    }});
  // The value typed is the whole span of the k - 1 gaps, as the prefix shows, not one gap. It
  // moves the inner bolt while the outer one stays where the a2 field left it, so a2 has to come
  // first.
  if (k > 1)
    fields.push_back({385, CountPrefix(k) + "a3[mm]=      (-", '-',
                      [&](int& v, int& lo, int& hi) {
                        const double spread = o - in;
                        double shrink = spread - smallest;
                        if (mirrored) shrink = std::min(shrink, std::max(P / 2 - in, 0.0));
                        v = hi = UpperMm(spread);
                        lo = LowerMm(spread - shrink);
                      },
                      [&](int v) { in = o - v / 10.0; }});
  fields.push_back({400, "   a1[mm]=      (+", '+',
                    [&](int& v, int& lo, int& hi) {
                      v = lo = LowerMm(a1);
                      hi = UpperMm(MaxBoltEdgeDistance(FlangePlateThickness));
                    },
                    [&](int v) { a1 = v / 10.0; }});
  // The sum of the nx - 1 pitches is typed and divided again on storing: with 4 rows at 5 cm the
  // field starts at 150, and 165 gives a pitch of 5.5 cm.
  if (nx > 1)
    fields.push_back({415, CountPrefix(nx) + " a[mm]=      (+", '+',
                      [&](int& v, int& lo, int& hi) {
                        v = lo = LowerMm((nx - 1) * p);
                        hi = UpperMm((nx - 1) * P);
                      },
                      [&](int v) { p = v / 10.0 / (nx - 1); }});
  fields.push_back({430, "   a4[mm]=      (+", '+',
                    [&](int& v, int& lo, int& hi) {
                      v = lo = LowerMm(a4);
                      // The end distance a4 is limited by the element's flange thickness, a1 by
                      // the thickness of the cover plate.
                      hi = UpperMm(MaxBoltEdgeDistance(SecTf[1]));
                    },
                    [&](int v) { a4 = v / 10.0; }});
  if (!InputSpacingFields(fields)) {
    // The input also ends when the program is closing, so the status is set here for both cases.
    InputStatus = 1;
    return;
  }
  outer = o;
  inner = in;
  innerMax = iMax;
  pitch = p;
  endPlate = a1;
  endElement = a4;
  // The length from the start of the function still holds the old pitch and end distances.
  length = (nx - 1) * pitch + endPlate + endElement + LapGapL1;
}

// Works as the flange drawing does, but ny counts the whole cross row, which is centred on the
// axis and described by one half spread. Here aw carries the new length into the view.
void DrawWebPlateBoltLayout(byte variant, byte mode, byte nx, byte ny, int x, int y, double& zoom, double& halfSpread, double& pitch,
                            double& endPlate, double& endElement, double& length) {
  const double d = WebBoltDiameter, twn = WebPlateThickness, bwn = WebPlateWidth, hI = SecH[1];
  length = (nx - 1) * pitch + endPlate + endElement + LapGapL1;
  ClearWorkArea();
  double aw = length, af = LapLengthAf, l1 = LapGapL1;
  int g = 0;
  DrawLapJointSection(variant, 0, 2, x, y, zoom, aw, af, l1, g);
  const double px = zoom * SecDrawScale[1];
  const double rowPitch = ny > 1 ? 2 * halfSpread / (ny - 1) : 0;
  int xFirst = x, xLast = x;
  for (int r = 1; r <= nx; ++r) {
    const int xr = x - g - RoundToInt(px * ((r - 1) * pitch + endElement));
    for (int j = 1; j <= ny; ++j) {
      // A single bolt stands on the axis, whatever halfSpread holds.
      const int off = ny > 1 ? RoundToInt(px * halfSpread) - RoundToInt((j - 1) * px * rowPitch) : 0;
      DrawBoltMark(xr, y - off, d, px);
    }
    if (r == 1) xFirst = xr;
    xLast = xr;
  }
  const bool names = mode == 0;
  const int xPlate = xLast - RoundToInt(px * endPlate);
  const int half = RoundToInt(px * bwn / 2);
  const int xl = x - g - RoundToInt(px * length) - 15;
  if (ny > 1)
    DimensionAcross(xPlate, xl, y - RoundToInt(px * halfSpread), y + RoundToInt(px * halfSpread),
                    Dim(names, ny - 1, "a3", rowPitch));
  DimensionAcross(xPlate, xl - 15, y - half, y + half, FormatInt(std::lrint(10 * bwn)));
  const int yl = y + half + 20;
  DimensionAlong(x - g, xFirst, yl, y, Dim(names, 1, "a4", endElement));
  if (nx > 1) DimensionAlong(xFirst, xLast, yl, y, Dim(names, nx - 1, "a", pitch));
  DimensionAlong(xLast, xPlate, yl, y, Dim(names, 1, "a1", endPlate));
  const int sHalf = RoundToInt(px * StiffenerT1 / 2);
  if (StiffenerT1 != 0) {
    // With a stiffener the length is dimensioned up to its face, half its thickness short of x:
    // length 12 and StiffenerT1 1 give 115 mm, followed by 10 mm for the stiffener itself.
    DimensionAlong(xPlate, x - sHalf, yl + 18, y + half, FormatInt(std::lrint(10 * (length - StiffenerT1 / 2))));
    DimensionAlong(x - sHalf, x + sHalf, yl + 36, y + half, FormatInt(std::lrint(10 * StiffenerT1)));
  } else {
    DimensionAlong(xPlate, x, yl + 18, y + half, FormatInt(std::lrint(10 * length)));
  }
  OutTextColor(AccentColor, 140, 45,
               (StiffenerT1 != 0 ? W("  ŻEBRO: ŚRUBY ") : W("ŚRODNIK: ŚRUBY ")) + WebBoltName + BoltCategoryCaption());
  if (mode != 0) return;

  double hs = halfSpread, p = pitch, a1 = endPlate, a4 = endElement;
  std::vector<TSpacingField> fields;
  if (ny > 1)
    fields.push_back({395, CountPrefix(ny) + "a3[mm]=      (-", '-',
                      [&](int& v, int& lo, int& hi) {
                        double h = MinBoltOffsetFromEdge(twn, std::min(hI, bwn) / 2);
                        if (ElementSectionTypes[1] == kSecPlate) h = std::max(h, MinBoltOffsetFromEdge(SecTw[1], hI / 2));
                        // Both spacing rules are halved because h is half the row: d 2, ny 3 and
                        // wrench distance 6 give max(5, 6) = 6 cm, a lower limit of 120 mm.
                        h = std::max({h, 1.25 * d * (ny - 1), (ny - 1) * WebWrenchBoltDistance / 2});
                        // Keeps the lower limit from passing the present spread, which is the
                        // upper one.
                        h = std::min(h, hs);
                        // The field holds the full spread in mm, hence the division by 20 on
                        // storing: 120 mm becomes a half spread of 6 cm.
                        v = hi = UpperMm(2 * hs);
                        lo = LowerMm(2 * h);
                      },
                      [&](int v) { hs = v / 20.0; }});
  fields.push_back({410, "   a1[mm]=      (+", '+',
                    [&](int& v, int& lo, int& hi) {
                      v = lo = LowerMm(a1);
                      hi = UpperMm(MaxBoltEdgeDistance(twn));
                    },
                    [&](int v) { a1 = v / 10.0; }});
  if (nx > 1)
    fields.push_back({425, CountPrefix(nx) + " a[mm]=      (+", '+',
                      [&](int& v, int& lo, int& hi) {
                        v = lo = LowerMm((nx - 1) * p);
                        // The pitch limit depends on the web and the plate together, while the
                        // limits of a1 and a4 use one thickness each.
                        hi = UpperMm((nx - 1) * MaxBoltPitch(SecTw[1], twn));
                      },
                      [&](int v) { p = v / 10.0 / (nx - 1); }});
  fields.push_back({440, "   a4[mm]=      (+", '+',
                    [&](int& v, int& lo, int& hi) {
                      v = lo = LowerMm(a4);
                      hi = UpperMm(MaxBoltEdgeDistance(SecTw[1]));
                    },
                    [&](int v) { a4 = v / 10.0; }});
  if (!InputSpacingFields(fields)) {
    InputStatus = 1;
    return;
  }
  // Reached only after the last field was accepted, so the caller never gets a half-changed set of
  // spacings.
  halfSpread = hs;
  pitch = p;
  endPlate = a1;
  endElement = a4;
  length = (nx - 1) * pitch + endPlate + endElement + LapGapL1;
}
