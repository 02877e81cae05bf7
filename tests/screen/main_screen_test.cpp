// The panel fields that the shell keeps, the message box and the report's top lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "screen/screen_fixture.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"

namespace {

// The text of the run starting at (x, y) in a snap of the screen tests ("" when none).
std::string SnapTextAt(const std::string& dir, const std::string& snap, int x, int y) {
  std::ifstream in(std::filesystem::path(dir) / (snap + ".txt"));
  const std::string prefix = std::to_string(x) + "," + std::to_string(y) + ",";
  for (std::string line; std::getline(in, line);)
    if (line.rfind(prefix, 0) == 0) return line.substr(line.find(',', prefix.size()) + 1);
  return "";
}

struct UtilisationCase {
  double value, limit;
  const char* shown;
  int colour;
};

TEST_F(ScreenTest, UtilisationShowsTwoDecimalsOrAboveTenAndTurnsRedAboveTheLimit) {
  const UtilisationCase cases[] = {
      {0.87, 1.0, "0.87", AccentColor}, {10.0, 20.0, "10.00", AccentColor}, {10.01, 20.0, ">10", AccentColor},
      {1.005, 1.0, "1.00", AccentColor}, {1.006, 1.0, "1.01", 4},           {0.9, 0.85, "0.90", 4},
  };
  for (const UtilisationCase& c : cases) {
    SCOPED_TRACE(c.value);
    UtilisationDesign = c.value;
    CfgUtilisationLimit = c.limit;
    NewResultFlag = 0;
    ShowUtilisation();
    plat::Color colour;
    EXPECT_EQ(RowText(408).substr(0, std::string(c.shown).size()), c.shown);
    Screen().Texts().CharAt(502, 412, &colour);
    EXPECT_EQ(colour, Pal(c.colour));
  }
  EXPECT_EQ(NewBeeps(), 0);
}

TEST_F(ScreenTest, ANewResultAboveTheLimitBlinksThreeTimesOnce) {
  UtilisationDesign = 1.2;
  CfgUtilisationLimit = 1.0;
  NewResultFlag = 1;
  ShowUtilisation();
  EXPECT_EQ(NewBeeps(), 3);
  EXPECT_EQ(NewResultFlag, 0);
  EXPECT_EQ(RowText(408), "1.20  !!!");
  ShowUtilisation();  // a later redraw: red, no blinking
  EXPECT_EQ(NewBeeps(), 3);
  UtilisationDesign = 0.5;
  ShowUtilisation();
  EXPECT_EQ(RowText(408), "0.50");
}

TEST_F(ScreenTest, SavedCalculationListShowsItsLast23Characters) {
  SavedCalcList = " 1 2 3 4 5 6 7 8 9 10 11";  // 24 characters
  ShowSavedCalcList();
  EXPECT_EQ(RowText(442), SavedCalcList.substr(1));
  SavedCalcList = " 7 7";
  ShowSavedCalcList();
  EXPECT_EQ(RowText(442), "7 7");
}

TEST_F(ScreenTest, ConnectionNameJoinsTextAndMarkOnTwoRows) {
  ElementSectionTypes[1] = 1;
  ConnectionType = 3;
  ShowConnectionName();
  EXPECT_EQ(plat::Cp1250ToUtf8(RowText(243)), "DOCZOŁOWE");
  EXPECT_EQ(plat::Cp1250ToUtf8(RowText(258)), "-  ŚRUBOWE *");
  ConnectionType = 5;
  ShowConnectionName();
  EXPECT_EQ(plat::Cp1250ToUtf8(RowText(243)), "PODCIĄG-BEL");
  EXPECT_EQ(plat::Cp1250ToUtf8(RowText(258)), "KA PRZYLG. *");
  // A tee offers four kinds; kind 5 chosen before is still named, not the exit row.
  ElementSectionTypes[1] = 7;
  ShowConnectionName();
  EXPECT_EQ(plat::Cp1250ToUtf8(RowText(243)), "PODCIĄG-BEL");
}

// The box runs from (x - 2, y - 5 - h) to (x + 8 w + 2, y + 10), h by the last line
// given and w the longest text, at least 22; it is cleared after the key, so a field of
// colour 4 drawn under it shows where it was.
TEST_F(ScreenTest, MessageBoxSizeFollowsItsLastLineAndItsLongestText) {
  struct Case {
    std::string line1, line2, line3;
    int height, width;
  };
  const Case cases[] = {
      {"ONE", "", "", 13, 22},
      {"", "TWO", "", 26, 22},
      {"A", "B", std::string(30, 'C'), 39, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    Start("snap box\nkey Space");
    SetFillStyle(1, 4);
    Bar(20, 200, 500, 350);
    const int x = 100, y = 300, x1 = x - 2, y1 = y - 5 - c.height, x2 = x + 8 * c.width + 2, y2 = y + 10;
    ShowMessageAndWait(x, y, c.line1, c.line2, c.line3);
    EXPECT_EQ(NewBeeps(), 1);
    EXPECT_EQ(Px(x1, y1), Pal(7));
    EXPECT_EQ(Px(x2 - 1, y2 - 1), Pal(7));
    EXPECT_EQ(Px(x1 - 1, y1), Pal(4));
    EXPECT_EQ(Px(x1, y1 - 1), Pal(4));
    EXPECT_EQ(Px(x2, y2 - 1), Pal(4));
    EXPECT_EQ(Px(x2 - 1, y2), Pal(4));
    EXPECT_EQ(SnapTextAt(OutDir(), "box", 100, 283), c.line1);
    EXPECT_EQ(SnapTextAt(OutDir(), "box", 100, 270), c.line2);
    EXPECT_EQ(SnapTextAt(OutDir(), "box", 100, 257), c.line3);
    EXPECT_EQ(SnapTextAt(OutDir(), "box", 100, 296), "NACIŚNIJ JAKIŚ KLAWISZ");
  }
}

TEST(ReportTopLines, JobAndElementLinesOnlyWhenNotEmpty) {
  const std::string path = std::filesystem::temp_directory_path() / "vel-mira-top-lines.txt";
  auto write = [&](const std::string& job, const std::string& element) {
    JobNumber = job;
    ElementName = element;
    ReportFile.Stream.open(path, std::ios::out | std::ios::trunc | std::ios::binary);
    WriteJobNumberLine();
    WriteElementNameLine();
    ReportFile.Stream.close();
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  EXPECT_EQ(write("", ""), "");
  EXPECT_EQ(write("Z-12", ""), "NR ZLEC:Z-12\n");
  EXPECT_EQ(write("", "BELKA B1"), "NAZWA ELEMENTU: BELKA B1\n");
  EXPECT_EQ(write("7", "SŁUP"), "NR ZLEC:7\nNAZWA ELEMENTU: SŁUP\n");
  std::remove(path.c_str());
}

}  // namespace
