// Centres of the bolt groups of the lap bolted joints: along the joint from the gap and
// the end distances, and across a channel's flange off its centre line.
#include <gtest/gtest.h>

#include "calculations/lap_bolted/cover_plate_calc.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/sections.h"

namespace {

TEST(GroupOffsetTest, WebGroupCentreLiesBeyondTheGapAndHalfTheRows) {
  TCoverPlateCalc c;
  LapGapL1 = 0.8;
  WebBoltNx = 3;
  WebBoltDist2 = 7;
  WebBoltDist4 = 3;
  CalcWebBoltGroupOffset(c);
  EXPECT_DOUBLE_EQ(c.E, -(0.8 + 3 + 7));
}

TEST(GroupOffsetTest, ChannelFlangeGroupSitsOffTheCentreLineOnThePlatesSide) {
  struct {
    byte type, plates, ny;
    double ey;
  } cases[] = {
      {5, 1, 2, -(5.0 + 2.0) / 2},  // one plate: towards the back of the web
      {5, 2, 2, (5.0 + 2.0) / 2},
      {6, 1, 1, -5.0},  // a single row stands at the outer position
      {2, 2, 4, 0},     // I-sections: on the web plane
  };
  LapGapL1 = 1.0;
  FlangeBoltNx = 2;
  FlangeBoltDist1 = 5;
  FlangeBoltDist2 = 2;
  FlangeBoltDist5 = 6;
  FlangeBoltDist7 = 3;
  for (const auto& k : cases) {
    TCoverPlateCalc c;
    ElementSectionTypes[1] = k.type;
    CoverPlateType = k.plates;
    FlangeBoltNy = k.ny;
    CalcFlangeBoltGroupOffset(c);
    EXPECT_DOUBLE_EQ(c.Ey, k.ey) << int(k.type) << "/" << int(k.plates) << "/" << int(k.ny);
    EXPECT_DOUBLE_EQ(c.Ex, -(1.0 + 3 + 3));
  }
  ElementSectionTypes[1] = 0;
}

}  // namespace
