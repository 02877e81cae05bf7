// The statics tool run in-process on the headless backend: the forces of axis Y,
// leaving its first menu, its refusals, and the diagram screen as image 999.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "../screen/screen_fixture.h"
#include "platform/headless/headless.h"
#include "platform/text_encoding.h"
#include "shell/start_up.h"
#include "state/forces.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/statics.h"
#include "statics/small_statics.h"

namespace {

namespace fs = std::filesystem;

// A fresh working directory and fresh program state; element I is an IPE 300
// (Jx 8356 cm4, Jy 604 cm4).
class StaticsTool : public ScreenTest {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("vel-mira-statics-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
    ScreenTest::SetUp();
  }
  void TearDown() override {
    ScreenTest::TearDown();
    fs::current_path(home_);
    fs::remove_all(dir_);
  }
  // Starts the program state anew with the script, then runs the tool once.
  void RunTool(const std::string& script, byte axis = 1) {
    Start(script);
    InitProgram();
    CfgDrawingToFile = drawingToFile_;
    if (!reportName_.empty()) ReportFile.Name = reportName_;
    SecDefined[1] = 1;
    SecJx[1] = 8356;
    SecJy[1] = jy_;
    ToolAgain(axis);
  }
  // One more run on the same program state; the script must hold its keys already.
  void ToolAgain(byte axis) {
    SmallStatics(axis);
    EXPECT_EQ(InputStatus, 0);
  }
  static std::string FileText(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The log holds its texts in UTF-8.
  static bool Logged(const std::string& line) {
    for (const std::string& l : plat::headless::Log())
      if (l == line) return true;
    return false;
  }
  fs::path home_, dir_;
  double jy_ = 604;
  byte drawingToFile_ = 0;
  std::string reportName_;
};

// "BELKA - NOWE DANE", span 6 m, 10 kN at 3 m, "WYNIKI".
const char* const kSixMetreBeam =
    "type b\ntype 6\nkey Enter\n"
    "type s\ntype 3\nkey Enter\ntype 10\nkey Enter\n"
    "type y\n";

TEST_F(StaticsTool, AxisYSetsItsOwnForcesAndKeepsItsOwnLoads) {
  RunTool(std::string(kSixMetreBeam) + "type s\nkey PgUp 5\nkey Enter\ntype w\ntype w\n", 2);
  EXPECT_DOUBLE_EQ(ForceMy, 10 * 1.5 / 2);  // at 1.5 m: the left reaction times z
  EXPECT_DOUBLE_EQ(ForceVx, 5);
  EXPECT_EQ(StaticsP[1][2], 10);
  EXPECT_EQ(StaticsP[1][1], 0);
}

TEST_F(StaticsTool, LeavingTheMemberMenuKeepsTheStoredData) {
  RunTool("type b\ntype 6\nkey Enter\ntype s\ntype 3\nkey Enter\ntype 10\nkey Enter\ntype w\n"
          "key Esc\n"
          "type w\n"
          "type s\nkey Esc\n");  // new cantilever data, Esc in the span: an empty set
  EXPECT_EQ(StaticsP[1][1], 10);
  EXPECT_EQ(StaticsMemberKind[1], 1);
  ToolAgain(1);
  ToolAgain(1);
  EXPECT_EQ(StaticsP[1][1], 10);
  ToolAgain(1);
  EXPECT_EQ(StaticsP[1][1], 0);
  EXPECT_EQ(StaticsZP[1][1], 0);
  EXPECT_EQ(StaticsMemberKind[1], 2);
  EXPECT_EQ(StaticsSpan, 6);
}

TEST_F(StaticsTool, LoadBeyondAShortenedSpanIsRefusedByName) {
  // 10 kN at 8 m on axis Y of a 10-m beam; axis X then shortens the common span to 6 m.
  RunTool("type b\nkey Enter\ntype s\ntype 8\nkey Enter\ntype 10\nkey Enter\ntype w\n"
          "type b\ntype 6\nkey Enter\ntype w\n"
          "type y\nkey Enter\n",
          2);
  ToolAgain(1);
  ToolAgain(2);
  EXPECT_TRUE(Logged("message: ZŁE POŁOŻENIE OBCIĄŻENIA: | SIŁA SKUP. NR 1: z[m]=8.000 > L[m]=6.000 | POPRAW DANE!"))
      << testing::PrintToString(plat::headless::Log());
  EXPECT_EQ(StaticsP[1][2], 10);  // kept for a correction
}

TEST_F(StaticsTool, NoSecondMomentAboutTheAxisGetsAMessage) {
  jy_ = 0;
  RunTool(std::string(kSixMetreBeam) + "key Enter\n", 2);
  EXPECT_TRUE(Logged("message: MOMENT BEZWŁADNOŚCI ELEMENTU I | WZGLĘDEM OSI Y JEST RÓWNY 0!"))
      << testing::PrintToString(plat::headless::Log());
  EXPECT_EQ(ForceMy, 0);
  EXPECT_EQ(StaticsP[1][2], 10);
}

// A working report file that cannot be written is named in a message; the results
// menu stays.
TEST_F(StaticsTool, UnwritableReportFileIsNamed) {
  reportName_ = "no-such-folder/wyniki1.rob";
  RunTool(std::string(kSixMetreBeam) + "type z\nkey Enter\ntype w\ntype w\n");
  EXPECT_TRUE(Logged("message: BŁĄD ZAPISU PLIKU no-such-folder/wyniki1.rob!"))
      << testing::PrintToString(plat::headless::Log());
  EXPECT_FALSE(fs::exists("no-such-folder"));
}

// F1 with drawings to files saves the diagram screen as image 999 and waits for a key;
// F2 with drawings to the printer copies it to the clipboard and saves it too; F1 then
// prints it.
TEST_F(StaticsTool, DiagramScreenAsImage999) {
  drawingToFile_ = 1;
  RunTool(std::string(kSixMetreBeam) + "type s\nkey F1\nkey Space\nsnap statics_after_f1\nkey Enter\ntype w\ntype w\n");
  EXPECT_TRUE(fs::exists("Ekran999.bmp"));
  EXPECT_TRUE(fs::exists("Ekran999.jpg"));
  std::ifstream in(fs::path(OutDir()) / "statics_after_f1.txt");
  const std::string listing((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(listing.find(",WYJŚCIE - Esc\n"), std::string::npos) << listing;
  EXPECT_FALSE(Logged("print dialog -> OK"));
  fs::remove("Ekran999.bmp");
  fs::remove("Ekran999.jpg");
  drawingToFile_ = 0;
  RunTool(std::string(kSixMetreBeam) + "type s\nkey F2\nkey F1\nkey Enter\ntype w\ntype w\n");
  EXPECT_TRUE(fs::exists("Ekran999.bmp"));
  EXPECT_TRUE(fs::exists("Ekran999.jpg"));
  EXPECT_TRUE(Logged("clipboard: clipboard1.png"));
  EXPECT_TRUE(Logged("print: print1.pdf"));
}

}  // namespace
