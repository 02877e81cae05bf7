// The data menu with a section of element I: the steel refusal, the connection-type
// menu of six or four kinds, the variant menu, the axis menu, and the strength that
// follows a new section.
#include <gtest/gtest.h>

#include "support/scenario.h"
#include "support/scenario_keys.h"

namespace {

// The section library read from the program directory that vel-mira.bat names, as the
// run command sets it up.
TEST(DataMenuScenario, TheLibraryComesFromTheProgramDirectoryOfTheBatchFile) {
  if (std::string(VELMIRA_SOURCE_DIR).find(' ') != std::string::npos)
    GTEST_SKIP() << "a blank in the source folder's path would end the batch file's word";
  ScenarioOptions options;
  options.copyLibrary = false;
  options.files = {{"vel-mira.bat", std::string("rem\r\n") + VELMIRA_SOURCE_DIR + "/data/\r\n"}};
  ScenarioResult r = RunScenario(std::string(kKeysDataIpn160) + "snap stored\nkey Esc\nkey W\n", options);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.Messages(), std::vector<std::string>{});
  EXPECT_EQ(r.RunAt("stored", 470, 59), "1,I160");
}

TEST(DataMenuScenario, ConnectionTypeNeedsTheSteelOfElementI) {
  ScenarioResult r = RunScenario(std::string(kKeysDataIpn160) + "key R\nsnap refused\nkey Space\nkey Esc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.RunAt("refused", 12, 423), "1,BRAK WŁASNOŚCI STALI ELEMENTU I!");
  EXPECT_EQ(r.Messages(), std::vector<std::string>{"BRAK WŁASNOŚCI STALI ELEMENTU I!"});
}

TEST(DataMenuScenario, AnISectionOffersSixKindsAndTheChosenKindIsNamedInThePanel) {
  ScenarioResult r = RunScenario(std::string(kKeysDataIpn160) + kKeysSteelSt3 +
                                 "key R\nsnap kinds\nkey E\nsnap again\nkey W\nkey W\nsnap back\nkey Esc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  // Rows 13 pixels apart from y 125; the exit is row 7.
  EXPECT_EQ(r.RunAt("kinds", 138, 186), "14,E");
  EXPECT_TRUE(r.Shows("kinds", "PODCIĄG-BELKA PRZYLG. *"));
  EXPECT_TRUE(r.Shows("kinds", "BELKA  -ŻEBRO PRZYLG. *"));
  EXPECT_EQ(r.RunAt("kinds", 130, 199), "14,W");
  EXPECT_EQ(r.RunAt("kinds", 138, 199), "1,YJŚCIE");
  // Kind 6 opens its data menu, the kind named in the panel; its exit comes back to
  // this menu.
  EXPECT_TRUE(r.Shows("again", "ELEMENT II + POŁĄCZENIE"));
  EXPECT_EQ(r.RunAt("again", 546, 243), "1,BELKA  -ŻEB");
  EXPECT_EQ(r.RunAt("again", 450, 258), "1,RO PRZYLG. *");
  // The exit of this menu goes back to the data menu.
  EXPECT_FALSE(r.Shows("back", "BELKA  -ŻEBRO PRZYLG. *"));
  EXPECT_TRUE(r.Shows("back", "MAŁA STATYKA"));
}

TEST(DataMenuScenario, ATeeOffersFourKindsAndEscStillNamesTheKindInThePanel) {
  ScenarioResult r = RunScenario(
      "key D\nkey K\nkey Down 6\nkey Enter\nkey Enter\n" + std::string(kKeysSteelSt3) +
      "key R\nsnap kinds\nkey W\nsnap back\nkey R\nkey Down\nkey Esc\nsnap escaped\nkey Esc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.RunAt("kinds", 130, 173), "14,W");  // the exit is row 5
  EXPECT_EQ(r.RunAt("kinds", 138, 173), "1,YJŚCIE");
  EXPECT_FALSE(r.Shows("kinds", "PODCIĄG"));
  EXPECT_TRUE(r.Shows("back", "MAŁA STATYKA"));
  EXPECT_EQ(r.RunAt("back", 546, 243), "1,POPRZECZNE");
  EXPECT_EQ(r.RunAt("escaped", 546, 243), "1,PRZYLGOWE");
  EXPECT_EQ(r.RunAt("escaped", 466, 258), "1,-  SPAWANE");
}

TEST(DataMenuScenario, TheTransverseWeldedKindAsksForItsVariantOnAnISection) {
  ScenarioResult r = RunScenario(std::string(kKeysDataIpn160) + kKeysSteelSt3 +
                                 "key R\nkey P\nsnap variants\nkey Esc\nsnap kinds\nkey P\nkey B\nkey M\nsnap data\n"
                                 "key Esc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.Shows("variants", "Z BLACHĄ CZOŁOWĄ"));
  EXPECT_TRUE(r.Shows("variants", "Z PASEM DWUTEOWNIKA"));
  EXPECT_TRUE(r.Shows("variants", "Z PASEM PRZ. SKRZYNKOWEGO"));
  EXPECT_EQ(r.RunAt("variants", 200, 217), "14,W");
  // Esc goes back to the connection-type menu; a variant goes on to the kind's data
  // menu, and its "MENU DANE - WYJŚCIE" back to the data menu.
  EXPECT_TRUE(r.Shows("kinds", "POPRZECZNE   -  SPAWANE"));
  EXPECT_FALSE(r.Shows("data", "POPRZECZNE   -  SPAWANE"));
  EXPECT_TRUE(r.Shows("data", "MAŁA STATYKA"));
}

TEST(DataMenuScenario, TheAxisMenuOfTheStaticsTool) {
  ScenarioResult r = RunScenario(std::string(kKeysDataIpn160) + "key M\nsnap axis\nkey Esc\nkey M\nkey W\nsnap back\n"
                                                          "key Esc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.Shows("axis", "OŚ X"));
  EXPECT_TRUE(r.Shows("axis", "OŚ Y"));
  EXPECT_EQ(r.RunAt("axis", 270, 174), "14,W");
  EXPECT_FALSE(r.Shows("back", "OŚ X"));
  EXPECT_TRUE(r.Shows("back", "MAŁA STATYKA"));
}

TEST(DataMenuScenario, ANewSectionWithAnotherGreatestThicknessTakesItsDesignStrength) {
  ScenarioResult r = RunScenario(std::string(kKeysDataIpn160) + "snap first\n" + kKeysSteelSt3 +
                                 "snap graded\nkey K\nkey Down 2\nkey Enter\nkey End\nkey Enter\nsnap thick\n"
                                 "key Esc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.RunAt("first", 515, 121), "");  // a first section assigns no strength
  EXPECT_EQ(r.RunAt("graded", 515, 121), "1,215.0");
  EXPECT_EQ(r.RunAt("thick", 470, 59), "1,HEB400");
  EXPECT_EQ(r.RunAt("thick", 515, 121), "1,205.0");  // St3 over 16 mm
}

}  // namespace
