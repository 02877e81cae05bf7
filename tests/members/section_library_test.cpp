// The section library reader and its openers: lists, names and prefixes, the row read,
// and files that are missing or malformed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "../screen/screen_fixture.h"
#include "members/section_library.h"
#include "state/report.h"
#include "state/sections.h"
#include "support/scenario.h"

namespace {

const char* kIpeRow = "30 15 0.71 1.07 1.5 0 53.8 8360 604 0 0";

}  // namespace

class SectionLibraryTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() / ("vel-mira-library-test-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    ProgramDir = dir_.string() + "/";
    WorkSection = {};
    WorkSection.WalRow = 5;
  }
  void TearDown() override {
    ProgramDir.clear();
    std::filesystem::remove_all(dir_);
    ScreenTest::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  // A file of n rows named 100, 101, ... with the given count on line 1.
  void WriteRows(const std::string& name, int count, int rows) {
    std::string text = std::to_string(count) + "\nh bf tw tf r alfa A Jx Jy - -\n";
    for (int i = 0; i < rows; ++i) text += std::string(kIpeRow) + " " + std::to_string(100 + i) + "\n";
    Write(name, text);
  }
  // Runs an opener on a key script.
  void Pick(void (*opener)(), const std::string& script) {
    Start(script);
    opener();
  }
  std::filesystem::path dir_;
};

TEST_F(SectionLibraryTest, ShortListOpensOnRowOneAndNamesLoseTheirBlanks) {
  Write("DIPE.WAL", "3\n IPE  h bf tw tf r alfa A Jx Jy - -\n"
                    "8 4.6 0.38 0.52 0.5 0 7.64 80.1 8.49 0 0  80\n"
                    "22 11 0.59 0.92 1.2 0 33.4 2770 205 0 0 2 20\n" +
                        std::string(kIpeRow) + " 300\n");
  Pick(PickRolledIPE, "key Down\nkey Enter\n");
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(MenuItems[1], "80");
  EXPECT_EQ(MenuItems[2], "220");
  EXPECT_EQ(WorkSection.WalRow, 2);
  EXPECT_EQ(WorkSection.Name, "IPE220");
  EXPECT_EQ(WorkSection.PartCount, 5);
  EXPECT_DOUBLE_EQ(WorkSection.WalValues[1], 22);
  EXPECT_DOUBLE_EQ(WorkSection.WalValues[9], 205);
  EXPECT_TRUE(MenuTitle.empty());
  EXPECT_EQ(NewBeeps(), 0);
}

TEST_F(SectionLibraryTest, PrefixesOfTheFamilies) {
  Write("CEKO.WAL", "1\nh bf tw tf r alfa A Jx Jy - - - e\n10 5.5 0.45 0.75 1 0 12.5 207 38.3 0 0 0 1.91 100\n");
  Pick(PickChannelEconomic, "key Enter\n");
  EXPECT_EQ(WorkSection.Name, "[100E");
  EXPECT_EQ(WorkSection.PartCount, 3);
  EXPECT_DOUBLE_EQ(WorkSection.WalValues[13], 1.91);
  Write("THEB.WAL", "1\nh bf tw tf r e alfa beta A Jx Jy -\n10 20 0.9 1.5 1.8 1.7 0 0 39.1 270 1000 0 200\n");
  Pick(PickHalfHEB, "key Enter\n");
  EXPECT_EQ(WorkSection.Name, "1/2HEB200");
  Write("DNOR.WAL", "1\nh bf tw tf r alfa A Jx Jy - -\n20 9 0.75 1.13 0.75 0.139 33.4 2140 117 0 0 I200\n");
  Pick(PickRolledINormal, "key Enter\n");
  EXPECT_EQ(WorkSection.Name, "I200");
}

TEST_F(SectionLibraryTest, EscInTheListLeavesStatus10) {
  WriteRows("DHEB.WAL", 8, 8);
  Pick(PickRolledHEB, "key Esc\n");
  EXPECT_EQ(InputStatus, 10);
  EXPECT_DOUBLE_EQ(WorkSection.WalValues[1], 0);
}

