// The five report header lines: the title with the configured letters, the date line.
#include <gtest/gtest.h>

#include "output/report_header.h"
#include "platform/text_encoding.h"
#include "screen/input_fields.h"
#include "screen/screen_fixture.h"
#include "state/report.h"

// Builds the header twice, with Polish letters on and then off. Each time the flag is set, applied
// and only then the header built, so the second build must replace the lettered lines of the
// first.
TEST_F(ScreenTest, ReportHeaderFollowsThePolishLettersAndTheClock) {
  CfgPolishLetters = 1;
  ApplyPolishLetters();
  BuildReportHeader();
  EXPECT_EQ(PrintHeaderLines[0], W("O B L I C Z E N I A      P O Ł Ą C Z E Ń        WG      PN-90/B-03200"));
  // One byte per character: in UTF-8 the letters Ł, Ą and Ń would take two bytes each, making 72.
  EXPECT_EQ(PrintHeaderLines[0].size(), 69u);
  EXPECT_EQ(PrintHeaderLines[2], W("Projektowanie i sprawdzanie połączeń konstrukcji stalowych"));
  EXPECT_EQ(PrintHeaderLines[3], "01.01.2026 godz. 12:00:00");  // the headless clock
  EXPECT_EQ(PrintHeaderLines[4], std::string(69, '-'));
  CfgPolishLetters = 0;
  ApplyPolishLetters();
  BuildReportHeader();
  EXPECT_EQ(PrintHeaderLines[0], "O B L I C Z E N I A      P O L A C Z E N        WG      PN-90/B-03200");
  EXPECT_EQ(PrintHeaderLines[1], "Program VEL-MIRA 4.0");
  EXPECT_EQ(PrintHeaderLines[2], "Projektowanie i sprawdzanie polaczen konstrukcji stalowych");
}
