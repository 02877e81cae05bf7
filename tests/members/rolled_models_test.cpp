// The rolled section models on real table rows: properties, plate parts, storing.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "members/section_model.h"
#include "state/sections.h"

namespace {

// Puts a library row (columns 0, 1, ...) into the working section, as the reader does.
void SetRow(byte type, byte parts, std::initializer_list<double> columns) {
  LoadElementSection(1);
  WorkSection.Type = type;
  WorkSection.PartCount = parts;
  for (double& v : WorkSection.WalValues) v = 0;
  int i = 1;
  for (double c : columns) WorkSection.WalValues[i++] = c;
}

double Part(int i, int field) { return WorkSection.Parts[i][field]; }

// Centroid of the part model's centre lines, weighted by thickness times length.
void PartCentroid(double& x, double& y) {
  double a = 0, sx = 0, sy = 0;
  for (int i = 1; i <= WorkSection.PartCount; ++i) {
    double w = Part(i, PartT) * Part(i, PartLength);
    a += w;
    sx += w * (Part(i, PartX1) + Part(i, PartX2)) / 2;
    sy += w * (Part(i, PartY1) + Part(i, PartY2)) / 2;
  }
  x = sx / a;
  y = sy / a;
}

}  // namespace

TEST(RolledIModel, Ipe300HasTheTableModuliAndAStraightWebBetweenTheFillets) {
  // IPE 300: h 300, bf 150, tw 7.1, tf 10.7, r 15 mm, A 53.8, Iy 8360, Iz 604.
  SetRow(2, 5, {30, 15, 0.71, 1.07, 1.5, 0, 53.8, 8360, 604});
  BuildRolledModel(2);
  const TWorkSection& w = WorkSection;
  EXPECT_EQ(w.Rolled, 1);
  EXPECT_NEAR(w.Wx1, 557.3, 0.1);  // table Wy 557
  EXPECT_NEAR(w.Wy, 80.53, 0.01);  // table Wz 80.5
  EXPECT_NEAR(w.Av, 21.3, 1e-9);
  EXPECT_NEAR(w.Af, 32.1, 1e-9);
  EXPECT_NEAR(w.JxWeb, 1597.5, 1e-9);  // 0.71 * 30^3 / 12
  EXPECT_DOUBLE_EQ(w.Jy2, 604);
  EXPECT_DOUBLE_EQ(w.BGov, 15);
  EXPECT_DOUBLE_EQ(w.TGov, 1.07);
  EXPECT_DOUBLE_EQ(w.Bf2, 15);
  EXPECT_DOUBLE_EQ(w.Tf2, 1.07);
  // c = tw/2 + r; the web part runs between the fillets: h - 2 (tf + r).
  EXPECT_NEAR(Part(1, PartX1), -1.855, 1e-9);
  EXPECT_NEAR(Part(3, PartLength), 24.86, 1e-9);
  EXPECT_NEAR(Part(1, PartLength), 7.5 - 1.855, 1e-9);
  EXPECT_NEAR(Part(1, PartY1), (30 - 1.07) / 2, 1e-9);
  EXPECT_EQ(Part(3, PartKind), 1.0);
  EXPECT_EQ(Part(3, PartWebAxis), 1.0);
  EXPECT_EQ(Part(5, PartKind), 2.0);
  EXPECT_DOUBLE_EQ(w.Tmax, 1.07);
}

TEST(RolledIModel, NormalIWithItsFlangeSlope) {
  // I 200 (INP): h 200, bf 90, tw 7.5, tf 11.3, r 7.5 mm, 14 % slope.
  double alpha = std::atan(0.14);
  SetRow(1, 5, {20, 9, 0.75, 1.13, 0.75, alpha, 33.4, 2140, 117});
  BuildRolledModel(1);
  // By hand: c = 0.75 (1 - sin a) + 0.375 = 1.0210; t' = 1.13 + 0.14 (2.25 - c) = 1.3021;
  // d = t' + 0.75 cos a = 2.0448; the web part is h - 2 d.
  EXPECT_NEAR(Part(2, PartX1), 1.0210, 1e-4);
  EXPECT_NEAR(Part(3, PartLength), 15.910, 1e-3);
  EXPECT_NEAR(WorkSection.FlangeSlope, alpha, 1e-12);
}

