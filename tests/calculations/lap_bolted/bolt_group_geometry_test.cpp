// Bolt groups of the lap bolted joints: polar moment of web and flange groups, the
// long-joint factor, group resistances and the utilisation under N, V and M.
#include <gtest/gtest.h>

#include <cmath>

#include "calculations/lap_bolted/bolt_group_geometry.h"

namespace {

TEST(BoltGroupGeometryTest, PolarMomentOfAWebGroupTwoByThree) {
  TBoltGroupResults r;
  // a = 7, a3 = 8: x = ±3.5, y = 0, ±8.
  CalcBoltGroupPolarMoment(2, 3, false, 7, 8, 0, r);
  EXPECT_DOUBLE_EQ(r.Io, 6 * 3.5 * 3.5 + 4 * 64);
  EXPECT_DOUBLE_EQ(r.XMax, 3.5);
  EXPECT_DOUBLE_EQ(r.YMax, 8);
  EXPECT_NEAR(r.RMax, 8.73, 0.005);
}

TEST(BoltGroupGeometryTest, PolarMomentOfAnISectionFlangeGroupUsesTheInnerRows) {
  TBoltGroupResults r;
  // Four rows, two per side at 4 and 7 cm; three columns at a = 8.
  CalcBoltGroupPolarMoment(3, 4, true, 8, 3, 4, r);
  EXPECT_DOUBLE_EQ(r.Io, 902);
  EXPECT_DOUBLE_EQ(r.XMax, 8);
  EXPECT_DOUBLE_EQ(r.YMax, 7);
  EXPECT_NEAR(r.RMax, 10.63, 0.005);
  // Two rows only, one each side of the web at 5 cm: y = ±5, the pitch plays no part.
  CalcBoltGroupPolarMoment(2, 2, true, 6, 0, 5, r);
  EXPECT_DOUBLE_EQ(r.Io, 4 * (9 + 25));
}

TEST(BoltGroupGeometryTest, LongJointFactor) {
  struct {
    byte n;
    double a, d, eta;
  } cases[] = {
      {5, 10, 2, 0.975},  // l = 40 > 30
      {4, 10, 2, 1.0},    // l = 30, not beyond 15 d
      {14, 10, 2, 0.75},  // l = 130
      {20, 10, 2, 0.75},  // longer joints stay at 0.75
      {1, 10, 2, 1.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LongJointFactor(c.n, c.a, c.d), c.eta) << int(c.n);
}

TEST(BoltGroupGeometryTest, GroupResistancesPickTheSingleBoltResistanceOfTheMoment) {
  TBoltGroupResults r = CalcGroupResistances(2, 3, false, 7, 8, 0, 2, 50, 40);
  EXPECT_DOUBLE_EQ(r.SRm, 40);
  EXPECT_DOUBLE_EQ(r.NR, 6 * 50);
  EXPECT_DOUBLE_EQ(r.VR, 6 * 40);
  EXPECT_NEAR(r.MR, 0.01 * 40 * 329.5 / std::sqrt(3.5 * 3.5 + 64), 1e-9);
  EXPECT_DOUBLE_EQ(CalcGroupResistances(1, 3, false, 7, 8, 0, 2, 50, 40).SRm, 50);  // one column
  EXPECT_DOUBLE_EQ(CalcGroupResistances(3, 1, false, 7, 0, 0, 2, 50, 40).SRm, 40);  // one row
  EXPECT_DOUBLE_EQ(CalcGroupResistances(0, 3, false, 7, 8, 0, 2, 50, 40).SRm, 1e-6);
}

TEST(BoltGroupGeometryTest, UtilisationTakesTheSingleForceFormulasWithinTheirThresholds) {
  const TBoltGroupResults r = CalcGroupResistances(2, 3, false, 7, 8, 0, 2, 50, 40);
  EXPECT_DOUBLE_EQ(BoltGroupUtilisation(r, 2, 3, 150, 0.0009, 0), 0.5);  // pure N
  EXPECT_DOUBLE_EQ(BoltGroupUtilisation(r, 2, 3, 0.0009, 120, 0), 0.5);  // pure V
  EXPECT_DOUBLE_EQ(BoltGroupUtilisation(r, 2, 3, 0, 0, 3), 3 / r.MR);    // pure M
  // A moment of 1e-6 kNm takes the combined formula.
  const double sN = 150 / 6.0 + 1e-6 * 8 * 100 / 329.5, sV = 0.0009 / 6 + 1e-6 * 3.5 * 100 / 329.5;
  EXPECT_DOUBLE_EQ(BoltGroupUtilisation(r, 2, 3, 150, 0.0009, 1e-6), std::sqrt(sN * sN + sV * sV) / 40);
}

TEST(BoltGroupGeometryTest, AGroupWithoutBoltsNeverPasses) {
  const TBoltGroupResults r = CalcGroupResistances(0, 0, false, 7, 0, 0, 2, 50, 40);
  EXPECT_TRUE(std::isinf(BoltGroupUtilisation(r, 0, 0, 10, 5, 1)));
  EXPECT_TRUE(std::isinf(BoltGroupUtilisation(r, 0, 0, 10, 0, 0)));
}

}  // namespace
