// Steel grades: the table by wall thickness, the grade change as one step, grade "R",
// the re-assessment of a changed thickness and the third part's panel field.
#include <gtest/gtest.h>

#include <string>

#include "../screen/screen_fixture.h"
#include "members/steel_grades.h"
#include "state/girder_beam.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/sections.h"
#include "state/steel.h"

namespace {

struct TableCase {
  byte grade;
  double mm;  // wall thickness as typed, in mm
  bool inTable;
  double fd, re, rm;
};

// Thicknesses are held in cm as mm / 10, as the forms store them (16 * 0.1 is just
// above 1.6).
const TableCase kTableCases[] = {
    {2, 16, true, 215, 235, 375},     {2, 16.1, true, 205, 225, 375}, {2, 40, true, 205, 225, 375},
    {2, 100, true, 195, 215, 375},    {2, 100.1, false, 0, 0, 0},     {1, 40.1, false, 0, 0, 0},
    {3, 40.1, false, 0, 0, 0},        {4, 50, true, 285, 335, 490},   {4, 50.1, false, 0, 0, 0},
    {5, 30, true, 360, 430, 560},     {5, 50.1, false, 0, 0, 0},      {6, 200, true, 275, 315, 440},
    {13, 3, true, 180, 205, 330},     {10, 10, false, 0, 0, 0},       {14, 10, false, 0, 0, 0},
    // every other range of the table once
    {1, 16, true, 175, 195, 315},     {1, 40, true, 165, 185, 315},   {2, 40.1, true, 195, 215, 375},
    {3, 16, true, 235, 255, 410},     {3, 40, true, 225, 245, 410},   {4, 16, true, 305, 355, 490},
    {4, 30, true, 295, 345, 490},     {4, 30.1, true, 285, 335, 490}, {5, 16, true, 370, 440, 560},
    {5, 50, true, 350, 420, 560},     {7, 1, true, 290, 345, 470},    {8, 1, true, 290, 355, 490},
    {9, 1, true, 310, 390, 510},      {11, 1, true, 210, 235, 345},   {12, 1, true, 225, 255, 440},
};

TEST(SteelGradeTable, StrengthsByWallThickness) {
  for (const TableCase& c : kTableCases) {
    double fd = -1, re = -1, rm = -1;
    const bool inTable = TableStrengths(c.grade, c.mm * 0.1, fd, re, rm);
    EXPECT_EQ(inTable, c.inTable) << "grade " << int(c.grade) << " at " << c.mm << " mm";
    if (inTable && c.inTable) {
      EXPECT_EQ(fd, c.fd) << "grade " << int(c.grade) << " at " << c.mm << " mm";
      EXPECT_EQ(re, c.re) << "grade " << int(c.grade) << " at " << c.mm << " mm";
      EXPECT_EQ(rm, c.rm) << "grade " << int(c.grade) << " at " << c.mm << " mm";
    }
  }
}

}  // namespace

class SteelGradeTest : public ScreenTest {
 protected:
  // Element n with a settled grade St3 at 12 mm.
  void GiveSt3(byte n) {
    SteelGradeIndex[n] = 2;
    SteelGradeName[n] = "St3";
    SteelFd[n] = 215;
    SteelRe[n] = 235;
    SteelRm[n] = 375;
    SteelGradeUsed[n] = 2;
    SteelMissing[n] = 0;
    SecTmax[n] = 1.2;
    SecTmaxUsed[n] = 1.2;
  }
  void SetUp() override {
    ScreenTest::SetUp();
    ConnectionType = 1;
    for (byte n = 1; n <= 3; ++n) {
      SteelFd[n] = SteelRe[n] = SteelRm[n] = 0;
      SteelGradeUsed[n] = 0;
      SecTmaxUsed[n] = 0;
    }
    for (byte n = 1; n <= 2; ++n) {
      SteelGradeIndex[n] = 2;
      SteelGradeName[n].clear();
      SteelMissing[n] = 1;
      SecTmax[n] = 1.2;
    }
  }
  // The n characters of the cells from x on the row whose text top is at top.
  std::string TextAt(int x, int top, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
      char c = Screen().Texts().CharAt(x + 8 * i + 1, top + 1);
      s += c ? c : ' ';
    }
    return s;
  }
  void ExpectSt3Kept(byte n) {
    EXPECT_EQ(SteelGradeIndex[n], 2);
    EXPECT_EQ(SteelGradeName[n], "St3");
    EXPECT_EQ(SteelFd[n], 215);
    EXPECT_EQ(SteelRe[n], 235);
    EXPECT_EQ(SteelRm[n], 375);
  }
};

// A new grade whose strengths are left with Esc leaves the old grade whole: never the
// new name over the old strengths.
TEST_F(SteelGradeTest, AbandonedGradeChangeKeepsTheOldGradeWhole) {
  struct Case {
    const char* what;
    const char* script;
    double tmax;
  } cases[] = {
      {"another grade, Esc in fd", "key Down 12\nkey Enter\ntype S355\nkey Enter\nkey Esc\n", 1.2},
      {"another grade, Esc in its name", "key Down 12\nkey Enter\ntype S355\nkey Esc\n", 1.2},
      {"St0 beyond its ranges, Esc in Rm", "key Up\nkey Enter\nkey Enter\nkey Enter\nkey Esc\n", 5.0},
  };
  for (const Case& c : cases) {
    Start(c.script);
    GiveSt3(1);
    SecTmax[1] = SecTmaxUsed[1] = c.tmax;
    ChooseSteelGrade(1);
    SCOPED_TRACE(c.what);
    ExpectSt3Kept(1);
    EXPECT_EQ(SteelMissing[1], 0);
    EXPECT_EQ(InputStatus, 0);
  }
}

