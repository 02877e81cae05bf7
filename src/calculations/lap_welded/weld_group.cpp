// The weld group of the lap welded joint laid onto its contact plane.
#include <algorithm>

#include "calculations/common/calc_frame.h"
#include "calculations/lap_welded/lap_weld_calc.h"
#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "state/lap_welded.h"

// Places the four welds about the middle of the plate's welded part: 2 and 4 along the sides, 1 at
// the joint end and 3 at the far end. With b = 10, l = 30 and l1 = 2, the side welds are 28 long,
// the ends lie at y = -14 and 14, and the reference point at y = -16.
void SetCoverPlateWeldLayout(byte kind, double b, double l) {
  const double l1 = LapGapL1;
  // The lower bounds keep the outline from collapsing when the plate has no width or is no longer
  // than l1.
  const double bw = std::max(b, 0.001), lw = std::max(l, l1 + 0.001), h = (lw - l1) / 2;
  LapWeldCentreX[2] = bw / 2, LapWeldCentreX[4] = -bw / 2;
  LapWeldCentreY[2] = LapWeldCentreY[4] = 0;
  LapWeldLength[2] = LapWeldLength[4] = lw - l1;
  LapWeldCentreX[1] = LapWeldCentreX[3] = 0;
  LapWeldCentreY[1] = -h, LapWeldCentreY[3] = h;
  // A web plate always has its far transverse weld and the one towards the joint on
  // request; a flange plate at most the far one.
  LapWeldLength[3] = (kind == 1 || CoverTransverseWeldFlange) ? bw : 0;
  LapWeldLength[1] = (kind == 1 && CoverTransverseWeldWeb) ? b : 0;
  LapRefPointX = 0, LapRefPointY = -h - l1;
  LapCornerX[1] = -bw / 2, LapCornerY[1] = -h;
  LapCornerX[2] = bw / 2, LapCornerY[2] = -h;
  LapCornerX[3] = bw / 2, LapCornerY[3] = h;
  LapCornerX[4] = -bw / 2, LapCornerY[4] = h;
}

void CalcWeldGroupProperties(TLapWeldCalc& c, byte n, double a, double angle) {
  SinCosDeg(angle, c.AngleSin, c.AngleCos);
  const double s = c.AngleSin, co = c.AngleCos;
  double sumL = 0, sumLx = 0, sumLy = 0;
  for (int i = 1; i <= 4; ++i) {
    double x1, x2, y1, y2;
    CalcEdgePoints(byte(i), x1, x2, y1, y2);
    // At 90 degrees the coordinates stay as they are; at 0 the point (3, 5) becomes (5, -3).
    c.WeldEndX[i][1] = x1 * s + y1 * co, c.WeldEndY[i][1] = y1 * s - x1 * co;
    c.WeldEndX[i][2] = x2 * s + y2 * co, c.WeldEndY[i][2] = y2 * s - x2 * co;
    const double L = LapWeldLength[i];
    sumL += L;
    // Edges are weighted by their weld length, so an unwelded edge has no effect although its ends
    // are still computed.
    sumLx += L * (c.WeldEndX[i][1] + c.WeldEndX[i][2]) / 2;
    sumLy += L * (c.WeldEndY[i][1] + c.WeldEndY[i][2]) / 2;
  }
  const double xs = sumL > 0 ? sumLx / sumL : 0, ys = sumL > 0 ? sumLy / sumL : 0;
  c.RefOffsetX = (LapRefPointX * s + LapRefPointY * co) - xs;
  c.RefOffsetY = (LapRefPointY * s - LapRefPointX * co) - ys;
  double Ix = 0, Iy = 0, Ixy = 0;
  for (int i = 1; i <= 4; ++i) {
    for (int k = 1; k <= 2; ++k) c.WeldEndX[i][k] -= xs, c.WeldEndY[i][k] -= ys;
    const double L = LapWeldLength[i];
    const double x1 = c.WeldEndX[i][1], y1 = c.WeldEndY[i][1], x2 = c.WeldEndX[i][2], y2 = c.WeldEndY[i][2];
    // Own moment plus the shift of the midpoint: a weld of 28 from y = -14 to 14 gives 28 * 784 /
    // 12 = 1829, and one of 10 lying at y = 14 gives 10 * 784 / 4 = 1960.
    Ix += L * ((y1 - y2) * (y1 - y2) / 12 + (y1 + y2) * (y1 + y2) / 4);
    Iy += L * ((x1 - x2) * (x1 - x2) / 12 + (x1 + x2) * (x1 + x2) / 4);
    Ixy += L * ((x1 - x2) * (y1 - y2) / 12 + (x1 + x2) * (y1 + y2) / 4);
  }
  c.GroupArea = sumL * a * n;
  c.GroupIx = Ix * a * n, c.GroupIy = Iy * a * n, c.GroupIxy = Ixy * a * n;
  // An empty group gets tiny properties in place of zeros, so that later divisions by them stay
  // finite.
  if (c.GroupArea < 1e-6) c.GroupArea = 1e-6, c.GroupIx = 0.001, c.GroupIy = 0.001, c.GroupIxy = 0;
  c.GroupIo = c.GroupIx + c.GroupIy;
}

void WriteWeldGroupProperties(const TLapWeldCalc& c) {
  WriteReportLine("");
  WriteReportLine(PlText(W("PARAMETRY KŁADU SPOINY NA PŁASZCZYŹNIE STYKU")));
  WriteReportLine(PlText(W("WSPÓŁRZĘDNE SPOIN W UKŁADZIE OSI ELEM.I WZGLĘDEM S.C. SPOINY:")));
  WriteReportLine(PlText(W("nr spoiny  ---początek---    ---koniec---")));
  WriteReportLine("           x[mm]    y[mm]    x[mm]    y[mm]    l[mm]");
  for (int i = 1; i <= 4; ++i) {
    // Unwelded edges are left out, while the others keep their own numbers. Values are held in cm
    // and printed in mm.
    if (LapWeldLength[i] <= 0) continue;
    WriteReportLine("       " + std::to_string(i) + FormatReal(10 * c.WeldEndX[i][1], 8, 1) + " " +
                    FormatReal(10 * c.WeldEndY[i][1], 8, 1) + " " + FormatReal(10 * c.WeldEndX[i][2], 8, 1) + " " +
                    FormatReal(10 * c.WeldEndY[i][2], 8, 1) + " " + FormatReal(10 * LapWeldLength[i], 8, 1));
  }
  WriteReportLine("");
  WriteReportLine("x s.w.[mm]=" + Num(10 * c.RefOffsetX, 1) + " y s.w.[mm]=" + Num(10 * c.RefOffsetY, 1));
  WriteReportLine("A[cm2]=" + Num(c.GroupArea, 2) + " Ix[cm4]=" + Num(c.GroupIx, 1) + " Ixy[cm4]=" +
                  Num(c.GroupIxy, 1) + " Iy[cm4]=" + Num(c.GroupIy, 1) + " Io[cm4]=" + Num(c.GroupIo, 1));
  WriteReportLine("");
}
