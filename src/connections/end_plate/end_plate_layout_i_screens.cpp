// The screens of the I-section end-plate layouts: the overview with the layout types
// to choose from, and the drawing of the chosen layout with its dimensions.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "connections/end_plate/end_plate_layout_i.h"
#include "members/section_drawing.h"
#include "members/section_geometry.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "state/codes.h"
#include "state/end_plate.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"

namespace {

// Half the section height as drawn, cm; with a layout type the one-sided ribs count by
// half.
double DrawnHalfHeight(const TEndPlateI& g, bool withLayout) {
  // These cases add the whole rib height to half the section, as if ribs stood on both sides. With
  // g.h = 30, g.B = 10 and g.s = 1 the result is 25.
  if (g.elem == kSecIPlateRibsBoth || ((g.elem == kSecIPlateRibTop || g.elem == kSecIPlateRibBottom || g.OneSidedRib()) && !withLayout))
    return (g.h / 2 + g.B) / g.s;
  // A one-sided rib in a chosen layout gives half of the total height, since that drawing is
  // centred on the plate and not on the section: (30 + 10) / 2 = 20 for the same numbers.
  if (g.elem == kSecIPlateRibTop || g.elem == kSecIPlateRibBottom || g.OneSidedRib()) return (g.h + g.B) / (2 * g.s);
  return g.h / (2 * g.s);
}

// The overview zoom, fitted so that the estimated plate of the widest group fits.
double FitOverviewZoom(const TEndPlateI& g, double zoom) {
  const double hEff = DrawnHalfHeight(g, false);
  const double t = g.elem >= kSecIPlateRibTop && g.elem <= kSecIPlateRibBottom ? std::max(g.tw, g.T) : g.tw;
  // Both estimates are half sizes measured from the section axes, each the larger of a
  // pitch-and-weld case and a wrench-and-edge case. No layout type is known yet, so the width
  // allows for two pitches beside the web.
  const double Wx = std::max(t / 2 + 2 * g.p + g.legW, t / 2 + g.ew + 3.75 * g.d);
  const double Hx = std::max(hEff + g.legF + g.p, hEff + g.ew + 1.25 * g.d);
  // The larger half size of the section is the reference. The zoom shrinks by reference / plate,
  // and only if the plate is larger, so it never grows: hEff = 20 with Hx = 26 and a smaller Wx
  // gives a factor of 20/26.
  if (hEff >= g.bf / 2) {
    if (Hx >= Wx && Hx > hEff)
      zoom *= hEff / Hx;
    else if (Hx < Wx && Wx > hEff)
      zoom *= hEff / Wx;
  } else {
    if (Wx >= Hx && Wx > g.bf / 2)
      zoom *= (g.bf / 2) / Wx;
    else if (Wx < Hx && Hx > g.bf / 2)
      zoom *= (g.bf / 2) / Hx;
  }
  return zoom;
}

// The zoom of a chosen layout, fitted to its plate.
double FitLayoutZoom(const TEndPlateI& g, double zoom, double W, double top, double bottom) {
  // The plate may reach further on one side than on the other, so Hh is its mean half height. The
  // half width W is weighted by 1.25 before the two are compared.
  const double hEff = DrawnHalfHeight(g, true), Hh = (top + bottom) / 2;
  if (hEff >= g.bf / 2) {
    if (1.25 * W <= Hh && Hh >= hEff) zoom *= hEff / Hh;
    if (1.25 * W > Hh && 1.25 * W >= hEff) zoom *= hEff / (1.25 * W);
  } else {
    if (1.25 * W <= Hh && 1.25 * g.bf / 2 <= Hh) zoom *= hEff / Hh;
    if (1.25 * W > Hh && W >= g.bf / 2) zoom *= (g.bf / 2) / (1.25 * W);
  }
  return zoom;
}

// Pixel offsets of one drawing: S pixels per cm, the columns and rows, and the vertical
// sign that mirrors the drawing top to bottom.
struct TLayoutPixels {
  double S = 0;
  // Index 0 of column and row stays 0, so it means the axis itself; FindLayoutPixels fills the
  // rest.
  int column[3] = {}, row[6] = {}, sign = 1;
  int X(const TBoltPair& b, int x0, int leftRight) const { return x0 + leftRight * column[b.column]; }
  // Screen y grows downwards, so side 1 lies above y0 while sign is 1 and below it when sign is
  // -1.
  int Y(int rowIndex, int side, int y0) const { return y0 - sign * side * row[rowIndex]; }
};

// The factor g.s in the scale cancels the division by g.s in DrawnHalfHeight. Call this only after
// the zoom has been fitted, because the offsets are fixed here in whole pixels.
TLayoutPixels FindLayoutPixels(const TEndPlateI& g, double zoom, int sign) {
  TLayoutPixels px;
  px.S = zoom * SecDrawScale[1] * g.s;
  px.column[1] = RoundToInt(px.S * g.A1);
  px.column[2] = RoundToInt(px.S * g.A2);
  px.row[1] = RoundUpAway(px.S * g.C1);
  const double C[6] = {0, g.C1, g.C2, g.C3, g.C4, g.C5};
  for (int k = 2; k <= 5; ++k) px.row[k] = RoundToInt(px.S * C[k]);
  px.sign = sign;
  return px;
}

// Each list entry stands for two bolts, one on either side of the vertical axis.
void DrawBolts(const TEndPlateI& g, const std::vector<TBoltPair>& bolts, const TLayoutPixels& px, int x0, int y0) {
  for (const TBoltPair& b : bolts)
    for (int leftRight : {-1, 1}) DrawBoltMark(px.X(b, x0, leftRight), px.Y(b.row, b.side, y0), g.d, px.S);
}

// One thumbnail of the overview: the section, the bolts of the type and "TYP:" number.
void DrawLayoutThumbnail(const TEndPlateI& g, double zoom, int sign, int layoutType, int caption, int x, int y) {
  // The section takes no sign; only the bolts are mirrored by it. The caption is separate from
  // layoutType because the second page numbers its types from 1 again.
  DrawSection(AccentColor, 1, 1, zoom, 2, word(x), word(y), 0, JointAngle, false);
  DrawBolts(g, FindEndPlateBolts(g, layoutType), FindLayoutPixels(g, zoom, sign), x, y);
  OutTextColor(AccentColor, x - 20, y + 55, "TYP:" + FormatInt(caption));
}

// Three thumbnails to a row: k = 5 lands at x = 200 and, by ThumbnailY, y = 240.
int ThumbnailX(int k) { return 75 + 125 * ((k - 1) % 3); }
int ThumbnailY(int k) { return 120 + 120 * ((k - 1) / 3); }

// Start value of a type field: the previous type when it is offered, else the highest.
int StartType(int previous, int offered) {
  // The sign of a kept type survives: -5 with 6 offered stays -5, while 8 with 6 offered, or 0,
  // starts at 6.
  return previous != 0 && std::abs(previous) <= offered ? previous : offered;
}

// The second page of the I-sections: types 10 to 12, shown as 1 to 3. Leaves the type
// in value; false after Esc.
bool ChooseSecondPageType(const TEndPlateI& g, double zoom, int offeredOnFirst, int& value) {
  ClearWorkArea();
  // The first page offers 4, 6 or 9 types; with 4 only type 10 is available here.
  const int offered = offeredOnFirst >= 6 ? 3 : 1;
  for (int k = 1; k <= offered; ++k) DrawLayoutThumbnail(g, zoom, 1, 9 + k, k, ThumbnailX(k), 120);
  // Shifts the number towards zero and keeps its sign, so 11 becomes 2 and -11 becomes -2. A
  // first-page type counts as no previous choice.
  const int previous = std::abs(EndPlateLayoutType) >= 10 ? EndPlateLayoutType + (EndPlateLayoutType > 0 ? -9 : 9) : 0;
  int v = StartType(previous, offered);
  const TTypeBox box = {284, 427, 388, 447, 289, 349, 435, "TYP:", 2, true};
  if (!AskLayoutTypeNumber(box, v, [&](int k) { return k != 0 && std::abs(k) <= offered; })) return false;
  // Undoes the shift: 2 is returned as 11 and -2 as -11.
  value = v > 0 ? v + 9 : v - 9;
  return true;
}

}  // namespace

