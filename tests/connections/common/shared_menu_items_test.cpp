// The data-menu items that every connection kind shares: the steel of element II, the
// end plate thickness with the strengths it re-assigns, the weld execution menu and the
// snapshot of element II.
#include <gtest/gtest.h>

#include <string>

#include "screen/screen_fixture.h"
#include "connections/common/shared_menu_items.h"
#include "platform/headless/headless.h"
#include "platform/text_encoding.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/sections.h"
#include "state/start_values.h"
#include "state/steel.h"
#include "state/welds.h"

class SharedMenuItemsTest : public ScreenTest {
 protected:
  void SetUp() override {
    SetStartValues();
    ScreenTest::SetUp();
  }
  // Element II a plate of t cm with St3 settled for it.
  void GivePlateWithSt3(double t) {
    ElementSectionTypes[2] = kSecEndPlate;
    SecDefined[2] = 1;
    SecT[2] = SecTmax[2] = SecTmaxUsed[2] = t;
    SteelGradeIndex[2] = SteelGradeUsed[2] = 2;
    SteelGradeName[2] = "St3";
    SteelFd[2] = 215;
    SteelMissing[2] = 0;
  }
  bool LogHas(const std::string& s) {
    for (const std::string& l : plat::headless::Log())
      if (l == s) return true;
    return false;
  }
  std::string RunAt(int x, int top) {
    for (const plat::TextRun& r : Screen().Texts().Runs())
      if (r.x == x && r.y == top) return r.text;
    return "";
  }
};

TEST_F(SharedMenuItemsTest, EndPlateReassignsTheStrengthsOnlyForANewThickness) {
  Start("key Backspace 5\ntype 12\nkey Enter\nkey Enter\n");
  GivePlateWithSt3(1.0);
  SteelFd[2] = 999;  // stale: a re-assignment shows as 215
  InputEndPlateThickness();
  EXPECT_DOUBLE_EQ(SecT[2], 1.2);
  EXPECT_DOUBLE_EQ(SecTmax[2], 1.2);
  EXPECT_DOUBLE_EQ(SecTmaxUsed[2], 1.2);
  EXPECT_EQ(SteelFd[2], 215);
  EXPECT_EQ(InputStatus, 0);
  SteelFd[2] = 999;
  InputEndPlateThickness();  // 12 mm once more
  EXPECT_EQ(SteelFd[2], 999);
}

TEST_F(SharedMenuItemsTest, EndPlateBeforeAnyGradeOnlyRecordsTheThickness) {
  Start("key Backspace 5\ntype 20\nkey Enter\n");
  ElementSectionTypes[2] = kSecIPE;  // a rolled element II becomes the plate
  InputEndPlateThickness();
  EXPECT_EQ(ElementSectionTypes[2], kSecEndPlate);
  EXPECT_EQ(SecDefined[2], 1);
  EXPECT_DOUBLE_EQ(SecTmaxUsed[2], 2.0);
  EXPECT_EQ(SteelMissing[2], 1);
}

// Esc keeps element II as it was, its wall included; a field that shows 0.0 (emptied and
// left with Up it holds 1E-9) counts as 0 and is asked again.
TEST_F(SharedMenuItemsTest, EndPlateEscKeepsElementIIAndZeroIsAskedAgain) {
  Start("key Backspace 5\ntype 30\nkey Esc\n");
  GivePlateWithSt3(1.0);
  ElementSectionTypes[2] = kSecHEB;
  InputEndPlateThickness();
  EXPECT_DOUBLE_EQ(SecT[2], 1.0);
  EXPECT_EQ(ElementSectionTypes[2], kSecHEB);
  EXPECT_EQ(InputStatus, kInputAbandoned);

  Start("key Backspace 4\nkey Up\ntype 8\nkey Enter\n");
  InputEndPlateThickness();
  EXPECT_EQ(NewBeeps(), 2);  // the field emptied, and its 0.0 refused
  EXPECT_DOUBLE_EQ(SecT[2], 0.8);
  EXPECT_EQ(InputStatus, kInputEntered);
}