// Esc in the grade menu changes nothing and says so: the data menus of the joints leave
// by their exit path on InputStatus 10.
TEST_F(SteelGradeTest, EscInTheGradeMenuLeavesInputStatus10) {
  Start("key Down 2\nkey Esc\n");
  GiveSt3(2);
  ChooseSteelGrade(2);
  ExpectSt3Kept(2);
  EXPECT_EQ(SteelMissing[2], 0);
  EXPECT_EQ(InputStatus, 10);
}

TEST_F(SteelGradeTest, AnotherGradeTakesItsTypedNameAndStrengths) {
  Start("key Down 12\nkey Enter\ntype S355\nkey Enter\ntype 300\nkey Enter\ntype 355\nkey Enter\ntype 470\nkey Enter\n");
  GiveSt3(1);
  ChooseSteelGrade(1);
  EXPECT_EQ(SteelGradeIndex[1], 14);
  EXPECT_EQ(SteelGradeName[1], "S355");
  EXPECT_EQ(SteelFd[1], 300);
  EXPECT_EQ(SteelRe[1], 355);
  EXPECT_EQ(SteelRm[1], 470);
  EXPECT_EQ(SteelMissing[1], 0);
}

// A re-assignment for a new thickness that is left with Esc leaves the steel missing,
// so that the connection menu stays closed until a grade is assigned.
TEST_F(SteelGradeTest, AbandonedReassignmentMarksTheSteelMissing) {
  Start("key Esc\n");
  GiveSt3(1);
  SecTmax[1] = 12.0;  // beyond the last range of St3
  EXPECT_FALSE(AssignSteelGrade(1));
  EXPECT_EQ(SteelMissing[1], 1);
  EXPECT_EQ(SteelFd[1], 215);
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(NewBeeps(), 1);  // the note that the thickness lies beyond the ranges
  // The flange cover plates (part 3, of element II's grade) alike; settled again at a
  // thickness of the table, they count as settled.
  Start("key Esc\n");
  GiveSt3(2);
  SteelFd[3] = 215, SteelRe[3] = 235, SteelRm[3] = 375, SteelMissing[3] = 0;
  SecTmax[3] = 12.0;  // beyond the last range of St3
  EXPECT_FALSE(AssignSteelGrade(3));
  EXPECT_EQ(SteelMissing[3], 1);
  EXPECT_EQ(SteelFd[3], 215);
  SecTmax[3] = 2.0;
  EXPECT_TRUE(AssignSteelGrade(3));
  EXPECT_EQ(SteelMissing[3], 0);
  EXPECT_EQ(SteelFd[3], 205);
}

// Grade "R" has only fd in the table: Re and Rm are typed, not taken over from the grade
// before (an Enter on the proposed 0 beeps).
TEST_F(SteelGradeTest, GradeRAsksReAndRmWithFd165Proposed) {
  Start("key Down 8\nkey Enter\nkey Enter\nkey Enter\ntype 200\nkey Enter\ntype 300\nkey Enter\n");
  GiveSt3(1);
  ChooseSteelGrade(1);
  EXPECT_EQ(SteelGradeName[1], "R");
  EXPECT_EQ(SteelFd[1], 165);
  EXPECT_EQ(SteelRe[1], 200);
  EXPECT_EQ(SteelRm[1], 300);
  EXPECT_EQ(NewBeeps(), 1);
}

// A grade of element II chosen before its plate thickness was set is re-assessed when
// the plate thickness arrives.
TEST_F(SteelGradeTest, GradeChosenBeforeThePlateIsReassessedForIt) {
  Start("key Enter\n");  // St3, highlighted at the start
  SecTmax[2] = 1.2;
  ChooseSteelGrade(2);
  ASSERT_EQ(SteelFd[2], 215);
  WebPlateThickness = 2.0;
  UpdateElementIIStrength();
  EXPECT_EQ(SteelFd[2], 205);
  EXPECT_EQ(SteelRe[2], 225);
  EXPECT_EQ(SecTmaxUsed[2], 2.0);

  // Chosen while only flange plates were given (the web plate thickness 0).
  Start("key Enter\n");
  WebPlateThickness = 0;
  UpdateElementIIStrength();
  SteelGradeName[2].clear();
  ChooseSteelGrade(2);
  ASSERT_EQ(SteelFd[2], 215);
  WebPlateThickness = 2.0;
  UpdateElementIIStrength();
  EXPECT_EQ(SteelFd[2], 205);
}

TEST_F(SteelGradeTest, ThirdPartTakesElementIIGradeAndShowsBesideIt) {
  GiveSt3(2);
  FlangePlateThickness = 2.0;
  UpdateElement3Strength();
  EXPECT_EQ(SteelFd[3], 205);
  EXPECT_EQ(SteelRm[3], 375);
  EXPECT_EQ(TextAt(563, 221, 8), "/ 205.0 ");

  ConnectionType = 5;  // girder-to-beam: element I's grade and the stiffener
  GiveSt3(1);
  SteelGradeIndex[1] = 4;  // 18G2
  StiffenerThickness = 2.0;
  EXPECT_TRUE(AssignSteelGrade(3));
  EXPECT_EQ(SteelFd[3], 295);
}

TEST_F(SteelGradeTest, PanelFieldsShowNameAndFd) {
  GiveSt3(1);
  ShowSteelGradeName(1);
  ShowDesignStrength(1);
  EXPECT_EQ(TextAt(538, 106, 4), "St3 ");
  EXPECT_EQ(TextAt(515, 121, 6), "215.0 ");
}
