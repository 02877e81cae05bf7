// The whole program on key scripts: element I's steel grade and strengths in the panel,
// their re-assignment when the section changes, the connection menu closed while the
// steel is missing, and the forces an angle can carry.
#include <gtest/gtest.h>

#include <string>

#include "../support/scenario.h"
#include "support/scenario_keys.h"

namespace {

// Re-chosen from the data menu: HEB 500 (row 17 of DHEB.WAL; the list opens on row 5).
const char kHeb500[] = "key K\nkey Down 2\nkey Enter\nkey Down 12\nkey Enter\n";
// A welded doubly symmetric I 600/300/110/20 mm: flanges beyond the ranges of St3.
const char kThickWeldedI[] =
    "key I\nkey Enter\ntype 600\nkey Enter\ntype 300\nkey Enter\ntype 110\nkey Enter\ntype 20\nkey Enter\n";
// The equal angle 30x30x4 (type 11, row 5 of KROW.WAL).
const char kAngle[] = "key K\nkey Down 10\nkey Enter\nkey Enter\n";

}  // namespace

// St3 on IPE 300 (tf 10.7 mm) gives 215; HEB 500 (tf 28 mm) re-assigns 205 at once.
TEST(SteelScenario, GradeShownAndReassignedWithTheSection) {
  ScenarioResult r = RunScenario(std::string(kKeysDataIpe300) + "key G\nkey Enter\nsnap graded\n" + kHeb500 +
                                 "snap heb\nkey W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.TextAt("graded", 450, 106), "GAT. STALI:St3");
  EXPECT_EQ(r.TextAt("graded", 515, 121), "215.0");
  EXPECT_EQ(r.TextAt("heb", 515, 121), "205.0");
  EXPECT_EQ(r.TextAt("heb", 450, 106), "GAT. STALI:St3");
  EXPECT_EQ(r.beeps, 0);
}

// The strengths for a thickness beyond the grade's ranges left with Esc: the steel is
// missing and the connection menu refused until a grade is assigned again.
TEST(SteelScenario, AbandonedReassignmentKeepsTheConnectionMenuClosed) {
  ScenarioResult r = RunScenario(std::string(kKeysDataIpe300) + "key G\nkey Enter\n" + kThickWeldedI +
                                 "snap asked\nkey Esc\nsnap left\nkey R\nkey Space\n"
                                 "key G\nkey Enter\nkey Enter\ntype 235\nkey Enter\ntype 360\nkey Enter\n"
                                 "key R\nsnap kinds\nkey Esc\nkey W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.Shows("asked", "GRUBOŚĆ ŚCIANKI POZA PRZEDZIAŁEM Z PN-90/B-03200"));
  EXPECT_TRUE(r.Shows("asked", "Maksymalna grubość ścianki[mm]=110.0"));
  EXPECT_FALSE(r.Shows("left", "PODAJ: fd[MPa]="));
  EXPECT_TRUE(r.HasMessage("BRAK WŁASNOŚCI STALI ELEMENTU I!"));
  EXPECT_TRUE(r.Shows("kinds", "POPRZECZNE"));
  EXPECT_EQ(r.TextAt("kinds", 515, 121), "215.0");  // the proposal kept, Re 235, Rm 360
  EXPECT_EQ(r.beeps, 3);  // two notes of the thickness, the refusal
}

// Forces left from an I-section are dropped with the note when element I becomes an
// angle, and the force screen of an angle asks N alone.
TEST(ForcesScenario, AngleKeepsOnlyN) {
  ScenarioResult r = RunScenario(std::string(kKeysDataIpe300) +
                                 "key S\ntype 100\nkey Enter\ntype 50\nkey Enter\nkey Esc\n" + kAngle +
                                 "key Space\nkey S\nsnap asked\ntype 120\nkey Enter\nsnap panel\nkey W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasMessage("Z ZAŁOŻENIA Mx=0, Vx=0, My=0, Vy=0, Ms=0"));
  EXPECT_TRUE(r.Shows("asked", "N<0 ŚCISKANIE, N>0 ROZCIĄGANIE"));
  EXPECT_FALSE(r.Shows("asked", "Mx>0 ŚCISKANIE DLA Y>0"));
  EXPECT_TRUE(r.Shows("panel", "N[kN]=120.0"));
  EXPECT_TRUE(r.Shows("panel", "Mx[kNm]=0.0"));
}
