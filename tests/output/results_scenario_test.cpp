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

// A report line of 15 MiB is shown, and laid out, only as far as the screen's edge; a
// file larger than any report is none.
TEST(ResultsScenario, BrowseAHugeLine) {
  ScenarioOptions options;
  options.copyLibrary = false;
  options.files = {{"wyniki1.rob", std::string(15 << 20, 'A') + "\nDRUGA\n"}};
  ScenarioResult r = RunScenario("key P\nsnap huge\nkey Esc\n", options);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const std::string shown = r.TextAt("huge", 10, 8);
  // The window's width (about 650 pixels) from x 10, 8 pixels to a character.
  EXPECT_GE(shown.size(), 75u);
  EXPECT_LE(shown.size(), 85u);
  EXPECT_EQ(r.TextAt("huge", 10, 20), "DRUGA");

  options.files = {{"wyniki1.rob", std::string(17 << 20, 'A') + "\n"}};
  r = RunScenario("key P\nkey Space\n", options);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasMessage("BRAK WYNIKÓW!"));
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

// The end of the program rewrites the results file from the reports appended in the
// run; a run that appended none leaves the file of an earlier run as it is, plain and
// in pages.
TEST(ResultsScenario, ARunThatAppendedNothingLeavesTheResultsFile) {
  const std::string earlier = "WYNIKI WCZESNIEJSZE\n" + Report(20);
  for (int paging : {0, 1})
    for (bool append : {false, true}) {
      SCOPED_TRACE(std::to_string(paging) + (append ? " appended" : " nothing appended"));
      ScenarioOptions options;
      options.copyLibrary = false;
      options.files = {{"wyniki1.rob", Report(3)}, {"konfig.prn", Config(paging, 63, 0, 0)}, {"beznazwy.wyn", earlier}};
      ScenarioResult r = RunScenario(append ? "key S\nkey W\n" : "key W\n", options);
      ASSERT_EQ(r.exitCode, 0) << r.errors;
      const std::string kept = r.File("beznazwy.wyn");
      if (append) {
        EXPECT_EQ(kept.find("WYNIKI WCZESNIEJSZE"), std::string::npos);
        EXPECT_EQ(kept.find(kTitle), 0u);
        const std::string end = Report(3) + (paging ? "\f" : "");
        ASSERT_GT(kept.size(), end.size());
        EXPECT_EQ(kept.substr(kept.size() - end.size()), end);
      } else {
        EXPECT_EQ(kept, earlier);
        EXPECT_FALSE(r.LogHas("file: beznazwy.wyn"));
      }
    }
}

// Under a file-size limit the append that crosses it is a failed write, not the end of
// the program: the message names the file, neither file keeps the report, no number is
// listed, and at the end the results file of the earlier run stays. The limit falls
// inside the append to wyniki2.rob, inside the append to the results file and at its
// very last byte; one above both lets the append through.
TEST(ResultsScenario, AnAppendPastTheFileSizeLimitIsAFailedWrite) {
  const std::string report = Report(2000), earlier = "WYNIKI WCZESNIEJSZE\n" + Report(4000);
  const size_t r = report.size(), e = earlier.size();
  ASSERT_GT(e, r);
  struct TCase {
    size_t limit;
    const char* failing;  // nullptr: the append goes through
  };
  const TCase cases[] = {{r / 2, "wyniki2.rob"}, {e + r / 2, "beznazwy.wyn"}, {e + r - 1, "beznazwy.wyn"},
                         {e + r, nullptr}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.limit);
    ScenarioOptions options;
    options.copyLibrary = false;
    options.files = {{"wyniki1.rob", report}, {"konfig.prn", Config(0, 63, 0, 0)}, {"beznazwy.wyn", earlier}};
    options.launcher = {"prlimit", "--fsize=" + std::to_string(c.limit)};
    ScenarioResult run = RunScenario("key S\nsnap appended\nkey W\n", options);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    if (c.failing) {
      EXPECT_TRUE(run.HasMessage(std::string("BŁĄD ZAPISU PLIKU ") + c.failing + "!"));
      EXPECT_EQ(run.Messages().size(), 1u);
      EXPECT_EQ(run.TextAt("appended", 458, 442), "");
      EXPECT_EQ(run.File("wyniki2.rob"), "");
      EXPECT_EQ(run.File("beznazwy.wyn"), earlier);
    } else {
      EXPECT_TRUE(run.Messages().empty());
      EXPECT_EQ(run.TextAt("appended", 458, 442), "0");
      EXPECT_EQ(run.File("wyniki2.rob"), report);
      const std::string kept = run.File("beznazwy.wyn");
      EXPECT_EQ(kept.substr(kept.size() - r), report);  // rewritten at the end: header + report
    }
  }
}
