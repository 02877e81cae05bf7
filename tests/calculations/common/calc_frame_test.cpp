// The calculation frame: the report skeleton and its numbering, the report texts, the
// factor in the panel, and the after-calculation menu.
#include <cmath>
#include <limits>

#include "calculations/calc_fixture.h"
#include "calculations/common/calc_frame.h"
#include "screen/format.h"
#include "screen/input_fields.h"
#include "screen/main_screen.h"

namespace {

using CalcFrameTest = CalcTest;

TEST_F(CalcFrameTest, ReportSkeletonWithAndWithoutJobAndElementNames) {
  struct Case {
    const char* job;
    const char* element;
    bool spaced;
    const char* report;
  } cases[] = {
      {"", "", false, "NR OBLICZENIA:8\nBODY\nKONIEC OBLICZENIA:8\n\n"},
      {"Z-1", "BELKA", false, "NR ZLEC:Z-1\nNAZWA ELEMENTU: BELKA\nNR OBLICZENIA:8\nBODY\nKONIEC OBLICZENIA:8\n\n"},
      {"", "BELKA", true, "NAZWA ELEMENTU: BELKA\nNR OBLICZENIA: 8\nBODY\n\nKONIEC OBLICZENIA: 8\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    Write(ReportFile.Name, "THE REPORT BEFORE\n");
    CalcNumber = 7;
    JobNumber = c.job;
    ElementName = c.element;
    NewResultFlag = 0;
    StartReportFile();
    RaiseCalcNumber();
    WriteReportHead(c.spaced);
    WriteReportLine("BODY");
    WriteReportEnd(c.spaced);
    CloseReportFile();
    EXPECT_EQ(Report(), c.report);
    EXPECT_EQ(CalcNumberText, "8");
    EXPECT_EQ(NewResultFlag, 1);
  }
}

TEST_F(CalcFrameTest, ARefusalAfterTheHeadEndsTheReportWithoutItsEndLine) {
  CalcNumber = 41;
  StartReportFile();
  RaiseCalcNumber();
  WriteReportHead(false);
  WriteCalcBrokenOff();
  CloseReportFile();
  EXPECT_EQ(Report(), "NR OBLICZENIA:42\nOBLICZENIA PRZERWANE!\n");
}

TEST_F(CalcFrameTest, ReportTextsTakeTheConfiguredPolishLetters) {
  const std::string text = W("POŁĄCZENIE Ść żółw ź KĄT ß");
  EXPECT_EQ(PlText(text), text);
  CfgPolishLetters = 0;
  ApplyPolishLetters();
  EXPECT_EQ(PlText(text), "POLACZENIE Sc zolw z KAT \xDF");
}

// A new number blanks the panel's factor until the calculation shows its own: a refused
// calculation never shows the factor of the one before as if it were its own.
TEST_F(CalcFrameTest, TheFactorOfTheLastCalculationIsNotShownForARefusedOne) {
  UtilisationDesign = 0.5;
  ShowUtilisation();
  EXPECT_EQ(RowText(408), "0.50");
  RaiseCalcNumber();
  EXPECT_EQ(RowText(408), "");
  ShowUtilisation();  // a redraw of the panel keeps it blank
  EXPECT_EQ(RowText(408), "");
  UtilisationDesign = 0.75;
  ShowCalcResult();
  EXPECT_EQ(RowText(408), "0.75");
  EXPECT_EQ(UtilisationPending, 0);
}

TEST_F(CalcFrameTest, AFactorThatIsNotANumberShowsAsAboveTen) {
  for (double u : {std::nan(""), std::numeric_limits<double>::infinity()}) {
    UtilisationDesign = u;
    NewResultFlag = 0;
    ShowUtilisation();
    plat::Color colour;
    EXPECT_EQ(RowText(408), ">10");
    Screen().Texts().CharAt(502, 412, &colour);
    EXPECT_EQ(colour, Pal(4));
  }
  EXPECT_TRUE(std::isinf(FiniteOrHuge(std::nan(""))));
  EXPECT_EQ(FiniteOrHuge(2.5), 2.5);
}

// A factor from a resistance, area or section of 0 or below is infinite whatever the
// load, as is a quotient that is no number; a positive resistance divides exactly.
TEST_F(CalcFrameTest, LoadOverAResistanceThatIsNotPositiveIsInfinite) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  struct Case {
    double load, resistance, ratio;
  } cases[] = {
      {30, 40, 0.75},   {-30, 40, -0.75}, {0, 40, 0},     {30, 0, inf},  {0, 0, inf},
      {30, -34.4, inf}, {-30, -34.4, inf}, {30, nan, inf}, {nan, 40, inf}, {inf, 40, inf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.load) + " / " + std::to_string(c.resistance));
    EXPECT_EQ(LoadRatio(c.load, c.resistance), c.ratio);
  }
}

// A factor line ends "=" and two decimals up to 10, " > 10!" above 10 or without a
// number; no value prints as "inf" or "nan".
TEST_F(CalcFrameTest, FactorAboveTenOrNoNumberEndsItsLineAboveTen) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double u;
    const char* text;
  } cases[] = {
      {0.834, "=0.83"}, {10, "=10.00"}, {10.004, " > 10!"}, {10.01, " > 10!"},
      {250, " > 10!"},  {inf, " > 10!"}, {std::nan(""), " > 10!"}, {-std::nan(""), " > 10!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.u);
    EXPECT_EQ(FactorText(c.u), c.text);
  }
  EXPECT_EQ(Num(inf, 2), "***");
  EXPECT_EQ(Num(-std::nan(""), 1), "***");
  EXPECT_EQ(FormatReal(-inf, 6, 1), "   ***");
}

// The menu returns the item under the bar also after Esc.
TEST_F(CalcFrameTest, AfterCalculationMenuReturnsTheItemUnderTheBarAfterEsc) {
  struct Case {
    const char* keys;
    byte start, choice, status;
  } cases[] = {{"key Esc\n", 1, 1, 10}, {"key Down\nkey Esc\n", 1, 2, 10}, {"key w\n", 1, 2, 0}, {"key Enter\n", 2, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Start(c.keys);
    SetDrawingExitMenu();
    byte choice = c.start;
    ChooseAfterCalcItem(2, choice);
    EXPECT_EQ(choice, c.choice);
    EXPECT_EQ(InputStatus, c.status);
  }
  EXPECT_EQ(MenuItems[1], " YSUNEK");
  EXPECT_EQ(MenuItems[2], W(" YJŚCIE"));
}

}  // namespace
