// Drawing primitives: palette, fills, text, fonts, shapes and the numeric helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/form_impl.h"
#include "screen/graphics.h"
#include "screen_fixture.h"

using plat::Rgb;

TEST_F(ScreenTest, PaletteAndTheBackgroundIndexes) {
  const plat::Color table[16] = {Rgb(0, 0, 0),       Rgb(0, 0, 127),     Rgb(0, 127, 0),   Rgb(0, 127, 127),
                                 Rgb(127, 0, 0),     Rgb(127, 0, 127),   Rgb(127, 64, 64), BackgroundColor,
                                 Rgb(128, 128, 128), Rgb(0, 0, 255),     Rgb(0, 255, 0),   Rgb(0, 255, 255),
                                 Rgb(255, 0, 0),     Rgb(255, 0, 255),   Rgb(255, 255, 0), Rgb(255, 255, 255)};
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(PaletteColor(i), table[i]) << i;
    EXPECT_EQ(CurrentColorIndex, i);
  }
  for (int i : {7, 16, 200}) {
    SetColor(i);
    EXPECT_EQ(Screen().pen.color, BackgroundColor) << i;
    EXPECT_EQ(Screen().font.color, BackgroundColor) << i;
  }
}

TEST_F(ScreenTest, FillColourZeroIsTheBackground) {
  SetFillStyle(1, 4);
  Bar(10, 10, 30, 30);
  SetFillStyle(1, 0);
  EXPECT_EQ(FillColorIndex, 7);
  EXPECT_EQ(GetFillColor(), 7);
  Bar(10, 10, 20, 20);
  EXPECT_EQ(Px(15, 15), BackgroundColor);
  // Right and bottom edges are not filled.
  EXPECT_EQ(Px(20, 15), Pal(4));
  EXPECT_EQ(Px(15, 20), Pal(4));
  SetFillColor(0);
  EXPECT_EQ(Screen().brush.color, Rgb(0, 0, 0));
}

TEST_F(ScreenTest, FillPatternsAndLineStyles) {
  using plat::BrushStyle;
  const BrushStyle styles[8] = {BrushStyle::Clear,     BrushStyle::Solid,     BrushStyle::Horizontal,
                                BrushStyle::BDiagonal, BrushStyle::BDiagonal, BrushStyle::FDiagonal,
                                BrushStyle::FDiagonal, BrushStyle::DiagCross};
  for (int p = 0; p < 8; ++p) {
    SetFillPattern(p);
    EXPECT_EQ(Screen().brush.style, styles[p]) << p;
  }
  SetFillPattern(8);
  EXPECT_EQ(Screen().brush.style, BrushStyle::DiagCross);
  EXPECT_EQ(CurrentFillPattern, 8);
  SetLineStyle(3, 0, 2);
  EXPECT_EQ(Screen().pen.style, plat::PenStyle::Dash);
  SetLineStyle(9, 0, 1);
  EXPECT_EQ(Screen().pen.style, plat::PenStyle::Dash);
  EXPECT_EQ(Screen().pen.width, 1);
}

TEST_F(ScreenTest, ClearAreaKeepsThePatternAndLeavesTheBackgroundFill) {
  SetFillStyle(5, 12);
  ClearArea(0, 0, 10, 10);
  EXPECT_EQ(CurrentFillPattern, 5);
  EXPECT_EQ(Screen().brush.style, plat::BrushStyle::FDiagonal);
  EXPECT_EQ(FillColorIndex, 7);
}

TEST_F(ScreenTest, NegativeYWritesOpaqueTextAtTheSameRow) {
  SetFillStyle(1, 12);
  Bar(0, 440, 640, 481);
  SetFillStyle(2, 3);
  SetColor(15);
  OutTextXY(10, 467, "WW");
  // Transparent: the red stays between the strokes, the top of the text is at 463.
  EXPECT_EQ(RowText(463), "WW");
  EXPECT_EQ(CountPixels(10, 463, 25, 475, BackgroundColor), 0);
  EXPECT_GT(CountPixels(10, 463, 25, 475, Rgb(255, 255, 255)), 0);
  OutTextXY(106, -467, "WW");
  EXPECT_EQ(RowText(463), "WW          WW");
  EXPECT_GT(CountPixels(106, 463, 121, 475, BackgroundColor), 0);
  EXPECT_EQ(CountPixels(106, 463, 121, 475, Pal(12)), 0);
  EXPECT_EQ(Screen().brush.style, plat::BrushStyle::Horizontal);
  EXPECT_EQ(Screen().brush.color, Pal(3));
}

