// Side views of a member on the headless screen: solid and hidden edges, the cut at the
// joint angle, the axis and the silhouette.
#include "connections/common/member_side_views.h"

#include "screen/screen_fixture.h"
#include "state/report.h"
#include "state/sections.h"

namespace {

class MemberSideViewTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ClearDevice();
  }
  // Slot 1 an I-section h 300, bf 150, tf 10.7, tw 7.1 mm at 4 pixels per cm.
  static void SetISection(byte type = 2) {
    ElementSectionTypes[1] = type;
    SecH[1] = 30, SecBf[1] = 15, SecBf2[1] = 10, SecTf[1] = 1.07, SecTf2[1] = 1.07, SecTw[1] = 0.71;
    SecB[1] = 0, SecD[1] = 0, SecT[1] = 0;
    SecDrawScale[1] = 4;
  }
  // The member from (400, 200) to the left, 200 pixels long: its far end at x 200.
  static void Draw(byte view, double angle = 90, bool visible = true) {
    DrawMemberSideView(AccentColor, view, 1, 1.0, angle, 0, 400, 200, 200, visible, false);
  }
  // How many pixels of row y from x1 to x2 are in the accent colour.
  int AccentRun(int y, int x1, int x2) {
    int n = 0;
    for (int x = x1; x <= x2; ++x) n += Px(x, y) == PaletteColor(AccentColor);
    return n;
  }
  bool Solid(int y) { return AccentRun(y, 205, 380) == 176; }
  bool Dashed(int y) {
    const int n = AccentRun(y, 205, 380);
    return n > 40 && n < 176;
  }
};

TEST_F(MemberSideViewTest, ISectionHidesItsWebFromOneSide) {
  SetISection();
  // Levels Bf/2 and Tw/2 at 4 px/cm: rows 200 - 30, 200 - 1, 200 + 1, 200 + 30.
  Draw(1);
  EXPECT_TRUE(Solid(170));
  EXPECT_TRUE(Dashed(199));
  EXPECT_TRUE(Dashed(201));
  EXPECT_TRUE(Solid(230));
  ClearDevice();
  Draw(3);
  EXPECT_TRUE(Solid(199));
  EXPECT_TRUE(Solid(201));
  ClearDevice();
  Draw(2);  // across the height: H/2 and H/2 - tf, rows 140, 144, 256, 260
  EXPECT_TRUE(Solid(140));
  EXPECT_TRUE(Solid(144));
  EXPECT_TRUE(Solid(260));
}

TEST_F(MemberSideViewTest, HiddenMemberIsDashedButItsAxisStaysDotted) {
  SetISection();
  Draw(1, 90, false);
  EXPECT_TRUE(Dashed(170));
  EXPECT_TRUE(Dashed(230));
  // The cut at x 400 from row 170 to 230 is dashed too.
  int cut = 0;
  for (int y = 172; y <= 228; ++y) cut += Px(400, y) == PaletteColor(AccentColor);
  EXPECT_GT(cut, 10);
  EXPECT_LT(cut, 57);
  // The axis runs on 10 pixels beyond the far end.
  EXPECT_GT(AccentRun(200, 190, 199), 0);
}

TEST_F(MemberSideViewTest, CutAtTheJointAngle) {
  SetISection();
  Draw(1, 60);
  // The top edge (level 7.5 cm) ends 0.577 x 7.5 x 4 = 17 pixels before the joint point,
  // the bottom edge as far beyond it.
  EXPECT_EQ(Px(383, 170), PaletteColor(AccentColor));
  EXPECT_NE(Px(386, 170), PaletteColor(AccentColor));
  EXPECT_EQ(Px(415, 230), PaletteColor(AccentColor));
  EXPECT_NE(Px(419, 230), PaletteColor(AccentColor));
  ClearDevice();
  Draw(1, 90);
  EXPECT_EQ(Px(400, 170), PaletteColor(AccentColor));
  EXPECT_NE(Px(401, 170), PaletteColor(AccentColor));
}

TEST_F(MemberSideViewTest, BoxWiderFlangesShowFourHiddenEdges) {
  // Box bf 200, b 150, tw 10 mm: levels 10, 7.5, 6.5 cm at 4 px/cm.
  SetISection(19);
  SecBf[1] = 20, SecB[1] = 15, SecTw[1] = 1;
  Draw(1);
  EXPECT_TRUE(Solid(160));
  EXPECT_TRUE(Dashed(170));
  EXPECT_TRUE(Dashed(174));
  EXPECT_TRUE(Dashed(226));
  EXPECT_TRUE(Dashed(230));
  EXPECT_TRUE(Solid(240));
}

TEST_F(MemberSideViewTest, MonosymmetricIHasNoAxisAndRibbedTypesNoView) {
  SetISection(14);
  Draw(2);
  EXPECT_TRUE(Solid(140));
  EXPECT_EQ(AccentRun(200, 190, 199), 0);
  ClearDevice();
  SetISection(25);
  Draw(2);
  EXPECT_EQ(AccentRun(140, 200, 400), 0);
}

TEST_F(MemberSideViewTest, FilledSilhouetteUnderTheEdges) {
  SetISection();
  DrawMemberSideView(AccentColor, 1, 1, 1.0, 90, 0, 400, 200, 200, true, true);
  EXPECT_EQ(Px(300, 185), PaletteColor(14));
  EXPECT_EQ(Px(300, 170), PaletteColor(AccentColor));
  // Turned by 90 degrees the member hangs below the joint point.
  ClearDevice();
  DrawMemberSideView(AccentColor, 1, 1, 1.0, 90, 90, 300, 100, 200, true, true);
  EXPECT_EQ(Px(285, 200), PaletteColor(14));
  EXPECT_EQ(Px(285, 90), BackgroundColor);
}

}  // namespace
