// The program's files when they are not what it expects: a FIFO, a folder, a link to a
// device, a file far too large, a file made read-only. Nothing blocks, nothing is lost,
// and each ends with the message of a file that cannot be opened or written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "support/files.h"
#include "../support/scenario.h"

namespace fs = std::filesystem;

namespace {

// A working directory made by the test (with the shipped library when asked), removed
// at the end.
struct OddDirectory {
  fs::path dir;
  explicit OddDirectory(bool library) {
    std::string tmpl = (fs::temp_directory_path() / "vel-mira-odd-XXXXXX").string();
    EXPECT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    if (library)
      for (const auto& e : fs::directory_iterator(fs::path(VELMIRA_SOURCE_DIR) / "data"))
        if (e.path().extension() == ".WAL") fs::copy_file(e.path(), dir / e.path().filename());
  }
  ~OddDirectory() {
    std::error_code ignored;
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir, ignored);
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const { return ReadFileBytes(dir / name); }
  ScenarioResult Run(const std::string& keys) const {
    ScenarioOptions options;
    options.copyLibrary = false;
    options.workdir = dir.string();
    return RunScenario(keys, options);
  }
};

struct OddFile {
  const char* name;
  std::function<void(const fs::path&)> make;
};

const OddFile kOddFiles[] = {
    {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
    {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
    {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
};

const char kChooseIpe[] = "key D\nkey K\nkey Down\nkey Enter\n";

}  // namespace

TEST(OddFilesScenario, AConfigurationFileThatIsNoPlainFileIsOneThatCannotBeCreated) {
  for (const OddFile& odd : kOddFiles) {
    OddDirectory d(false);
    odd.make(d.dir / "konfig.prn");
    ScenarioResult r = d.Run("");
    ASSERT_EQ(r.exitCode, 0) << odd.name << r.errors;
    EXPECT_TRUE(r.HasMessage("BRAK PRAWA DO ZAPISU PLIKU konfig.prn!!")) << odd.name;
  }
}

TEST(OddFilesScenario, ALibraryFileThatIsNoPlainFileCannotBeOpened) {
  for (const OddFile& odd : kOddFiles) {
    OddDirectory d(true);
    fs::remove(d.dir / "DIPE.WAL");
    odd.make(d.dir / "DIPE.WAL");
    ScenarioResult r = d.Run(kChooseIpe);
    ASSERT_EQ(r.exitCode, 0) << odd.name << r.errors;
    ASSERT_EQ(r.Messages().size(), 1u) << odd.name;
    EXPECT_TRUE(r.HasMessage("BRAK DOSTĘPU DO PLIKU *.WAL !!")) << odd.name;
  }
}

// More than a library file can hold is read only as far as that, then refused.
TEST(OddFilesScenario, ALibraryFileFarTooLargeIsRefusedAsMalformed) {
  OddDirectory d(true);
  std::string valid = d.Read("DIPE.WAL");
  d.Write("DIPE.WAL", valid + std::string(8 << 20, ' '));
  ScenarioResult r = d.Run(kChooseIpe);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasMessage("BŁĘDNY PLIK DIPE.WAL !!"));
  EXPECT_TRUE(r.HasMessage("PONAD 52 PRZEKROJE W PLIKU"));
}

// "DOPIS." with a folder where the working report should be: no results, nothing
// appended, no number listed.
TEST(OddFilesScenario, AppendingAWorkingReportThatIsAFolderFindsNoResults) {
  OddDirectory d(false);
  fs::create_directory(d.dir / "wyniki1.rob");
  ScenarioResult r = d.Run("key S\nsnap after\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasMessage("BRAK WYNIKÓW!"));
  EXPECT_EQ(r.File("wyniki2.rob"), "");
  EXPECT_FALSE(r.Shows("after", " 0"));
}

// A results file and a configuration the user made read-only are not replaced: the
// failed write is told and the files stay as they were.
TEST(OddFilesScenario, ReadOnlyFilesAreNotReplaced) {
  OddDirectory d(false);
  d.Write("konfig.prn", "1\n1\n1\n0\n0\n0\n63\n0\n0\n1.00\n");
  d.Write("wyniki1.rob", "RAPORT\n");
  d.Write("beznazwy.wyn", "STARE\n");
  fs::permissions(d.dir / "konfig.prn", fs::perms::owner_read | fs::perms::group_read);
  fs::permissions(d.dir / "beznazwy.wyn", fs::perms::owner_read | fs::perms::group_read);
  // The configuration menu left with "KONIEC" rewrites konfig.prn; "DOPIS." appends to
  // the results file; "WYJŚC." writes it anew.
  ScenarioResult r = d.Run("key K\nkey K\nkey Space\nkey S\nkey Space\nkey W\nkey Space\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasMessage("BRAK PRAWA DO ZAPISU PLIKU konfig.prn!!"));
  EXPECT_TRUE(r.HasMessage("BŁĄD ZAPISU PLIKU beznazwy.wyn!"));
  EXPECT_EQ(d.Read("konfig.prn"), "1\n1\n1\n0\n0\n0\n63\n0\n0\n1.00\n");
  EXPECT_EQ(d.Read("beznazwy.wyn"), "STARE\n");
  EXPECT_FALSE(fs::exists(d.dir / "beznazwy.wyn.new"));
}

// A calculation whose report cannot be written (the working report made read-only, a
// folder or a FIFO) still shows its factor, names the file, and leaves no report:
// "DOPIS." then finds no results and appends nothing, neither the text that file held
// before. The girder-to-beam joint of an IPE 200 on an IPE 300 under Vy = 40 kN.
TEST(OddFilesScenario, ACalculationThatCannotWriteItsReportLeavesNone) {
  const std::string calculation =
      "key D\nkey K\nkey Down\nkey Enter\nkey Down 6\nkey Enter\nkey G\nkey Enter\n"
      "key S\nkey Enter\nkey Enter\ntype 40\nkey Enter\nkey Esc\nkey R\nkey O\n"
      "key K\nkey Down\nkey Enter\nkey Down 2\nkey Enter\nkey G\nkey Enter\n"
      "key O\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
      "key R\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
      "key B\nkey Enter\nsnap calc\nkey W\n";
  struct TCase {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const TCase cases[] = {
      {"read-only",
       [](const fs::path& p) {
         std::ofstream(p) << "RAPORT WCZESNIEJSZY\n";
         fs::permissions(p, fs::perms::owner_read | fs::perms::group_read);
       }},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
      {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    OddDirectory d(true);
    c.make(d.dir / "wyniki1.rob");
    // A key for the write-error message, then "DOPIS." and a key for its message.
    ScenarioResult r = d.Run(calculation + "key Space\nkey S\nsnap appended\nkey Space\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(r.TextAt("calc", 500, 408), "0.76");
    EXPECT_TRUE(r.HasMessage("BŁĄD ZAPISU PLIKU wyniki1.rob!"));
    EXPECT_TRUE(r.HasMessage("BRAK WYNIKÓW!"));
    EXPECT_EQ(d.Read("wyniki2.rob"), "");
    EXPECT_EQ(r.TextAt("appended", 458, 442), "");  // where the list of numbers starts
    EXPECT_EQ(d.Read("beznazwy.wyn").find("RAPORT WCZESNIEJSZY"), std::string::npos);
  }
}
