// The lap welded joint through the whole program: welded cover plates on an IPE 300 and
// an IPE 300 lapped two-sided on an IPE 200, each described, calculated, drawn and
// printed; and the inputs that once let a calculation run on welds that no longer fit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace {

// From the main bar: element I, its St3 and N = 250 kN, Mx = 80 kNm, Vy = 100 kN (IPE
// 300) or N = 150 kN (IPE 200, row 7 of DIPE.WAL, the list opening on row 5); kind 2.
const char kIpe300[] =
    "key D\nkey K\nkey Down\nkey Enter\nkey Down 6\nkey Enter\nkey G\nkey Enter\n"
    "key S\ntype 250\nkey Enter\ntype 80\nkey Enter\ntype 100\nkey Enter\nkey Esc\nkey R\nkey Down\nkey Enter\n";
const char kIpe200[] =
    "key D\nkey K\nkey Down\nkey Enter\nkey Down 2\nkey Enter\nkey G\nkey Enter\n"
    "key S\ntype 150\nkey Enter\nkey Esc\nkey R\nkey Down\nkey Enter\n";
// Cover plates TYP 2 (a pair of web plates, narrow flange plates) at their offered
// sizes, of St3.
const char kCoverPlates[] = "key N\ntype 2\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey G\nkey Enter\n";
// The lengths as offered, with ("key Enter") or without ("key N") the transverse flange
// weld.
const char kCoverLengths[] = "key O\nkey Enter\nkey Enter\nkey Enter\n";
// a1 = 5 mm, a2 = 6 mm, the final sketch.
const char kCoverWelds[] = "key P\nkey Down 3\nkey Enter\nkey Down 18\nkey Enter\nkey Down 11\nkey Enter\nkey Enter\n";
// OBLICZENIE and the message box it shows.
const char kCalculate[] = "key L\nkey Enter\n";

// Element II an IPE 300 (row 11) of St3; two-sided, at 90 degrees (or 60, the cut of
// element I square to its axis), c = 20 mm, no gusset plate.
const char kLappedIpe300[] = "key K\nkey Down\nkey Enter\nkey Down 6\nkey Enter\nkey G\nkey Enter\n";
std::string Described(const char* angle) {
  std::string keys = std::string("key O\ntype 2\nkey Enter\nkey Backspace 5\ntype ") + angle + "\nkey Enter\n";
  if (std::string(angle) != "90") keys += "key Enter\n";
  return keys + "type 20\nkey Enter\nkey Backspace 5\ntype 0\nkey Enter\n";
}
// The four welds as long as their edges, a1 = 5 mm, the final pause.
const char kLapWelds[] =
    "key P\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Down 3\nkey Enter\nkey Down 12\nkey Enter\nkey Enter\n";

bool Reported(const ScenarioResult& r) { return r.File("wyniki1.rob").find("NR OBLICZENIA") != std::string::npos; }

}  // namespace

