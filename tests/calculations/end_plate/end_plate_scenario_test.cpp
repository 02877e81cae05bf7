// The end-plate bolted calculation from the main bar, through the runner: a whole joint
// with its report, the panel's factor, the drawing printed and the class changed after
// the calculation; an undefined layout and a bolt size changed after the layout refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "support/files.h"
#include "support/scenario.h"

namespace {

// IPE 300 of St3 with N 0, Mx 60 kNm, Vy 120 kN; kind 3 (no fillet welds: the note of
// a full butt weld); M20 8.8 with the default wrench distances, category D preloaded,
// a 20 mm end plate of St3.
const char kJoint[] =
    "key D\nkey K\nkey Down\nkey Enter\nkey Right\nkey PgUp\nkey Enter\nkey G\nkey Enter\n"
    "key S\ntype 0\nkey Enter\ntype 60\nkey Enter\ntype 120\nkey Enter\nkey Esc\n"
    "key R\nkey D\nkey Space\n"
    "key L\nkey Down 3\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey A\nkey D\nkey S\n"
    "key U\ntype 20\nkey Enter\nkey G\nkey Enter\n";
// Layout -3 with its least distances, to the plate size and its key prompt.
const char kLayoutMinus3[] = "key R\ntype -3\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Space\n";

// The same joint with fillet welds af 5 mm, aw 4 mm entered in the data menu of the
// transverse welded joint (end plate 20 mm of St3; throats from the throat menu, which
// opens on 3 mm); then kind 3 as above.
const char kJointWithWelds[] =
    "key D\nkey K\nkey Down\nkey Enter\nkey Right\nkey PgUp\nkey Enter\nkey G\nkey Enter\n"
    "key S\ntype 0\nkey Enter\ntype 60\nkey Enter\ntype 120\nkey Enter\nkey Esc\n"
    "key R\nkey P\nkey Enter\nkey B\ntype 20\nkey Enter\nkey G\nkey Enter\n"
    "key O\nkey Enter\nkey Down 3\nkey Enter\nkey Down 16\nkey Enter\nkey Esc\nkey Space\nkey W\nkey D\n"
    "key L\nkey Down 3\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey A\nkey D\nkey S\n"
    "key U\ntype 20\nkey Enter\nkey G\nkey Enter\n";

std::string Fixture(const std::string& name) {
  return ReadSourceFile("tests/calculations/end_plate/fixtures/" + name + ".rob");
}

TEST(EndPlateCalcScenario, SixBoltsFromTheMainBarPrintedThenAnotherClass) {
  // "OBLICZENIE"; the thickness message; the drawing printed; then a second calculation
  // ("OBLICZ.") whose menu changes the class to 10.9 without a new report; the third
  // calculation with 10.9 needs a 21 mm plate and is broken off.
  ScenarioResult r = RunScenario(std::string(kJoint) + kLayoutMinus3 +
                                 "key O\nkey Enter\nsnap done\nkey R\nsnap drawing\nkey Enter\nanswer ok\n"
                                 "snap bar\nkey O\nkey Enter\nkey Z\nkey Down\nkey Enter\nsnap changed\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.File("wyniki1.rob").substr(0, 14), "NR OBLICZENIA:");
  EXPECT_TRUE(r.Shows("done", "0.44"));
  EXPECT_TRUE(r.Shows("drawing", "OBLICZ.=0.44"));
  EXPECT_TRUE(r.Shows("drawing", "MINIM. WYMIARY BL. CZOŁOWEJ[mm]: 150X365X20.0"));
  EXPECT_NE(std::find(r.log.begin(), r.log.end(), "print: print1.pdf"), r.log.end());
  // The second report is the first one renumbered; the class changed after it.
  std::string second = Fixture("scenario_ipe300_butt_welds");
  for (const char* tag : {"NR OBLICZENIA:", "KONIEC OBLICZENIA:"}) second.replace(second.find(tag) + std::string(tag).size(), 1, "2");
  EXPECT_EQ(r.File("wyniki1.rob"), second);

  ScenarioResult again = RunScenario(std::string(kJoint) + kLayoutMinus3 +
                                     "key O\nkey Enter\nkey Z\nkey Down\nkey Enter\nkey O\nkey Enter\n");
  ASSERT_EQ(again.exitCode, 0) << again.errors;
  const std::string third = again.File("wyniki1.rob");
  EXPECT_NE(third.find("M20 10.9   KATEGORIA POLACZ: D"), std::string::npos) << third;
  EXPECT_NE(third.find("GRUBOSC BL. CZOLOWEJ t[mm]=20.0 < tmin[mm]=21.0\n\nOBLICZENIA PRZERWANE!\n"),
            std::string::npos)
      << third;
}

TEST(EndPlateCalcScenario, TheReportsByHandWithAndWithoutFilletWelds) {
  ScenarioResult r = RunScenario(std::string(kJoint) + kLayoutMinus3 + "key O\nkey Enter\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.File("wyniki1.rob"), Fixture("scenario_ipe300_butt_welds"));
  r = RunScenario(std::string(kJointWithWelds) + kLayoutMinus3 + "key O\nkey Enter\nsnap calc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.Shows("calc", "0.44"));
  EXPECT_EQ(r.File("wyniki1.rob"), Fixture("scenario_ipe300_fillet_welds"));
}

TEST(EndPlateCalcScenario, EscInTheLayoutLeavesNoDefinition) {
  // A layout defined, then the layout item again, left with Esc in its distances.
  ScenarioResult r =
      RunScenario(std::string(kJoint) + kLayoutMinus3 + "key R\ntype -3\nkey Enter\nkey Esc\nkey O\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_FALSE(r.HasFile("wyniki1.rob") && !r.File("wyniki1.rob").empty());
  const std::vector<std::string> messages = r.Messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "NIE ZDEFINIOWANE ROZMIESZCZENIE OTWORÓW!");
}

TEST(EndPlateCalcScenario, ABoltSizeChangedAfterTheLayoutIsRefused) {
  // After the layout: M24 8.8 (one column to the right in the grid), then "OBLICZENIE".
  ScenarioResult r = RunScenario(std::string(kJoint) + kLayoutMinus3 +
                                 "key L\nkey Right\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey O\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasFile("wyniki1.rob"));
  EXPECT_EQ(r.File("wyniki1.rob"), "");
  const std::vector<std::string> messages = r.Messages();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back(), "NIEDOZWOLONA ZMIANA  ŚREDNICY TRZPIENIA ŚRUBY | PO ZDEFINIOWANIU POŁĄCZENIA!");
}

}  // namespace
