// The end-plate bolted joint as a user describes it: element I and its steel, the data
// menu of kind 3 from the bolts to the layout and the plate size, through the runner.
#include <gtest/gtest.h>

#include "support/scenario.h"

namespace {

// IPE 300 (family 2, row 11) as element I, steel St3, then kind 3; element I without
// welds is noted as fully butt-welded.
const char kIpe300Kind3[] =
    "key D\nkey K\nkey Down\nkey Enter\nkey Right\nkey PgUp\nkey Enter\nkey G\nkey Enter\nkey R\nkey D\nkey Space\n";
// IPE 300, St3, N 100 kN and Mx 80 kNm; kind 1 with an end plate of 20 mm in St3 and
// fillet welds a1 = 5, a2 = 4 mm (clicks on the throat menu), back to the data menu, then
// kind 3.
const char kIpe300WeldedKind3[] =
    "key D\nkey K\nkey Down\nkey Enter\nkey Right\nkey PgUp\nkey Enter\nkey G\nkey Enter\n"
    "key S\ntype 100\nkey Enter\ntype 80\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
    "key R\nkey P\nkey Enter\nkey B\ntype 20\nkey Enter\nkey G\nkey Enter\n"
    "key O\nkey P\nclick 24 131\nclick 150 79\nclick 213 118\nkey Space\nkey M\nkey R\nkey D\n";
// A welded I 300 x 200 x 12 x 8 mm, St3; kind 1 with an end plate of 20 mm and web welds
// only (a1 = 0, a2 = 4 mm) 200 mm long; then kind 3.
const char kButtFlangeKind3[] =
    "key D\nkey I\nkey Enter\ntype 300\nkey Enter\ntype 200\nkey Enter\ntype 12\nkey Enter\ntype 8\nkey Enter\n"
    "key G\nkey Enter\nkey R\nkey P\nkey Enter\nkey B\ntype 20\nkey Enter\nkey G\nkey Enter\n"
    "key O\nkey P\nclick 24 66\nclick 150 79\nclick 213 118\ntype 200\nkey Enter\nkey Space\nkey M\nkey R\nkey D\n";
// M20 5.8 with the default wrench distances, category D preloaded.
const char kBolts[] = "key L\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey A\nkey D\nkey S\n";
// Type -3 of the IPE 300 with its least distances, to the key prompt after the plate size.
const char kLayoutMinus3[] = "key R\ntype -3\nkey Enter\nsnap input\nkey Enter\nkey Enter\nkey Enter\nsnap shown\nkey Space\n";

// With the welds a1 78, c1 208, c2 81 (see the layout tests); type -3 gives a plate
// 150 x 372 x 20, and the calculation takes the joint as defined.
TEST(EndPlateScenario, AWeldedIpeToItsCalculation) {
  ScenarioResult r =
      RunScenario(std::string(kIpe300WeldedKind3) + kBolts + kLayoutMinus3 + "key O\nsnap calc\nkey Esc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.Shows("input", "a1[mm]=78  (+20)"));
  EXPECT_TRUE(r.Shows("shown", "MINIM. WYMIARY BL. CZOŁOWEJ[mm]: 150X372X20.0"));
  EXPECT_FALSE(r.HasMessage("PEŁNA SPOINA"));
  const std::string report = r.File("wyniki1.rob");
  EXPECT_NE(report.find("typ -3"), std::string::npos) << report;
  EXPECT_NE(report.find("20.0x150x372"), std::string::npos) << report;
}

// A new bolt size after the layout: the calculation refuses the joint until the layout
// item runs again.
TEST(EndPlateScenario, ABoltSizeChangedAfterTheLayout) {
  ScenarioResult r = RunScenario(std::string(kIpe300WeldedKind3) + kBolts + kLayoutMinus3 +
                                 "key L\nkey Right\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey O\n"
                                 "key Space\nkey Esc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasMessage("NIEDOZWOLONA ZMIANA  ŚREDNICY TRZPIENIA ŚRUBY"));
  EXPECT_EQ(r.File("wyniki1.rob").find("KONIEC OBLICZENIA"), std::string::npos);
}

// A welded I with butt-welded flanges: the web-only layouts, type 9 with three column
// pairs (a3 = 278 mm) and the plate as high as the web welds are long.
TEST(EndPlateScenario, AWeldedIWithButtWeldedFlanges) {
  ScenarioResult r = RunScenario(std::string(kButtFlangeKind3) + kBolts +
                                 "key R\nsnap overview\ntype 9\nkey Enter\nsnap input\nkey Enter\nkey Enter\n"
                                 "key Enter\nkey Enter\nsnap shown\nkey Space\nkey W\nkey Esc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.Shows("overview", "TYP:9"));
  EXPECT_TRUE(r.Shows("input", "a3[mm]="));
  EXPECT_TRUE(r.Shows("input", "c[mm]=    (+40)"));
  EXPECT_TRUE(r.Shows("shown", "MINIM. WYMIARY BL. CZOŁOWEJ[mm]: 338X200X20.0"));
  EXPECT_EQ(r.Messages(), (std::vector<std::string>{"", ""}));
}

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
                                   "snap after\nkey O\nkey Space\nkey Esc\nkey W\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_FALSE(r.Shows("after", "MINIM. WYMIARY")) << esc;
    EXPECT_TRUE(r.Shows("after", "ROZMIESZCZENIE OTWORÓW")) << esc;
    EXPECT_EQ(r.Messages().front(), "PEŁNA SPOINA CZOŁOWA W POŁĄCZENIU Z BL. CZOŁOWĄ!") << esc;
    // No plate was stored and no key prompt shown; the calculation refuses the joint.
    EXPECT_EQ(r.Messages().size(), 2u) << esc;
    EXPECT_EQ(r.File("wyniki1.rob").find("KONIEC OBLICZENIA"), std::string::npos) << esc;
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
