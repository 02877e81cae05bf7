// The program as a user meets it: start, main bar, data menu refusals, configuration,
// initial data, leaving and the close box, through the headless scenario runner.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/scenario.h"

namespace fs = std::filesystem;

namespace {

const char kDefaultConfig[] = "1\n1\n1\n0\n0\n0\n63\n0\n0\n1.00\n";
const char kCloseQuestion[] = "dialog: Koniec programu: Czy zakończyć program?";

TEST(ProgramScenario, StartInAnEmptyDirectory) {
  ScenarioOptions options;
  options.files = {{"wyniki2.rob", "collected before\n"}, {"wyniki1.rob", "last report\n"}};
  ScenarioResult r = RunScenario("snap main\nkey W\n", options);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.File("konfig.prn"), kDefaultConfig);
  EXPECT_TRUE(r.HasFile("wyniki2.rob"));
  EXPECT_EQ(r.File("wyniki2.rob"), "");
  EXPECT_EQ(r.File("wyniki1.rob"), "last report\n");
  EXPECT_FALSE(r.HasFile("test.xyz"));
  EXPECT_EQ(r.RunAt("main", 10, 4), "1,VEL-MIRA 4.0");
  EXPECT_EQ(r.RunAt("main", 10, 463), "3,ZATWIERDZANIE - Enter  WYJŚCIE - Esc");
  for (auto [y, label] : std::vector<std::pair<int, std::string>>{{43, "ELEMENT I:"},
                                                                 {106, "GAT. STALI:"},
                                                                 {121, "fd[MPa]="},
                                                                 {143, "ELEMENT II:"},
                                                                 {243, "POŁĄCZENIE:"},
                                                                 {281, "SIŁY WEWNĘTRZNE EL.I:"},
                                                                 {393, "WYKORZYSTANIE WYTRZYMA-"},
                                                                 {408, "ŁOŚCI:"},
                                                                 {427, "NR OBLICZEŃ ZAPISANYCH:"}})
    EXPECT_EQ(r.RunAt("main", 450, y), "1," + label);
  // The bar waits on DANE: its item drawn highlighted (background text on the accent box).
  EXPECT_EQ(r.RunAt("main", 112, 21), "7,ANE");
  EXPECT_TRUE(r.Shows("main", "KONFIG."));
  EXPECT_TRUE(r.Shows("main", "WYJŚC."));
  EXPECT_EQ(r.beeps, 0);
}

