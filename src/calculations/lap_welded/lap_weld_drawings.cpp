// Drawings of the lap welded joint with the reduced stress of every weld end.
#include <cmath>

#include "calculations/common/cover_plates.h"
#include "calculations/lap_welded/lap_weld_calc.h"
#include "connections/lap_welded/cover_plate_input.h"
#include "connections/lap_welded/lap_member_geometry.h"
#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/graphics.h"
#include "state/forces.h"
#include "state/joint.h"
#include "state/lap_welded.h"
#include "state/report.h"
#include "state/welds.h"

namespace {

// Draws the joint and tags the weld ends with the reduced stresses held in WeldStressBuffer, so
// the stresses must be calculated first. The cover-plate pages obtain the scale from
// InputCoverPlateWelds, then set the layout of each plate just before marking it, because both
// plates use the same LapCorner* variables. The second page shows the left and bottom plates, and
// falls back to the first plate's stresses where no torsion pair makes them differ.
void DrawCoverPlateSketch(byte page) {
  double S = 0;
  InputCoverPlateWelds(4, LapLengthAw, LapLengthAf, WebPlateWidth, FlangePlateWidth, WebPlateThickness,
                       FlangePlateThickness, LapGapL1, S);
  const int x0 = 375 - RoundToInt(S * LapGapL1);
  OutTextColor(AccentColor, 190, 45, W("NAPRĘŻENIA ZREDUKOWANE W [MPa]"));
  OutTextColor(AccentColor, 10, 415, W("WYMIARY NAKŁADEK:"));
  if (FlangePlateWidth > 0 && FlangePlateThickness > 0) {
    if (FlangeForceA != 0) OutTextColor(AccentColor, 10, 170, page == 0 ? W("GÓRNA") : "DOLNA");
    DrawCoverPlateSizeLabel(false, 0, LapLengthAf, FlangePlateWidth);
    SetCoverPlateWeldLayout(2, FlangePlateWidth, LapLengthAf);
    DrawWeldStressMarks(word(x0), 170, page == 0 ? 4 : (std::fabs(FlangeForceA) > 1e-6 ? 12 : 4), S, 1);
  }
  if (WebPlateWidth > 0 && WebPlateThickness > 0) {
    if (FlangeForceB != 0) OutTextColor(AccentColor, 10, 350, page == 0 ? "PRAWA" : "LEWA");
    DrawCoverPlateSizeLabel(false, 15, LapLengthAw, WebPlateWidth);
    SetCoverPlateWeldLayout(1, WebPlateWidth, LapLengthAw);
    DrawWeldStressMarks(word(x0), 350, page == 0 ? 0 : (std::fabs(FlangeForceB) > 1e-6 ? 8 : 0), S, 1);
  }
}

}  // namespace

void DrawLapWeldSketch() {
  double zoom = 0;
  byte choice = 0;
  InputLapWeldGeometry(220, 300, 6, zoom, choice, GussetPlateWidth, LapDimC, 1.0);
}

void DrawLapWeldStressSketch() {
  double zoom = 0;
  byte choice = 0;
  // This call supplies the zoom that places the tags, so it has to come before
  // DrawWeldStressMarks.
  InputLapWeldGeometry(220, 300, 7, zoom, choice, GussetPlateWidth, LapDimC, 1.0);
  OutTextColor(AccentColor, 10, 420, W("NAPRĘŻENIA ZREDUKOWANE W [MPa]"));
  DrawWeldStressMarks(220, 300, 0, zoom, 0);
}

void DrawCoverPlateSketchPage1() { DrawCoverPlateSketch(0); }
// The page is only compared with 0; the 8 is not used as a buffer offset.
void DrawCoverPlateSketchPage2() { DrawCoverPlateSketch(8); }

void DrawWeldStressMarks(word x0, word y0, byte offset, double scale, byte mode) {
  int xb = x0;
  if (mode == 0) {
    const int xr = RoundToInt(scale * LapCornerX[4]);
    // Moves the drawing origin so that corner 4 stays between x = 10 and 430. With x0 = 220 and xr
    // = -240 the corner would fall at -20, so xb becomes 250.
    if (JointAngle <= 90 && xr + x0 < 10) xb = 10 - xr;
    if (JointAngle > 90 && xr + x0 > 430) xb = 430 - xr;
  }
  bool drawn[5][3] = {};
  // Takes the eight weld ends in rising order of stress, so the largest is drawn last and lies on
  // top of its neighbours.
  for (int pick = 1; pick <= 8; ++pick) {
    int bw = 0, bj = 0;
    for (int w = 1; w <= 4; ++w)
      for (int j = 1; j <= 2; ++j)
        if (!drawn[w][j] && (bw == 0 || WeldStressBuffer[offset + w][j] < WeldStressBuffer[offset + bw][bj]))
          bw = w, bj = j;
    drawn[bw][bj] = true;
    const double value = WeldStressBuffer[offset + bw][bj];
    // Absent welds hold 0 and get no tag, yet they still use up a pick.
    if (!(value > 0)) continue;
    int px, py;
    if (mode == 0) {
      int X1, X2, Y1, Y2;
      EdgePointsToScreen(xb, y0, byte(bw), scale, X1, X2, Y1, Y2);
      px = bj == 1 ? X1 : X2, py = bj == 1 ? Y1 : Y2;
    } else {
      // End 2 of a weld is the first corner of the next one; weld 4 closes the outline, as 4 % 4 +
      // 1 = 1.
      const int corner = bj == 1 ? bw : bw % 4 + 1;
      // The layout is drawn turned: its Y runs to the left on the screen, measured from corner 1,
      // and its X runs upwards.
      px = x0 - RoundToInt(scale * (LapCornerY[corner] - LapCornerY[1]));
      py = y0 - RoundToInt(scale * LapCornerX[corner]);
    }
    const int colour = pick == 8 ? 4 : (GetFillColor() == 15 ? 12 : 15);
    DrawValueTag(px, py, xb, value, y0, colour);
  }
}
