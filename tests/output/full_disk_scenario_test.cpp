// "DOPIS." on a full file system: a small tmpfs mounted over the working directory in a
// private mount namespace and filled up to a few pages. The tests of the file-size limit
// (results_file_test.cpp, results_scenario_test.cpp) stop the same writes where no such
// mount can be made.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/files.h"
namespace fs = std::filesystem;

namespace {

std::string Lines(const std::string& prefix, int n) {
  std::string s;
  for (int i = 1; i <= n; ++i) s += prefix + " " + std::to_string(i) + "\n";
  return s;
}

// Mounts the tmpfs over $W, copies the files of $S into it, fills it up to $FREE bytes,
// runs the runner and copies the two files it appends to into $KEPT. Exit code 97: no
// such mount here.
const char kScript[] = R"(mount -t tmpfs -o size=512k none "$W" 2>/dev/null || exit 97
cp "$S"/* "$W"/ || exit 97
dd if=/dev/zero of="$W/filler" bs=4096 2>/dev/null
truncate -s -"$FREE" "$W/filler" || exit 97
"$RUNNER" --workdir "$W" --keys "$K" --out "$O" --clock '2026-03-15 10:30:00' 2>/dev/null
rc=$?
cp "$W/wyniki2.rob" "$W/beznazwy.wyn" "$KEPT"/
exit $rc
)";

class FullDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "vel-mira-full-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    base_ = tmpl;
    for (const char* d : {"stage", "work", "out", "kept"}) fs::create_directories(base_ / d);
    std::ofstream(base_ / "stage/wyniki1.rob", std::ios::binary) << report_;
    std::ofstream(base_ / "stage/beznazwy.wyn", std::ios::binary) << earlier_;
    std::ofstream(base_ / "stage/konfig.prn") << "1\n1\n1\n0\n0\n0\n63\n0\n0\n1.00\n";
    std::ofstream(base_ / "keys.txt") << "key S\nsnap appended\nkey Space\n";
    std::ofstream(base_ / "run.sh") << kScript;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }

  // The exit code of the run with free bytes left on the file system, -1 when no
  // private mount namespace can be had.
  int Run(size_t free) {
    for (const char* how : {"unshare -m", "unshare -rm"}) {
      fs::remove_all(base_ / "out");
      fs::create_directories(base_ / "out");
      const std::string command = "W='" + (base_ / "work").string() + "' S='" + (base_ / "stage").string() +
                                  "' FREE=" + std::to_string(free) + " RUNNER='" + VELMIRA_RUNNER + "' K='" +
                                  (base_ / "keys.txt").string() + "' O='" + (base_ / "out").string() + "' KEPT='" +
                                  (base_ / "kept").string() + "' " + how + " sh '" + (base_ / "run.sh").string() +
                                  "' 2>/dev/null";
      const int status = std::system(command.c_str());
      const int rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      if (rc != 97 && rc != 1 && fs::exists(base_ / "out/log.txt")) return rc;
    }
    return -1;
  }
  std::string Log() const { return ReadFileBytes(base_ / "out/log.txt"); }
  std::string Kept(const char* name) const { return ReadFileBytes(base_ / "kept" / name); }

  const std::string report_ = Lines("RAPORT WIERSZ", 2000), earlier_ = "WYNIKI WCZESNIEJSZE\n" + Lines("STARE", 8000);
  fs::path base_;
};

// The disk fills inside the append to wyniki2.rob, then inside the append to the
// results file: the message names the file, neither keeps the report and no number is
// listed. With room for both the report goes into both.
TEST_F(FullDisk, AnAppendThatFillsTheDiskLeavesBothFilesAsTheyWere) {
  const size_t pages = (report_.size() + 4095) / 4096;
  struct TCase {
    size_t free;
    const char* failing;  // nullptr: the append goes through
  };
  const TCase cases[] = {{8192, "wyniki2.rob"}, {(pages + 2) * 4096, "beznazwy.wyn"}, {(2 * pages + 16) * 4096, nullptr}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.free);
    const int rc = Run(c.free);
    if (rc == -1) GTEST_SKIP() << "no private mount namespace (unshare -m, unshare -rm) for a small tmpfs here";
    ASSERT_EQ(rc, 0);
    const std::string log = Log();
    if (c.failing) {
      EXPECT_NE(log.find(std::string("message: BŁĄD ZAPISU PLIKU ") + c.failing + "!"), std::string::npos) << log;
      EXPECT_EQ(ReadFileBytes(base_ / "out/appended.txt").find(",442,"), std::string::npos);  // no number listed
      EXPECT_EQ(Kept("wyniki2.rob"), "");
      EXPECT_EQ(Kept("beznazwy.wyn"), earlier_);
    } else {
      EXPECT_EQ(log.find("message: "), std::string::npos) << log;
      EXPECT_EQ(Kept("wyniki2.rob"), report_);
      const std::string kept = Kept("beznazwy.wyn");
      ASSERT_GT(kept.size(), report_.size());
      EXPECT_EQ(kept.substr(kept.size() - report_.size()), report_);
    }
  }
}

}  // namespace
