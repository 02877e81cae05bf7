// The drawing kit: value tags, bolt marks, dimensions, arrows and bands.
#include <gtest/gtest.h>

#include <cmath>

#include "screen/drawing_kit.h"
#include "screen/graphics.h"
#include "screen_fixture.h"
#include "state/report.h"

using plat::Rgb;

namespace {
struct TagCase {
  double value;
  const char* text;
};
}  // namespace

TEST_F(ScreenTest, ValueTagShowsAtMostThreeCharacters) {
  const TagCase cases[] = {{999.4, "999"}, {1000, "***"}, {1500, "***"}, {12.6, "13"}, {-99, "-99"}, {-100, "***"}};
  for (const TagCase& c : cases) {
    ClearDevice();
    DrawValueTag(200, 200, 100, c.value, 100, 15);  // right of and below the reference
    // Box from x 210, bottom edge 222; text at (212, 213), its top at 209.
    EXPECT_EQ(RowText(209), c.text) << c.value;
    EXPECT_EQ(Screen().Texts().CharAt(213, 212), c.text[0]) << c.value;
  }
}

TEST_F(ScreenTest, ValueTagLeftOfAndAboveTheReference) {
  SetColor(2);
  DrawValueTag(200, 200, 300, 5, 300, 15);
  const plat::Color white = Rgb(255, 255, 255);
  // Box (162, 178) to (190, 190); the leader from the point to its bottom right corner.
  EXPECT_EQ(Px(162, 178), white);
  EXPECT_EQ(Px(190, 190), white);
  EXPECT_EQ(Px(162, 190), white);
  EXPECT_EQ(Px(195, 195), white);
  EXPECT_TRUE(Screen().Texts().Contains("5"));
  EXPECT_EQ(CurrentColorIndex, 2);
  EXPECT_EQ(Screen().pen.color, Pal(2));
  // Near the left border the box starts at x 7.
  ClearDevice();
  DrawValueTag(20, 200, 300, 5, 300, 15);
  EXPECT_EQ(Px(7, 178), white);
  EXPECT_EQ(Px(35, 190), white);
}

TEST_F(ScreenTest, BoltMarkOfSmallDiameter) {
  SetColor(2);
  SetFillPattern(1);
  DrawBoltMark(100, 100, 1.6, 1);  // outer radius 2, one filled circle of radius 1
  const plat::Color red = Pal(4), accent = Pal(1), white = Rgb(255, 255, 255);
  for (int i = -3; i <= 3; ++i) {
    EXPECT_EQ(Px(100 + i, 100), white);
    EXPECT_EQ(Px(100, 100 + i), white);
  }
  EXPECT_GT(CountPixels(97, 97, 103, 103, red), 0);
  EXPECT_GT(CountPixels(98, 98, 102, 102, accent), 0);
  EXPECT_EQ(CountPixels(90, 90, 110, 110, red) + CountPixels(90, 90, 110, 110, accent),
            CountPixels(97, 97, 103, 103, red) + CountPixels(97, 97, 103, 103, accent));
  EXPECT_EQ(CurrentColorIndex, 2);
  EXPECT_EQ(CurrentFillPattern, 1);
  EXPECT_EQ(Screen().brush.style, plat::BrushStyle::Solid);
}

TEST_F(ScreenTest, HorizontalDimensionTextIsCentred) {
  DrawDimensionText(100, 200, 200, 220, 1, 15, "12.5");
  EXPECT_EQ(Screen().Texts().CharAt(135, 192), '1');
  EXPECT_EQ(Screen().Texts().CharAt(133, 192), 0);
  // The dimension line runs up to the cleared box of the text; extension lines to y 220.
  EXPECT_EQ(Px(110, 200), Rgb(255, 255, 255));
  EXPECT_EQ(Px(165, 200), BackgroundColor);
  EXPECT_EQ(Px(100, 210), Rgb(255, 255, 255));
  EXPECT_EQ(Px(200, 210), Rgb(255, 255, 255));
}

TEST_F(ScreenTest, VerticalDimensionTextLeavesHorizontalCourier) {
  SetColor(3);
  DrawDimensionText(100, 100, 150, 300, 2, 15, "250");
  EXPECT_FALSE(VerticalFontActive);
  EXPECT_EQ(Screen().font.name, "Courier");
  EXPECT_EQ(CurrentColorIndex, 3);
  EXPECT_GT(CountPixels(146, 150, 166, 250, Rgb(255, 255, 255)), 20);
}

TEST_F(ScreenTest, ForceArrowsAreFilledInEveryDirection) {
  const plat::Color c = Pal(12);
  struct Dir {
    int direction;
    int shaftX, shaftY;  // inside the shaft
    int headX, headY;    // inside the second head
  };
  const Dir dirs[] = {{1, -20, 0, -2, 0}, {2, 20, 0, 2, 0}, {3, 0, -20, 0, -2}, {4, 0, 20, 0, 2}};
  for (const Dir& d : dirs) {
    ClearDevice();
    DrawForceArrow(200, 200, d.direction, 12, true, true);
    EXPECT_EQ(Px(200 + d.shaftX, 200 + d.shaftY), c) << d.direction;
    EXPECT_EQ(Px(200 + d.headX, 200 + d.headY), c) << d.direction;
  }
  ClearDevice();
  DrawForceArrow(200, 200, 1, 12, false, false);
  EXPECT_EQ(Px(185, 200), BackgroundColor);
  EXPECT_EQ(Px(185, 198), c);
}

TEST_F(ScreenTest, HatchedBandsLieOnTheirSide) {
  const plat::Color c = Pal(6);
  const struct {
    int kind, x1, y1, x2, y2;
  } bands[] = {{0, 180, 201, 220, 213}, {1, 180, 187, 220, 199}, {2, 181, 186, 199, 214}, {3, 201, 186, 219, 214}};
  for (const auto& b : bands) {
    ClearDevice();
    DrawHatchedBand(200, 200, b.kind, 6);
    EXPECT_GT(CountPixels(b.x1, b.y1, b.x2, b.y2, c), 20) << b.kind;
    EXPECT_LT(CountPixels(b.x1, b.y1, b.x2, b.y2, c), (b.x2 - b.x1 + 1) * (b.y2 - b.y1 + 1)) << b.kind;
  }
}

TEST_F(ScreenTest, KitRoutinesRestoreTheColour) {
  SetColor(2);
  LineSolid(0, 0, 10, 10, 12);
  RectangleDashed(0, 0, 10, 10, 12, 1);
  DrawAxisCross(100, 100, 20, 20, 3, 0, 12);
  DrawSideText(10, 300, 100, 300, 1, "L");
  DrawHeightMark(300, 100, 300, 200, "h");
  EXPECT_EQ(CurrentColorIndex, 2);
  EXPECT_EQ(Screen().pen.color, Pal(2));
  EXPECT_TRUE(Screen().Texts().Contains("X"));
  EXPECT_TRUE(Screen().Texts().Contains("Y"));
  ClearDevice();
  DrawAxisCross(100, 100, 20, 20, 0, 0, 12);
  EXPECT_TRUE(Screen().Texts().Runs().empty());
}