// Stores the choice in EndPlateLayoutType and returns true; after Esc on either page the stored
// type is left as it was.
bool ChooseEndPlateLayoutType(TEndPlateI& g, double zoom) {
  zoom = FitOverviewZoom(g, zoom);
  const int sign = g.elem == kSecIPlateRibBottom ? -1 : 1;
  // The room at row 2 decides how many types are offered. With g.p = 6, a g.C2 of 5 gives 4 types,
  // 7 gives 6, and 9 gives 9 if the element code is below kSecWeldedMonoI.
  int offered = g.C2 >= g.p ? 6 : 4;
  if (g.C2 >= 1.5 * g.p && g.elem < kSecWeldedMonoI) offered = 9;
  for (int k = 1; k <= offered; ++k) DrawLayoutThumbnail(g, zoom, sign, k, k, ThumbnailX(k), ThumbnailY(k));

  const bool ribbed = g.elem >= kSecIPlateRibTop && g.elem <= kSecIPlateRibBottom;
  const int dx = g.elem == kSecIPlateRibTop || g.elem == kSecIPlateRibBottom ? -22 : 0, dy = ribbed ? -75 : 0;
  // With a single plate rib the field takes no minus, so a stored -3 is offered again as 3.
  const int previous = g.elem == kSecIPlateRibTop || g.elem == kSecIPlateRibBottom ? std::abs(EndPlateLayoutType) : EndPlateLayoutType;
  int value = StartType(previous, offered);
  TTypeBox box = {284 + dx, 427 + dy, 388 + dx, 447 + dy, 289, 349, 435, "TYP:", 2, true};
  bool chosen;
  if (!ribbed) {
    OutTextColor(AccentColor, 109, 435, "TYP=0 - NAST. STRONA");
    // Zero is accepted only in this branch and opens the second page. StartType never proposes it,
    // since at least 4 types are offered.
    chosen = AskLayoutTypeNumber(box, value, [&](int k) { return std::abs(k) <= offered; });
    if (chosen && value == 0) chosen = ChooseSecondPageType(g, zoom, offered, value);
  } else if (g.elem == kSecIPlateRibsBoth) {
    box.y = 360;
    chosen = AskLayoutTypeNumber(box, value, [&](int k) { return k != 0 && std::abs(k) <= offered; });
  } else {
    box.y = 360;
    box.label = "TYP: 0<";
    box.width = 1;
    box.allowMinus = false;
    chosen = AskLayoutTypeNumber(box, value, [&](int k) { return k >= 1 && k <= offered; });
  }
  if (!chosen) return false;
  // For a bottom rib the mirroring seen in the thumbnails is kept as a minus sign: choosing 3
  // stores -3.
  EndPlateLayoutType = g.elem == kSecIPlateRibBottom ? -value : value;
  return true;
}

