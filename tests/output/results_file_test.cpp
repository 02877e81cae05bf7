// The results file: appending, the plain and the paged file at the end, replacing the
// file only when the new one is complete, and printing the collection.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <string>

#include "output/results_file.h"
#include "shell/shell_fixture.h"
#include "state/report.h"

class ResultsFileTest : public ShellTest {
 protected:
  // The page header as written for page n with the margin (the date line is that of the
  // test clock, 25 characters: "str." ends in column 34).
  std::string PageHeader(int n, const std::string& margin = "", int topMargin = 0) {
    std::string s(size_t(topMargin), '\n');
    for (int i = 0; i <= 2; ++i) s += margin + PrintHeaderLines[i] + "\n";
    s += margin + "01.01.2026 godz. 12:00:00     str." + std::to_string(n) + "\n";
    s += margin + PrintHeaderLines[4] + "\n";
    return s;
  }
  std::string Lines(int from, int to, const std::string& margin = "") {
    std::string s;
    for (int i = from; i <= to; ++i) s += margin + "LINIA " + std::to_string(i) + "\n";
    return s;
  }
};

TEST_F(ResultsFileTest, AppendingTwiceKeepsTheReportTwiceAndListsItsNumberTwice) {
  Write("wyniki1.rob", "OBLICZENIE NR 7\nWYNIK 0.87\n");
  Write("beznazwy.wyn", "DAWNIEJ\n");
  CalcNumber = 7;
  AppendResults();
  AppendResults();
  EXPECT_EQ(Read("wyniki2.rob"), "OBLICZENIE NR 7\nWYNIK 0.87\nOBLICZENIE NR 7\nWYNIK 0.87\n");
  EXPECT_EQ(Read("beznazwy.wyn"), "DAWNIEJ\nOBLICZENIE NR 7\nWYNIK 0.87\nOBLICZENIE NR 7\nWYNIK 0.87\n");
  EXPECT_EQ(SavedCalcList, " 7 7");
  EXPECT_EQ(ScreenCanvas().Texts().RowText(442), "7 7");
}

// A write that fails after n bytes of the append (the file-size limit set n bytes past
// the old end of one file, as a full disk would stop it) leaves both files as they were
// (a file the append created is gone again), names the file and lists no number.
TEST_F(ResultsFileTest, AnAppendThatFailsPartWayLeavesBothFilesAsTheyWere) {
  const std::string report = NumberedLines("RAPORT 7 WIERSZ", 200);
  const std::string collected = "RAPORT 6\n", kept = "DAWNIEJ\n" + NumberedLines("STARY WIERSZ", 400);
  ASSERT_GT(kept.size(), collected.size() + report.size());  // the collection fits below any limit here
  struct TCase {
    const char* failing;
    bool collectionMissing;
    size_t n;
  };
  const size_t r = report.size();
  const TCase cases[] = {{"wyniki2.rob", false, 0},  {"wyniki2.rob", false, 1},  {"wyniki2.rob", false, r / 2},
                         {"wyniki2.rob", false, r - 1}, {"wyniki2.rob", true, 1}, {"beznazwy.wyn", false, 0},
                         {"beznazwy.wyn", false, 1}, {"beznazwy.wyn", false, r / 2}, {"beznazwy.wyn", false, r - 1}};
  Write("wyniki1.rob", report);
  CalcNumber = 7;
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.failing) + (c.collectionMissing ? " missing" : "") + ", " + std::to_string(c.n));
    Write("wyniki2.rob", collected);
    if (c.collectionMissing) std::filesystem::remove("wyniki2.rob");
    Write("beznazwy.wyn", kept);
    const size_t before = std::string(c.failing) == "wyniki2.rob" ? (c.collectionMissing ? 0 : collected.size())
                                                                   : kept.size();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      signal(SIGXFSZ, SIG_IGN);
      rlimit limit{before + c.n, before + c.n};
      setrlimit(RLIMIT_FSIZE, &limit);
      AppendResults();
      const bool told = LogHas("BŁĄD ZAPISU PLIKU " + std::string(c.failing) + "!");
      _exit(told && SavedCalcList.empty() && ScreenCanvas().Texts().RowText(442).empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(std::filesystem::exists("wyniki2.rob"), !c.collectionMissing);
    EXPECT_EQ(Read("wyniki2.rob"), c.collectionMissing ? "" : collected);
    EXPECT_EQ(Read("beznazwy.wyn"), kept);
  }
  AppendResults();  // without a limit both get the report
  EXPECT_EQ(Read("wyniki2.rob"), collected + report);
  EXPECT_EQ(Read("beznazwy.wyn"), kept + report);
  EXPECT_EQ(SavedCalcList, " 7");
}