TEST(ProgramScenario, MainBarMovesWithArrowsAndOpensByHotLetter) {
  ScenarioResult r = RunScenario(
      "key Right\nsnap calc\nkey Right\nsnap browse\nkey Right\nsnap append\nkey End\nsnap leave\n"
      "key Home\nkey Left\nkey Up\nkey K\nsnap config\nkey Esc\nkey W\nkey D\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.RunAt("calc", 206, 21), "7,BLICZ.");
  EXPECT_EQ(r.RunAt("browse", 300, 21), "7,RZEGL.");
  EXPECT_EQ(r.RunAt("browse", 10, 236), "15,PRZEGLĄDANIE OSTATNICH OBLICZEŃ");
  EXPECT_EQ(r.RunAt("append", 10, 236), "15,ZAPISANIE OSTATNICH OBLICZEŃ W PLIKU: beznazwy.wyn");
  EXPECT_EQ(r.RunAt("leave", 582, 21), "7,YJŚC.");
  for (const char* row : {"AUTOMATYCZNA NUMERACJA RYS.", "ZAPIS PEŁNY", "ZAPIS WYNIKÓW DO PLIKU *.WYN",
                          "STRONICOWANIE *.WYN", "POLSKIE LITERY W *.WYN", "WYDRUK RYSUNKU",
                          "MARGINES - L. SPACJI W *.WYN =", "GÓRNY MARGINES       W *.WYN =",
                          "LICZBA WIERSZY STRONY  *.WYN =", "WSPŁC. WYKORZYSTANIA NOŚNOŚCI=", "KONIEC"})
    EXPECT_TRUE(r.Shows("config", row)) << row;
  EXPECT_EQ(r.beeps, 2);  // Left on the first item, Up in a bar
  EXPECT_TRUE(r.EndedBeforeLine(16));
}

TEST(ProgramScenario, DataMenuRefusesWithoutASectionOfElementI) {
  ScenarioResult r = RunScenario(
      "key D\nkey G\nsnap steel\nkey Space\nkey S\nsnap forces\nkey Space\nkey R\nsnap joint\nkey Space\n"
      "key M\nsnap statics\nkey Space\nkey Esc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const std::string text = "BRAK OKREŚLONEGO PRZEKROJU ELEMENTU I!";
  for (const char* snap : {"steel", "joint", "statics"}) {
    SCOPED_TRACE(snap);
    EXPECT_EQ(r.RunAt(snap, 12, 423), "1," + text);  // line 1 of a box at (12, 440)
    EXPECT_EQ(r.RunAt(snap, 12, 436), "15,NACIŚNIJ JAKIŚ KLAWISZ");
  }
  EXPECT_EQ(r.RunAt("forces", 12, 403), "1," + text);  // the forces item asks at (12, 420)
  EXPECT_EQ(r.Messages(), std::vector<std::string>(4, text));
  EXPECT_EQ(r.beeps, 4);
  EXPECT_FALSE(r.LogHas("end of script"));
}

TEST(ProgramScenario, ConfigToggleLeftWithEscHoldsForTheRunButNotInTheFile) {
  ScenarioResult r = RunScenario(
      "key K\nkey A\nkey P\nsnap toggled\nkey Esc\nkey K\nsnap again\nkey Esc\n"
      "key D\nkey D\nsnap initial\nkey Esc\nkey Esc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.RunAt("toggled", 270, 48), "1,NIE");
  EXPECT_EQ(r.RunAt("toggled", 270, 74), "1,NIE");
  EXPECT_EQ(r.RunAt("again", 270, 48), "1,NIE");
  EXPECT_EQ(r.RunAt("again", 270, 61), "1,TAK");
  // Without the results file the initial data have no results name.
  EXPECT_TRUE(r.Shows("initial", "NR ZLECENIA:"));
  EXPECT_FALSE(r.Shows("initial", "NAZWA *.wyn:"));
  EXPECT_EQ(r.File("konfig.prn"), kDefaultConfig);
}

TEST(ProgramScenario, ConfigRefusesZeroRowsAndALimitAbove1AndEndWritesTheFile) {
  ScenarioOptions options;
  options.files = {{"konfig.prn", "1\n1\n1\n0\n2\n0\n63\n0\n0\n0.90\n"}};
  ScenarioResult r = RunScenario(
      "key K\nsnap menu\nkey L\nkey I\ntype 0\nkey Enter\ntype 40\nkey Enter\n"
      "key W\ntype 1.05\nkey Enter\ntype 1.00\nkey Enter\nkey M\ntype 3\nkey Enter\nkey K\nkey W\n",
      options);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.RunAt("menu", 270, 100), "1,NIE");  // line 5 holding 2 shows NIE, and L keeps it
  EXPECT_TRUE(r.Shows("menu", "0.90"));
  EXPECT_TRUE(r.Shows("menu", "<=1"));
  // Rows 0 refused; 1.05 fills the field's last cell, is refused, and 1.00 fills it again.
  EXPECT_EQ(r.beeps, 4);
  EXPECT_EQ(r.File("konfig.prn"), "1\n1\n1\n0\n2\n0\n40\n3\n0\n1.00\n");
}

TEST(ProgramScenario, ConfigEndWithoutChangesWritesTheLimitWithTwoDecimals) {
  ScenarioOptions options;
  options.files = {{"konfig.prn", "1\n1\n1\n0\n0\n0\n63\n0\n0\n1\n"}};
  ScenarioResult r = RunScenario("key K\nkey K\nkey W\n", options);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.File("konfig.prn"), kDefaultConfig);
}

TEST(ProgramScenario, InitialDataRefuseNamesThatLeaveTheWorkingDirectory) {
  ScenarioResult r = RunScenario(
      "key D\nkey D\ntype Z-1\nkey Enter\ntype BELKA\nkey Enter\ntype A\nkey KPStar\ntype B\nkey Enter\nsnap refused\nkey Space\n"
      "type ../X\nkey Enter\nkey Space\ntype WYN\nkey Enter\nkey Esc\nkey Right 3\nsnap hint\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const std::string refusal = "NIEPOPRAWNA NAZWA PLIKU (NIE PISAĆ KROPEK ITP.)!!";
  EXPECT_EQ(r.Messages(), std::vector<std::string>(2, refusal));
  EXPECT_EQ(r.RunAt("refused", 20, 91), "1," + refusal);
  EXPECT_EQ(r.beeps, 4);  // each refusal beeps before its message, and the message beeps
  EXPECT_EQ(r.RunAt("hint", 10, 236), "15,ZAPISANIE OSTATNICH OBLICZEŃ W PLIKU: WYN.wyn");
  for (const char* name : {"A*B.xyz", "WYN.xyz", "test.xyz"}) EXPECT_FALSE(r.HasFile(name)) << name;
  EXPECT_FALSE(fs::exists(fs::path(r.workdir).parent_path() / "X.xyz"));
  EXPECT_FALSE(fs::exists(fs::path(r.workdir).parent_path() / "X.wyn"));
}

TEST(ProgramScenario, InitialDataWarnOfAnExistingResultsFileAndEscKeepsIt) {
  ScenarioOptions options;
  options.files = {{"STARY.wyn", "earlier results\n"}};
  ScenarioResult r = RunScenario(
      "key D\nkey D\nkey Enter\nkey Enter\ntype STARY\nkey Enter\nsnap warned\nkey Esc\nkey Esc\n"
      "key Right 3\nsnap hint\nkey W\n",
      options);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.RunAt("warned", 20, 117), "1,UWAGA! ISTNIEJE JUŻ PLIK WYNIKOW: STARY.wyn");
  EXPECT_TRUE(r.Shows("warned", "POZOSTAWIENIE NAZWY: Esc!"));
  EXPECT_EQ(r.beeps, 1);
  EXPECT_EQ(r.RunAt("hint", 10, 236), "15,ZAPISANIE OSTATNICH OBLICZEŃ W PLIKU: STARY.wyn");
}

// The write tests create a file and erase it again; a file of that name that the user
// already has is left as it was.
TEST(ProgramScenario, WriteTestsLeaveTheUsersFilesOfTheirNamesAlone) {
  ScenarioOptions options;
  options.files = {{"test.xyz", "kept 1\n"}, {"PROJEKT.xyz", "kept 2\n"}};
  ScenarioResult r = RunScenario(
      "key D\nkey D\nkey Enter\nkey Enter\ntype PROJEKT\nkey Enter\nkey Esc\nkey Right 3\nsnap hint\nkey W\n",
      options);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.RunAt("hint", 10, 236), "15,ZAPISANIE OSTATNICH OBLICZEŃ W PLIKU: PROJEKT.wyn");
  EXPECT_EQ(r.File("test.xyz"), "kept 1\n");
  EXPECT_EQ(r.File("PROJEKT.xyz"), "kept 2\n");
  for (const auto& entry : fs::directory_iterator(r.workdir))
    EXPECT_EQ(entry.path().filename().string().find(".xyz."), std::string::npos) << entry.path();
}

