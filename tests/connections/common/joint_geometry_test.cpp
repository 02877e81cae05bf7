// Joint geometry drawings: side views cut at the joint angle, hidden and visible edges,
// the member axis, and the labels of the joint sketches.
#include <gtest/gtest.h>

#include "screen/screen_fixture.h"
#include "connections/common/joint_geometry.h"
#include "members/member_view.h"
#include "platform/text_encoding.h"
#include "state/report.h"
#include "state/sections.h"

class JointGeometryTest : public ScreenTest {
 protected:
  // Element I an I-section 300 mm high and 150 mm wide, 100/30 pixels per cm.
  void SetUp() override {
    ScreenTest::SetUp();
    SetSection(2, 30, 15, 1.07, 0.71, 0);
  }
  void SetSection(byte type, double H, double Bf, double Tf, double Tw, double B) {
    ElementSectionTypes[1] = type;
    SecH[1] = H;
    SecBf[1] = SecBf2[1] = Bf;
    SecTf[1] = SecTf2[1] = Tf;
    SecTw[1] = Tw;
    SecB[1] = B;
    SecT[1] = Tf;
    SecD[1] = H;
    SecDrawScale[1] = 100 / 30.0;
  }
  bool Accent(int x, int y) { return Px(x, y) == Pal(AccentColor); }
  int AccentRun(int x1, int x2, int y) {
    int n = 0;
    for (int x = x1; x <= x2; ++x) n += Accent(x, y);
    return n;
  }
};

// With k = 10/3 pixels per cm the flange faces lie 50 pixels above and below the axis;
// at beta each ends Round(50 cot beta) pixels before (top) or beyond (bottom) the joint.
TEST_F(JointGeometryTest, SideViewIsCutAtTheJointAngle) {
  struct Case {
    double beta;
    int topEnd, bottomEnd;
  } cases[] = {{90, 300, 300}, {60, 271, 329}, {120, 329, 271}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.beta);
    Start("");
    DrawMemberView(2, 1, 300, 1.0, c.beta, 0, 200, 100);
    EXPECT_TRUE(Accent(c.topEnd - 2, 150));
    EXPECT_FALSE(Accent(c.topEnd + 4, 150));
    EXPECT_TRUE(Accent(c.bottomEnd - 2, 250));
    EXPECT_FALSE(Accent(c.bottomEnd + 4, 250));
    EXPECT_TRUE(Accent(300, 200) || Accent(299, 200) || Accent(301, 200));  // the cut crosses the axis
  }
}

TEST_F(JointGeometryTest, WebsOfABoxAreHiddenOnlyBehindWiderFlanges) {
  for (double B : {24.0, 16.0}) {
    SCOPED_TRACE(B);
    Start("");
    SetSection(19, 30, 20, 1, 1, B);
    DrawMemberView(1, 1, 300, 1.0, 90, 0, 200, 100);
    const int row = 200 - RoundToInt(10 / 3.0 * B / 2);
    if (B >= 20)
      EXPECT_GE(AccentRun(205, 295, row), 90);  // a solid web face
    else
      EXPECT_LT(AccentRun(205, 295, row), 75);  // dashed
  }
}

TEST_F(JointGeometryTest, AxisOnlyForTheSymmetricTypes) {
  for (byte type : {byte(2), byte(7)}) {
    SCOPED_TRACE(int(type));
    Start("");
    ElementSectionTypes[1] = type;
    DrawMemberView(2, 1, 300, 1.0, 90, 0, 200, 100);
    const int beyond = AccentRun(191, 197, 200);  // past the far end, on the axis
    if (type == 2)
      EXPECT_GT(beyond, 0);
    else
      EXPECT_EQ(beyond, 0);
  }
}

TEST_F(JointGeometryTest, SketchLabelsTheAngleAndTheParts) {
  DrawConnectionGeometryElementII(2, 300, 150, 90, false);
  EXPECT_TRUE(Screen().Texts().Contains("90.0[st]"));
  EXPECT_TRUE(Screen().Texts().Contains("ELEM.II"));
  EXPECT_TRUE(Screen().Texts().Contains("ELEM.I"));
  Start("");
  DrawConnectionGeometryEndPlate(2, 300, 200, 60, true);
  EXPECT_TRUE(Screen().Texts().Contains(W("ß")));
  EXPECT_FALSE(Screen().Texts().Contains("60.0"));
  EXPECT_TRUE(Screen().Texts().Contains(W("BLACHA CZOŁOWA")));
}
