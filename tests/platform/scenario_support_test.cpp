// The test support itself: reading snaps of a scenario, finding a value that is no
// number in a report, the in-process main window, and the message for a missing font.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/canvas.h"
#include "screen/keyboard.h"
#include "state/screen_vars.h"
#include "support/scenario.h"

namespace fs = std::filesystem;

TEST(ScenarioSupport, ShowsFindsTextInARunOrAcrossTheRunsOfARow) {
  char tmpl[] = "/tmp/vel-mira-snap-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  ScenarioResult r;
  r.outdir = tmpl;
  std::ofstream(r.outdir + "/menu.txt") << "16,40,1,DOPI\n48,40,14,S\n56,40,1,.\n16,60,1,ZAPIS, DANE\n300,60,4,!!!\n";
  EXPECT_TRUE(r.Shows("menu", "ZAPIS, DANE"));
  EXPECT_TRUE(r.Shows("menu", "DOPIS."));
  EXPECT_TRUE(r.Shows("menu", "S."));
  EXPECT_FALSE(r.Shows("menu", "DOPIS. ZAPIS"));  // another row
  EXPECT_FALSE(r.Shows("menu", "DANE!!!"));       // far apart on the row
  EXPECT_FALSE(r.Shows("other", "DOPI"));
  EXPECT_EQ(r.SnapLines("menu").size(), 5u);
  fs::remove_all(r.outdir);
}

// "inf" and "nan" count as words only, in any case; inside a word (a Polish letter of
// Windows-1250 counts as a letter) they are text.
TEST(ScenarioSupport, NonNumbersAreFoundAsWordsOnly) {
  struct Case {
    const char* text;
    const char* line;
  } cases[] = {
      {"A=0.50\nWsp. wykorzystania wytrzymalosci=inf\nEND", "Wsp. wykorzystania wytrzymalosci=inf"},
      {"sig_red[MPa]=-nan\n", "sig_red[MPa]=-nan"},
      {"x NaN y", "x NaN y"},
      {"SRb[kN]=INF\n", "SRb[kN]=INF"},
      {"INFORMACJA\nnana finance\n", ""},
      {"\xA3nan \x9Cinf\n", ""},
      {"Wsp. wykorzystania wytrzymalosci > 10!\n", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LineWithNonNumber(c.text), c.line) << c.text;
}

TEST(ScenarioSupport, HeadlessScreenFeedsTheKeyQueue) {
  HeadlessScreen screen("key Down\ntype x\n");
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 80);
  EXPECT_EQ(ReadKey(), 'X');
  // The script ran out: the window is closed and the question confirmed.
  EXPECT_EQ(ReadKey(), 27);
  EXPECT_EQ(ProgramClosing, 1);
  EXPECT_EQ(screen.Log().back(), "dialog: Koniec programu: Czy zakończyć program? -> OK");
  screen.Canvas().brush.style = plat::BrushStyle::Clear;
  screen.Canvas().TextOut(8, 100, "ABC");
  EXPECT_EQ(screen.RowText(100), "ABC");
}

// Without any font the program says so and ends, instead of drawing nothing or crashing.
TEST(ScenarioSupport, MissingFontIsAClearErrorAndExitCode4) {
  const std::string style = GTEST_FLAG_GET(death_test_style);
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: Fontconfig not yet started
  // The death test's child runs this test again from its start: it takes the folder of
  // its parent, which removes it, rather than making one that nobody removes.
  const char* parent = std::getenv("VELMIRA_FONTS_TEST_DIR");
  char tmpl[] = "/tmp/vel-mira-fonts-XXXXXX";
  const std::string dir = parent ? parent : mkdtemp(tmpl) ? tmpl : "";
  ASSERT_FALSE(dir.empty());
  setenv("VELMIRA_FONTS_TEST_DIR", dir.c_str(), 1);
  std::string conf = dir + "/fonts.conf";
  std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" << dir << "</cachedir></fontconfig>\n";
  EXPECT_EXIT(
      {
        setenv("FONTCONFIG_FILE", conf.c_str(), 1);
        plat::Canvas c(100, 40);
        c.font.name = "Times New Roman";
        c.TextOut(0, 0, "X");
      },
      ::testing::ExitedWithCode(4), "missing font: no usable face for \"Times New Roman\"");
  unsetenv("VELMIRA_FONTS_TEST_DIR");
  fs::remove_all(dir);
  GTEST_FLAG_SET(death_test_style, style);
}
