// Section geometry routines: view factors, projected scales, rounding of lengths, the
// weld ends of the lap joint and the snapshot of element I.
#include <gtest/gtest.h>

#include <cmath>

#include "members/section_geometry.h"
#include "state/lap_welded.h"
#include "state/sections.h"

TEST(CalcAngleFactors, StretchShrinkAndCollapse) {
  struct Case {
    byte mode;
    double angle, f1, f2;
  } cases[] = {
      {1, 90, 1, 1}, {1, 30, 0.5, 1}, {1, -30, 2, 1}, {1, 0, 1000000, 1}, {1, -0.0000005, 1000000, 1},
      {2, 30, 1, 0.5}, {2, 45, 1, std::sqrt(0.5)},
  };
  for (const Case& c : cases) {
    double f1 = 7, f2 = 7;
    CalcAngleFactors(c.mode, f1, f2, c.angle);
    EXPECT_NEAR(f1, c.f1, 1e-12) << int(c.mode) << " " << c.angle;
    EXPECT_NEAR(f2, c.f2, 1e-12) << int(c.mode) << " " << c.angle;
  }
  double f1 = 7, f2 = 8;
  CalcAngleFactors(3, f1, f2, 30);
  EXPECT_EQ(f1, 7);
  EXPECT_EQ(f2, 8);
}

TEST(CalcProjectedDrawScale, LargerProjectedExtentSpans100Pixels) {
  ElementSectionTypes[4] = 2;
  SecH[4] = 30;
  SecBf[4] = 15;
  struct Case {
    byte mode;
    double angle, scale;
  } cases[] = {{2, 90, 100.0 / 30}, {1, 30, 100.0 / 30}, {1, 20, 100.0 / (15 / std::sin(20 * M_PI / 180))}};
  for (const Case& c : cases) {
    double r = 0;
    CalcProjectedDrawScale(4, c.mode, r, c.angle);
    EXPECT_NEAR(r, c.scale, 1e-9) << c.angle;
  }
  double r = 0;
  CalcProjectedDrawScale(4, 1, r, 20);
  EXPECT_NEAR(r, 2.28, 0.005);
  // A tube of 20 cm stretched by 1/sin 30 in x.
  ElementSectionTypes[4] = 15;
  SecD[4] = 20;
  CalcProjectedDrawScale(4, 1, r, 30);
  EXPECT_NEAR(r, 2.5, 1e-12);
  // A cruciform of two I-sections is as wide as it is high.
  ElementSectionTypes[4] = 21;
  SecH[4] = 30;
  SecBf[4] = 15;
  CalcProjectedDrawScale(4, 1, r, 45);
  EXPECT_NEAR(r, 100 / (30 / std::sin(M_PI / 4)), 1e-9);
  // Widths are divided by f1 (mode 1), heights by f2 (mode 2); sin 30 = 0.5 doubles them.
  struct TypeCase {
    byte type, mode;
    double H, Bf, B, Tw, extent;
  } byType[] = {
      {12, 1, 10, 5, 0, 0, 10},   {19, 1, 20, 30, 35, 1, 70}, {23, 1, 20, 0, 0, 1, 20},
      {23, 2, 20, 0, 0, 1, 40},   {24, 1, 30, 15, 10, 1, 40}, {24, 2, 30, 15, 10, 1, 80},
      {25, 1, 30, 15, 10, 1, 50}, {27, 1, 20, 0, 12, 1, 50},  {27, 2, 20, 0, 12, 1, 40},
      {16, 2, 20, 0, 0, 2, 40},
  };
  for (const TypeCase& c : byType) {
    ElementSectionTypes[4] = c.type;
    SecH[4] = c.H;
    SecBf[4] = c.Bf;
    SecB[4] = c.B;
    SecTw[4] = c.Tw;
    CalcProjectedDrawScale(4, c.mode, r, 30);
    EXPECT_NEAR(r, 100 / c.extent, 1e-9) << int(c.type) << " mode " << int(c.mode);
  }
  // Element II's plate is not a drawn section: the scale stays.
  ElementSectionTypes[4] = 100;
  r = 1.25;
  CalcProjectedDrawScale(4, 2, r, 90);
  EXPECT_EQ(r, 1.25);
}

TEST(RoundUpAway, AwayFromZeroAndNotThrownOffByTheLastBits) {
  double thirtyTenths = 0;  // 3 cm made of 30 steps of 1 mm: 3.0000000000000013
  for (int i = 0; i < 30; ++i) thirtyTenths += 0.1;
  ASSERT_GT(thirtyTenths, 3.0);
  struct Case {
    double x;
    int result;
  } cases[] = {{2.0, 2}, {2.2, 3}, {2.5, 3}, {-1.2, -2}, {0.3, 1}, {-0.3, -1}, {0, 0},
               {4.0, 4}, {4.000001, 5}, {thirtyTenths, 3}, {-thirtyTenths, -3}, {0.1 * 3 * 10, 3}};
  for (const Case& c : cases) EXPECT_EQ(RoundUpAway(c.x), c.result) << c.x;
}