TEST(ProgramScenario, UpFromTheResultsNameKeepsTheResultsFileName) {
  ScenarioResult r = RunScenario(
      "key D\nkey D\nkey Enter\nkey Enter\ntype NOWY\nkey Up\nkey Esc\nkey Esc\nkey Right 3\nsnap hint\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.RunAt("hint", 10, 236), "15,ZAPISANIE OSTATNICH OBLICZEŃ W PLIKU: beznazwy.wyn");
  EXPECT_TRUE(r.HasFile("beznazwy.wyn"));
  EXPECT_FALSE(r.HasFile("NOWY.wyn"));
}

// Line 5 holding 2 keeps the letters as they are: plain ones from the start.
TEST(ProgramScenario, ResultsFileHeaderFollowsThePolishLetterSetting) {
  for (auto [setting, title] : std::vector<std::pair<std::string, std::string>>{
           {"0", "P O L A C Z E N"}, {"1", "P O \xa3 \xa5 C Z E \xd1"}, {"2", "P O L A C Z E N"}}) {
    SCOPED_TRACE(setting);
    ScenarioOptions options;
    options.files = {{"konfig.prn", "1\n1\n1\n0\n" + setting + "\n0\n63\n0\n0\n1.00\n"}};
    ScenarioResult r = RunScenario("key Esc\n", options);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    std::string wyn = r.File("beznazwy.wyn");
    EXPECT_EQ(wyn.substr(0, wyn.find('\n')),
              "O B L I C Z E N I A      " + title + "        WG      PN-90/B-03200");
    EXPECT_NE(wyn.find("15.03.2026 godz. 10:30:00\n"), std::string::npos);
  }
}

TEST(ProgramScenario, EscInTheBarEndsTheProgramLikeLeave) {
  ScenarioResult esc = RunScenario("key Esc\nkey D\n");
  ScenarioResult leave = RunScenario("key W\nkey D\n");
  for (const ScenarioResult* r : {&esc, &leave}) {
    ASSERT_EQ(r->exitCode, 0) << r->errors;
    EXPECT_TRUE(r->EndedBeforeLine(2));
    EXPECT_FALSE(r->LogHas(kCloseQuestion));
  }
  // Both write the results file from the (empty) collection: the header alone.
  EXPECT_TRUE(esc.HasFile("beznazwy.wyn"));
  EXPECT_EQ(esc.File("beznazwy.wyn"), leave.File("beznazwy.wyn"));
}

TEST(ProgramScenario, NoResultsFileWhenTheConfigurationSaysSo) {
  ScenarioOptions options;
  options.files = {{"konfig.prn", "1\n1\n0\n0\n0\n0\n63\n0\n0\n1.00\n"}};
  ScenarioResult r = RunScenario("key Esc\n", options);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_FALSE(r.HasFile("beznazwy.wyn"));
}

TEST(ProgramScenario, CloseBoxCancelChangesNothing) {
  ScenarioResult r = RunScenario("close cancel\nkey K\nsnap config\nkey Esc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.LogHas(std::string(kCloseQuestion) + " -> Cancel"));
  EXPECT_TRUE(r.Shows("config", "KONIEC"));
  EXPECT_FALSE(r.LogHas("end of script"));
}

TEST(ProgramScenario, CloseBoxOkEndsFromANestedMenuAndFromAField) {
  ScenarioResult fromMenu = RunScenario("key D\nkey R\nkey Space\nkey K\nclose ok\nkey D\n");
  ScenarioResult fromField = RunScenario("key D\nkey D\ntype AB\nclose ok\nkey D\n");
  ScenarioResult fromConfig = RunScenario("key K\nkey M\ntype 5\nclose ok\nkey D\n");
  for (const ScenarioResult* r : {&fromMenu, &fromField, &fromConfig}) {
    ASSERT_EQ(r->exitCode, 0) << r->errors;
    EXPECT_TRUE(r->LogHas(std::string(kCloseQuestion) + " -> OK"));
    EXPECT_FALSE(r->LogHas("error:"));
    EXPECT_EQ(r->File("konfig.prn"), kDefaultConfig);
    EXPECT_TRUE(r->HasFile("beznazwy.wyn")) << "the end steps ran";
  }
  EXPECT_TRUE(fromMenu.EndedBeforeLine(6));
  EXPECT_TRUE(fromField.EndedBeforeLine(5));
  EXPECT_TRUE(fromConfig.EndedBeforeLine(5));
}

}  // namespace