TEST_F(SectionLibraryTest, MissingFileRefusesOnlyItsFamily) {
  Write("KNRO.WAL", "1\nh b t r e2 yc tga A Jx' Jy'\n10 5 0.8 0.8 3.6 1.13 0.258 11.4 116 19.7 100x50x8\n");
  Pick(PickAngleEqual, "key Enter\n");
  EXPECT_EQ(InputStatus, 1);
  EXPECT_TRUE(WorkSection.Name.empty());
  EXPECT_TRUE(LogHas("BRAK DOSTĘPU DO PLIKU *.WAL !!"));
  EXPECT_EQ(NewBeeps(), 1);
  Pick(PickAngleUnequal, "key Enter\n");
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(WorkSection.Name, "L100x50x8");
}

// Malformed files are refused as a whole with the file and the line named; the list is
// not shown and nothing is read.
TEST_F(SectionLibraryTest, MalformedFilesAreRefusedWithTheirLine) {
  struct Case {
    const char* what;
    std::string text;
    const char* line;
  };
  std::string header = "h bf tw tf r alfa A Jx Jy - -\n";
  std::string good = std::string(kIpeRow) + " 300\n";
  std::string rows53;
  for (int i = 0; i < 53; ++i) rows53 += good;
  Case cases[] = {
      {"53 rows", "53\n" + header + rows53, "WIERSZ 1:"},
      {"count 3 with 5 rows", "3\n" + header + good + good + good + good + good, "WIERSZ 1:"},
      {"count missing", "\n" + header + good, "WIERSZ 1:"},
      {"a field that is no number", "2\n" + header + good + "30 15 0,71 1.07 1.5 0 53.8 8360 604 0 0 300\n",
       "WIERSZ 4: POLE 3"},
      {"a short row", "2\n" + header + "30 15 0.71 1.07 1.5 0 53.8 8360 604 0\n" + good, "WIERSZ 3:"},
      {"a name of 25 characters", "1\n" + header + std::string(kIpeRow) + " ABCDEFGHIJKLMNOPQRSTUVWXY\n",
       "WIERSZ 3:"},
      {"a row without a name", "1\n" + header + std::string(kIpeRow) + "\n", "WIERSZ 3:"},
  };
  for (const Case& c : cases) {
    Write("DIPE.WAL", c.text);
    WorkSection.WalValues[1] = 7;
    MenuItems[1] = "unchanged";
    Pick(PickRolledIPE, "key Enter\n");
    EXPECT_EQ(InputStatus, 1) << c.what;
    EXPECT_TRUE(LogHas(c.line)) << c.what;
    EXPECT_TRUE(LogHas("DIPE.WAL")) << c.what;
    EXPECT_EQ(WorkSection.WalValues[1], 7) << c.what;
    EXPECT_EQ(MenuItems[1], "unchanged") << c.what;
    EXPECT_TRUE(WorkSection.Name.empty()) << c.what;
  }
}

TEST_F(SectionLibraryTest, FiftyTwoRowsAndTrailingBlankLinesAreAccepted) {
  WriteRows("DHEA.WAL", 52, 52);
  std::ofstream(dir_ / "DHEA.WAL", std::ios::app) << "\n\n";
  Pick(PickRolledHEA, "key Down 47\nkey Enter\n");
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(WorkSection.Name, "HEA151");
}

