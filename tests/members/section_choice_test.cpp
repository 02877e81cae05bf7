// The section choice run in the test process on the shipped library: what is stored,
// what is kept when the choice stores nothing, and the rib forms' Esc.
#include <gtest/gtest.h>

#include <string>

#include "../screen/screen_fixture.h"
#include "members/section_choice.h"
#include "section_samples.h"
#include "state/report.h"
#include "support/scenario_keys.h"

namespace {

}  // namespace

class SectionChoiceTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ProgramDir = std::string(VELMIRA_SOURCE_DIR) + "/data/";
    for (byte n = 1; n <= 2; ++n) {
      ElementSectionTypes[n] = 1;
      SecWalRow[n] = 5;
      SecB[n] = 10;
      SecT[n] = 1;
      SecName[n].clear();
      SecDefined[n] = 0;
    }
  }
  void TearDown() override {
    ProgramDir.clear();
    ScreenTest::TearDown();
  }
  void Choose(byte n, byte context, const std::string& script) {
    Start(script);
    ChooseSection(n, context);
  }
};

TEST_F(SectionChoiceTest, RolledIpe300IsStoredAsElementI) {
  Choose(1, 1, kKeysPickIpe300);
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(ElementSectionTypes[1], 2);
  EXPECT_EQ(SecName[1], "IPE300");
  EXPECT_DOUBLE_EQ(SecH[1], 30);
  EXPECT_NEAR(SecParts[1][3][PartLength], 24.86, 1e-9);
  EXPECT_EQ(SecDefined[1], 1);
  EXPECT_EQ(SecWalRow[1], 5);  // the list opens on row 5 again next time
}

TEST_F(SectionChoiceTest, EscInTheTypeMenuAndAFailedFileKeepTheElement) {
  Choose(1, 1, kKeysPickIpe300);
  Choose(1, 1, "key Esc\n");
  EXPECT_EQ(InputStatus, 10);
  EXPECT_EQ(SecName[1], "IPE300");
  ProgramDir = "/nonexistent/";
  Choose(1, 1, "key Down\nkey Enter\nkey Space\n");
  EXPECT_EQ(InputStatus, 1);
  EXPECT_EQ(SecName[1], "IPE300");
  EXPECT_EQ(ElementSectionTypes[1], 2);
}

TEST_F(SectionChoiceTest, RibsOnARolledBase) {
  // Welded menu item 12 (type 24), base IPE, row IPE 300, b 80 and t 10 mm.
  Choose(1, 5, "key Down 11\nkey Enter\nkey Down\nkey Enter\nkey Down 6\nkey Enter\n"
               "type 80\nkey Enter\ntype 10\nkey Enter\n");
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(ElementSectionTypes[1], 24);
  EXPECT_EQ(SecName[1], "IPE300 b/t");
  EXPECT_DOUBLE_EQ(SecB[1], 8);
  EXPECT_DOUBLE_EQ(SecT[1], 1);
  EXPECT_EQ(SecRolled[1], 1);
  EXPECT_EQ(SecPartCount[1], 6);
  EXPECT_NEAR(SecA[1], 53.8 + 8, 1e-9);
}

TEST_F(SectionChoiceTest, TheRibBaseMenuOpensOnTheLastChosenRow) {
  // Type 24: the cursor moved to HEB and Esc; type 24 again: the menu opens on row 1.
  Choose(1, 5, "key Down 11\nkey Enter\nkey Down 2\nkey Esc\n"
               "key Down 11\nkey Enter\nkey Enter\nkey Enter\nkey Esc\n");
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(SecName[1], "I160 b/t");
}