// Cover plates: described, calculated (one plate check above 1 shown and reported), the
// drawing with its stress tags shown and printed once.
TEST(LapWeldedScenario, CoverPlatesDescribedCalculatedDrawnAndPrinted) {
  ScenarioResult r = RunScenario(std::string(kIpe300) + "key N\ntype 2\nkey Enter\nsnap sizes\n" +
                                 "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey G\nkey Enter\n" +
                                 "key O\nsnap lengths\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n" + kCoverWelds + kCalculate +
                                 "key R\nsnap drawing\nkey Enter\nkey W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.Shows("sizes", "<=237.0  bwn > 0"));
  EXPECT_TRUE(r.Shows("lengths", "aw[mm]="));
  EXPECT_TRUE(r.Shows("drawing", "NAPRĘŻENIA ZREDUKOWANE W [MPa]"));
  EXPECT_TRUE(r.Shows("drawing", "af x bfn = 308 x 128"));
  EXPECT_TRUE(r.Shows("drawing", "aw x bwn = 308 x 237"));
  EXPECT_TRUE(r.Logged("print: "));
  const std::string report = r.File("wyniki1.rob");
  EXPECT_NE(report.find("OBLICZENIE POLACZENIA NAKLADKOWEGO NA SP. PACHWINOWE:"), std::string::npos);
  EXPECT_NE(report.find("twn[mm]=10.0 bwn[mm]=237.0 lwn[mm]=308.0 fd[MPa]=215.0"), std::string::npos);
  EXPECT_NE(report.find("KONIEC OBLICZENIA:1"), std::string::npos);
  EXPECT_TRUE(r.HasMessage("NIEDOSTATECZNA WYTRZYMAŁOŚĆ NAKŁADKI!!"));
}

// A member lapped on element I: described, its welds defined, calculated, both drawings
// shown and the first printed.
TEST(LapWeldedScenario, LappedMemberDescribedCalculatedDrawnAndPrinted) {
  ScenarioResult r = RunScenario(std::string(kIpe200) + kLappedIpe300 + Described("90") + "key P\nsnap welds\n" +
                                 "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Down 3\nkey Enter\nkey Down 12\n"
                                 "key Enter\nsnap final\nkey Enter\nkey L\nkey R\nsnap sketch\nkey Enter\n"
                                 "snap stresses\nkey W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.Shows("welds", "(l=0 BRAK SPOINY)"));
  EXPECT_TRUE(r.Shows("final", "POŁĄCZENIE DWUSTRONNE"));
  EXPECT_TRUE(r.Shows("sketch", "90.0[st]"));
  EXPECT_TRUE(r.Shows("stresses", "NAPRĘŻENIA ZREDUKOWANE W [MPa]"));
  EXPECT_TRUE(r.Shows("stresses", "40"));
  EXPECT_TRUE(r.Logged("print: "));
  const std::string report = r.File("wyniki1.rob");
  EXPECT_NE(report.find("OBLICZENIE POLACZENIA PRZYLGOWEGO NA SPOINY PACHWINOWE:"), std::string::npos);
  EXPECT_NE(report.find("c[mm]=20.0 b[mm]=0.0 t[mm]=0.0 - patrz rys. ekranu"), std::string::npos);
  EXPECT_NE(report.find("KONIEC OBLICZENIA:1"), std::string::npos);
}

// Welds defined anew with one the length rules refuse (30 mm on edge 2 with a1 = 5 mm)
// leave no definition: the calculation finds no welds instead of computing the refused
// ones on the copies of the welds defined before.
TEST(LapWeldedScenario, WeldsRefusedByTheLengthRulesAreNotComputed) {
  ScenarioResult r = RunScenario(std::string(kIpe200) + kLappedIpe300 + Described("90") + kLapWelds +
                                 "key P\nkey Enter\nkey Backspace 5\ntype 30\nkey Enter\nkey Enter\nkey Enter\n"
                                 "key Enter\nkey Down 3\nkey Enter\nkey Down 12\nkey Enter\nkey Enter\n" +
                                 kCalculate + "key W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasMessage("ZA MAŁA DŁUGOŚĆ SPOINY 2!"));
  EXPECT_TRUE(r.HasMessage("BRAK SPOIN!"));
  EXPECT_FALSE(Reported(r));
}

// The joint described again after its welds (another c) is refused, not computed with the
// old welds on the new overlap.
TEST(LapWeldedScenario, DescriptionChangedAfterTheWeldsIsRefused) {
  ScenarioResult r = RunScenario(std::string(kIpe200) + kLappedIpe300 + Described("90") + kLapWelds +
                                 "key O\ntype 2\nkey Enter\nkey Backspace 5\ntype 90\nkey Enter\n"
                                 "type 30\nkey Enter\nkey Backspace 5\ntype 0\nkey Enter\n" +
                                 kCalculate + "key W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasMessage("NIEDOZWOLONA ZMIANA OPISU POŁĄCZENIA"));
  EXPECT_FALSE(Reported(r));
}

// A member at 60 degrees, then cover plates with their welds and calculation, then the
// same member again: the welds were defined for the cover plates, so it is refused.
TEST(LapWeldedScenario, MemberAfterCoverPlateWeldsIsRefused) {
  ScenarioResult r = RunScenario(std::string(kIpe200) + kLappedIpe300 + Described("60") + kLapWelds + kCoverPlates +
                                 kCoverLengths + "key Enter\n" + kCoverWelds + "key L\nkey W\n" +
                                 "key D\nkey R\nkey Enter\n" + kLappedIpe300 + "key L\nkey W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasMessage("NIEDOZWOLONA ZMIANA RODZAJU ELEM. II"));
  EXPECT_NE(r.File("wyniki1.rob").find("NAKLADKOWEGO"), std::string::npos);  // the cover plates' report stays
}

// The transverse flange weld dropped after the welds were defined escapes no rule: the
// calculation refuses the change.
TEST(LapWeldedScenario, TransverseWeldChangedAfterTheWeldsIsRefused) {
  ScenarioResult r = RunScenario(std::string(kIpe300) + kCoverPlates + kCoverLengths + "key Enter\n" + kCoverWelds +
                                 kCoverLengths + "key N\n" + kCalculate + "key W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasMessage("NIEDOZWOLONA ZMIANA SPOIN POPRZECZNYCH"));
  EXPECT_FALSE(Reported(r));
}

// Cover plates of thickness 0 make no element II: the description says so.
TEST(LapWeldedScenario, CoverPlatesOfNoThicknessAreNoElementII) {
  ScenarioResult r = RunScenario(std::string(kIpe300) +
                                 "key N\ntype 1\nkey Enter\nkey Backspace 5\ntype 0\nkey Enter\nkey Enter\n"
                                 "key O\nkey Enter\nkey W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasMessage("BRAK ELEMENTU II !!"));
}

// The cover plates of the first scenario under Vy = 100 kN and under -100 kN, the mirror
// image: the welds and plates on the two sides of the gap change places and every factor
// is the same. Each weld group's line gives its own factor: the flange welds' stays below
// the web plate's that was checked before them.
TEST(LapWeldedScenario, CoverPlatesAndTheirMirrorImageGiveTheSameFactors) {
  std::vector<std::string> factors[2];
  for (int i = 0; i < 2; ++i) {
    std::string element = kIpe300;
    if (i == 1) element.replace(element.find("type 100"), 8, "type -100");
    ScenarioResult r = RunScenario(element + kCoverPlates + kCoverLengths + "key Enter\n" + kCoverWelds + kCalculate +
                                   "key W\nkey W\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_NE(r.File("wyniki1.rob").find(i == 0 ? "Vy[kN]=100.00" : "Vy[kN]=-100.00"), std::string::npos);
    std::istringstream in(r.File("wyniki1.rob"));
    for (std::string line; std::getline(in, line);)
      if (line.rfind("WYKORZYSTANIE", 0) == 0 || line.rfind("Wsp. wykorzystania", 0) == 0) factors[i].push_back(line);
  }
  ASSERT_EQ(factors[0].size(), 4u);
  EXPECT_EQ(factors[0], factors[1]);
  // web welds, web plate, flange welds, flange plate
  EXPECT_LT(factors[0][2].substr(factors[0][2].find('=')), factors[0][1].substr(factors[0][1].find('=')));
}
