// Drawings of the girder-to-beam joint: the notched beam end, the stiffener, the bolts.
#include "connections/girder_beam/girder_beam_drawings.h"

#include <algorithm>

#include "connections/common/bolt_spacing_limits.h"
#include "connections/girder_beam/girder_notch_input.h"
#include "connections/lap_bolted/lap_bolt_layout_drawing.h"
#include "members/member_view.h"
#include "members/section_drawing.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "state/bolts.h"
#include "state/girder_beam.h"
#include "state/report.h"
#include "state/sections.h"

namespace {

// Keeps the dimensions visible when the fill colour is itself 15.
int DimensionColour() { return GetFillColor() == 15 ? 12 : 15; }

std::string Mm(double cm, int decimals) { return FormatReal(10 * cm, 1, decimals); }

}  // namespace

// The values are matched to the members by position, so the order here must follow the declaration
// of TGirderNotch.
TGirderNotch CurrentGirderNotch() {
  return {GirderNotchD, GirderNotchB, GirderNotchF, StiffenerThickness, GirderStiffenerLength, GirderStiffenerRoom};
}

TGirderBoltLayout CurrentGirderBoltLayout() {
  return {GirderBoltNx, GirderBoltNy, GirderBoltA1, GirderBoltA, GirderBoltA2,
          GirderBoltC1, GirderBoltC,  GirderBoltTopMin, GirderBoltHeightMin};
}

// The beam lies left of the girder with its top level with the girder's top; the notch
// is cut out of its top at the end, the stiffener runs from the girder web to x_s.
void DrawGirderNotch(const TGirderNotch& notch, int x, int y, byte mode, double zoom) {
  // One scale, that of the girder, serves both members, and x is the middle of the girder web.
  const double s = zoom * SecDrawScale[1];
  const double h = SecH[1], h2 = SecH[2];
  const int yTop = y - RoundToInt(s * h / 2);
  const int xEnd = x - RoundToInt(s * notch.D);
  const int xNotch = x - RoundToInt(s * (notch.B + notch.D));
  const int yNotch = yTop + RoundToInt(s * notch.F);
  const int xStiff = x - RoundToInt(s * notch.StiffenerLength);
  const int yBeamBottom = yTop + RoundToInt(s * h2);
  const int yBottom = y + RoundToInt(s * h / 2);

  // Dividing by SecDrawScale[2] cancels the beam's own scale. The beam's middle is raised by half
  // the height difference to level the tops: heights of 60 and 40 cm raise it by 10 cm.
  DrawMemberView(2, 2, xEnd, s / SecDrawScale[2], 90, 0, y - RoundToInt(s * (h - h2) / 2), RoundToInt(80 * zoom));
  // Must come after the beam view, which it cuts, and before the girder section, whose parts
  // reaching into the notch would otherwise be erased.
  ClearArea(xNotch, yTop, xEnd, yNotch);
  const int r = std::max(2, RoundToInt(3 * zoom));
  // Both notch edges stop r pixels short of the corner, and the quarter arc joins them.
  LineSolid(xNotch, yTop, xNotch, yNotch - r, AccentColor);
  LineSolid(xNotch + r, yNotch, xEnd, yNotch, AccentColor);
  SetColor(AccentColor);
  Arc(xNotch + r, yNotch - r, 180, 270, r);
  DrawSectionUpright(1, x, y, zoom, false);
  // The stiffener edge is dashed where the beam covers it, and solid above and below.
  LineSolid(xStiff, yTop, xStiff, yNotch, AccentColor);
  LineDashed(xStiff, yNotch, xStiff, yBeamBottom, AccentColor);
  LineSolid(xStiff, yBeamBottom, xStiff, yBottom, AccentColor);
  // Mode 1 ends with the outline; mode 0 goes on with letters and other modes with values in mm.
  if (mode == 1) return;

  const int colour = DimensionColour();
  const bool named = mode == 0;
  DrawDimensionText(xNotch, yTop - 40, xEnd, yTop, 1, colour, named ? "b" : Mm(notch.B, 1));
  DrawDimensionText(xEnd, yTop - 40, x, yTop, 1, colour, named ? "d" : Mm(notch.D, 1));
  LineSolid(x, 290, x, yTop - 40, colour);
  OutTextColor(colour, x + RoundToInt(s * SecTw[1] / 2) + 4, 300, Mm(SecTw[1], 1));
  DrawDimensionText(xNotch, yTop, (xNotch + xEnd) / 2, yNotch, 2, colour, named ? "f" : Mm(notch.F, 0));
}