TEST(TruncateToTenth, DropsTheRestButNotATenthLostToArithmetic) {
  struct Case {
    double x, result;
  } cases[] = {{12.37, 12.3}, {12.39, 12.3}, {5.1 - 0.4, 4.7}, {4.7, 4.7}, {0.05, 0}, {0, 0}, {0.3, 0.3}};
  for (const Case& c : cases) EXPECT_NEAR(TruncateToTenth(c.x), c.result, 1e-12) << c.x;
  ASSERT_LT(5.1 - 0.4, 4.7);
}

TEST(CalcEdgePoints, EndsOnTheWayToTheCorners) {
  // Edge 2 from corner 2 (-8, 0) to corner 3 (8, 0), weld 10 cm long centred at 0.
  LapCornerX[2] = -8;
  LapCornerY[2] = 0;
  LapCornerX[3] = 8;
  LapCornerY[3] = 0;
  LapWeldCentreX[2] = 0;
  LapWeldCentreY[2] = 0;
  LapWeldLength[2] = 10;
  double x1, x2, y1, y2;
  CalcEdgePoints(2, x1, x2, y1, y2);
  EXPECT_NEAR(x1, -5, 1e-12);
  EXPECT_NEAR(x2, 5, 1e-12);
  EXPECT_NEAR(y1, 0, 1e-12);
  int X1, X2, Y1, Y2;
  EdgePointsToScreen(100, 200, 2, 2.0, X1, X2, Y1, Y2);
  EXPECT_EQ(X1, 90);
  EXPECT_EQ(X2, 110);
  EXPECT_EQ(Y1, 200);
  // Edge 4 closes on corner 1; a corner on the weld centre leaves that end there.
  LapCornerX[4] = 3;
  LapCornerY[4] = 4;
  LapCornerX[1] = 3;
  LapCornerY[1] = -6;
  LapWeldCentreX[4] = 3;
  LapWeldCentreY[4] = 4;
  LapWeldLength[4] = 4;
  CalcEdgePoints(4, x1, x2, y1, y2);
  EXPECT_DOUBLE_EQ(x1, 3);
  EXPECT_DOUBLE_EQ(y1, 4);
  EXPECT_DOUBLE_EQ(x2, 3);
  EXPECT_NEAR(y2, 2, 1e-12);
  // A weld of length 0 lies on its centre.
  LapWeldLength[4] = 0;
  CalcEdgePoints(4, x1, x2, y1, y2);
  EXPECT_DOUBLE_EQ(y2, 4);
}

TEST(CopySectionRecord, SnapshotOfElementIWithoutTheSettledThickness) {
  ElementSectionTypes[1] = 13;
  SecH[1] = 30;
  SecTmax[1] = 1.2;
  SecTmaxUsed[1] = 1.2;
  SecTmaxUsed[5] = 0.4;
  CopySectionRecord(5);
  EXPECT_EQ(ElementSectionTypes[5], 13);
  EXPECT_DOUBLE_EQ(SecH[5], 30);
  EXPECT_DOUBLE_EQ(SecTmax[5], 1.2);
  EXPECT_DOUBLE_EQ(SecTmaxUsed[5], 0.4);
}

TEST(CalcCentroidOffsets, EqualAngleCentroidFromTheBoxCentre) {
  // L 100x100x10 drawn 100 pixels wide: its centroid 2.82 cm from each back.
  ElementSectionTypes[1] = 11;
  SecH[1] = SecBf[1] = 10;
  SecYc[1] = SecE2[1] = 2.82;
  SecDrawScale[1] = 10;
  int dx, dy;
  CalcCentroidOffsets(1, dx, dy, 1.0);
  EXPECT_EQ(dx, -22);
  EXPECT_EQ(dy, 22);
  // Drawn smaller, the offsets shrink with the drawing.
  CalcCentroidOffsets(1, dx, dy, 0.7);
  EXPECT_EQ(dx, -15);
  EXPECT_EQ(dy, 15);
  // A channel 20 x 7.5 cm with e 2.01 cm: its centroid 1.74 cm left of the box centre.
  ElementSectionTypes[1] = 5;
  SecH[1] = 20;
  SecBf[1] = 7.5;
  SecE[1] = 2.01;
  SecDrawScale[1] = 5;
  CalcCentroidOffsets(1, dx, dy, 0.7);
  EXPECT_EQ(dx, -6);
  EXPECT_EQ(dy, 0);
  ElementSectionTypes[1] = 2;
  CalcCentroidOffsets(1, dx, dy, 1.0);
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
}
