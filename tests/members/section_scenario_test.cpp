// Element I chosen through the data menu of the whole program: rolled, welded, box,
// cruciform and ribbed sections stored, drawn and captioned; Esc stepping back; a
// missing library file; every section type once.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "support/scenario.h"
#include "support/scenario_keys.h"

namespace {

// The caption of element I in a snap: its name and first dimension line.
std::string CaptionName(const ScenarioResult& r, const std::string& snap) { return r.RunAt(snap, 470, 59); }
std::string CaptionLine(const ScenarioResult& r, const std::string& snap) { return r.RunAt(snap, 450, 76); }

}  // namespace

TEST(SectionScenario, RolledWeldedBoxCruciformAndRibbedElementI) {
  ScenarioResult r = RunScenario(
      // IPE 300: the rolled menu's item 2, row 11 of the list.
      "key D\nkey K\nkey Down\nkey Enter\nkey Down 6\nkey Enter\nsnap ipe\n"
      // Welded I 300/150/12/8 (item 1 of the welded menu).
      "key I\nkey Enter\n" + Typed({"300", "150", "12", "8"}) + "snap welded\n"
      // Welded box (item 7).
      "key I\nkey Down 6\nkey Enter\n" + Typed({"300", "200", "180", "12", "8"}) + "snap box\n"
      // Cruciform of two HEB 200 (item 9, base HEB, row 6).
      "key I\nkey Down 2\nkey Enter\nkey Down 2\nkey Enter\nkey Down\nkey Enter\nsnap cruciform\n"
      // IPE 300 with plate ribs on the top flange (item 12, base IPE), 80 x 10 mm.
      "key I\nkey Down 3\nkey Enter\nkey Down\nkey Enter\nkey Down 6\nkey Enter\n" + Typed({"80", "10"}) +
      "snap ribbed\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(CaptionName(r, "ipe"), "1,IPE300");
  EXPECT_EQ(CaptionLine(r, "ipe"), "");
  EXPECT_EQ(CaptionName(r, "welded"), "1,h/bf/tf/tw");
  EXPECT_EQ(CaptionLine(r, "welded"), "1,300/150/12.0/8.0");
  EXPECT_EQ(CaptionName(r, "box"), "1,h/bf/b/tf/tw");
  EXPECT_EQ(CaptionLine(r, "box"), "1,300/200/180/12.0/8.0");
  EXPECT_EQ(CaptionName(r, "cruciform"), "1,HEB200");
  EXPECT_EQ(CaptionLine(r, "cruciform"), "");
  EXPECT_EQ(CaptionName(r, "ribbed"), "1,IPE300 b/t");
  EXPECT_EQ(CaptionLine(r, "ribbed"), "1,80.0/10.0");
  EXPECT_EQ(r.beeps, 0);
}

TEST(SectionScenario, EscStepsBackOneLevelAndStoresNothing) {
  ScenarioResult r = RunScenario(
      // Rolled: the list, Esc back to the type menu, Esc back to the data menu.
      "key D\nkey K\nkey Enter\nsnap list\nkey Esc\nsnap types\nkey Esc\nsnap data\n"
      // Cruciform of rolled I: base menu, Esc to the types; again, a list, Esc to the
      // base menu with the type menu redrawn; Esc, Esc.
      "key I\nkey Down 8\nkey Enter\nsnap base\nkey Esc\nsnap types2\n"
      "key Down 8\nkey Enter\nkey Enter\nsnap list2\nkey Esc\nsnap base2\nkey Esc\nkey Esc\nsnap data2\n"
      // A welded I left with Esc in its form.
      "key I\nkey Enter\ntype 300\nkey Enter\nkey Esc\nsnap data3\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.Shows("list", "** I Ip **"));
  EXPECT_TRUE(r.Shows("types", "ELEMENT I: * - WALCOWANY"));
  EXPECT_FALSE(r.Shows("types", "** I Ip **"));
  EXPECT_FALSE(r.Shows("data", "ELEMENT I: * - WALCOWANY"));
  EXPECT_TRUE(r.Shows("data", "SZTAŁTOWNIK WALC."));
  EXPECT_TRUE(r.Shows("base", "HEA"));
  EXPECT_TRUE(r.Shows("types2", "ELEMENT I: $ - SPAWANY"));
  EXPECT_TRUE(r.Shows("list2", "** I Ip **"));
  EXPECT_TRUE(r.Shows("base2", "ELEMENT I: $ - SPAWANY"));
  EXPECT_FALSE(r.Shows("base2", "** I Ip **"));
  EXPECT_FALSE(r.Shows("data2", "ELEMENT I: $ - SPAWANY"));
  for (const char* snap : {"data", "data2", "data3"}) EXPECT_EQ(CaptionName(r, snap), "") << snap;
  EXPECT_EQ(r.beeps, 0);
}

TEST(SectionScenario, MissingLibraryFileLeavesElementIAsItWas) {
  ScenarioOptions options;
  options.copyLibrary = false;
  ScenarioResult r = RunScenario("key D\nkey I\nkey Enter\n" + Typed({"300", "150", "12", "8"}) +
                                     "key K\nkey Down\nkey Enter\nsnap refused\nkey Space\nsnap after\n",
                                 options);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_EQ(r.Messages().size(), 1u);
  EXPECT_NE(r.Messages()[0].find("BRAK DOSTĘPU DO PLIKU *.WAL !!"), std::string::npos);
  EXPECT_EQ(CaptionName(r, "after"), "1,h/bf/tf/tw");
  EXPECT_EQ(CaptionLine(r, "after"), "1,300/150/12.0/8.0");
  EXPECT_EQ(r.beeps, 1);
}

// Every type once, with the key file that a developer can also run by hand through
// tools/vel-mira-run to look at the pictures.
TEST(SectionScenario, EverySectionTypeIsStoredAndCaptioned) {
  std::ifstream keys(std::string(VELMIRA_SOURCE_DIR) + "/tests/members/scenarios/every_section_type.keys");
  std::stringstream script;
  script << keys.rdbuf();
  ScenarioResult r = RunScenario(script.str());
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const char* names[31] = {"",           "I160",        "IPE160",          "HEB180",      "HEA180",
                           "[120",       "[160E",       "1/2I160",         "1/2IPE160",   "1/2HEB180",
                           "T60x60x7",   "L35x35x4",    "L50x30x5",        "h/bf/tf/tw",  "h/bf1/bf2/tf1/tf2/tw",
                           "d/t",        "h/t",         "h/b/t/r",         "h/bf/tf/tw",  "h/bf/b/tf/tw",
                           "[120",       "I160",        "h/bf/tf/tw",      "b/t",         "IPE160 b/t",
                           "IPE160 b/t", "h/bf/tf/tw b/t", "h/b/t",        "h/bf/tf/tw b", "IPE160 b",
                           "HEB180 b"};
  for (int type = 1; type <= 30; ++type) {
    char snap[16];
    std::snprintf(snap, sizeof snap, "type-%02d", type);
    EXPECT_EQ(CaptionName(r, snap), std::string("1,") + names[type]) << snap;
  }
  EXPECT_EQ(r.Messages().size(), 0u);
}
