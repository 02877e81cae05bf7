// The lap bolted joints from the main bar: kind 4 with two web cover plates and kind 6
// with a stiffener on an I160 under Vy, described, laid out, approved and computed, the
// drawings shown and printed; and the inputs that must leave no definition behind.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/scenario.h"

namespace {

// I160 (first row of the first family), steel St3, Vy = 30 kN.
const std::string kElementI =
    "key D\nkey K\nkey Enter\nkey Enter\nkey G\nkey Enter\n"
    "key S\nkey Enter\nkey Enter\ntype 30\nkey Enter\nkey Enter\nkey Enter\n";
// Kind 4: two web plates 6 mm of the full clear depth, steel St3, the main bolt set
// (M20 5.8, shank, wrench distances as offered) for the web plates, category A without
// preload.
const std::string kKind4Data =
    "key R\nkey Z\nkey N\ntype 1\nkey Enter\ntype 6\nkey Enter\nkey Enter\nkey G\nkey Enter\n"
    "key L\nkey A\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey W\nkey A\nkey Enter\nkey Enter\n";
// Joint description: l1 as offered, not sheltered.
const std::string kDescribe = "key O\nkey Enter\nkey Enter\n";
// Two bolts across, rows as offered, every spacing as offered, approved.
const std::string kLayout = "type 2\nkey Enter\nkey Enter\nkey Enter 4\nkey T\n";
// OBLICZENIE: fitted holes.
const std::string kCalculate = "key B\nkey Enter\n";

bool Has(const std::vector<std::string>& lines, const std::string& text) {
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

TEST(LapBoltedScenario, CoverPlateJointIsComputedAndDrawn) {
  ScenarioResult r = RunScenario(kElementI + kKind4Data + kDescribe + "snap counts\n" + kLayout + kCalculate +
                                 "key R\nsnap drawing\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const std::string report = r.File("wyniki1.rob");
  EXPECT_NE(report.find("Srodnik: M20  5.8  nx=3 ny=2"), std::string::npos) << report;
  EXPECT_NE(report.find("Wsp. wykorzystania wytrzymalosci=0.56"), std::string::npos) << report;
  EXPECT_NE(report.find("KONIEC OBLICZENIA: 1"), std::string::npos) << report;
  EXPECT_TRUE(r.Shows("counts", "LICZBA ŚRUB (RZ): 1 <="));
  EXPECT_TRUE(r.Shows("drawing", "ŚRODNIK: ŚRUBY M20  5.8 KAT. A"));
  EXPECT_TRUE(r.Shows("drawing", "OBLICZ.=0.56"));
  EXPECT_TRUE(r.Shows("drawing", "aw x bwn = 167 x 128"));
}

TEST(LapBoltedScenario, StiffenerJointIsComputedDrawnAndPrinted) {
  const std::string kind6 =
      "key R\nkey E\nkey E\ntype 8\nkey Enter\nkey Enter\nkey G\nkey Enter\n"
      "key L\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey A\nkey Enter\nkey Enter\n";
  // l1 and t1 as offered, not sheltered; at most two rows along the beam.
  ScenarioResult r = RunScenario(kElementI + kind6 + "key O\nkey Enter\nkey Enter\nkey Enter\n" + kLayout +
                                 kCalculate + "key R\nsnap drawing\nkey R\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const std::string report = r.File("wyniki1.rob");
  EXPECT_NE(report.find("OBLICZENIE POLACZENIA Z ZEBREM NA SRUBY, NIESPREZONEGO:"), std::string::npos) << report;
  EXPECT_NE(report.find("Grubosc blachy czolowej t1[mm]=13.0"), std::string::npos) << report;
  EXPECT_NE(report.find("KONIEC OBLICZENIA: 1"), std::string::npos) << report;
  EXPECT_TRUE(r.Shows("drawing", "ŻEBRO: ŚRUBY M20  5.8 KAT. A"));
  EXPECT_TRUE(r.Shows("drawing", "WYMIARY ŻEBRA:"));
  EXPECT_TRUE(Has(r.log, "print: print1.pdf"));
}

TEST(LapBoltedScenario, AnUnapprovedLayoutLeavesNoDefinition) {
  const std::string abandoned[] = {
      "key Esc\n",                                          // at the bolt count
      "type 2\nkey Enter\nkey Enter\nkey Esc\n",            // at the spacings
      "type 2\nkey Enter\nkey Enter\nkey Enter 4\nkey N\nkey Esc\n",  // after "NIE"
  };
  for (const std::string& keys : abandoned) {
    ScenarioResult r = RunScenario(kElementI + kKind4Data + kDescribe + keys + kCalculate + "key Space\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_FALSE(r.HasFile("wyniki1.rob")) << keys;
    EXPECT_FALSE(r.Messages().empty()) << keys;
  }
}

TEST(LapBoltedScenario, AFirstDefinitionAbandonedLaterIsNotComputed) {
  // Defined and computed once; described again and left at the count: refused.
  ScenarioResult r = RunScenario(kElementI + kKind4Data + kDescribe + kLayout + kCalculate + "key W\n" +
                                 "key D\nkey R\nkey Z\n" + kDescribe + "key Esc\n" + kCalculate + "key Space\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_NE(r.File("wyniki1.rob").find("KONIEC OBLICZENIA: 1"), std::string::npos);
  EXPECT_EQ(r.File("wyniki1.rob").find("NR OBLICZENIA: 2"), std::string::npos);
  EXPECT_FALSE(r.Messages().empty());
}

TEST(LapBoltedScenario, ACountOfZeroOnTheOnlyPageBeeps) {
  ScenarioResult plain = RunScenario(kElementI + kKind4Data + kDescribe + kLayout);
  ScenarioResult zero = RunScenario(kElementI + kKind4Data + kDescribe + "type 0\nkey Enter\n" + kLayout);
  ASSERT_EQ(zero.exitCode, 0) << zero.errors;
  EXPECT_EQ(zero.beeps, plain.beeps + 1);
}

}  // namespace

// Kind 4 with web and flange cover plates on an I360 under Vy = 30 kN and My = 2 kNm, the
// flange set M12 5.8 chosen in the bolt grid: the flange layout is laid out and approved
// from the data menu before the web layout, and the flange group is computed and drawn
// after the web drawing without being asked for again. By hand: a2 = 7.15 - 5.35 cm,
// Io = 2 5.35^2 + 4 (3.5^2 + 5.35^2) = 220.74 cm2, the flange takes My / 2 = 1.00 kNm,
// MR = 0.01 26.46 220.74 / 6.39 = 9.1 kNm, u = 0.11.
TEST(LapBoltedScenario, FlangeLayoutFromTheDataMenuIsComputedAndDrawn) {
  const std::string element =
      "key D\nkey K\nkey Enter\nkey Right\nkey Enter\nkey G\nkey Enter\n"
      "key S\nkey Enter\nkey Enter\ntype 30\nkey Enter\ntype 2\nkey Enter\nkey Enter\n";
  const std::string data =
      "key R\nkey Z\nkey N\ntype 2\nkey Enter\ntype 6\nkey Enter\nkey Enter\ntype 10\nkey Enter\nkey Enter\n"
      "key G\nkey Enter\n"
      "key L\nkey N\nkey Left 2\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
      "key A\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey W\nkey A\nkey Enter\nkey Enter\n";
  const std::string flangeLayout = "key Enter\ntype 3\nkey Enter\nkey Enter 4\nsnap approve\nkey T\n";
  const std::string webLayout = "type 3\nkey Enter\nkey Enter\nkey Enter 4\nkey T\n";
  ScenarioResult r = RunScenario(element + data + kDescribe + flangeLayout + webLayout + kCalculate +
                                 "key R\nkey W\nsnap flange\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const std::string report = r.File("wyniki1.rob");
  EXPECT_NE(report.find("Pas: M12  5.8  nx=3 ny=2\n     a2[mm]=18\n"), std::string::npos) << report;
  EXPECT_NE(report.find("Io srub=suma r x r [cm2]=220.74 r max[cm]=6.4\n"
                        "NR[kN]=158.8 VR przylg.[kN]=158.8 MR przylg.[kN]=9.1\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("Mprzylg[kNm]=1.00\n"), std::string::npos) << report;
  EXPECT_NE(report.find("WYTRZYMALOSC OBLICZENIOWA:\nWsp. wykorzystania wytrzymalosci=0.11\n"), std::string::npos)
      << report;
  EXPECT_NE(report.find("KONIEC OBLICZENIA: 1"), std::string::npos) << report;
  EXPECT_TRUE(r.Shows("approve", "ZATWIERDZENIE ROZSTAWU ŚRUB"));
  EXPECT_TRUE(r.Shows("flange", "PAS: ŚRUBY M12  5.8 KAT. A"));
  EXPECT_TRUE(r.Shows("flange", "OBLICZ.=0.11"));
  EXPECT_TRUE(r.Shows("flange", "af x bfn = 119 x 143"));
}

// The I360 spliced with web and flange cover plates under Mx = 60 kNm and Vy = 30 kN, and
// its mirror image under Vy = -30 kN: the web bolts on the two sides of the gap carry
// M0 -+ V e and the more loaded side is checked both ways. By hand: M0 = Mx (1 - 2 Af
// a^2 / Jx) = 10.54 kNm, e = -(13 + 18 + 35) mm, M = 10.54 + 30 0.066 = 12.52 kNm on
// 3 x 3 bolts (Io 496.86 cm2): the farthest takes sqrt(21.17^2 + 12.15^2) = 24.41 kN of
// SRvv 46.4, u = 0.53 (the lighter side, 8.56 kNm, gave 0.37).
TEST(LapBoltedScenario, ASpliceAndItsMirrorImageGiveTheSameFactors) {
  const std::string data =
      "key R\nkey Z\nkey N\ntype 2\nkey Enter\ntype 6\nkey Enter\nkey Enter\ntype 10\nkey Enter\nkey Enter\n"
      "key G\nkey Enter\n"
      "key L\nkey N\nkey Left 2\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
      "key A\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey W\nkey A\nkey Enter\nkey Enter\n";
  const std::string layouts = "key Enter\ntype 3\nkey Enter\nkey Enter 4\nkey T\ntype 3\nkey Enter\nkey Enter\nkey Enter 4\nkey T\n";
  std::vector<std::string> factors[2];
  const char* shear[2] = {"30", "-30"};
  for (int i = 0; i < 2; ++i) {
    const std::string element = std::string("key D\nkey K\nkey Enter\nkey Right\nkey Enter\nkey G\nkey Enter\n") +
                                "key S\nkey Enter\ntype 60\nkey Enter\ntype " + shear[i] + "\nkey Enter\nkey Enter\nkey Enter\n";
    ScenarioResult r = RunScenario(element + data + kDescribe + layouts + kCalculate + "key W\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const std::string report = r.File("wyniki1.rob");
    EXPECT_NE(report.find(std::string("Vprzylg[kN]=") + shear[i] + ".00 Mprzylg[kNm]=12.52\n"), std::string::npos)
        << report;
    EXPECT_NE(report.find("WYTRZYMALOSC OBLICZENIOWA:\nWsp. wykorzystania wytrzymalosci=0.53\n"), std::string::npos)
        << report;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);)
      if (line.rfind("Wsp. wykorzystania", 0) == 0) factors[i].push_back(line);
  }
  EXPECT_EQ(factors[0].size(), 4u);
  EXPECT_EQ(factors[0], factors[1]);
}
