// The files read at start-up: "konfig.prn" and "vel-mira.bat", well-formed and not.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/files.h"
#include "shell/configuration.h"
#include "shell/start_up.h"
#include "state/menus.h"
#include "state/report.h"

namespace fs = std::filesystem;

namespace {

// Runs the test inside a fresh working directory of its own.
class WorkingDirectory : public ::testing::Test {
 protected:
  // mkdtemp fills in the X's of tmpl in place, so dir_ can only be taken from it afterwards. The
  // old directory is saved before the change, as TearDown needs it to get back.
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "vel-mira-start-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  // Leaves the directory before deleting it, so the process never stands in a removed directory
  // and the next test can still ask for its current path.
  void TearDown() override {
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& name) { return ReadFileBytes(name); }

  fs::path dir_, previous_;
};

// The ten settings in the order of the file's lines.
struct Settings {
  // The member order matters: Current() and the case tables fill this struct by position, so a
  // setting moved here must move there too.
  int autoNumbering, fullOutput, writeWyn, paging, polishLetters, drawingToFile, pageRows, leftMargin, topMargin;
  double limit;
  // Compares limit exactly, so a "0.90" read from a file has to give the same double as the
  // literal 0.9.
  bool operator==(const Settings&) const = default;
};

// Lets a failed EXPECT_EQ print both sets of values in line order instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Settings& s) {
  return os << s.autoNumbering << ' ' << s.fullOutput << ' ' << s.writeWyn << ' ' << s.paging << ' '
            << s.polishLetters << ' ' << s.drawingToFile << ' ' << s.pageRows << ' ' << s.leftMargin << ' '
            << s.topMargin << ' ' << s.limit;
}

Settings Current() {
  return {CfgAutoNumbering, CfgFullOutput, CfgWriteWyn,  CfgPaging,     CfgPolishLetters,
          CfgDrawingToFile, CfgPageRows,   CfgLeftMargin, CfgTopMargin, CfgUtilisationLimit};
}

// Serves both as the result for a missing or empty file and as the source of single values: a bad
// line takes only its own entry from here.
constexpr Settings kDefaults = {1, 1, 1, 0, 0, 0, 63, 0, 0, 1.0};
// The same values as kDefaults in the written form, the limit with two decimals; the two must be
// changed together.
const char kDefaultFile[] = "1\n1\n1\n0\n0\n0\n63\n0\n0\n1.00\n";

struct ConfigCase {
  const char* name;
  // A std::string rather than a char pointer, so that a case can hold a NUL byte by giving its
  // length.
  std::string file;
  Settings settings;
};

const ConfigCase kConfigCases[] = {
    {"every value set", "0\n0\n0\n1\n1\n1\n40\n3\n2\n0.90\n", {0, 0, 0, 1, 1, 1, 40, 3, 2, 0.9}},
    {"Windows line ends", "0\r\n1\r\n0\r\n1\r\n1\r\n0\r\n50\r\n1\r\n1\r\n0.80\r\n", {0, 1, 0, 1, 1, 0, 50, 1, 1, 0.8}},
    {"a 2 on a switch line is off", "1\n1\n2\n0\n0\n0\n63\n0\n0\n1.00\n", {1, 1, 0, 0, 0, 0, 63, 0, 0, 1.0}},
    {"line 5 may hold 2", "1\n1\n1\n0\n2\n0\n63\n0\n0\n1.00\n", {1, 1, 1, 0, 2, 0, 63, 0, 0, 1.0}},
    {"line 5 outside 0 to 2", "1\n1\n1\n0\n7\n0\n63\n0\n0\n1.00\n", kDefaults},
    {"line 5 negative", "1\n1\n1\n0\n-1\n0\n63\n0\n0\n1.00\n", kDefaults},
    {"blanks before and text after a number", "  0 off\n\t1x\n1\n0\n0\n1 yes\n 20 rows\n5\n0\n0.75 limit\n",
     {0, 1, 1, 0, 0, 1, 20, 5, 0, 0.75}},
    {"lines without a number take their defaults", "TAK\n\nx1\n-\n.\nNIE\nabc\n?\n+\nnone\n", kDefaults},
    {"values above 255 on lines 7 to 9", "1\n1\n1\n0\n0\n0\n256\n300\n1000\n1.00\n", kDefaults},
    {"255 and 0 fit on lines 7 to 9", "1\n1\n1\n0\n0\n0\n255\n255\n0\n1.00\n", {1, 1, 1, 0, 0, 0, 255, 255, 0, 1.0}},
    {"negative margins", "1\n1\n1\n0\n0\n0\n63\n-2\n-1\n1.00\n", kDefaults},
    {"a number too long for any variable", "1\n1\n1\n0\n0\n0\n999999999999999999999999\n0\n0\n1.00\n", kDefaults},
    {"an empty file", "", kDefaults},
    {"a file of four lines", "0\n0\n0\n1\n", {0, 0, 0, 1, 0, 0, 63, 0, 0, 1.0}},
    {"a last line without its line end", "1\n1\n1\n0\n0\n0\n63\n0\n0\n0.95", {1, 1, 1, 0, 0, 0, 63, 0, 0, 0.95}},
    {"a limit without a leading digit", "1\n1\n1\n0\n0\n0\n63\n0\n0\n.5\n", {1, 1, 1, 0, 0, 0, 63, 0, 0, 0.5}},
    {"bytes that are no text", std::string("\x01\xff\x00\x80\n", 5), kDefaults},
};

void PrintTo(const ConfigCase& c, std::ostream* os) { *os << c.name; }

