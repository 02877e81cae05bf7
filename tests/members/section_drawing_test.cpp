// Cross-section drawings on the headless screen: fills, scales, views, off-screen
// points, and a gallery of every section type in three views saved as PNG pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../screen/screen_fixture.h"
#include "members/section_drawing.h"
#include "platform/image_files.h"
#include "section_samples.h"
#include "state/report.h"

namespace {

struct Box {
  int x1 = 10000, y1 = 10000, x2 = -1, y2 = -1;
  int Width() const { return x2 - x1 + 1; }
  int Height() const { return y2 - y1 + 1; }
  bool Empty() const { return x2 < 0; }
};

}  // namespace

class SectionDrawingTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ClearDevice();
  }
  // Bounding box of the pixels that are not background in the given area.
  Box DrawnBox(int x1, int y1, int x2, int y2) {
    Box b;
    for (int y = std::max(0, y1); y <= std::min(479, y2); ++y)
      for (int x = std::max(0, x1); x <= std::min(639, x2); ++x)
        if (Px(x, y) != BackgroundColor) {
          b.x1 = std::min(b.x1, x);
          b.y1 = std::min(b.y1, y);
          b.x2 = std::max(b.x2, x);
          b.y2 = std::max(b.y2, y);
        }
    return b;
  }
  plat::Color Accent() { return PaletteColor(AccentColor); }
};

TEST_F(SectionDrawingTest, IPE300FillStaysInsideTheOutline) {
  PutSampleBuiltUp(1, 2);
  DrawSectionUpright(1, 300, 240, 2.0, false);
  // 100 / 30 * 2 pixels per cm: 200 pixels high, 100 wide.
  Box b = DrawnBox(0, 0, 639, 479);
  EXPECT_EQ(b.Height(), 201);
  EXPECT_EQ(b.Width(), 101);
  EXPECT_EQ(Px(300, 240), Accent());        // web
  EXPECT_EQ(Px(345, 143), Accent());        // inside the top flange near its tip
  EXPECT_EQ(Px(330, 240), BackgroundColor);  // beside the web, between the flanges
  EXPECT_EQ(Px(270, 300), BackgroundColor);
  EXPECT_EQ(Px(300, 343), BackgroundColor);  // below the bottom flange
}

TEST_F(SectionDrawingTest, SmallChannelsAndAnglesAreOutlinesOnly) {
  // Drawn with a hollow fill pattern the same drawing gives the outline alone.
  for (byte type : {5, 11, 12, 17, 19}) {
    PutSampleBuiltUp(1, type);
    for (double scale : {0.2, 1.0}) {
      ClearDevice();
      DrawSection(AccentColor, 0, 1, scale, 2, 200, 200, 0, 90, false);
      int outline = CountPixels(150, 150, 250, 250, Accent());
      ClearDevice();
      DrawSectionUpright(1, 200, 200, scale, false);
      int drawn = CountPixels(150, 150, 250, 250, Accent());
      if (scale <= 0.2)
        EXPECT_EQ(drawn, outline) << int(type);
      else
        EXPECT_GT(drawn, outline) << int(type);
    }
  }
  // I-sections are filled from the centre at any scale.
  PutSampleBuiltUp(1, 3);
  ClearDevice();
  DrawSectionUpright(1, 200, 200, 0.2, false);
  EXPECT_EQ(Px(200, 200), Accent());
}

TEST_F(SectionDrawingTest, PointsOffTheScreenDoNotWrapAround) {
  // The same HEB 200 near the left edge and in the middle: what lies on the screen
  // is the same picture moved, not a drawing thrown elsewhere.
  PutSampleBuiltUp(1, 3);
  DrawSectionUpright(1, 330, 240, 2.0, false);
  Box middle = DrawnBox(0, 0, 639, 479);
  std::vector<plat::Color> right;
  for (int y = middle.y1; y <= middle.y2; ++y)
    for (int x = 300; x <= middle.x2; ++x) right.push_back(Px(x, y));
  ClearDevice();
  DrawSectionUpright(1, 30, 240, 2.0, false);
  Box edge = DrawnBox(0, 0, 639, 479);
  EXPECT_EQ(edge.x1, 0);
  EXPECT_EQ(edge.x2, middle.x2 - 300);
  EXPECT_EQ(edge.y1, middle.y1);
  EXPECT_EQ(edge.y2, middle.y2);
  size_t i = 0;
  for (int y = middle.y1; y <= middle.y2; ++y)
    for (int x = 0; x <= edge.x2; ++x) ASSERT_EQ(Px(x, y), right[i++]) << x << "," << y;
}