TEST_F(ResultsFileTest, AppendingWithoutAReportSaysSoAndWritesNothing) {
  AppendResults();
  EXPECT_TRUE(LogHas("BRAK WYNIKÓW!"));
  EXPECT_FALSE(std::filesystem::exists("beznazwy.wyn"));
  EXPECT_EQ(SavedCalcList, "");
}

TEST_F(ResultsFileTest, PlainFileIsTheHeaderAndTheCollection) {
  Write("wyniki2.rob", Lines(1, 3));
  Write("beznazwy.wyn", "DAWNIEJ\n");
  WriteResultsFile();
  std::string expected;
  for (const std::string& h : PrintHeaderLines) expected += h + "\n";
  EXPECT_EQ(Read("beznazwy.wyn"), expected + Lines(1, 3));
  EXPECT_EQ(PrintHeaderLines[3], "01.01.2026 godz. 12:00:00");
}

TEST_F(ResultsFileTest, NoCollectionWritesNoResultsFile) {
  WriteResultsFile();
  CfgPaging = 1;
  WritePagedResultsFile(ResultsFile, ReportFile2);
  EXPECT_FALSE(std::filesystem::exists("beznazwy.wyn"));
}

// 10 rows per page: 5 header lines and 6 report lines, a form feed at the start of the
// next page's first line, one at the very end unless the last page closed with one.
TEST_F(ResultsFileTest, PagedFileHasHeadersMarginsAndFormFeeds) {
  CfgPageRows = 10;
  Write("wyniki2.rob", Lines(1, 13));
  WritePagedResultsFile(ResultsFile, ReportFile2);
  EXPECT_EQ(Read("beznazwy.wyn"), PageHeader(1) + Lines(1, 6) + "\f" + PageHeader(2) + Lines(7, 12) + "\f" +
                                      PageHeader(3) + Lines(13, 13) + "\f");

  Write("wyniki2.rob", Lines(1, 12));
  WritePagedResultsFile(ResultsFile, ReportFile2);
  EXPECT_EQ(Read("beznazwy.wyn"), PageHeader(1) + Lines(1, 6) + "\f" + PageHeader(2) + Lines(7, 12) + "\f");

  CfgLeftMargin = 3;
  CfgTopMargin = 2;
  Write("wyniki2.rob", Lines(1, 7));
  WritePagedResultsFile(ResultsFile, ReportFile2);
  EXPECT_EQ(Read("beznazwy.wyn"), PageHeader(1, "   ", 2) + Lines(1, 6, "   ") + "\f" + PageHeader(2, "   ", 2) +
                                      Lines(7, 7, "   ") + "\f");
}

// Rows per page below 5 leave no room for report lines: each page then holds one.
TEST_F(ResultsFileTest, TooFewRowsPerPageStillMakePages) {
  CfgPageRows = 3;
  Write("wyniki2.rob", Lines(1, 2));
  WritePagedResultsFile(ResultsFile, ReportFile2);
  EXPECT_EQ(Read("beznazwy.wyn"), PageHeader(1) + Lines(1, 1) + "\f" + PageHeader(2) + Lines(2, 2) + "\f");
}