// WorkingDirectory already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ConfigFileTest : public WorkingDirectory, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(ConfigFileTest, ReadsTheSettingsOrTheLineDefaults) {
  const ConfigCase& c = GetParam();
  Write("konfig.prn", c.file);
  KonfigFile.Name = "konfig.prn";
  InputStatus = 0;
  ReadConfigFile();
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(Current(), c.settings);
  EXPECT_EQ(Read("konfig.prn"), c.file) << "reading never rewrites the file";
}

// Test names may hold only letters, digits and underscores, so "every value set" becomes
// "every_value_set". Case names must still differ after this replacement.
INSTANTIATE_TEST_SUITE_P(Cases, ConfigFileTest, ::testing::ValuesIn(kConfigCases), [](const auto& info) {
  std::string n;
  for (const char* p = info.param.name; *p; ++p) n += std::isalnum(*p) ? *p : '_';
  return n;
});

TEST_F(WorkingDirectory, MissingConfigFileIsCreatedWithTheDefaults) {
  KonfigFile.Name = "konfig.prn";
  InputStatus = 0;
  ReadConfigFile();
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(Current(), kDefaults);
  EXPECT_EQ(Read("konfig.prn"), kDefaultFile);
}

TEST_F(WorkingDirectory, WrittenConfigFileReadsBackTheSame) {
  KonfigFile.Name = "konfig.prn";
  CfgAutoNumbering = 0, CfgFullOutput = 1, CfgWriteWyn = 0, CfgPaging = 1, CfgPolishLetters = 2;
  CfgDrawingToFile = 1, CfgPageRows = 12, CfgLeftMargin = 3, CfgTopMargin = 99, CfgUtilisationLimit = 1.0;
  ASSERT_TRUE(WriteConfigFile());
  EXPECT_EQ(Read("konfig.prn"), "0\n1\n0\n1\n2\n1\n12\n3\n99\n1.00\n");
  Settings written = Current();
  // Spoils one value so that the comparison below holds only if the read brings 12 back from the
  // file.
  CfgPageRows = 0;
  ReadConfigFile();
  EXPECT_EQ(Current(), written);
}

struct BatchCase {
  const char* name;
  const char* file;  // nullptr: no file
  const char* programDir;
};

// Traced for "  C:\PROG\CALC.EXE /p": the leading blanks are skipped, the word ends at the next
// blank, and the cut after its last separator leaves "C:\PROG\". In "/my dir/data/" the word is
// just "/my", which leaves "/".
const BatchCase kBatchCases[] = {
    {"no batch file", nullptr, ""},
    {"a single line", "@echo off\n", ""},
    {"leading blanks, a parameter after the word", "@echo off\n  C:\\PROG\\CALC.EXE /p\n", "C:\\PROG\\"},
    {"the last of several backslashes", "x\nD:\\A\\B\\C\\VM.EXE\n", "D:\\A\\B\\C\\"},
    {"slashes", "x\n/opt/vel-mira/data/vel-mira -x\n", "/opt/vel-mira/data/"},
    {"slashes and backslashes mixed", "x\nC:\\a/b\\c/d.exe\n", "C:\\a/b\\c/"},
    {"Windows line ends", "rem\r\nC:\\PROG\\VM.EXE\r\n", "C:\\PROG\\"},
    {"a word without a separator", "x\nVELMIRA.EXE C:\\X\\\n", ""},
    {"a word that is only a directory", "x\n/srv/data/\n", "/srv/data/"},
    {"a second line of blanks", "x\n     \n", ""},
    {"an empty second line", "x\n\nC:\\A\\\n", ""},
    {"a blank ends the word", "x\n/my dir/data/\n", "/"},
    {"a tab is no blank", "x\n\tC:\\A\\B\n", "\tC:\\A\\"},
};

void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

class BatchFileTest : public WorkingDirectory, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(BatchFileTest, ProgramDirIsTheFirstWordOfLine2UpToItsLastSeparator) {
  const BatchCase& c = GetParam();
  if (c.file) Write("vel-mira.bat", c.file);
  // A value no case expects, so a call that leaves ProgramDir untouched fails even where the
  // result should be empty.
  ProgramDir = "stale";
  ReadProgramDir();
  EXPECT_EQ(ProgramDir, c.programDir);
}

INSTANTIATE_TEST_SUITE_P(Cases, BatchFileTest, ::testing::ValuesIn(kBatchCases), [](const auto& info) {
  std::string n;
  for (const char* p = info.param.name; *p; ++p) n += std::isalnum(*p) ? *p : '_';
  return n;
});

}  // namespace

// A batch file that is not a plain text file names no directory: a NUL byte in its
// second line, a folder of that name, a FIFO (which is not waited on).
TEST_F(WorkingDirectory, ABatchFileThatIsNoPlainTextFileNamesNoDirectory) {
  // The length is given because the literal holds a NUL; without it the string would end after
  // "/opt/ve".
  Write("vel-mira.bat", std::string("x\n/opt/ve\0l-mira/data/vm\n", 25));
  ProgramDir = "stale";
  ReadProgramDir();
  EXPECT_EQ(ProgramDir, "");
  fs::remove("vel-mira.bat");
  fs::create_directory("vel-mira.bat");
  ReadProgramDir();
  EXPECT_EQ(ProgramDir, "");
  fs::remove("vel-mira.bat");
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so a
  // plain open would hang the test.
  ASSERT_EQ(mkfifo("vel-mira.bat", 0600), 0);
  ReadProgramDir();
  EXPECT_EQ(ProgramDir, "");
}
