// Fillet weld throats: the limits of PN-90/B-03200 by plate thickness with their texts
// and warning, the snapping of small throats, the throat menu and the web weld length.
#include <gtest/gtest.h>

#include <string>

#include "screen/screen_fixture.h"
#include "connections/common/weld_throat_limits.h"
#include "connections/common/weld_throat_menu.h"
#include "platform/text_encoding.h"
#include "state/codes.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/sections.h"
#include "state/welds.h"

namespace {

const std::string kWarning = W("ZALECENIA PN-90/B-03200 NIE SPEŁNIONE!");

TEST(WeldThroatLimits, RecommendedThroatsByPlateThickness) {
  struct Case {
    const char* what;
    byte sectionType;
    double t1, t2, tubeWall;
    const char *minText, *maxText;
    double min, max;
    bool warning;
  } cases[] = {
      {"1.2 and 0.8 cm", kSecIPE, 1.2, 0.8, 0, "2.5", "6", 0.25, 0.6, false},
      {"two plates of 0.4 cm", kSecIPE, 0.4, 0.4, 0, "2.5", "3.0", 0.25, 0.30, false},
      {"6.0 and 0.5 cm", kSecIPE, 6.0, 0.5, 0, "10", "3.5", 1.0, 0.35, true},
      {"either order", kSecIPE, 0.5, 6.0, 0, "10", "3.5", 1.0, 0.35, true},
      {"4.0 and 3.0 cm, capped", kSecIPE, 4.0, 3.0, 0, "8", "16", 0.8, 1.6, false},
      {"a thickness of 0", kSecIPE, 0, 2.0, 0, "0.0", "0.0", 0, 0, false},
      {"the other one 0", kSecIPE, 2.0, 0, 0, "0.0", "0.0", 0, 0, false},
      {"circular tube of 0.5 cm on 2.0 cm", kSecCircularTube, 2.0, 0.5, 0.5, "4.0", "5", 0.4, 0.5, false},
      {"tube wall beyond the cap", kSecCircularTube, 4.0, 2.0, 2.0, "8", "20", 0.8, 2.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ConnectionType = kKindTransverseWelded;
    ElementSectionTypes[1] = c.sectionType;
    SecT[1] = c.tubeWall;
    WeldRuleWarning.clear();
    CalcWeldThroatLimits(2, c.t1, c.t2);
    EXPECT_EQ(WeldThroatMinText[2], c.minText);
    EXPECT_EQ(WeldThroatMaxText[2], c.maxText);
    EXPECT_DOUBLE_EQ(WeldThroatMin[2], c.min);
    EXPECT_DOUBLE_EQ(WeldThroatMax[2], c.max);
    EXPECT_EQ(WeldRuleWarning, c.warning ? kWarning : "");
  }
}

// The tube's own wall replaces the largest throat in kind 1 only; the warning is never
// cleared by a later group that meets the rules.
TEST(WeldThroatLimits, TubeRuleOnlyInKindOneAndWarningKept) {
  ElementSectionTypes[1] = kSecCircularTube;
  SecT[1] = 0.5;
  ConnectionType = kKindLapWelded;
  WeldRuleWarning.clear();
  CalcWeldThroatLimits(1, 2.0, 0.5);
  EXPECT_EQ(WeldThroatMaxText[1], "3.5");
  CalcWeldThroatLimits(1, 6.0, 0.5);
  CalcWeldThroatLimits(2, 1.2, 0.8);
  EXPECT_EQ(WeldRuleWarning, kWarning);
}

// Throats are compared in whole hundredths of a millimetre, so that binary fractions
// such as 0.7 x 0.5 cm and 0.2 x 1.875 cm fall on the side of a band limit the table gives.
TEST(WeldThroatLimits, RoundWeldThroatBands) {
  struct Case {
    double a, result;
  } cases[] = {
      {0.0, 0.25},       {0.274, 0.25},  {0.275, 0.30},      {0.324, 0.30}, {0.325, 0.35},
      {0.7 * 0.5, 0.35}, {0.375, 0.35},  {0.2 * 1.875, 0.35}, {0.376, 0.40}, {0.409, 0.40},
      {0.41, 0.41},      {0.7 * 0.7, 0.7 * 0.7}, {1.6, 1.6},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundWeldThroat(c.a), c.result) << c.a;
}

TEST(WeldThroatMenu, ItemsPerGroupAndKoniecAfterThem) {
  for (int i = 1; i <= 52; ++i) MenuItems[i].clear();
  BuildWeldThroatMenu(2);
  EXPECT_EQ(MenuItems[1], "a1=0");
  EXPECT_EQ(MenuItems[2], "a1=2.5");
  EXPECT_EQ(MenuItems[3], "a1=3");
  EXPECT_EQ(MenuItems[4], "a1=3.5");
  EXPECT_EQ(MenuItems[5], "a1=4");
  EXPECT_EQ(MenuItems[17], "a1=16");
  EXPECT_EQ(MenuItems[18], "a2=0");
  EXPECT_EQ(MenuItems[21], "a2=3.5");
  EXPECT_EQ(MenuItems[22], "a2=4");
  EXPECT_EQ(MenuItems[35], "KONIEC");
  EXPECT_EQ(MenuItems[36], "");
  BuildWeldThroatMenu(1);
  EXPECT_EQ(MenuItems[18], "KONIEC");
  BuildWeldThroatMenu(3);
  EXPECT_EQ(MenuItems[51], "a3=16");
  EXPECT_EQ(MenuItems[52], "KONIEC");
}

}  // namespace

class WeldThroatMenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    for (byte g = 1; g <= 3; ++g) {
      WeldThroatNominal[g] = 0.5;
      WeldThroatText[g] = "5";
    }
  }
  // The text of the run whose top left is (x, top).
  std::string RunAt(int x, int top) {
    for (const plat::TextRun& r : Screen().Texts().Runs())
      if (r.x == x && r.y == top) return r.text;
    return "";
  }
};