TEST_F(SectionChoiceTest, EscInThePlateRibFormKeepsItsProposals) {
  // Type 25 on an IPE 300 (h/4 = 75 mm, h/6 = 50 mm), the element's rib 10 mm thick.
  // A size that shows 0.0 is no rib: Esc and Down leave 1E-9 in such a field.
  struct Case {
    const char* what;
    const char* keys;
    double b, t;
    int beeps;
  } cases[] = {
      {"Esc at once", "key Esc\n", 7.5, 1, 0},
      {"b 0 with Enter, Esc in t", "type 0\nkey Enter\nkey Esc\n", 5.0, 1, 0},
      {"b 0, Esc in b", "type 0\nkey Esc\n", 7.5, 1, 0},
      {"t 0, Esc in t", "key Enter\ntype 0\nkey Esc\n", 7.5, 1, 0},
      {"t 0 left with Down is asked again", "key Enter\ntype 0\nkey Down\nkey Esc\n", 7.5, 1, 1},
  };
  for (const Case& c : cases) {
    Choose(1, 5, std::string("key Down 12\nkey Enter\nkey Down\nkey Enter\nkey Down 6\nkey Enter\n") + c.keys);
    EXPECT_EQ(InputStatus, 0) << c.what;
    EXPECT_EQ(ElementSectionTypes[1], 25) << c.what;
    EXPECT_DOUBLE_EQ(SecB[1], c.b) << c.what;
    EXPECT_DOUBLE_EQ(SecT[1], c.t) << c.what;
    EXPECT_EQ(SecYc[1], 0) << c.what;
    EXPECT_EQ(NewBeeps(), c.beeps) << c.what;
    ElementSectionTypes[1] = 1;  // the type menu opens on item 1 again
    SecT[1] = 1;
  }
}

TEST_F(SectionChoiceTest, EscInTheTRibFormStaysWithinItsLimits) {
  // IPE 80 (row 1) with T-ribs on both flanges; the element had b = 100 mm, beyond the
  // upper limit 80 - 2 (5.2 + 5) = 59.6 mm.
  Choose(1, 5, "key Down 16\nkey Enter\nkey Down\nkey Enter\nkey Up 4\nkey Enter\nkey Esc\n");
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(ElementSectionTypes[1], 29);
  EXPECT_EQ(SecName[1], "IPE80 b");
  EXPECT_NEAR(SecB[1], 5.96, 1e-12);
  // A b on the shown limit is accepted without a beep.
  Choose(1, 5, "key Enter\nkey Down\nkey Enter\nkey Up 4\nkey Enter\ntype 20.4\nkey Enter\n");
  EXPECT_EQ(NewBeeps(), 0);
  EXPECT_NEAR(SecB[1], 2.04, 1e-12);
}

TEST_F(SectionChoiceTest, ABaseTooLowForATRibLeavesTheElementAsItWas) {
  Choose(1, 1, kKeysPickIpe300);
  ASSERT_EQ(SecName[1], "IPE300");
  // Type 28 on a welded base 40/100/12/6: 2 (tf + r) = 24 mm leaves no room below 40 - 24.
  Choose(1, 5, "key Down 15\nkey Enter\nkey Down 4\nkey Enter\n"
               "type 40\nkey Enter\ntype 100\nkey Enter\ntype 12\nkey Enter\ntype 6\nkey Enter\nkey Space\n");
  EXPECT_EQ(InputStatus, 1);
  EXPECT_EQ(ElementSectionTypes[1], 2);
  EXPECT_EQ(SecName[1], "IPE300");
  EXPECT_DOUBLE_EQ(SecH[1], 30);
  EXPECT_DOUBLE_EQ(SecTf[1], 1.07);
  EXPECT_EQ(SecRolled[1], 1);
  EXPECT_NEAR(SecDrawScale[1], 100.0 / 30, 1e-12);
  EXPECT_NEAR(SecParts[1][3][PartLength], 24.86, 1e-9);
}

TEST_F(SectionChoiceTest, ElementIIContextsMapTheirItems) {
  // Context 3: the fifth item is the welded doubly symmetric I.
  Choose(2, 3, "key Down 4\nkey Enter\n" "type 300\nkey Enter\ntype 150\nkey Enter\ntype 12\nkey Enter\ntype 8\nkey Enter\n");
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(ElementSectionTypes[2], 13);
  EXPECT_EQ(SecName[2], "h/bf/tf/tw");
  EXPECT_EQ(SecName[1], "");
  // Context 7: the fifth item is the welded T.
  Choose(2, 7, "key Down 4\nkey Enter\n" "type 200\nkey Enter\ntype 150\nkey Enter\ntype 15\nkey Enter\ntype 10\nkey Enter\n");
  EXPECT_EQ(ElementSectionTypes[2], 18);
}