TEST_F(ScreenTest, TextFieldColoursAndWhatItRestores) {
  SetFillStyle(3, 2);
  SetColor(12);
  OutTextField(0, 0, 4, 50, 100, "ABCD");  // background on background
  EXPECT_EQ(CountPixels(50, 96, 81, 109, BackgroundColor), 32 * 14);
  EXPECT_EQ(CurrentColorIndex, 7);
  EXPECT_EQ(Screen().pen.color, Pal(12));
  EXPECT_EQ(Screen().brush.style, plat::BrushStyle::BDiagonal);
  EXPECT_EQ(Screen().brush.color, Pal(2));
  EXPECT_EQ(FillColorIndex, 2);
  EXPECT_EQ(CurrentFillPattern, 3);

  OutTextField(1, 0, 5, 50, 200, "ABCD");  // background text on an accent box
  EXPECT_EQ(Px(50, 196), Pal(1));
  EXPECT_EQ(Px(89, 209), Pal(1));
  EXPECT_NE(Px(90, 209), Pal(1));
  EXPECT_GT(CountPixels(50, 196, 81, 209, BackgroundColor), 0);
  plat::Color c = 0;
  EXPECT_EQ(Screen().Texts().CharAt(52, 200, &c), 'A');
  EXPECT_EQ(c, BackgroundColor);
}

TEST_F(ScreenTest, OutTextColorRestoresTheColourThroughItsIndex) {
  SetColor(2);
  OutTextColor(14, 10, 100, "X");
  EXPECT_EQ(CurrentColorIndex, 2);
  EXPECT_EQ(Screen().pen.color, Pal(2));
  plat::Color c = 0;
  EXPECT_EQ(Screen().Texts().CharAt(12, 100, &c), 'X');
  EXPECT_EQ(c, Pal(14));
}

TEST_F(ScreenTest, HorizontalTextAfterVerticalIsCourier) {
  SetTextStyle(2, 0, 0);
  EXPECT_EQ(Screen().font.name, "Times New Roman");
  SetTextStyle(2, 1, 0);
  EXPECT_TRUE(VerticalFontActive);
  EXPECT_EQ(Screen().font.name, "Times New Roman");
  EXPECT_EQ(Screen().font.heightPx, 16);
  EXPECT_EQ(Screen().font.escapement, 900);
  SetTextStyle(2, 0, 0);
  EXPECT_FALSE(VerticalFontActive);
  EXPECT_EQ(Screen().font.name, "Courier");
  EXPECT_EQ(Screen().font.escapement, 0);
  SetTextStyle(0, 0, 5);
  EXPECT_EQ(Screen().font.name, "Courier");
  EXPECT_EQ(TextFontSize, 8);
}

TEST_F(ScreenTest, VerticalTextReadsUpwardsAndEndsAtY) {
  SetColor(15);
  SetTextStyle(0, 1, 0);
  OutTextVertical(200, 100, "AB");
  SetTextStyle(0, 0, 0);
  int top = 481, bottom = -1;
  for (int y = 0; y < 481; ++y)
    if (CountPixels(180, y, 220, y, Rgb(255, 255, 255)) > 0) top = std::min(top, y), bottom = y;
  EXPECT_GE(top, 100);
  EXPECT_LE(top, 104);
  EXPECT_GT(bottom, top + 10);
}

TEST_F(ScreenTest, ShapesOutlinesAndFills) {
  SetColor(15);
  SetLineStyle(0, 0, 1);
  Rectangle(10, 10, 20, 20);
  for (auto [x, y] : {std::pair{10, 10}, {20, 10}, {20, 20}, {10, 20}}) EXPECT_EQ(Px(x, y), Rgb(255, 255, 255));
  EXPECT_EQ(Px(15, 15), BackgroundColor);
  SetFillStyle(0, 4);
  Circle(100, 100, 10);
  EXPECT_EQ(Px(100, 100), BackgroundColor);
  SetFillStyle(1, 4);
  Circle(100, 100, 10);
  EXPECT_EQ(Px(100, 100), Pal(4));
}

TEST_F(ScreenTest, ArcFromZeroToNinetyIsTheUpperRightQuarter) {
  SetColor(15);
  SetLineStyle(0, 0, 1);
  Arc(100, 100, 0, 90, 20);
  const plat::Color white = Rgb(255, 255, 255);
  EXPECT_GT(CountPixels(101, 78, 122, 99, white), 20);
  EXPECT_EQ(CountPixels(78, 78, 98, 122, white), 0);   // left half
  EXPECT_EQ(CountPixels(102, 102, 122, 122, white), 0);  // lower right
  EXPECT_GT(CountPixels(117, 95, 121, 100, white), 0);   // near the right point
  EXPECT_GT(CountPixels(100, 79, 105, 83, white), 0);    // near the top point
}

TEST_F(ScreenTest, PixelsAndFloodFill) {
  SetColor(15);
  Rectangle(10, 10, 30, 30);
  SetFillStyle(1, 2);
  FloodFill(20, 20, 15);
  EXPECT_EQ(Px(20, 20), Pal(2));
  EXPECT_EQ(Px(40, 40), BackgroundColor);
  EXPECT_EQ(CurrentColorIndex, 15);
  PutPixel(50, 50, 14);
  EXPECT_EQ(Px(50, 50), Pal(14));
  EXPECT_EQ(CurrentColorIndex, 14);
}