TEST_F(SectionDrawingTest, ViewAngleStretchesOneAxis) {
  PutSampleBuiltUp(1, 3);  // HEB 200: 20 x 20 cm
  DrawSection(AccentColor, 1, 1, 1.0, 1, 300, 240, 0, 45, false);
  Box b = DrawnBox(0, 0, 639, 479);
  EXPECT_NEAR(b.Width(), 101, 1);
  EXPECT_NEAR(double(b.Width() - 1) / (b.Height() - 1), 1.414, 0.03);
  ClearDevice();
  DrawSection(AccentColor, 1, 1, 1.0, 2, 300, 240, 90, 45, false);  // turned, y stretched
  b = DrawnBox(0, 0, 639, 479);
  EXPECT_NEAR(b.Width(), 101, 1);
  EXPECT_NEAR(b.Height(), 71, 1);
}

TEST_F(SectionDrawingTest, TwoChannelBoxKeepsItsWidthAndColoursAreRestored) {
  PutSampleBuiltUp(1, 20);
  SetFillStyle(2, 5);
  SetColor(4);
  DrawSectionUpright(1, 300, 240, 1.0, false);
  EXPECT_EQ(SecBf[1], 15);
  EXPECT_EQ(CurrentColorIndex, 4);
  EXPECT_EQ(CurrentFillPattern, 2);
  EXPECT_EQ(FillColorIndex, 5);
  Box b = DrawnBox(0, 0, 639, 479);
  EXPECT_NEAR(b.Width(), 76, 1);  // 15 of 20 cm
  EXPECT_EQ(b.Height(), 101);
}

TEST_F(SectionDrawingTest, OtherTypeCodesDrawNothing) {
  ElementSectionTypes[2] = 100;
  DrawSectionUpright(2, 300, 240, 1.0, false);
  EXPECT_TRUE(DrawnBox(0, 0, 639, 479).Empty());
}

// Every type in three views: each drawing's larger extent is 100 x scale pixels and
// stays in its cell; the pages are saved as PNG for a look in the build folder,
// pictures/sections.
TEST_F(SectionDrawingTest, GalleryOfEveryTypeInThreeViews) {
  const double scale = 0.7;
  const int cell = 104;
  std::string dir = std::string(VELMIRA_BUILD_DIR) + "/pictures/sections";
  std::filesystem::create_directories(dir);
  int page = 0, slot = 0;
  for (byte type = 1; type <= 30; ++type) {
    if (slot == 0) ClearDevice();
    PutSampleBuiltUp(1, type);
    for (int view = 0; view < 3; ++view) {
      int cx = 55 + (slot % 2) * 3 * cell + view * cell, cy = 60 + (slot / 2) * 118;
      if (view == 0) DrawSectionUpright(1, cx, cy, scale, false);
      if (view == 1) DrawSection(AccentColor, 1, 1, scale, 2, cx, cy, 90, 90, false);
      if (view == 2) DrawSection(AccentColor, 1, 1, scale, 1, cx, cy, 0, 45, false);
      Box b = DrawnBox(cx - cell / 2, cy - 58, cx + cell / 2 - 1, cy + 57);
      int extent = std::max(b.Width(), b.Height());
      EXPECT_NEAR(extent, 71, 2) << "type " << int(type) << " view " << view;
    }
    OutTextXY(4 + (slot % 2) * 3 * cell, 60 + (slot / 2) * 118 + 50, std::to_string(type));
    if (++slot == 8 || type == 30) {
      ASSERT_TRUE(plat::SavePng(Screen(), dir + "/sections-" + std::to_string(++page) + ".png"));
      slot = 0;
    }
  }
}
