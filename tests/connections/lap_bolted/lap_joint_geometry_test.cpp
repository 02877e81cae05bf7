// Default gap, end plate and plate lengths of the lap bolted joints.
#include <gtest/gtest.h>

#include "connections/lap_bolted/lap_joint_geometry.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/sections.h"

namespace {

TEST(LapJointGeometryTest, DefaultsFromTheWebThickness) {
  ElementSectionTypes[1] = 2;
  SecTw[1] = 0.71;
  double l1 = 0;
  SetLapJointDefaults(0, l1);  // cover plates: tw up to 8 mm
  EXPECT_DOUBLE_EQ(l1, 0.8);
  EXPECT_DOUBLE_EQ(StiffenerT1, 0);
  SetLapJointDefaults(1, l1);  // stiffener: t1 = 2 tw up to 15 mm, free gap 7.5 mm
  EXPECT_DOUBLE_EQ(StiffenerT1, 1.5);
  EXPECT_DOUBLE_EQ(StiffenerL1, 0.75);
  EXPECT_DOUBLE_EQ(l1, 1.5);
  SecTw[1] = 0.8;  // a whole mm stays
  SetLapJointDefaults(0, l1);
  EXPECT_DOUBLE_EQ(l1, 0.8);
}

TEST(LapJointGeometryTest, LengthsFromHeightFlangeAndGap) {
  struct {
    byte type, variant;
    double aw, af;
  } cases[] = {
      {2, 0, 37, 1.5 * 15 + 1},  // 1.2 h + l1
      {2, 1, 22, 1.5 * 15 + 1},  // 0.7 h + l1
      {23, 0, 37, 0},            // a flat has no flange plates
  };
  SecH[1] = 30;
  SecBf[1] = 15;
  for (const auto& c : cases) {
    ElementSectionTypes[1] = c.type;
    double aw = 0, af = 0;
    CalcLapJointLengths(c.variant, 1.0, aw, af);
    EXPECT_DOUBLE_EQ(aw, c.aw) << int(c.type) << "/" << int(c.variant);
    EXPECT_DOUBLE_EQ(af, c.af) << int(c.type) << "/" << int(c.variant);
  }
  ElementSectionTypes[1] = 0;
}

}  // namespace