TEST(ChannelModel, Upn200LiesWithItsWebOnTopAndTheTableModuli) {
  double alpha = std::atan(0.08);
  SetRow(5, 3, {20, 7.5, 0.85, 1.15, 1.15, alpha, 32.2, 1910, 148, 0, 0, 0, 2.01});
  BuildRolledModel(5);
  const TWorkSection& w = WorkSection;
  EXPECT_DOUBLE_EQ(w.E, 2.01);
  EXPECT_NEAR(w.Wy, 26.96, 0.01);  // table Wz 27.0
  EXPECT_NEAR(w.Wx1, 191.0, 1e-9);  // table Wy 191
  EXPECT_NEAR(w.Av, 17.0, 1e-9);
  EXPECT_NEAR(w.Af2, 17.25, 1e-9);
  // By hand: (3.75 - 2.01)^2 17 + 1.15 7.5^3 / 6 = 51.469 + 80.859.
  EXPECT_NEAR(w.Jy2, 132.329, 1e-3);
  EXPECT_NEAR(w.JxWeb, 566.667, 1e-3);
  // The channel's web counts as its flange in the checks, and the other way round.
  EXPECT_DOUBLE_EQ(w.Hw, 7.5);
  EXPECT_DOUBLE_EQ(w.TwCheck, 1.15);
  EXPECT_DOUBLE_EQ(w.BGov, 20);
  EXPECT_DOUBLE_EQ(w.TGov, 0.85);
  // c = 1.15 (1 - sin a) + 0.85 = 1.90829; d = 1.15 + 0.08 (3.75 - c) + 1.15 cos a = 2.44367.
  EXPECT_NEAR(Part(1, PartLength), 7.5 - 1.90829, 1e-5);
  EXPECT_NEAR(Part(2, PartLength), 2 * (10 - 2.44367), 1e-4);
  // The web part along x at y = e - tw/2; the flanges hang down to e - bf.
  EXPECT_NEAR(Part(2, PartY1), 2.01 - 0.425, 1e-12);
  EXPECT_EQ(Part(2, PartWebAxis), 2.0);
  EXPECT_NEAR(Part(1, PartY2), 2.01 - 7.5, 1e-12);
  EXPECT_NEAR(Part(1, PartX1), -(20 - 1.15) / 2, 1e-12);
  EXPECT_DOUBLE_EQ(w.Tmax, 1.15);
}

TEST(TeeModel, HalfIpe300KeepsTheElementsSecondFlange) {
  // 1/2 IPE 300: h 150, bf 150, tw 7.1, tf 10.7, r 15 mm, e 3.32 cm, no slope or taper.
  SecBf2[1] = 8.0;
  SecTf2[1] = 1.0;
  SetRow(8, 3, {15, 15, 0.71, 1.07, 1.5, 3.32, 0, 0, 26.9, 250, 302});
  BuildRolledModel(8);
  const TWorkSection& w = WorkSection;
  EXPECT_NEAR(w.Wx1, 250 / (15 - 3.32), 1e-9);
  EXPECT_NEAR(w.Wx2, 250 / 3.32, 1e-9);
  // The stem about the tee's centroid: 0.71 15^3 / 12 + (7.5 - 3.32)^2 0.71 15.
  EXPECT_NEAR(w.JxWeb, 385.769, 1e-3);
  EXPECT_NEAR(w.Af, 16.05, 1e-9);
  EXPECT_NEAR(w.Av, 10.65, 1e-9);
  EXPECT_DOUBLE_EQ(w.Yc, 3.32);
  // Without slope and taper: c = tw/2 + r, d = tf + r.
  EXPECT_NEAR(Part(2, PartX1), 1.855, 1e-9);
  EXPECT_NEAR(Part(3, PartY1), 3.32 - 2.57, 1e-9);
  EXPECT_NEAR(Part(3, PartLength), 15 - 2.57, 1e-9);
  EXPECT_EQ(Part(3, PartKind), 2.0);
  EXPECT_DOUBLE_EQ(w.Bf2, 8.0);
  EXPECT_DOUBLE_EQ(w.Tf2, 1.0);
}