// The modes differ from those of DrawGirderNotch: 0 draws only the bolt marks, 1 adds letters and
// other modes add values.
void DrawGirderBolts(const TGirderNotch& notch, const TGirderBoltLayout& bolts, int x, int y, byte mode,
                     double zoom) {
  const double s = zoom * SecDrawScale[1];
  const double d = WebBoltDiameter, h2 = SecH[2];
  const int yTop = y - RoundToInt(s * SecH[1] / 2);
  const int xEnd = x - RoundToInt(s * notch.D);
  // Column 1 is nearest the beam end and the count runs away from the girder: with A2 = 4 and A =
  // 7, column 3 lies 18 cm from the end.
  auto columnX = [&](int i) { return xEnd - RoundToInt(s * ((i - 1) * bolts.A + bolts.A2)); };
  auto rowY = [&](int j) {
    // A single row has no spacing, and the formula below would divide by zero. Mode 2 puts it
    // HeightMin above the beam bottom, other modes midway between the two limits: h2 = 40,
    // HeightMin = 10 and TopMin = 12 give 30 or 21 cm below the top.
    if (bolts.Ny <= 1) {
      const double below = mode == 2 ? h2 - bolts.HeightMin : h2 / 2 - bolts.HeightMin / 2 + bolts.TopMin / 2;
      return yTop + RoundToInt(s * below);
    }
    // C spans all rows, so with h2 = 40, C1 = 6, C = 20 and three rows they lie 14, 24 and 34 cm
    // below the top.
    return yTop + RoundToInt(s * (h2 - bolts.C1 - bolts.C + (j - 1) * bolts.C / (bolts.Ny - 1)));
  };
  for (int i = 1; i <= bolts.Nx; i++)
    for (int j = 1; j <= bolts.Ny; j++) DrawBoltMark(columnX(i), rowY(j), d, s);
  if (mode == 0) return;

  const int markX = bolts.Nx * bolts.Ny > 1 ? x : columnX(1);
  BarColor(markX - 2, yTop - 2, markX + 2, yTop + 2, 4);
  const int colour = DimensionColour();
  const bool named = mode == 1;
  const int yBeamBottom = yTop + RoundToInt(s * h2);
  // The dimension line stays 20 pixels or more below the beam, but never lower than 420.
  const int level = std::min(std::max(y + 40, yBeamBottom + 20), 420);
  const int xLast = columnX(bolts.Nx);
  const int xStiff = x - RoundToInt(s * notch.StiffenerLength);
  DrawDimensionText(columnX(1), level, xEnd, yBeamBottom, 1, colour, named ? "a2" : Mm(bolts.A2, 0));
  if (bolts.Nx > 1) DrawDimensionText(xLast, level, columnX(1), yBeamBottom, 1, colour, named ? "a" : Mm(bolts.A, 0));
  DrawDimensionText(xStiff, level, xLast, yBeamBottom, 1, colour, named ? "a1" : Mm(bolts.A1, 0));
  const int xDim = std::min(xStiff, xLast) - 20;
  const int yLow = rowY(bolts.Ny);  // the lowest row: c1 runs from it to the beam bottom
  if (bolts.Ny > 1) {
    const std::string label = FormatBoltCountLabel(bolts.Ny - 1, named ? "c" : "", bolts.C / (bolts.Ny - 1));
    DrawDimensionText(xLast, rowY(1), xDim, yLow, 2, colour, label);
  }
  DrawDimensionText(xLast, yLow, xDim, yBeamBottom, 2, colour, named ? "c1" : Mm(bolts.C1, 0));
  if (mode == 2) OutTextColor(AccentColor, 210, 45, std::string(1, PlCapS) + "RUBY " + WebBoltName + BoltCategoryCaption());
}

// Mode 0 hands over to the notch input and draws nothing here; other modes draw the stored notch.
void DrawGirderBeamNotch(int x, int y, byte mode, double zoom) {
  if (mode == 0) {
    InputGirderNotch(x, y, zoom);
    return;
  }
  DrawGirderNotch(CurrentGirderNotch(), x, y, mode, zoom);
}

// Reads the stored notch and bolts at each call, so they must be set beforehand.
void DrawGirderBeamBoltLayout(int x, int y, byte mode, double zoom) {
  DrawGirderBolts(CurrentGirderNotch(), CurrentGirderBoltLayout(), x, y, mode, zoom);
}