TEST_F(WeldThroatMenuTest, EachChoiceSetsOneGroupUntilKoniec) {
  // Item 22 (a2 = 4 mm), then item 35, "KONIEC".
  Start("key Down 19\nkey Enter\nkey Down 13\nkey Enter\n");
  WeldGroupCount = 2;
  ChooseWeldThroats(388, 182);
  EXPECT_DOUBLE_EQ(WeldThroatNominal[2], 0.4);
  EXPECT_EQ(WeldThroatText[2], "4");
  EXPECT_EQ(RunAt(388, 248), "4");
  EXPECT_DOUBLE_EQ(WeldThroatNominal[1], 0.5);  // "KONIEC" changes no throat
  EXPECT_EQ(InputStatus, 0);
}

TEST_F(WeldThroatMenuTest, EscAtOnceAppliesTheThreeMillimetresUnderTheCursor) {
  Start("key Esc\n");
  WeldGroupCount = 2;
  ChooseWeldThroats(388, 182);
  EXPECT_DOUBLE_EQ(WeldThroatNominal[1], 0.30);
  EXPECT_EQ(WeldThroatText[1], "3");
  EXPECT_DOUBLE_EQ(WeldThroatNominal[2], 0.5);
  EXPECT_EQ(InputStatus, 10);
}

// One group: item 18 is "KONIEC" and leaves the other groups alone.
TEST_F(WeldThroatMenuTest, OneGroupEndsAtItem18) {
  Start("key Down 15\nkey Enter\n");
  WeldGroupCount = 1;
  ChooseWeldThroats(388, 182);
  EXPECT_DOUBLE_EQ(WeldThroatNominal[1], 0.5);
  EXPECT_DOUBLE_EQ(WeldThroatNominal[2], 0.5);
}

// A shorter throat shown over "3.5" leaves no digit of it behind.
TEST_F(WeldThroatMenuTest, AShorterThroatLeavesNoDigitOfTheLongerBehind) {
  Start("key Down\nkey Enter\nkey Up\nkey Enter\nkey Esc\n");  // 3.5 mm, then 3 mm
  WeldGroupCount = 1;
  ChooseWeldThroats(388, 182);
  EXPECT_EQ(RowText(213), "3");
}
