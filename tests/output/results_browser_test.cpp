// The results browser: pages of 36 and 32 lines, the four lines repeated after PgDn,
// PgUp back to the start, the end of the report, and the redraw afterwards.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "output/results_browser.h"
#include "shell/shell_fixture.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/sections.h"
#include "state/steel.h"

class ResultsBrowserTest : public ShellTest {
 protected:
  // The report rows of a snap: text top -> text of the run at x 10.
  std::map<int, std::string> SnapRows(const std::string& name) {
    std::map<int, std::string> rows;
    std::istringstream in(Read(name + ".txt"));
    std::string line;
    while (std::getline(in, line)) {
      size_t a = line.find(','), b = line.find(',', a + 1), c = line.find(',', b + 1);
      if (line.substr(0, a) != "10") continue;
      int top = std::stoi(line.substr(a + 1, b - a - 1));
      if (top < 440) rows[top] = line.substr(c + 1);
    }
    return rows;
  }
  // Report lines from..to on rows 1, 2, ... of the page, from row `first`.
  static std::map<int, std::string> PageOf(int first, int from, int to) {
    std::map<int, std::string> rows;
    for (int i = from; i <= to; ++i) rows[12 * (first + i - from) - 4] = "WIERSZ " + std::to_string(i);
    return rows;
  }
};

TEST_F(ResultsBrowserTest, FiftyLinesPageByPage) {
  Write("wyniki1.rob", NumberedLines("WIERSZ", 50));
  Start("snap p1\nkey PgDn\nsnap p2\nkey PgUp\nsnap p3\nkey PgUp\nsnap p4\nkey Esc\n");
  BrowseResults();
  EXPECT_EQ(SnapRows("p1"), PageOf(1, 1, 36));
  std::map<int, std::string> page2 = PageOf(1, 33, 36);  // repeated, then 37 to 50 below them
  for (auto& [top, text] : PageOf(5, 37, 50)) page2[top] = text;
  EXPECT_EQ(SnapRows("p2"), page2);
  EXPECT_EQ(SnapRows("p3"), PageOf(1, 5, 36));  // back to r = 4, no repeated lines
  EXPECT_EQ(SnapRows("p4"), PageOf(1, 1, 36));  // PgUp on page 1 beeps
  EXPECT_EQ(NewBeeps(), 1);
  EXPECT_EQ(InputStatus, 1);
  // The main screen is back.
  EXPECT_TRUE(ScreenCanvas().Texts().Contains("VEL-MIRA 4.0"));
  EXPECT_FALSE(ScreenCanvas().Texts().Contains("WIERSZ"));
}

TEST_F(ResultsBrowserTest, PgDnAtTheEndEndsAndOtherKeysBeep) {
  Write("wyniki1.rob", NumberedLines("WIERSZ", 50));
  Start("key A\nkey PgDn\nkey PgDn\n");
  BrowseResults();
  EXPECT_EQ(NewBeeps(), 1);
  EXPECT_EQ(plat::headless::ItemsLeft(), 0u);
  EXPECT_FALSE(ScreenCanvas().Texts().Contains("WIERSZ"));
}

TEST_F(ResultsBrowserTest, NoReportSaysSo) {
  BrowseResults();
  EXPECT_TRUE(LogHas("BRAK WYNIKÓW!"));
}

TEST_F(ResultsBrowserTest, ClosingTheWindowEndsBrowsing) {
  Write("wyniki1.rob", NumberedLines("WIERSZ", 100));
  Start("close ok\n");
  BrowseResults();
  EXPECT_EQ(InputStatus, 1);
}

// A redraw only shows: element II's cover plates thicker than its strengths were settled
// for are not re-assessed (which could open the strength input) but shown as they stand.
TEST_F(ResultsBrowserTest, RedrawShowsStrengthsWithoutAskingForThem) {
  Start("type 999\nkey Enter\n");
  ElementSectionTypes[2] = 200;
  SteelGradeIndex[2] = 2;
  SteelGradeName[2] = "St3";
  SteelFd[2] = 215;
  SteelFd[3] = 205;
  SecTmax[2] = SecTmaxUsed[2] = 1.2;
  WebPlateThickness = 12.0;  // beyond the ranges of St3
  FlangePlateWidth = 20;
  const size_t keys = plat::headless::ItemsLeft();
  RedrawMainScreen();
  EXPECT_EQ(plat::headless::ItemsLeft(), keys);
  EXPECT_EQ(NewBeeps(), 0);
  EXPECT_EQ(SteelFd[2], 215);
  EXPECT_EQ(SecTmax[2], 1.2);
  EXPECT_TRUE(ScreenCanvas().Texts().Contains("215.0"));
  EXPECT_TRUE(ScreenCanvas().Texts().Contains("/ 205.0"));
}
