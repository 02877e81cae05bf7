// Resistances of one bolt: tension and shear by class and size, the bearing coefficient
// limit, and the bearing of a bolt for a force along a lap joint.
#include <gtest/gtest.h>

#include <cmath>

#include "calculations/common/bolt_resistances.h"
#include "state/bolts.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/steel.h"

namespace {

struct TBoltCase {
  const char* bolt;
  byte classIndex, shearPlane;
  double d, SRv, SRt;  // kN, to 0.05
};

TEST(BoltResistancesTest, ShearAndTensionOfOneBolt) {
  const TBoltCase cases[] = {
      {"M20 8.8 shank", 8, 1, 2.0, 117.3, 132.2},   // 830/660 from M20 on
      {"M16 8.8 shank", 8, 1, 1.6, 0.045 * 800 * M_PI * 1.6 * 1.6 / 4, 81.6},
      {"M20 10.9 thread", 9, 2, 2.0, 91.7, 0.65 * 1040 * 0.245},  // Av = 0.8 As
      {"M20 4.6 shank", 2, 1, 2.0, 56.5, 50.0},
      {"M20 4.6 thread", 2, 2, 2.0, 0.045 * 400 * 2.45, 50.0},  // Av = As below 10.9
      {"M30 12.9 thread", 10, 2, 3.0, 0.045 * 1220 * 0.8 * 5.61, 0.65 * 1220 * 0.561},
  };
  for (const TBoltCase& c : cases) {
    double SRv = 0, SRt = 0;
    CalcBoltResistances(c.classIndex, c.shearPlane, c.d, SRv, SRt);
    EXPECT_NEAR(SRv, c.SRv, 0.05) << c.bolt;
    EXPECT_NEAR(SRt, c.SRt, 0.05) << c.bolt;
  }
}

TEST(BoltResistancesTest, BearingAlphaLimitFollowsPreloading) {
  BoltsPrestressed = 2;
  EXPECT_DOUBLE_EQ(LimitBearingAlpha(2.25), 2.25);  // a pitch of 3 d
  EXPECT_DOUBLE_EQ(LimitBearingAlpha(3.25), 2.5);   // 4 d
  BoltsPrestressed = 1;
  EXPECT_DOUBLE_EQ(LimitBearingAlpha(3.25), 3.0);
  BoltsPrestressed = 2;
}

class BearingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SteelFd[1] = 215;
    SteelFd[2] = 205;
    SteelFd[3] = 305;
    BoltsPrestressed = 2;
    CoverPlateType = 2;
    LapGapL1 = 0.8;
    ConnectionType = 4;
  }
  void TearDown() override {
    ConnectionType = 1;
    BoltsPrestressed = 2;
  }
};

TEST_F(BearingTest, WebPlatesOfKindFourTakeTheGapAndBothPlates) {
  // d 2, a1 3, a 7, a4 3: a1/d 1.5, pitch 2.75, gap 2 (3.8)/2 - 0.75 = 3.05: plate 1.5,
  // element min(1.5, 1.5) = 1.5.
  const double SRb = CalcBoltBearingResistance(0, 3, 3.0, 7.0, 3.0, 0.71, 0.8, 2.0, 1);
  EXPECT_NEAR(SRb, std::min(1.5 * 205 * 2.0 * 0.8 * 2 / 10, 1.5 * 215 * 2.0 * 0.71 / 10), 1e-9);
  EXPECT_NEAR(CalcBoltBearingResistance(0, 3, 3.0, 7.0, 3.0, 0.71, 0.8, 2.0, 2), 0.7 * SRb, 1e-9);
}

TEST_F(BearingTest, GapGovernsInKindFourButNeverInKindSix) {
  // a4 1.0, l1 0.2: gap 2 (1.2)/2 - 0.75 = 0.45 governs the plate; a single bolt per row.
  LapGapL1 = 0.2;
  const double kind4 = CalcBoltBearingResistance(1, 1, 5.0, 0, 1.0, 1.07, 1.0, 2.0, 1);
  EXPECT_NEAR(kind4, std::min(0.45 * 305 * 2.0 * 1.0 / 10, 0.45 * 215 * 2.0 * 1.07 / 10), 1e-9);
  ConnectionType = 6;
  // Kind 6: gap 3.0; plate min(2.5, 3, 3) = 2.5 limited, element a4/d = 0.5.
  const double kind6 = CalcBoltBearingResistance(1, 1, 5.0, 0, 1.0, 1.07, 1.0, 2.0, 1);
  EXPECT_NEAR(kind6, std::min(2.5 * 305 * 2.0 * 1.0 / 10, 0.5 * 215 * 2.0 * 1.07 / 10), 1e-9);
}

}  // namespace