// A write that fails half-way (the file size limit stands in for a full disk; a
// process killed for it stands in for a crash) leaves the previous results file whole.
TEST_F(ResultsFileTest, FailedWriteLeavesThePreviousFileWhole) {
  const std::string previous = "POPRZEDNIE WYNIKI\n" + Lines(1, 5);
  Write("beznazwy.wyn", previous);
  std::string big;
  for (int i = 0; i < 2000; ++i) big += "WIERSZ RAPORTU NUMER " + std::to_string(i) + "\n";
  Write("wyniki2.rob", big);
  for (bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "killed" : "write refused");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
      rlimit limit{16384, 16384};
      setrlimit(RLIMIT_FSIZE, &limit);
      CfgPaging = 1;
      WritePagedResultsFile(ResultsFile, ReportFile2);
      _exit(LogHas("BŁĄD ZAPISU PLIKU beznazwy.wyn!") ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (killed)
      EXPECT_TRUE(WIFSIGNALED(status));
    else
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Read("beznazwy.wyn"), previous);
  }
  WriteResultsFile();  // without the limit the new file replaces it
  EXPECT_EQ(Read("beznazwy.wyn").size(), big.size() + 5 + 25 + 69 + PrintHeaderLines[0].size() +
                                             PrintHeaderLines[1].size() + PrintHeaderLines[2].size());
}

// The collection on paper: one PDF whose text holds the header and the lines; a line
// wider than the page is reported and still printed.
TEST_F(ResultsFileTest, PrintingTheCollectionMakesAPdfWithHeaderAndLines) {
  Start("answer ok\nkey Enter\n");
  const std::string longLine = "DLUGA LINIA " + std::string(90, 'X');
  Write("wyniki2.rob", "RAPORT PIERWSZY\nSIGMA[MPa]=123.4\n" + longLine + "\n");
  PrintResultsMenu();
  ASSERT_TRUE(std::filesystem::exists("print1.pdf"));
  const std::string text = Run("pdftotext -layout print1.pdf -");
  EXPECT_NE(text.find("P O Ł Ą C Z E Ń"), std::string::npos) << text;
  EXPECT_NE(text.find("PN-90/B-03200"), std::string::npos);
  EXPECT_NE(text.find("str:1"), std::string::npos);
  EXPECT_NE(text.find("RAPORT PIERWSZY"), std::string::npos);
  EXPECT_NE(text.find("SIGMA[MPa]=123.4"), std::string::npos);
  EXPECT_TRUE(LogHas("Linia 2 jest"));
  EXPECT_FALSE(LogHas("Linia 1 jest"));
}

// A current report of one line of 15 MiB: the line is told as longer than the page and
// laid out only as far as the paper's edge, so it prints at once (laying out every
// character took about 20 s here). A file larger than any report is none: it prints
// nothing.
TEST_F(ResultsFileTest, AHugeLineIsPrintedOnlyToThePapersEdge) {
  Start("key B\nkey B\n");
  Write("wyniki1.rob", "POCZATEK" + std::string(15 << 20, 'X') + "\nDRUGA LINIA\n");
  const auto start = std::chrono::steady_clock::now();
  PrintResultsMenu();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  ASSERT_TRUE(std::filesystem::exists("print1.pdf"));
  EXPECT_LT(std::filesystem::file_size("print1.pdf"), 100000u);
  EXPECT_TRUE(LogHas("Linia 0 jest"));
  EXPECT_FALSE(LogHas("Linia 1 jest"));
  const std::string text = Run("pdftotext -layout print1.pdf -");
  EXPECT_NE(text.find("POCZATEK"), std::string::npos) << text;
  EXPECT_NE(text.find("DRUGA LINIA"), std::string::npos);

  Write("wyniki1.rob", std::string(17 << 20, 'X') + "\n");
  PrintResultsMenu();
  EXPECT_FALSE(std::filesystem::exists("print2.pdf"));
}

TEST_F(ResultsFileTest, CancelledPrintDialogPrintsNothing) {
  Start("answer cancel\nkey Enter\n");
  Write("wyniki2.rob", "RAPORT\n");
  PrintResultsMenu();
  EXPECT_FALSE(std::filesystem::exists("print1.pdf"));
}