TEST(AngleModel, EqualAngleCentroidLiesEFromEachLegBack) {
  // L 100x100x10: a 100, t 10, r 12 mm, e 2.82 cm, A 19.2, Iu 280, Iv 73.
  SetRow(11, 2, {10, 1, 1.2, 2.82, 19.2, 280, 73});
  BuildRolledModel(11);
  const TWorkSection& w = WorkSection;
  EXPECT_DOUBLE_EQ(w.E, 2.82);
  EXPECT_DOUBLE_EQ(w.E2, 2.82);
  EXPECT_DOUBLE_EQ(w.Yc, 2.82);
  EXPECT_DOUBLE_EQ(w.Jy, 280);
  EXPECT_DOUBLE_EQ(w.Jx, 73);
  EXPECT_NEAR(w.Wy, 280 * std::sqrt(2.0) / 10, 1e-9);
  // The heel, the fibre farthest from the axis across the symmetry, is e sqrt 2 away.
  EXPECT_NEAR(w.Wx1, 73 / (2.82 * std::sqrt(2.0)), 1e-9);
  // The thin-walled legs balance about the centroid.
  double x, y;
  PartCentroid(x, y);
  EXPECT_NEAR(x, 0, 1e-9);
  EXPECT_NEAR(y, 0, 0.15);
  EXPECT_NEAR(Part(1, PartLength), 10, 1e-9);
  EXPECT_DOUBLE_EQ(w.Af, 10);
  EXPECT_DOUBLE_EQ(w.Av, 10);
}

TEST(AngleModel, UnequalAngleTakesThePrincipalMoments) {
  // L 100x50x8: ey 3.6, ez 1.13 cm, tan a 0.258, A 11.4, Iy 116, Iz 19.7 (Iu 123, Iv 12.8).
  SetRow(12, 2, {10, 5, 0.8, 0.8, 3.6, 1.13, 0.258, 11.4, 116, 19.7});
  BuildRolledModel(12);
  const TWorkSection& w = WorkSection;
  EXPECT_NEAR(w.Jx, 12.8, 0.1);
  EXPECT_NEAR(w.Jy, 123, 0.2);
  EXPECT_DOUBLE_EQ(w.E2, 3.6);
  EXPECT_DOUBLE_EQ(w.Yc, 1.13);
  EXPECT_DOUBLE_EQ(w.E, 0);
  EXPECT_DOUBLE_EQ(w.Wx1, 0);
  EXPECT_DOUBLE_EQ(w.Wy, 0);
  EXPECT_DOUBLE_EQ(Part(2, PartY2), 10);
  EXPECT_DOUBLE_EQ(w.Tmax, 0.8);
}

TEST(StoreElementSection, WritesSlotElementDefinedAndScale) {
  SetRow(2, 5, {30, 15, 0.71, 1.07, 1.5, 0, 53.8, 8360, 604});
  BuildRolledModel(2);
  WorkSection.Name = "IPE300";
  SecDefined[2] = 0;
  SecTmaxUsed[2] = 7.5;
  ElementSectionTypes[2] = 2;
  StoreElementSection(2);
  EXPECT_EQ(SecDefined[2], 1);
  EXPECT_EQ(SecName[2], "IPE300");
  EXPECT_DOUBLE_EQ(SecH[2], 30);
  EXPECT_DOUBLE_EQ(SecJx[2], 8360);
  EXPECT_DOUBLE_EQ(SecTmax[2], 1.07);
  EXPECT_DOUBLE_EQ(SecTmaxUsed[2], 7.5);
  EXPECT_EQ(SecPartCount[2], 5);
  EXPECT_NEAR(SecParts[2][3][PartLength], 24.86, 1e-9);
  EXPECT_NEAR(SecDrawScale[2], 100.0 / 30, 1e-12);
}

TEST(CalcSectionDrawScale, LargestOuterDimensionByType) {
  struct Case {
    byte type;
    double H, Bf, B, D, Tw, L;
  } cases[] = {
      {2, 30, 15, 0, 0, 1, 30},      {3, 20, 20, 0, 0, 1, 20},   {12, 10, 5, 0, 0, 1, 10},
      {11, 8, 9, 0, 0, 1, 8},        {16, 20, 40, 0, 0, 1, 20},  {23, 20, 40, 0, 0, 1, 20},
      {15, 0, 0, 0, 16, 1, 16},      {19, 20, 30, 35, 0, 1, 35}, {24, 30, 15, 10, 0, 1, 40},
      {25, 30, 15, 10, 0, 1, 50},    {29, 10, 45, 10, 0, 1, 45}, {27, 20, 0, 12, 0, 1, 25},
      {20, 20, 15, 15, 0, 1, 20},
  };
  for (const Case& c : cases) {
    WorkSection.H = c.H;
    WorkSection.Bf = c.Bf;
    WorkSection.B = c.B;
    WorkSection.D = c.D;
    WorkSection.Tw = c.Tw;
    EXPECT_NEAR(CalcSectionDrawScale(c.type), 100 / c.L, 1e-12) << int(c.type);
  }
}
