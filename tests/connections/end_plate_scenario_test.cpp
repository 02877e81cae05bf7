// The end-plate bolted joint as a user describes it: element I and its steel, the data
// menu of kind 3 from the bolts to the layout and the plate size, through the runner.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace {

// IPE 300 (family 2, row 11) as element I, steel St3, then kind 3; element I without
// welds is noted as fully butt-welded.
const char kIpe300Kind3[] =
    "key D\nkey K\nkey Down\nkey Enter\nkey Right\nkey PgUp\nkey Enter\nkey G\nkey Enter\nkey R\nkey D\nkey Space\n";
// A plate 200 x 20 mm as element I, steel St3, then kind 3.
const char kPlateKind3[] =
    "key D\nkey I\nkey Right\nkey Enter\ntype 200\nkey Enter\ntype 20\nkey Enter\nkey G\nkey Enter\nkey R\nkey D\n"
    "key Space\n";
// M20 5.8 with the default wrench distances, category D preloaded, an end plate of 20 mm
// in St3.
const char kBoltsAndPlate[] =
    "key L\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey A\nkey D\nkey S\nkey U\ntype 20\nkey Enter\nkey G\n"
    "key Enter\n";

TEST(EndPlateScenario, AWholeJointToItsPlateSize) {
  ScenarioResult r = RunScenario(std::string(kIpe300Kind3) + kBoltsAndPlate +
                                 "key R\nsnap overview\ntype -3\nkey Enter\nsnap input\nkey Enter\nkey Enter\n"
                                 "key Enter\nsnap shown\nkey Space\nsnap menu\nkey W\nkey Esc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.Shows("overview", "TYP:9"));
  EXPECT_TRUE(r.Shows("overview", "TYP=0 - NAST. STRONA"));
  EXPECT_TRUE(r.Shows("input", "a1[mm]=78  (+20)"));
  EXPECT_TRUE(r.Shows("input", "c2[mm]="));
  // No welds: F = 15 cm above, E = 10.4 + 8.1 + 3 = 21.5 cm below.
  EXPECT_TRUE(r.Shows("shown", "MINIM. WYMIARY BL. CZOŁOWEJ[mm]: 150X365X20.0"));
  EXPECT_TRUE(r.Shows("shown", "ŚRUBY M20  5.8 KAT. D SPR"));
  EXPECT_TRUE(r.Shows("menu", "ROZMIESZCZENIE OTWORÓW"));
  EXPECT_EQ(r.Messages(),
            (std::vector<std::string>{"PEŁNA SPOINA CZOŁOWA W POŁĄCZENIU Z BL. CZOŁOWĄ!", ""}));
}

// Esc in any field of the distance input: no plate size and no key prompt after it.
TEST(EndPlateScenario, EscInTheDistanceInputEndsTheLayout) {
  const char* const escapes[] = {"key Esc\n", "key Enter\nkey Esc\n", "key Enter\nkey Enter\nkey Esc\n",
                                 "key Enter\nkey Enter\nkey Enter\nkey Esc\n"};
  for (const char* esc : escapes) {
    ScenarioResult r = RunScenario(std::string(kIpe300Kind3) + kBoltsAndPlate + "key R\ntype 5\nkey Enter\n" + esc +
                                   "snap after\nkey W\nkey Esc\nkey W\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_FALSE(r.Shows("after", "MINIM. WYMIARY")) << esc;
    EXPECT_TRUE(r.Shows("after", "ROZMIESZCZENIE OTWORÓW")) << esc;
    EXPECT_EQ(r.Messages(), std::vector<std::string>{"PEŁNA SPOINA CZOŁOWA W POŁĄCZENIU Z BL. CZOŁOWĄ!"}) << esc;
  }
}

// A plate 200 x 20: a = 90, c1 = 50; layout 2, c1 moved to 60; the plate's half-height
// is the flat's half-width.
TEST(EndPlateScenario, APlateAsElementI) {
  ScenarioResult r = RunScenario(std::string(kPlateKind3) + kBoltsAndPlate +
                                 "key R\nsnap overview\ntype 2\nkey Enter\nsnap input\nkey Enter\ntype 60\nkey Enter\n"
                                 "snap shown\nkey Space\nkey W\nkey Esc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.Shows("overview", "TYP:1"));
  EXPECT_TRUE(r.Shows("overview", "TYP:2"));
  EXPECT_TRUE(r.Shows("input", "a[mm]=90  (+20)"));
  EXPECT_TRUE(r.Shows("input", "c1[mm]=    (+25)"));
  EXPECT_TRUE(r.Shows("shown", "60"));
  EXPECT_TRUE(r.Shows("shown", "MINIM. WYMIARY BL. CZOŁOWEJ[mm]: 150X200X20.0"));
}

}  // namespace
