// Bolt layout input of the lap bolted joints on an IPE 300 with web cover plates: counts
// from the sketches, spacings on the large drawing, approval, and what Esc leaves.
#include <gtest/gtest.h>

#include "screen/screen_fixture.h"
#include "connections/lap_bolted/lap_bolt_layout_input.h"
#include "state/bolts.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/sections.h"

namespace {

class LapBoltLayoutInputTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ElementSectionTypes[1] = 2;
    SecH[1] = SecD[1] = 30;
    SecBf[1] = SecBf2[1] = 15;
    SecTf[1] = SecTf2[1] = SecT[1] = 1.07;
    SecTw[1] = 0.71;
    SecR[1] = 1.5;
    SecDrawScale[1] = 100 / 30.0;
    ShelteredStructure = 0;
    CoverPlateType = 2;
    LapGapL1 = 0.8;
    LapLengthAw = 36.8;
    LapLengthAf = 0;
    FlangePlateWidth = FlangePlateThickness = 0;
    WebPlateWidth = 24.8;
    WebPlateThickness = 0.8;
    WebBoltDiameter = 2.0;
    WebWrenchBoltDistance = 5.0;
    WebWrenchWallDistance = 2.5;
    WebBoltNx = WebBoltNy = 3;
    WebBoltDist1 = WebBoltDist2 = WebBoltDist3 = WebBoltDist4 = 0;
  }
  bool Run(const std::string& script) {
    Start(script);
    return InputLapBoltLayout(0);
  }
};

// Three bolts across, two rows, every spacing taken as offered, then "TAK".
const char* const kThreeByTwo = "type 3\nkey Enter\ntype 2\nkey Enter\nkey Enter 4\nkey T\n";

TEST_F(LapBoltLayoutInputTest, ApprovedLayoutIsStoredWithItsPlateLength) {
  ASSERT_TRUE(Run(kThreeByTwo));
  EXPECT_EQ(WebBoltNy, 3);
  EXPECT_EQ(WebBoltNx, 2);
  // Half spread min(9.4, 2 x 9.94 / 2); smallest pitch 5 cm; end distances 3 cm.
  EXPECT_DOUBLE_EQ(WebBoltDist1, 9.4);
  EXPECT_DOUBLE_EQ(WebBoltDist2, 5.0);
  EXPECT_DOUBLE_EQ(WebBoltDist3, 3.0);
  EXPECT_DOUBLE_EQ(WebBoltDist4, 3.0);
  EXPECT_DOUBLE_EQ(LapLengthAw, 5.0 + 3.0 + 3.0 + 0.8);
}

TEST_F(LapBoltLayoutInputTest, ACountOfZeroOnTheLastPageIsAskedAgain) {
  ASSERT_TRUE(Run(std::string("type 0\nkey Enter\n") + kThreeByTwo));
  EXPECT_EQ(NewBeeps(), 1);
  EXPECT_EQ(WebBoltNy, 3);
}

TEST_F(LapBoltLayoutInputTest, AbandonedInputKeepsTheStoredLayout) {
  const char* scripts[] = {
      "key Esc\n",                                                  // at the count
      "type 4\nkey Enter\ntype 2\nkey Enter\nkey Esc\n",            // at the spacings
      "type 4\nkey Enter\ntype 2\nkey Enter\nkey Enter 4\nkey N\nkey Esc\n",  // after "NIE"
  };
  for (const char* script : scripts) {
    SetUp();
    EXPECT_FALSE(Run(script)) << script;
    EXPECT_EQ(InputStatus, 1) << script;
    EXPECT_EQ(WebBoltNy, 3) << script;
    EXPECT_EQ(WebBoltNx, 3) << script;
    EXPECT_DOUBLE_EQ(WebBoltDist2, 0) << script;
    EXPECT_DOUBLE_EQ(LapLengthAw, 36.8) << script;
  }
}

TEST_F(LapBoltLayoutInputTest, ASpacingBeyondItsLimitBeeps) {
  // a1 may grow to the plate's edge limit 4 x 0.8 + 4 = 7.2 cm: 73 mm beeps, 72 is taken.
  ASSERT_TRUE(Run("type 3\nkey Enter\ntype 2\nkey Enter\nkey Enter\ntype 73\nkey Enter\ntype 72\nkey Enter\n"
                  "key Enter 2\nkey T\n"));
  EXPECT_EQ(NewBeeps(), 1);
  EXPECT_DOUBLE_EQ(WebBoltDist3, 7.2);
}

TEST_F(LapBoltLayoutInputTest, AnISectionFlangeTakesEvenCountsOnly) {
  // HEB 300 with flange plates 15 x 300 and M16: one or two bolts each side of the web.
  ElementSectionTypes[1] = 3;
  SecBf[1] = SecBf2[1] = 30;
  SecTf[1] = SecTf2[1] = SecT[1] = 1.9;
  SecTw[1] = 1.1;
  SecR[1] = 2.7;
  WebPlateWidth = WebPlateThickness = 0;
  FlangePlateWidth = 30;
  FlangePlateThickness = 1.5;
  FlangeBoltDiameter = 1.6;
  FlangeWrenchBoltDistance = 4.0;
  FlangeWrenchWallDistance = 2.5;
  FlangeBoltNy = 2;
  FlangeBoltNx = 3;
  // 3 beeps, 4 is two bolts on each side; then Esc at the rows.
  EXPECT_FALSE(Run("type 3\nkey Enter\ntype 4\nkey Enter\nkey Esc\n"));
  EXPECT_EQ(NewBeeps(), 1);
  EXPECT_EQ(FlangeBoltNy, 2);
}

}  // namespace
