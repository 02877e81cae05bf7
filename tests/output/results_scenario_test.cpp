// The whole program on key scripts: browsing the working report, appending it twice,
// printing the collection, and the results file written at the end plain or in pages.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../support/scenario.h"
#include "output/report_header.h"
#include "platform/headless/headless.h"
#include "screen/input_fields.h"
#include "state/report.h"

namespace {

// "konfig.prn" with results writing on, paging as given, rows per page and margins.
std::string Config(int paging, int rows, int left, int top) {
  return "1\n1\n1\n" + std::to_string(paging) + "\n0\n0\n" + std::to_string(rows) + "\n" + std::to_string(left) +
         "\n" + std::to_string(top) + "\n1.00\n";
}

std::string Report(int lines) {
  std::string s;
  for (int i = 1; i <= lines; ++i) s += "RAPORT WIERSZ " + std::to_string(i) + "\n";
  return s;
}

// Header lines 1 and 2 of the results file as the program words them (plain letters).
std::string HeaderText(int line) {
  plat::headless::UseHeadlessBackend({});
  CfgPolishLetters = 0;
  ApplyPolishLetters();
  BuildReportHeader();
  return PrintHeaderLines[line];
}

const char kTitle[] = "O B L I C Z E N I A      P O L A C Z E N        WG      PN-90/B-03200";
const char kRule[] = "---------------------------------------------------------------------";
// The date of the scenario clock, 25 characters: "str." ends in column 34.
const char kDateAndPage[] = "15.03.2026 godz. 10:30:00     str.";

std::string PdfText(const std::string& pdf) {
  std::string out;
  if (FILE* p = popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

}  // namespace

// Two appends: both reports in the collection and the results file, the number listed
// twice in the panel; at the end the results file is written afresh from the collection.
TEST(ResultsScenario, AppendTwiceThenEndPlain) {
  ScenarioOptions options;
  options.copyLibrary = false;
  options.files = {{"wyniki1.rob", Report(3)}, {"konfig.prn", Config(0, 63, 0, 0)}, {"beznazwy.wyn", "STARE\n"}};
  ScenarioResult r = RunScenario("key S\nsnap once\nkey S\nsnap twice\nkey W\n", options);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  // The list of saved numbers, each after a blank, from (450, 446).
  EXPECT_EQ(r.TextAt("once", 458, 442), "0");
  EXPECT_EQ(r.TextAt("twice", 458, 442), "0 0");
  EXPECT_EQ(r.File("wyniki2.rob"), Report(3) + Report(3));
  EXPECT_EQ(r.File("beznazwy.wyn"), std::string(kTitle) + "\n" + HeaderText(1) + "\n" + HeaderText(2) + "\n" +
                                        "15.03.2026 godz. 10:30:00\n" + kRule + "\n" + Report(3) + Report(3));
}

// In pages: the top margin, the header with "str." and the page number, the left
// margin, 10 rows per page (5 header lines, 6 report lines) and the form feeds.
TEST(ResultsScenario, EndWithPaging) {
  ScenarioOptions options;
  options.copyLibrary = false;
  options.files = {{"wyniki1.rob", Report(8)}, {"konfig.prn", Config(1, 10, 2, 1)}};
  ScenarioResult r = RunScenario("key S\nkey S\nkey Esc\n", options);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  auto page = [&](int n, int from, int to) {
    std::string s = "\n  " + std::string(kTitle) + "\n  " + HeaderText(1) + "\n  " + HeaderText(2) + "\n  " +
                    kDateAndPage + std::to_string(n) + "\n  " + kRule + "\n";
    for (int i = from; i <= to; ++i) s += "  RAPORT WIERSZ " + std::to_string((i - 1) % 8 + 1) + "\n";
    return s;
  };
  EXPECT_EQ(r.File("beznazwy.wyn"), page(1, 1, 6) + "\f" + page(2, 7, 12) + "\f" + page(3, 13, 16) + "\f");
}

TEST(ResultsScenario, BrowseFiftyLines) {
  ScenarioOptions options;
  options.copyLibrary = false;
  options.files = {{"wyniki1.rob", Report(50)}};
  ScenarioResult r = RunScenario("key P\nsnap p1\nkey PgDn\nsnap p2\nkey PgUp\nsnap p3\nkey Esc\nsnap back\n", options);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  // Line i of a page stands at y 12 i (text top 12 i - 4), x 10.
  EXPECT_EQ(r.TextAt("p1", 10, 8), "RAPORT WIERSZ 1");
  EXPECT_EQ(r.TextAt("p1", 10, 428), "RAPORT WIERSZ 36");
  EXPECT_FALSE(r.Shows("p1", "RAPORT WIERSZ 37"));
  EXPECT_EQ(r.TextAt("p2", 10, 8), "RAPORT WIERSZ 33");  // the last four repeated
  EXPECT_EQ(r.TextAt("p2", 10, 56), "RAPORT WIERSZ 37");
  EXPECT_EQ(r.TextAt("p2", 10, 212), "RAPORT WIERSZ 50");
  EXPECT_EQ(r.TextAt("p3", 10, 8), "RAPORT WIERSZ 5");   // back to line 5, nothing repeated
  EXPECT_EQ(r.TextAt("p3", 10, 380), "RAPORT WIERSZ 36");
  EXPECT_TRUE(r.Shows("p1", "Esc - KONIEC"));
  EXPECT_TRUE(r.Shows("back", "VEL-MIRA 4.0"));
  EXPECT_TRUE(r.Shows("back", "NR OBLICZEŃ ZAPISANYCH:"));
  EXPECT_FALSE(r.Shows("back", "RAPORT WIERSZ"));
}

// "DRUK." of the collection: one PDF with the header and the lines; a line wider than
// the page is reported in a dialog and printed all the same.
TEST(ResultsScenario, PrintTheCollection) {
  ScenarioOptions options;
  options.copyLibrary = false;
  const std::string longLine = "WIERSZ DLUZSZY NIZ STRONA " + std::string(80, '=') + "\n";
  options.files = {{"wyniki1.rob", "PIERWSZY RAPORT\nSIGMA[MPa]=123.4\n" + longLine}};
  ScenarioResult r = RunScenario("key S\nkey U\nanswer ok\nkey Z\nkey W\n", options);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const std::string text = PdfText(r.outdir + "/print1.pdf");
  EXPECT_NE(text.find("PN-90/B-03200"), std::string::npos) << text;
  EXPECT_NE(text.find("str:1"), std::string::npos);
  EXPECT_NE(text.find("PIERWSZY RAPORT"), std::string::npos);
  EXPECT_NE(text.find("SIGMA[MPa]=123.4"), std::string::npos);
  EXPECT_NE(text.find("WIERSZ DLUZSZY"), std::string::npos);
  bool reported = false;
  for (const std::string& l : r.log) reported |= l.find("Linia 2 jest d") != std::string::npos;
  EXPECT_TRUE(reported);
}
