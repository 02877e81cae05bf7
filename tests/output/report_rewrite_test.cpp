// Rewriting the working report: the new text over the old one, the file cut to what was
// written at the close, and the files that may not be written left as they were.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "output/report_lines.h"
#include "shell/shell_fixture.h"

namespace {

// Writes text as a report is written: opened, streamed, closed.
bool Rewrite(const std::string& path, const std::string& text) {
  std::fstream out;
  if (!OpenReportForWriting(out, path)) return false;
  out << text;
  return CloseReportForWriting(out, path);
}

}  // namespace

using ReportRewriteTest = ShellTest;

// Each report in turn leaves the file holding it alone: no tail of a longer one before.
TEST_F(ReportRewriteTest, EachReportLeavesTheFileHoldingItAlone) {
  const std::string longer = std::string(5000, 'X') + "\nKONIEC OBLICZENIA: 1\n\n";
  const std::string reports[] = {longer, "NR OBLICZENIA:2\n", longer + longer, "", "NR OBLICZENIA:3\nA\n",
                                 "NR OBLICZENIA:3\nB\n", std::string(70000, 'Y')};
  ASSERT_FALSE(std::filesystem::exists("wyniki1.rob"));
  for (const std::string& report : reports) {
    ASSERT_TRUE(Rewrite("wyniki1.rob", report)) << report.size();
    EXPECT_EQ(Read("wyniki1.rob"), report);
  }
}

// A report file that may not be written is refused and keeps its text; the stream is
// left failed, so that its close reports the failure as well.
TEST_F(ReportRewriteTest, AFileThatMayNotBeWrittenIsRefusedAndKept) {
  Write("wyniki1.rob", "DAWNY RAPORT\n");
  chmod("wyniki1.rob", 0444);
  std::filesystem::create_directory("katalog.rob");
  for (const char* path : {"wyniki1.rob", "katalog.rob"}) {
    std::fstream out;
    EXPECT_FALSE(OpenReportForWriting(out, path)) << path;
    EXPECT_TRUE(out.fail()) << path;
    EXPECT_FALSE(CloseReportForWriting(out, path)) << path;
  }
  EXPECT_EQ(Read("wyniki1.rob"), "DAWNY RAPORT\n");
  EXPECT_TRUE(std::filesystem::is_directory("katalog.rob"));
}

// A report that does not fit under the file-size limit fails its close, as a write
// that fails does, and the file keeps the part of it that fitted.
TEST_F(ReportRewriteTest, AReportOverTheFileSizeLimitFailsItsClose) {
  Write("wyniki1.rob", "DAWNY RAPORT\n");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(Rewrite("wyniki1.rob", std::string(100000, 'Z')) ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the close did not fail";
  const std::string kept = Read("wyniki1.rob");
  EXPECT_LE(kept.size(), 4096u);
  EXPECT_EQ(kept, std::string(kept.size(), 'Z')) << "the old report shows through";
}
