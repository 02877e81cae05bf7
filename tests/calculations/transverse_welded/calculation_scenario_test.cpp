// The whole program on key scripts: a transverse welded joint described in its data
// menu and calculated from the main bar, its report appended and its drawings printed
// and saved, the throats changed after the calculation, the program closed inside it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/files.h"
#include "platform/text_encoding.h"
#include "support/scenario.h"

namespace {

// IPE 300 of St3 with N 100 kN, Mx 50 kNm, Vy 80 kN; the transverse welded joint on a
// 20 mm end plate of St3; fillet welds a1 6 mm (item 7 of the throat menu), a2 4 mm
// (item 22); "OBLICZENIE".
const char kIpe300[] = "key D\nkey K\nkey Down\nkey Enter\nkey Down 6\nkey Enter\nkey G\nkey Enter\n";
const char kForces[] = "key S\ntype 100\nkey Enter\ntype 50\nkey Enter\ntype 80\nkey Enter\nkey Enter\nkey Enter\n";
const char kEndPlateJoint[] =
    "key R\nkey P\nkey B\n"
    "key B\ntype 20\nkey Enter\n"
    "key G\nkey Enter\n"
    "key O\nkey P\nkey Down 4\nkey Enter\nkey Down 15\nkey Enter\nkey Down 13\nkey Enter\nkey Space\n";
const char kCalculate[] = "key L\n";

std::string Joint() { return std::string(kIpe300) + kForces + kEndPlateJoint + kCalculate; }

std::string Fixture(const std::string& name) {
  return ReadSourceFile("tests/calculations/transverse_welded/fixtures/" + name);
}

// The hand-worked report of this joint without its job and element lines.
std::string ExpectedReport() {
  const std::string full = Fixture("ipe300_end_plate_fillet.rob");
  return full.substr(full.find("NR OBLICZENIA:"));
}

// The configuration with the Polish letters of Windows-1250 (line 5).
ScenarioOptions PolishLetters() {
  ScenarioOptions o;
  o.files["konfig.prn"] = "1\n1\n1\n0\n1\n0\n63\n0\n0\n1.00\n";
  return o;
}

}  // namespace

TEST(TransverseWeldedCalculationScenario, CalculatedFromTheMainBarAppendedAndPrinted) {
  ScenarioResult r = RunScenario(Joint() + "snap after\nkey W\nkey S\nkey U\nkey B\nkey W\n", PolishLetters());
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.File("wyniki1.rob"), ExpectedReport());
  EXPECT_EQ(r.TextAt("after", 500, 408), "0.56");
  EXPECT_TRUE(r.Shows("after", "ZMIANA GRUBOŚCI SPOIN"));
  EXPECT_NE(r.File("beznazwy.wyn").find(ExpectedReport()), std::string::npos);
  EXPECT_TRUE(r.LogHas("print: print1.pdf"));  // "DRUK." of the current report
  EXPECT_TRUE(r.Messages().empty() || r.Messages().back().find("BRAK") == std::string::npos);
}

// Both drawings: the welds with the joint sketch printed, the reduced stresses copied to
// the clipboard; each saved as screen images. The report stays as it was written.
TEST(TransverseWeldedCalculationScenario, DrawingsPrintedAndSavedAsImages) {
  ScenarioResult r = RunScenario(Joint() + "key R\nsnap welds\nkey R\nsnap stresses\nkey S\nkey W\n", PolishLetters());
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.LogHas("print: print1.pdf"));
  EXPECT_TRUE(r.LogHas("clipboard: clipboard"));
  EXPECT_TRUE(r.HasFile("Ekran1.bmp"));
  EXPECT_TRUE(r.HasFile("Ekran1.jpg"));
  EXPECT_TRUE(r.HasFile("Ekran2.bmp"));
  EXPECT_TRUE(r.Shows("stresses", "NAPRĘŻENIA ZREDUKOWANE W [MPa]"));
  EXPECT_TRUE(r.Shows("stresses", "116"));
  EXPECT_EQ(r.File("wyniki1.rob"), ExpectedReport());
}

// "ZMIANA GRUBOŚCI SPOIN" takes a1 8 mm without a new report; the next calculation
// (number 2) works with it.
TEST(TransverseWeldedCalculationScenario, ThroatsChangedAfterTheCalculation) {
  ScenarioResult r = RunScenario(Joint() +
                                     "key Z\nkey Down 6\nkey Enter\nkey Down 26\nkey Enter\nkey Space\n"
                                     "snap changed\nkey O\nkey W\nkey W\n",
                                 PolishLetters());
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.TextAt("changed", 500, 408), "0.56");
  const std::string report = plat::Cp1250ToUtf8(r.File("wyniki1.rob"));
  EXPECT_EQ(report.substr(0, 17), "NR OBLICZENIA:2\nO");
  EXPECT_NE(report.find(" a1[mm]=8.0 a2[mm]=4.0\n"), std::string::npos) << report;
}

// Closing the window inside the after-calculation menu: the menu returns on "RYSUNEK",
// the drawings are shown without output, and the report is closed whole.
TEST(TransverseWeldedCalculationScenario, ClosedInsideTheAfterCalculationMenu) {
  ScenarioResult r = RunScenario(Joint() + "close ok\n", PolishLetters());
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.File("wyniki1.rob"), ExpectedReport());
  EXPECT_FALSE(r.LogHas("print: "));
}

// The end plate of 18G2 made 60 mm thick, beyond the grade's table, and the strength
// form left with Esc: the plate has no strength, and the calculation refuses instead
// of taking the fd of 20 mm (295 MPa). The report file stays empty.
TEST(TransverseWeldedCalculationScenario, AnEndPlateWithoutItsStrengthIsRefused) {
  const std::string plate =
      "key R\nkey P\nkey B\n"
      "key B\ntype 20\nkey Enter\n"
      "key G\nkey Down 2\nkey Enter\n"
      "key B\ntype 60\nkey Enter\nsnap form\nkey Esc\n"
      "key O\nkey P\nkey Down 4\nkey Enter\nkey Down 15\nkey Enter\nkey Down 13\nkey Enter\nkey Space\n";
  ScenarioResult r = RunScenario(std::string(kIpe300) + kForces + plate + kCalculate + "snap calc\nkey Space\n",
                                 PolishLetters());
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.Shows("form", "GRUBOŚĆ ŚCIANKI POZA PRZEDZIAŁEM Z PN-90/B-03200"));
  ASSERT_FALSE(r.Messages().empty());
  EXPECT_EQ(r.Messages().back(), "BRAK WŁASNOŚCI STALI ELEMENTU II!");
  EXPECT_EQ(r.File("wyniki1.rob"), "");
}
