// The data menu of the lap bolted joints: the force test of the stiffener joint, the
// element I test, and the friction coefficient of a slip-resistant category.
#include <gtest/gtest.h>

#include "screen/screen_fixture.h"
#include "connections/common/data_menus.h"
#include "state/bolts.h"
#include "state/forces.h"
#include "state/lap_bolted.h"
#include "state/sections.h"

namespace {

class LapBoltedMenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ElementSectionTypes[1] = 2;
    ForceN = ForceVx = ForceVy = ForceMx = ForceMy = ForceMs = 0;
    ForceVy = 30;
    LapMenuItem = 1;
  }
};

TEST_F(LapBoltedMenuTest, StiffenerJointTakesTheShearVyOnly) {
  struct {
    double* force;
    double value;
    bool refused;
  } cases[] = {
      {&ForceN, 0.00005, false},  // within 0.0001 kN
      {&ForceN, 0.0002, true},
      {&ForceMx, 0.000005, false},  // within 0.00001 kNm
      {&ForceMx, 0.00002, true},
      {&ForceMs, 0.00002, true},
  };
  for (const auto& c : cases) {
    SetUp();
    *c.force = c.value;
    Start("key Space\nkey Esc\n");
    LapBoltDataMenu(1);
    EXPECT_EQ(LapMenuItem, c.refused ? 8 : 1) << c.value;
  }
}

TEST_F(LapBoltedMenuTest, ATeeIsRefusedBeforeTheMenuAndKeepsTheItem) {
  ElementSectionTypes[1] = 8;
  LapMenuItem = 7;
  Start("key Space\n");
  LapBoltDataMenu(0);
  EXPECT_EQ(LapMenuItem, 7);
}

TEST_F(LapBoltedMenuTest, FrictionCoefficientStrictlyBetweenZeroAndOne) {
  FrictionCoefficient = 0.3;
  // Category item, category B, then 0 and 1.00 refused, 0.99 taken; the menu left.
  Start("key A\nkey B\ntype 099\nkey Enter\nkey Esc\n");
  LapBoltDataMenu(0);
  const int direct = NewBeeps();
  Start("key A\nkey B\ntype 0\nkey Enter\ntype 1\nkey Enter\ntype 099\nkey Enter\nkey Esc\n");
  LapBoltDataMenu(0);
  EXPECT_EQ(BoltCategory, 2);
  EXPECT_DOUBLE_EQ(FrictionCoefficient, 0.99);
  EXPECT_EQ(NewBeeps(), direct + 2);
  BoltCategory = 1;
}

}  // namespace