// A re-assignment left with Esc leaves the steel of element II missing and asks again
// for the same thickness next time (grade "R" has its Re and Rm typed).
TEST_F(SharedMenuItemsTest, AbandonedReassignmentLeavesTheSteelMissing) {
  Start("key Backspace 5\ntype 20\nkey Enter\nkey Esc\n"
        "key Backspace 5\ntype 20\nkey Enter\nkey Enter\ntype 300\nkey Enter\ntype 400\nkey Enter\n");
  GivePlateWithSt3(1.0);
  SteelGradeIndex[2] = SteelGradeUsed[2] = 10;
  SteelGradeName[2] = "R";
  InputEndPlateThickness();
  EXPECT_EQ(SteelMissing[2], 1);
  EXPECT_DOUBLE_EQ(SecTmaxUsed[2], 1.0);
  InputEndPlateThickness();
  EXPECT_EQ(SteelMissing[2], 0);
  EXPECT_EQ(SteelRe[2], 300);
  EXPECT_DOUBLE_EQ(SecTmaxUsed[2], 2.0);
}

TEST_F(SharedMenuItemsTest, SteelOfElementIINeedsItsSectionAndEscLeaves10) {
  Start("key Space\n");
  SecDefined[2] = 0;
  ChooseSteelGradeElementII();
  EXPECT_TRUE(LogHas("message: BRAK OKREŚLONEGO PRZEKROJU ELEMENTU II!"));
  EXPECT_EQ(InputStatus, kInputAbandoned);
  EXPECT_TRUE(SteelGradeName[2].empty());

  Start("key Esc\n");
  GivePlateWithSt3(1.0);
  ChooseSteelGradeElementII();
  EXPECT_EQ(InputStatus, kInputMenuEsc);
  EXPECT_EQ(SteelGradeName[2], "St3");
}

TEST_F(SharedMenuItemsTest, ExecutionModesWithTheirFactorTexts) {
  // The start values: mode 3, the workshop weld, no factor text.
  EXPECT_EQ(WeldExecutionMode, 3);
  EXPECT_EQ(WeldExecutionText, "SPOINA WARSZTATOWA ");
  EXPECT_EQ(WeldExecutionText2, "");
  // Mode 7 (hot key N), then "KONIEC".
  Start("key N\nkey K\n");
  RunWeldExecutionMenu(8, 163);
  EXPECT_EQ(WeldExecutionMode, 7);
  EXPECT_EQ(WeldExecutionText, "SPOINA KONTROLOWANA RADIOLOGICZNIE ");
  EXPECT_EQ(WeldExecutionText2, W("ß sp.cz., napr.norm.=1"));
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(RowText(163 + 13 * 7 - 4).find("sp.cz."), std::string::npos);  // fields cleared

  // One pass shows the factor text of the mode on its row, at x 260.
  Start("key Esc\n");
  byte choice = 0;
  ChooseWeldExecution(8, choice, 163);
  EXPECT_EQ(RunAt(260, 163 + 13 * 7 - 4), W("ß sp.cz., napr.norm.=1"));
  EXPECT_EQ(choice, 7);
  EXPECT_EQ(InputStatus, kInputMenuEsc);
}

// Kind 2 offers six modes and "KONIEC" as item 7.
TEST_F(SharedMenuItemsTest, KindTwoEndsTheExecutionMenuAtItem7) {
  Start("key K\n");
  byte choice = 0;
  ChooseWeldExecution(7, choice, 150);
  EXPECT_EQ(choice, 7);
  EXPECT_EQ(MenuItems[7], " ONIEC");
  EXPECT_EQ(MenuHotKeys[7], 'K');
}

TEST_F(SharedMenuItemsTest, SnapshotOfElementIIWithoutTheUsedThickness) {
  GivePlateWithSt3(2.0);
  SecTmaxUsed[7] = 0.5;
  StoreElementIIInSlot(7);
  EXPECT_EQ(ElementSectionTypes[7], kSecEndPlate);
  EXPECT_DOUBLE_EQ(SecT[7], 2.0);
  EXPECT_DOUBLE_EQ(SecTmax[7], 2.0);
  EXPECT_DOUBLE_EQ(SecTmaxUsed[7], 0.5);
}
