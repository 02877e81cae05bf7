// Bolt spacing limits of PN-90/B-03200 and the dimension labels of the layout drawings.
#include <gtest/gtest.h>

#include "connections/common/bolt_spacing_limits.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"

namespace {

struct TEdgeCase {
  byte sheltered;
  double t, edge;
};

TEST(BoltSpacingLimitsTest, EdgeDistanceTakesTheUnshelteredRuleOnlyWhenExposed) {
  const TEdgeCase cases[] = {
      {0, 1.0, 8.0},   // min(12, 15, 8)
      {1, 1.0, 12.0},  // the 4 t + 4 rule is dropped
      {1, 2.0, 15.0},  // 12 t = 24 exceeds 15
      {0, 2.0, 12.0},  // 4 t + 4 = 12 is below 15
      {0, 0.3, 3.6},   // 12 t governs a thin plate either way
  };
  for (const TEdgeCase& c : cases) {
    ShelteredStructure = c.sheltered;
    EXPECT_DOUBLE_EQ(MaxBoltEdgeDistance(c.t), c.edge) << "t=" << c.t << " sheltered=" << int(c.sheltered);
    // The smallest offset is the edge less the largest edge distance.
    EXPECT_DOUBLE_EQ(MinBoltOffsetFromEdge(c.t, 5.0), 5.0 - c.edge);
  }
  ShelteredStructure = 0;
}

TEST(BoltSpacingLimitsTest, OffsetFromEdgeMayBeNegative) {
  ShelteredStructure = 0;
  EXPECT_DOUBLE_EQ(MinBoltOffsetFromEdge(1.0, 5.0), -3.0);  // max(-7, -10, -3)
  ShelteredStructure = 1;
  EXPECT_DOUBLE_EQ(MinBoltOffsetFromEdge(1.0, 5.0), -7.0);
  ShelteredStructure = 0;
}

TEST(BoltSpacingLimitsTest, PitchTakesTheThinnerPartUpTo20cm) {
  EXPECT_DOUBLE_EQ(MaxBoltPitch(0.8, 1.2), 11.2);
  EXPECT_DOUBLE_EQ(MaxBoltPitch(1.2, 0.8), 11.2);
  EXPECT_DOUBLE_EQ(MaxBoltPitch(2.0, 1.6), 20.0);
  EXPECT_DOUBLE_EQ(MaxBoltPitch(0.3, 1.0), 14 * 0.3);
}

TEST(BoltSpacingLimitsTest, CountLabels) {
  EXPECT_EQ(FormatBoltCountLabel(3, "a", 0), "3xa");
  EXPECT_EQ(FormatBoltCountLabel(1, "a1", 0), "a1");
  EXPECT_EQ(FormatBoltCountLabel(2, "", 7.25), "145");
  EXPECT_EQ(FormatBoltCountLabel(1, "", 4.0), "40");
  EXPECT_EQ(FormatBoltCountLabel(12, "a3", 0), "12xa3");
}

}  // namespace
