// The weld drawing of element I: the symbol sets of every section type with their labels,
// only the groups that have a throat after the input, the lengths printed, the colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "members/section_samples.h"
#include "screen/screen_fixture.h"
#include "connections/transverse_welded/element_weld_drawing.h"
#include "connections/transverse_welded/transverse_welds.h"
#include "platform/image_files.h"
#include "state/codes.h"
#include "state/joint.h"
#include "state/report.h"
#include "state/welds.h"

class ElementWeldDrawingTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    JointAngle = 90;
    JointRotation = 2;
    SetFillColor(7);
  }
  std::set<std::string> Labels() {
    std::set<std::string> s;
    for (const plat::TextRun& r : Screen().Texts().Runs())
      if (r.y > 40 && r.x < 430 && r.text.size() == 2 && r.text[0] == 'a') s.insert(r.text);
    return s;
  }
  std::string RunAt(int x, int top) {
    for (const plat::TextRun& r : Screen().Texts().Runs())
      if (r.x == x && r.y == top) return r.text;
    return "";
  }
};

// Every type labels each of its weld groups; the pictures are saved for a look in the
// build folder, pictures/weld-drawings.
TEST_F(ElementWeldDrawingTest, EveryTypeLabelsItsWeldGroups) {
  const std::string dir = std::string(VELMIRA_BUILD_DIR) + "/pictures/weld-drawings";
  std::filesystem::create_directories(dir);
  for (byte type = 1; type <= 30; ++type) {
    SCOPED_TRACE(int(type));
    PutSampleBuiltUp(1, type);
    SetWeldGroupsOfElementI();
    DrawSectionWithWelds(1, true, true);
    std::set<std::string> expected = {"a1"};
    if (WeldGroupCount >= 2) expected.insert("a2");
    if (WeldGroupCount == 3) expected.insert("a3");
    EXPECT_EQ(Labels(), expected);
    ASSERT_TRUE(plat::SavePng(Screen(), dir + "/welds-" + std::to_string(type) + ".png"));

    // After the input: only the last group, labelled with its throat.
    for (byte g = 1; g <= 3; ++g) {
      WeldThroatNominal[g] = g == WeldGroupCount ? 0.5 : 0;
      WeldThroatText[g] = g == WeldGroupCount ? "5" : "0";
    }
    DrawSectionWithWelds(1, false, false);
    EXPECT_EQ(Labels(), std::set<std::string>{});
    int labels = 0;
    for (const plat::TextRun& r : Screen().Texts().Runs()) labels += r.text == "5" || r.text == "0";
    EXPECT_GE(labels, 1);
    for (const plat::TextRun& r : Screen().Texts().Runs()) EXPECT_NE(r.text, "0");
    ASSERT_TRUE(plat::SavePng(Screen(), dir + "/welds-" + std::to_string(type) + "-last.png"));
  }
}

TEST_F(ElementWeldDrawingTest, WeldGroupsBySectionType) {
  struct Case {
    byte type, groups;
  } cases[] = {{kSecHEB, 2}, {kSecWeldedMonoI, 3}, {kSecEqualAngle, 1}, {kSecIPlateRibsBoth, 3},
               {kSecITeeRibTop, 2}, {kSecCircularTube, 1}, {kSecChannelBox, 2}, {kSecFlatBarRib, 1}};
  for (const Case& c : cases) {
    ElementSectionTypes[1] = c.type;
    WeldThroatNominal[1] = WeldThroatNominal[2] = WeldThroatNominal[3] = 0.5;
    SetWeldGroupsOfElementI();
    EXPECT_EQ(WeldGroupCount, c.groups) << int(c.type);
    EXPECT_EQ(WeldThroatNominal[3], c.groups == 3 ? 0.5 : 0) << int(c.type);
    EXPECT_EQ(WeldThroatNominal[2], c.groups >= 2 ? 0.5 : 0) << int(c.type);
  }
}

// After the input only the groups with a throat: a1 = 0, a2 = 4 mm on an IPE 300 shows
// the web symbol alone, "4" and the length of weld line 5 in mm on the shelf left of the
// web (knee at x 98, text 63 pixels left of it).
TEST_F(ElementWeldDrawingTest, OnlyTheGroupsWithAThroatAndTheirLengths) {
  PutSampleBuiltUp(1, kSecIPE);
  DrawSectionWithWelds(1, true, true);
  EXPECT_EQ(RunAt(35, 316), "a2");
  WeldThroatNominal[1] = 0;
  WeldThroatNominal[2] = 0.4;
  WeldThroatText[2] = "4";
  DrawSectionWithWelds(1, false, false);
  EXPECT_EQ(RunAt(35, 316), "4");
  EXPECT_EQ(RunAt(66, 316), std::to_string(int(10 * WeldLines[5].Length)));
  EXPECT_EQ(Labels(), std::set<std::string>{});
  int texts = 0;
  for (const plat::TextRun& r : Screen().Texts().Runs()) texts += r.y > 40 && r.x < 430;
  EXPECT_EQ(texts, 2);
}

TEST_F(ElementWeldDrawingTest, SymbolsTurnRedOverAWhiteFillAndTheCruciformNote) {
  PutSampleBuiltUp(1, kSecRolledICruciform);
  SetFillColor(15);
  DrawSectionWithWelds(1, true, true);
  plat::Color c = 0;
  bool found = false;
  for (const plat::TextRun& r : Screen().Texts().Runs())
    if (r.text == "a2") {
      c = r.color;
      found = true;
    }
  ASSERT_TRUE(found);
  EXPECT_EQ(c, Pal(12));
  EXPECT_TRUE(Screen().Texts().Contains("IDENT. SPOINY WE WSZYSTKICH RAMIONACH"));
}

TEST_F(ElementWeldDrawingTest, AnAngleHasOneAllRoundSymbol) {
  PutSampleBuiltUp(1, kSecEqualAngle);
  DrawSectionWithWelds(1, true, true);
  EXPECT_EQ(Labels(), std::set<std::string>{"a1"});
}
