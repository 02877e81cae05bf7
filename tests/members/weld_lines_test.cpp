// The weld lines built with a section drawing: count and order per type, end points of
// a few records, the view division and the rounding of lengths.
#include <gtest/gtest.h>

#include <cmath>

#include "../screen/screen_fixture.h"
#include "members/section_drawing.h"
#include "section_samples.h"
#include "state/welds.h"

namespace {

void DrawWithWelds(byte viewAxis = 2, double angle = 90) {
  DrawSection(1, 1, 1, 1.0, viewAxis, 250, 250, 0, angle, true);
}

void ExpectLine(int i, double x1, double y1, double x2, double y2, double length) {
  const TWeldLine& w = WeldLines[i];
  EXPECT_NEAR(w.X1, x1, 1e-9) << "line " << i;
  EXPECT_NEAR(w.Y1, y1, 1e-9) << "line " << i;
  EXPECT_NEAR(w.X2, x2, 1e-9) << "line " << i;
  EXPECT_NEAR(w.Y2, y2, 1e-9) << "line " << i;
  EXPECT_NEAR(w.Length, length, 1e-12) << "line " << i;
}

}  // namespace

class WeldLinesTest : public ScreenTest {};

TEST_F(WeldLinesTest, CountPerType) {
  const int counts[31] = {0,  10, 10, 10, 10, 6,  6,  5,  5,  5,  5,  4,  4,  10, 10, 16,
                          8,  16, 5,  4,  4,  20, 20, 2,  12, 14, 12, 8,  16, 22, 16};
  for (byte type = 1; type <= 30; ++type) {
    PutSampleBuiltUp(1, type);
    WeldLineCount = 0;
    DrawWithWelds();
    EXPECT_EQ(WeldLineCount, counts[type]) << int(type);
    for (int i = 1; i <= WeldLineCount && type != 15; ++i)
      EXPECT_GT(WeldLines[i].Length, 0) << int(type) << " line " << i;
  }
}

TEST_F(WeldLinesTest, RolledIFacesFlangeUndersidesWebsThenTheBottomFlange) {
  PutSampleRolled(1, 2);  // IPE 300: c = 1.855, flange outstand L1 = 5.645, web 24.86
  DrawWithWelds();
  double yu = 15 - 1.07;
  ExpectLine(1, 7.5, 15, 0, 15, 7.5);
  ExpectLine(2, -7.5, 15, 0, 15, 7.5);
  ExpectLine(3, 7.5, yu, 1.855, yu, 5.6);
  ExpectLine(4, -7.5, yu, -1.855, yu, 5.6);
  ExpectLine(5, 0.355, 12.43, 0.355, -12.43, 24.8);
  ExpectLine(6, -0.355, 12.43, -0.355, -12.43, 24.8);
  ExpectLine(7, 7.5, -15, 0, -15, 7.5);
  ExpectLine(10, -7.5, -yu, -1.855, -yu, 5.6);
}

TEST_F(WeldLinesTest, ChannelAndAngleLines) {
  PutSampleRolled(1, 6);  // UPE 200: no slope, e 2.56
  DrawWithWelds();
  ExpectLine(1, -2.56, 10, 8 - 2.56, 10, 8.0);
  ExpectLine(3, -2.56, 10, -2.56, -10, 20.0);
  ExpectLine(5, -2.56, -10, 8 - 2.56, -10, 8.0);
  // The inner face of the web between the fillets: 20 - 2 (tf + r) long.
  EXPECT_NEAR(WeldLines[4].X1, 0.6 - 2.56, 1e-9);
  EXPECT_NEAR(WeldLines[4].Y1 - WeldLines[4].Y2, 20 - 2 * (1.1 + 1.3), 1e-9);

  PutSampleRolled(1, 11);  // L 100x100x10, e 2.82 from the back of each leg
  DrawWithWelds();
  ExpectLine(1, -2.82, -2.82, -2.82, 7.18, 10.0);
  ExpectLine(2, 1 - 2.82, 7.18, 1 - 2.82, 1 - 2.82 + 1.2, 7.8);
  ExpectLine(3, 1 - 2.82 + 1.2, 1 - 2.82, 7.18, 1 - 2.82, 7.8);
  ExpectLine(4, 7.18, -2.82, -2.82, -2.82, 10.0);
}

