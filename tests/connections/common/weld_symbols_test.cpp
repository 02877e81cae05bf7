// Weld symbols: the knee held to its band, the shelf running away from the weld, the
// figures on the shelf and a further leader that leaves the shelf's text alone.
#include <gtest/gtest.h>

#include <string>

#include "screen/screen_fixture.h"
#include "connections/common/weld_symbols.h"
#include "screen/graphics.h"
#include "state/screen_vars.h"

class WeldSymbolTest : public ScreenTest {
 protected:
  bool White(int x, int y) { return Px(x, y) == Pal(15); }
  std::string RunAt(int x, int top) {
    for (const plat::TextRun& r : Screen().Texts().Runs())
      if (r.x == x && r.y == top) return r.text;
    return "";
  }
};

TEST_F(WeldSymbolTest, TheKneeIsHeldBetween70And375) {
  // A knee asked at x 20 stands at 70, right of the weld at x 50: the shelf runs right.
  DrawWeldLeader(1, 15, 'p', 50, 200, 20, 300);
  EXPECT_TRUE(White(100, 300));
  EXPECT_TRUE(White(129, 300));
  EXPECT_FALSE(White(40, 300));
  EXPECT_TRUE(White(60, 200));  // the stroke from x 60 to the weld point
  // A knee asked at x 500 stands at 375, left of the weld at 400: the shelf runs left.
  DrawWeldLeader(1, 15, 'p', 400, 100, 500, 150);
  EXPECT_TRUE(White(340, 150));
  EXPECT_TRUE(White(316, 150));
  EXPECT_FALSE(White(450, 150));
  EXPECT_FALSE(White(390, 150));
}

TEST_F(WeldSymbolTest, FiguresOnAShelfRunningLeftOrRight) {
  SetColor(4);
  DrawWeldLeader(1, 15, 'p', 300, 200, 200, 300);
  DrawWeldLabel(15, 'p', "6", 15.37, 300, 200, 300);
  EXPECT_EQ(RunAt(137, 286), "6");  // 63 pixels left of the knee
  EXPECT_EQ(RunAt(168, 286), "153");  // 15.37 cm as whole mm
  DrawWeldLeader(2, 15, 'p', 100, 100, 200, 150);
  DrawWeldLabel(15, 'p', "a1", 2.0, 100, 200, 150);
  EXPECT_EQ(RunAt(200, 136), "a1");
  EXPECT_EQ(RunAt(231, 136), "20");
  EXPECT_EQ(CurrentColorIndex, 4);  // the colour is restored
  // The fillet triangle right of the knee: its upright edge at x 225.
  EXPECT_TRUE(White(225, 145));
}

TEST_F(WeldSymbolTest, AllRoundWeldHasAShortShelfAndNoLength) {
  DrawWeldLeader(1, 15, 'o', 100, 100, 200, 150);
  DrawWeldLabel(15, 'o', "5", 9.9, 100, 200, 150);
  EXPECT_TRUE(White(230, 150));
  EXPECT_FALSE(White(240, 150));
  EXPECT_EQ(RunAt(200, 136), "5");
  EXPECT_EQ(RunAt(231, 136), "");
  // A ring at the knee: white round a centre of the background.
  EXPECT_TRUE(White(202, 150) || White(201, 152) || White(202, 151));
  EXPECT_EQ(Px(200, 150), Px(300, 300));
}

TEST_F(WeldSymbolTest, AFurtherLeaderLeavesTheShelfTextAsItWas) {
  OutTextColor(15, 200, 140, "a1");
  DrawWeldLeader(1, 15, 'b', 100, 100, 200, 150);
  EXPECT_EQ(RunAt(200, 136), "a1");
  EXPECT_FALSE(White(230, 150));  // no shelf
  DrawWeldLeader(1, 15, 'p', 100, 100, 200, 150);
  EXPECT_EQ(RunAt(200, 136), "");  // a fillet symbol clears its text area
}
