// A start in a working directory that cannot be written: the message, then the end,
// with no menu shown. Root may write anywhere, so the runner is started either in a
// private mount namespace over a read-only mount, or as the unprivileged user nobody.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
namespace fs = std::filesystem;

namespace {

int RunCommand(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ReadOnlyStart : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "vel-mira-readonly-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    base_ = tmpl;
    work_ = base_ / "work";
    out_ = base_ / "out";
    fs::create_directories(work_);
    fs::create_directories(out_);
    std::ofstream(base_ / "keys.txt") << "snap refused\nkey Space\nkey D\n";
    fs::permissions(base_, fs::perms::all);
    fs::permissions(out_, fs::perms::all);
    fs::permissions(base_ / "keys.txt", fs::perms::all);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(work_, fs::perms::all, ec);
    fs::remove_all(base_, ec);
  }

  std::string RunnerArguments(const std::string& workdir) const {
    return std::string("'") + VELMIRA_RUNNER + "' --workdir '" + workdir + "' --keys '" + (base_ / "keys.txt").string() +
           "' --out '" + out_.string() + "' --clock '2026-03-15 10:30:00'";
  }

  // Runs the runner with the working directory read-only for it; false when this
  // machine offers no way to do that.
  bool RunWithoutWriteAccess(int* exitCode, std::string* how) {
    // A private mount namespace (as root inside a user namespace): an empty read-only
    // file system mounted over the working directory, checked before the run.
    const std::string w = work_.string();
    std::string inNamespace = "unshare -rm sh -c \"mount -t tmpfs -o ro none '" + w + "' && ! touch '" + w +
                              "/probe' 2>/dev/null || exit 97; exec " + Escape(RunnerArguments(w)) + "\" 2>/dev/null";
    int rc = RunCommand(inNamespace);
    if (rc != 97 && rc != 127 && rc != 1 && fs::exists(out_ / "log.txt")) {
      *exitCode = rc;
      *how = "read-only mount in a private mount namespace";
      return true;
    }
    // The user nobody on a directory it may read but not write.
    fs::permissions(work_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
    const std::string asNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    if (RunCommand(asNobody + "sh -c \"! touch '" + w + "/probe' 2>/dev/null && test -x '" + VELMIRA_RUNNER +
            "'\" 2>/dev/null") == 0) {
      *exitCode = RunCommand(asNobody + RunnerArguments(w) + " 2>/dev/null");
      *how = "the user nobody";
      return fs::exists(out_ / "log.txt");
    }
    return false;
  }

  // The command quoted for the inside of a double-quoted sh -c argument.
  static std::string Escape(const std::string& s) {
    std::string out;
    for (char c : s) {
      if (c == '"' || c == '\\' || c == '$' || c == '`') out += '\\';
      out += c;
    }
    return out;
  }

  fs::path base_, work_, out_;
};

TEST_F(ReadOnlyStart, ShowsTheMessageAndEndsWithoutAMenu) {
  int exitCode = -1;
  std::string how;
  if (!RunWithoutWriteAccess(&exitCode, &how))
    GTEST_SKIP() << "no way to make a directory read-only for the program here: neither a private mount "
                    "namespace (unshare -rm) nor running as the user nobody (setpriv) works";
  SCOPED_TRACE(how);
  EXPECT_EQ(exitCode, 0);
  std::vector<std::string> log;
  std::istringstream in(ReadFileBytes(out_ / "log.txt"));
  for (std::string l; std::getline(in, l);) log.push_back(l);
  EXPECT_NE(std::find(log.begin(), log.end(), "message: BRAK PRAWA DO ZAPISU PLIKÓW W KATALOGU!!"), log.end());
  // The one key read is the message's; the key after it is never read.
  EXPECT_NE(std::find(log.begin(), log.end(), "note: the program ended before line 3 of the script"), log.end());
  for (const std::string& l : log) {
    EXPECT_EQ(l.rfind("file: ", 0), std::string::npos) << l;
    EXPECT_EQ(l.rfind("dialog: ", 0), std::string::npos) << l;
  }
  std::string screen = ReadFileBytes(out_ / "refused.txt");
  EXPECT_NE(screen.find("BRAK PRAWA DO ZAPISU PLIKÓW W KATALOGU!!"), std::string::npos);
  EXPECT_EQ(screen.find("ONFIG."), std::string::npos) << "no menu is shown";
}

}  // namespace