TEST_F(WeldLinesTest, WeldedFlangeWeldKeepsItsLastTenth) {
  // bf 102, tw 8 mm: the flange underside runs 51 - 4 = 47 mm, computed as 4.6999...
  PutBuiltUp(1, 13, 30, 10.2, 1.2, 0.8);
  DrawWithWelds();
  ExpectLine(3, 5.1, 13.8, 0.4, 13.8, 4.7);
  ExpectLine(9, 5.1, -13.8, 0.4, -13.8, 4.7);
}

TEST_F(WeldLinesTest, ViewDivisionTubeAndRepeats) {
  PutSampleRolled(1, 3);  // HEB 200
  DrawWithWelds(1, 60);
  EXPECT_NEAR(WeldLines[1].X1, 10 / std::sin(M_PI / 3), 1e-9);
  EXPECT_NEAR(WeldLines[1].Y1, 10, 1e-9);
  EXPECT_NEAR(WeldLines[1].Length, 11.5, 1e-12);
  TWeldLine first[23];
  std::copy(std::begin(WeldLines), std::end(WeldLines), first);
  DrawWithWelds(1, 60);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(WeldLines[i].X2, first[i].X2) << i;
  // Without the flag the list stays as it is.
  PutSampleRolled(1, 11);
  DrawSectionUpright(1, 250, 250, 1.0, false);
  EXPECT_EQ(WeldLineCount, 10);
  EXPECT_EQ(WeldLines[5].Y1, first[5].Y1);

  // A tube sets start points only; its lengths are left as they were.
  PutSampleBuiltUp(1, 15);  // d 200 mm
  WeldLines[3].Length = 99;
  WeldLines[3].X2 = 42;
  DrawWithWelds();
  EXPECT_EQ(WeldLineCount, 16);
  EXPECT_NEAR(WeldLines[5].X1, 10, 1e-9);
  EXPECT_NEAR(WeldLines[5].Y1, 0, 1e-9);
  EXPECT_NEAR(WeldLines[1].Y1, 10, 1e-9);
  EXPECT_EQ(WeldLines[3].Length, 99);
  EXPECT_EQ(WeldLines[3].X2, 42);
}

TEST_F(WeldLinesTest, BoxSidesRunFullHeightOnlyWhenFlangesAreAsWideAsTheBox) {
  PutBuiltUp(1, 19, 30, 20, 1.2, 1.0, 20);
  DrawWithWelds();
  ExpectLine(2, 10, 15, 10, -15, 30.0);
  PutBuiltUp(1, 19, 30, 20, 1.2, 1.0, 18);
  DrawWithWelds();
  ExpectLine(2, 9, 13.8, 9, -13.8, 27.6);
  ExpectLine(3, -9, 13.8, -9, -13.8, 27.6);
  ExpectLine(4, 10, -15, -10, -15, 20.0);
}

TEST_F(WeldLinesTest, RibbedIStopsTheFlangeFacesAtTheRibs) {
  PutSampleBuiltUp(1, 25);  // IPE 300 with plate ribs 80 x 10 mm on both flanges
  DrawWithWelds();
  ExpectLine(1, 7.5, 15, 0.5, 15, 7.0);
  ExpectLine(7, 7.5, -15, 0.5, -15, 7.0);
  ExpectLine(11, 0.5, 15, 0.5, 23, 8.0);
  ExpectLine(14, -0.5, -15, -0.5, -23, 8.0);
  PutSampleBuiltUp(1, 26);
  DrawWithWelds();
  ExpectLine(1, 7.5, 15, 0, 15, 7.5);
  ExpectLine(8, -7.5, -15, -0.5, -15, 7.0);
  ExpectLine(11, 0.5, -15, 0.5, -23, 8.0);
  PutSampleBuiltUp(1, 29);  // T-ribs 75 mm high cut from the IPE 300
  DrawWithWelds();
  ExpectLine(1, 7.5, 15, 0.355, 15, 7.1);
  ExpectLine(11, 0.355, 15, 0.355, 7.5 + 12.43, 4.9);  // the stem up to the rib's fillet
  ExpectLine(13, 7.5, 22.5, 0, 22.5, 7.5);
  ExpectLine(19, 7.5, -22.5, 0, -22.5, 7.5);
  ExpectLine(22, -7.5, -22.5 + 1.07, -1.855, -22.5 + 1.07, 5.6);
}