bool ChooseEndPlateLayoutTypeRibbed(TEndPlateI& g, double zoom) {
  zoom = FitOverviewZoom(g, zoom);
  const int sign = g.elem == kSecITeeRibTop ? -1 : 1;
  struct {
    int x, y;
  } const at[9] = {{}, {75, 120}, {200, 120}, {325, 120}, {75, 240}, {200, 240}, {325, 240}, {75, 360}, {200, 360}};
  int highest = 3;
  if (g.C2 >= g.p) highest = 5;
  if (g.C2 >= 1.5 * g.p) highest = 7;
  // The pitch is rounded up and the gap between rows 1 and 5 down, both in whole mm, so a
  // borderline gap is refused: a pitch of 60.5 against a gap of 60.9 compares 61 with 60.
  const bool eighth = RoundUpAway(10 * g.p) <= TruncateWhole(10 * (g.C5 - g.C1));
  for (int k = 1; k <= 8; ++k)
    if (k <= highest || (k == 8 && eighth)) DrawLayoutThumbnail(g, zoom, sign, k, k, at[k].x, at[k].y);
  const int previous = std::abs(EndPlateLayoutType);
  int value = previous == 0 || previous > highest ? highest : previous;
  const TTypeBox box = {300, 407, 376, 427, 305, 340, 415, "TYP:", 1, false};
  // The accepted numbers can have a gap: with highest at 3 and enough room for type 8, they are 1,
  // 2, 3 and 8.
  if (!AskLayoutTypeNumber(box, value, [&](int k) { return (k >= 1 && k <= highest) || (k == 8 && eighth); }))
    return false;
  EndPlateLayoutType = value;
  return true;
}