// A row whose numbers cannot describe its section is refused as a field that is no
// number is: the file and the line named, nothing read. Values that may be 0 (a root
// radius, a flange slope) are taken.
TEST_F(SectionLibraryTest, DamagedRowsAreRefusedWithTheirLine) {
  struct Family {
    const char* file;
    void (*opener)();
    const char* row;  // a sound row, name included
  };
  const Family I = {"DIPE.WAL", PickRolledIPE, "30 15 0.71 1.07 1.5 0 53.8 8360 604 0 0 300"};
  const Family channel = {"CEKO.WAL", PickChannelEconomic, "10 5.5 0.45 0.75 1 0 12.5 207 38.3 0 0 0 1.91 100"};
  const Family tee = {"THEB.WAL", PickHalfHEB, "10 20 0.9 1.5 1.8 1.7 0 0 39.1 270 1000 0 200"};
  const Family angle = {"KROW.WAL", PickAngleEqual, "8 0.8 1 2.26 12.3 115 29.9 80x80x8"};
  const Family unequal = {"KNRO.WAL", PickAngleUnequal, "10 5 0.8 0.8 3.6 1.13 0.258 11.4 116 19.7 100x50x8"};
  struct Case {
    const Family& family;
    int field;          // 1-based, the value replaced
    const char* value;
    const char* refusal;  // "" when the row is taken
  } const cases[] = {
      {I, 4, "-5", "POLE 4 NIE JEST DODATNIE"},
      {I, 3, "0", "POLE 3 NIE JEST DODATNIE"},
      {I, 2, "-15", "POLE 2 NIE JEST DODATNIE"},
      {I, 7, "0", "POLE 7 NIE JEST DODATNIE"},
      {I, 9, "-604", "POLE 9 NIE JEST DODATNIE"},
      {I, 1, "1e30", "POLE 1 WIĘKSZE NIŻ 10 m"},
      {I, 5, "-5", "POLE 5 JEST UJEMNE"},
      {I, 6, "-0.1", "POLE 6 JEST UJEMNE"},
      {I, 3, "15", "NIESPEŁNIONE tw<bf"},
      {I, 4, "15", "NIESPEŁNIONE 2tf<h"},
      {I, 7, "451", "POLE 7 ZA DUŻE DLA WYMIARÓW PRZEKROJU"},
      {I, 8, "1e30", "POLE 8 ZA DUŻE DLA WYMIARÓW PRZEKROJU"},
      {I, 5, "0", ""},
      {I, 6, "0.139", ""},
      {channel, 13, "0", "POLE 13 NIE JEST DODATNIE"},
      {channel, 13, "5.5", "NIESPEŁNIONE e<bf"},
      {channel, 4, "5", "NIESPEŁNIONE 2tf<h"},
      {channel, 5, "0", ""},
      {tee, 6, "10", "NIESPEŁNIONE e<h"},
      {tee, 4, "10", "NIESPEŁNIONE tf<h"},
      {tee, 8, "-0.02", "POLE 8 JEST UJEMNE"},
      {tee, 11, "0", "POLE 11 NIE JEST DODATNIE"},
      {angle, 2, "8", "NIESPEŁNIONE t<a"},
      {angle, 4, "0", "POLE 4 NIE JEST DODATNIE"},
      {angle, 1, "2000", "POLE 1 WIĘKSZE NIŻ 10 m"},
      {angle, 3, "0", ""},
      {unequal, 3, "5", "NIESPEŁNIONE t<b"},
      {unequal, 6, "5", "NIESPEŁNIONE e<b"},
      {unequal, 5, "10", "NIESPEŁNIONE e<h"},
      {unequal, 7, "-0.258", "POLE 7 JEST UJEMNE"},
      {unequal, 10, "-19.7", "POLE 10 NIE JEST DODATNIE"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.family.row);
    std::vector<std::string> fields;
    for (std::string f; in >> f;) fields.push_back(f);
    fields[c.field - 1] = c.value;
    std::string damaged;
    for (const std::string& f : fields) damaged += f + " ";
    // The damaged row second, after the sound one: its line is 4.
    Write(c.family.file, std::string("2\nheading\n") + c.family.row + "\n" + damaged + "\n");
    const std::string what = std::string(c.family.file) + " field " + std::to_string(c.field) + " " + c.value;
    WorkSection.WalValues[1] = 7;
    Pick(c.family.opener, "key Down\nkey Enter\n");
    if (*c.refusal == 0) {
      EXPECT_EQ(InputStatus, 0) << what;
      EXPECT_EQ(WorkSection.WalValues[c.field], std::stod(c.value)) << what;
      continue;
    }
    EXPECT_EQ(InputStatus, 1) << what;
    EXPECT_TRUE(LogHas(std::string("WIERSZ 4: ") + c.refusal)) << what;
    EXPECT_TRUE(LogHas(std::string("BŁĘDNY PLIK ") + c.family.file)) << what;
    EXPECT_EQ(WorkSection.WalValues[1], 7) << what;
    EXPECT_TRUE(WorkSection.Name.empty()) << what;
  }
}
