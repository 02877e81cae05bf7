// Fit checks of the lap bolted joints' bolt groups on an IPE 300: the cross-row counts
// that fit, and refusals that leave the stored layout untouched.
#include <gtest/gtest.h>

#include "screen/screen_fixture.h"
#include "connections/lap_bolted/lap_bolt_fit.h"
#include "state/bolts.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/sections.h"

namespace {

class LapBoltFitTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ElementSectionTypes[1] = 2;
    SecH[1] = 30;
    SecBf[1] = 15;
    SecTf[1] = 1.07;
    SecTw[1] = 0.71;
    SecR[1] = 1.5;
    ShelteredStructure = 0;
    LapGapL1 = 0.8;
    FlangePlateWidth = 15;
    FlangePlateThickness = 1.0;
    FlangeBoltDiameter = 1.6;
    FlangeWrenchBoltDistance = 4.0;
    FlangeWrenchWallDistance = 2.5;
    WebPlateWidth = 24.8;
    WebPlateThickness = 0.8;
    WebBoltDiameter = 2.0;
    WebWrenchBoltDistance = 5.0;
    WebWrenchWallDistance = 2.5;
    FlangeBoltDist5 = WebBoltDist2 = 99;
  }
};

TEST_F(LapBoltFitTest, FlangeOfAnIpeTakesOneBoltEachSideOfTheWeb) {
  TBoltLayoutDraft draft;
  double outer = 0, inner = 0;
  int kMin = 0, kMax = 0;
  ASSERT_TRUE(CheckFlangeBoltFit(draft, outer, inner, kMin, kMax));
  EXPECT_DOUBLE_EQ(outer, 7.5 - 2.4);
  EXPECT_DOUBLE_EQ(inner, 0.355 + 1.5 + 2.0);  // root radius and 1.25 d beat the wrench
  EXPECT_DOUBLE_EQ(draft.Dist[3], 7.5 - 8.0);  // unsheltered plate edge 4 t + 4
  EXPECT_DOUBLE_EQ(draft.Dist[4], 7.0);        // half the largest pitch 14 cm
  EXPECT_DOUBLE_EQ(draft.Dist[5], 4.0);
  EXPECT_DOUBLE_EQ(draft.Dist[7], 2.4);
  EXPECT_EQ(kMin, 1);
  EXPECT_EQ(kMax, 1);
  EXPECT_DOUBLE_EQ(FlangeBoltDist5, 99);  // the stored layout is not touched
}

TEST_F(LapBoltFitTest, ThinFlangePlatesAreRefusedBeforeAnySketch) {
  FlangeBoltDiameter = 2.0;
  FlangeWrenchBoltDistance = 5.0;
  FlangePlateThickness = 0.3;  // largest pitch 4.2 cm below the smallest 5.0 cm
  TBoltLayoutDraft draft;
  double outer = 0, inner = 0;
  int kMin = 0, kMax = 0;
  InputStatus = 0;
  EXPECT_FALSE(CheckFlangeBoltFit(draft, outer, inner, kMin, kMax));
  EXPECT_EQ(InputStatus, 1);
  EXPECT_DOUBLE_EQ(FlangeBoltDist5, 99);
}

TEST_F(LapBoltFitTest, WebRowOfThreeOrFourBolts) {
  TBoltLayoutDraft draft;
  double half = 0;
  int nMax = 0, nMin = 0;
  ASSERT_TRUE(CheckWebBoltFit(draft, half, nMax, nMin));
  EXPECT_DOUBLE_EQ(half, 12.4 - 3.0);
  EXPECT_DOUBLE_EQ(draft.Dist[2], 5.0);
  EXPECT_DOUBLE_EQ(draft.Dist[4], 3.0);
  // Edge rule: the outer bolts within 7.2 cm of the plate edge at 12.4 cm: 2 x 5.2 cm
  // over the largest pitch 9.94 cm needs three bolts; 2 x 9.4 / 5 allows four.
  EXPECT_EQ(nMin, 3);
  EXPECT_EQ(nMax, 4);
  EXPECT_DOUBLE_EQ(WebBoltDist2, 99);
}

TEST_F(LapBoltFitTest, WebBoltTooLargeForTheClearDepth) {
  WebPlateWidth = 5.0;  // half spread 2.5 - 3.0 below 0
  TBoltLayoutDraft draft;
  double half = 0;
  int nMax = 0, nMin = 0;
  InputStatus = 0;
  EXPECT_FALSE(CheckWebBoltFit(draft, half, nMax, nMin));
  EXPECT_EQ(InputStatus, 1);
}

}  // namespace