TEST_F(ScreenTest, KeyHintErasesTheOldHintAndKeepsTheColour) {
  SetColor(3);
  ShowKeyHint(310, -467, "Aktywne: Home End Page Up/Down", 1, 1, 1, 1);
  ShowKeyHint(310, -467, "Aktywne: Home End", 1, 0, 0, 1);
  EXPECT_EQ(RowText(463), "Aktywne: Home End");
  EXPECT_EQ(Screen().Texts().CharAt(311, 465), 'A');
  EXPECT_FALSE(Screen().Texts().Contains("Page"));
  plat::Color c = 0;
  Screen().Texts().CharAt(312, 467, &c);
  EXPECT_EQ(c, Pal(4));
  EXPECT_EQ(CurrentColorIndex, 3);
  EXPECT_EQ(Screen().pen.color, Pal(3));
  // The arrows follow the text (17 cells) 5 pixels on, 18 apart; the others wait at
  // home, hidden, as all four do after ClearDevice.
  auto icon = [&](int i) { return form_->impl()->overlays.at(i); };
  const int shown[5][2] = {{}, {451, 1}, {552, 0}, {576, 0}, {469, 1}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(icon(i).x, shown[i][0]) << i;
    EXPECT_EQ(icon(i).y, 463) << i;
    EXPECT_EQ(icon(i).visible, shown[i][1] == 1) << i;
  }
  ClearDevice();
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(icon(i).x, 504 + 24 * i) << i;
    EXPECT_FALSE(icon(i).visible) << i;
  }
}

// The same hint again draws nothing; once anything is drawn over its line (or the
// text or arrows differ) it is drawn whole again.
TEST_F(ScreenTest, KeyHintIsDrawnAgainOnlyWhenItOrItsLineChanged) {
  ShowKeyHint(310, -467, "Aktywne: Home End", 1, 0, 0, 1);
  uint64_t drawn = Screen().Changes();
  ShowKeyHint(310, -467, "Aktywne: Home End", 1, 0, 0, 1);
  EXPECT_EQ(Screen().Changes(), drawn);
  auto icon = [&](int i) { return form_->impl()->overlays.at(i); };
  ShowKeyHint(310, -467, "Aktywne: Home End", 0, 1, 1, 0);  // other arrows, same text
  EXPECT_FALSE(icon(1).visible);
  EXPECT_TRUE(icon(2).visible);
  EXPECT_EQ(Screen().Changes(), drawn);
  ClearArea(300, 460, 400, 470);
  ShowKeyHint(310, -467, "Aktywne: Home End", 1, 0, 0, 1);
  EXPECT_EQ(RowText(463), "Aktywne: Home End");
  EXPECT_TRUE(icon(1).visible);
  SetColor(2);
  OutTextXY(500, -467, "X");  // on the hint's line, right of its text
  ShowKeyHint(310, -467, "Aktywne: Home End", 1, 0, 0, 1);
  EXPECT_EQ(RowText(463), "Aktywne: Home End");
}

TEST_F(ScreenTest, ClearDeviceFillsTheWholeClientArea) {
  SetFillStyle(1, 12);
  Bar(0, 0, 640, 481);
  SetFillStyle(4, 2);
  ClearDevice();
  EXPECT_EQ(CountPixels(0, 0, 639, 480, BackgroundColor), 640 * 481);
  EXPECT_EQ(Screen().brush.style, plat::BrushStyle::BDiagonal);
  EXPECT_EQ(Screen().brush.color, Pal(2));
}

TEST(Numbers, RoundToIntTakesTheEvenNeighbourOfAHalf) {
  const std::pair<double, int> cases[] = {{2.5, 2},  {3.5, 4},   {0.5, 0},   {-0.5, 0}, {-2.5, -2},
                                          {1.5, 2},  {2.4999, 2}, {-3.51, -4}, {7.0, 7}};
  for (auto [x, n] : cases) EXPECT_EQ(RoundToInt(x), n) << x;
  // A damaged size: held within the range, never an undefined conversion.
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, int> far[] = {{1e30, 32767}, {-1e30, -32767}, {inf, 32767}, {-inf, -32767},
                                        {32767.4, 32767}, {-40000.7, -32767}, {std::nan(""), 0}};
  for (auto [x, n] : far) EXPECT_EQ(RoundToInt(x), n) << x;
  EXPECT_EQ(IntPart(-2.7), -2.0);
  EXPECT_EQ(IntPart(2.7), 2.0);
}

TEST(Numbers, SinCosDegIsExactAtTheQuarters) {
  const double cases[][3] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}};
  for (auto& c : cases) {
    double s = 9, co = 9;
    SinCosDeg(c[0], s, co);
    EXPECT_EQ(s, c[1]) << c[0];
    EXPECT_EQ(co, c[2]) << c[0];
  }
  double s, co;
  SinCosDeg(45, s, co);
  EXPECT_DOUBLE_EQ(s, std::sin(M_PI / 4));
  EXPECT_DOUBLE_EQ(co, std::cos(M_PI / 4));
}