void DrawEndPlateLayoutI(const TEndPlateI& g, double zoom, bool names) {
  const int dim = EndPlateDimensionColour();
  const std::vector<TBoltPair> bolts = FindEndPlateBolts(g, g.type);
  double W, top, bottom;
  MapLayoutTypeToSides(g, g.type, W, top, bottom);
  zoom = FitLayoutZoom(g, zoom, W, top, bottom);
  const TLayoutPixels px = FindLayoutPixels(g, zoom, g.elem == kSecITeeRibTop ? -1 : 1);
  // Both reaches take the sign, so a mirrored drawing has its top edge, y0 - up, below y0.
  const int up = px.sign * RoundUpAway(px.S * top), down = px.sign * RoundUpAway(px.S * bottom);
  // Shifts the section so that the plate, not the section, is centred on y = 240: up = 120 and
  // down = 80 give y0 = 260 and edges at 140 and 340.
  const int x0 = 150, y0 = 240 + (up - down) / 2;
  const int halfWidth = RoundToInt(px.S * W) + 1;

  DrawSection(AccentColor, 1, 1, zoom, 2, x0, word(y0), 0, JointAngle, false);
  DrawBolts(g, bolts, px, x0, y0);
  LineDashed(x0 - px.column[1], y0, x0 + px.column[1], y0, dim);

  // Horizontal dimensions outside the edge on the side of the outer rows.
  const int typeSign = g.type < 0 ? -1 : 1;
  const bool mirrored = px.sign * typeSign < 0;
  // The type's sign selects the edge and the combined sign tells whether it is the lower one on
  // screen; out then points away from the plate.
  const int edgeY = typeSign > 0 ? y0 - up : y0 + down, out = mirrored ? 1 : -1;
  auto value = [&](double mm) { return FormatInt(RoundToInt(mm)); };
  DrawDimensionText(x0 - px.column[1], edgeY + out * 10, x0 + px.column[1], edgeY, 1, dim,
                    names ? "a1" : value(EndPlateRowDistances[1]));
  const bool twoColumns = std::any_of(bolts.begin(), bolts.end(), [](const TBoltPair& b) { return b.column == 2; });
  if (twoColumns)
    DrawDimensionText(x0 - px.column[2], edgeY + out * 25, x0 + px.column[2], edgeY, 1, dim,
                      names ? "a2" : value(EndPlateRowDistances[2]));

  // Vertical dimensions 20 pixels beside the plate, from the inner bolt columns.
  auto has = [&](int row, int side) {
    return std::any_of(bolts.begin(), bolts.end(), [&](const TBoltPair& b) { return b.row == row && b.side == side; });
  };
  const int right = x0 + halfWidth + 20, left = x0 - halfWidth - 20;
  auto vertical = [&](bool onRight, int y1, int y2, const std::string& text) {
    DrawDimensionText(onRight ? x0 + px.column[1] : x0 - px.column[1], y1, onRight ? right : left, y2, 2, dim, text);
  };
  const int s = g.OneSidedRib() ? 1 : typeSign;  // the side of the outer rows
  const int t = std::abs(g.type);
  if (g.OneSidedRib()) {
    // With a one-sided rib the rows are measured from the axis y0, not from each other. The text
    // for row 1 in type 8 is therefore a sum: 100 and 60 give 160.
    vertical(true, y0, px.Y(2, 1, y0), names ? "c1" : value(EndPlateColDistances[1]));
    vertical(true, y0, px.Y(5, -1, y0), names ? "c5" : value(EndPlateColDistances[5]));
    if (t == 8)
      vertical(false, y0, px.Y(1, -1, y0), names ? "c2" : value(EndPlateColDistances[1] + EndPlateColDistances[2]));
  } else {
    vertical(true, px.Y(2, s, y0), px.Y(2, -s, y0), names ? "c1" : value(EndPlateColDistances[1]));
  }
  if (has(1, s)) vertical(true, px.Y(2, s, y0), px.Y(1, s, y0), names ? "c2" : value(EndPlateColDistances[2]));
  // With row 3 on both sides, the space between is what remains of c1 after both c3 steps: 300 - 2
  // * 80 = 140.
  if (has(3, -s))  // type 9: the two middle rows
    vertical(false, px.Y(3, s, y0), px.Y(3, -s, y0),
             names ? "c3" : value(EndPlateColDistances[1] - 2 * EndPlateColDistances[3]));
  else if (has(3, s))
    vertical(false, px.Y(2, s, y0), px.Y(3, s, y0), names ? "c3" : value(EndPlateColDistances[3]));
  if (has(4, s)) vertical(false, px.Y(3, s, y0), px.Y(4, s, y0), names ? "c4" : value(EndPlateColDistances[4]));

  RectangleSolid(x0 - halfWidth, y0 - up, x0 + halfWidth, y0 + down, AccentColor, 1);
  WriteEndPlateBoltText();
}
