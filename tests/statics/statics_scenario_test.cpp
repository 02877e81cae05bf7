// The statics tool as a user works it in the whole program: element I an IPE 300 from
// the library, "MAŁA STATYKA" in the data menu, the axis menu, the tool, the panel and
// the working report file afterwards.
#include <gtest/gtest.h>

#include <string>

#include "support/scenario.h"
#include "support/scenario_keys.h"

namespace {

// From the axis menu back to the main bar, then leave the program.
const char kLeave[] = "key Esc\nkey Esc\nkey W\n";

// A 6-m simple beam, 10 kN at 3 m; the shear and moment diagrams with the cursor moved
// to mid-span; the text output of the forces there and of the load data; the panel;
// the browser on the working report file.
TEST(StaticsScenario, SimpleBeamOfAnIpe300AboutAxisX) {
  ScenarioResult r = RunScenario(std::string(kKeysDataIpe300) +
                                 "key M\nkey X\n"
                                 "type b\ntype 6\nkey Enter\ntype s\ntype 3\nkey Enter\ntype 10\nkey Enter\n"
                                 "type y\nsnap results\n"
                                 "type s\nkey PgUp 10\nsnap forces\nkey Enter\n"
                                 "type u\nsnap deflection\nkey Enter\n"  // the cursor kept at 200
                                 "type z\ntype s\ntype a\ntype w\n"
                                 "type w\ntype w\nkey Esc\nkey Esc\nsnap main\n"
                                 "key P\nsnap browse\nkey Esc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.beeps, 0);
  EXPECT_EQ(r.RunAt("results", 540, 36), "1,OŚ X");
  EXPECT_EQ(r.RunAt("results", 540, 51), "1,BELKA");
  EXPECT_TRUE(r.Shows("results", "* RODZAJ WYNIKÓW *"));
  // The extremes and the values at the cursor, point 200 of 400.
  EXPECT_EQ(r.RunAt("forces", 436, 246), "1,V min[kN]=-5.00");
  EXPECT_EQ(r.RunAt("forces", 436, 266), "1,V max[kN]= 5.00");
  EXPECT_EQ(r.RunAt("forces", 428, 396), "1,M min[kNm]= 0.00");
  EXPECT_EQ(r.RunAt("forces", 428, 416), "1,M max[kNm]= 15.00");
  EXPECT_EQ(r.RunAt("forces", 526, 286), "1,5.00");
  EXPECT_EQ(r.RunAt("forces", 526, 346), "10,3.000");
  EXPECT_EQ(r.RunAt("forces", 526, 436), "1,15.00");
  // PL³/48EJ = 10·216/(48·2.05·8356) m, downward positive.
  EXPECT_EQ(r.RunAt("deflection", 428, 396), "1,w max[m]= 0.003");
  EXPECT_EQ(r.RunAt("deflection", 508, 376), "10,3.000");
  EXPECT_EQ(r.RunAt("deflection", 510, 436), "1,0.003");
  // The cursor's values became the design forces of element I.
  EXPECT_EQ(r.RunAt("main", 450, 311), "1,Mx[kNm]=15.0");
  EXPECT_EQ(r.RunAt("main", 458, 356), "1,Vy[kN]=5.0");
  EXPECT_EQ(r.RunAt("main", 450, 341), "1,My[kNm]=0.0");
  const std::string forces = "z[m]=3.000 V[kN]=5.0 M[kNm]=15.00";
  EXPECT_EQ(r.File("wyniki1.rob"),
            "\nMA\xA3" "A STATYKA, BELKA OS X - WARTO\x8C" "CI LICZBOWE SI\xA3 WEWN.:\n" + forces + "\n\n"
            "\nMA\xA3" "A STATYKA, BELKA- OS X - WARTO\x8C" "CI LICZBOWE OBCI\xA5\xAF" "ENIA (DANE):\n"
            "D\xA3UGO\x8C\xC6 L[m]=6.000\n"
            "P[kN]   =      10.0\n"
            "zP[m]   =     3.000\n\n");
  EXPECT_TRUE(r.Shows("browse", forces));
  EXPECT_TRUE(r.Shows("browse", "DŁUGOŚĆ L[m]=6.000"));
}

// Axis X a cantilever with a moment, axis Y a beam with a force, then the results of
// each from its stored data: each axis keeps its own loads and member kind, the span
// is common.
TEST(StaticsScenario, DataKeptPerAxisBetweenRuns) {
  ScenarioResult r = RunScenario(std::string(kKeysDataIpe300) +
                                 "key M\nkey X\n"
                                 "type s\ntype 4\nkey Enter\ntype m\ntype 1\nkey Enter\ntype 2\nkey Enter\ntype w\n"
                                 "key Y\n"
                                 "type b\ntype 6\nkey Enter\ntype s\ntype 3\nkey Enter\ntype 10\nkey Enter\ntype w\n"
                                 "key X\ntype y\ntype z\ntype a\ntype w\ntype w\n"
                                 "key Esc\nkey Esc\nkey P\nsnap browse_x\nkey Esc\n"
                                 "key D\nkey M\nkey Y\ntype y\ntype z\ntype a\ntype w\ntype w\n" +
                                 kLeave);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.Shows("browse_x", "MAŁA STATYKA, WSPORNIK- OS X - WARTOŚCI LICZBOWE OBCIĄŻENIA (DANE):"));
  EXPECT_TRUE(r.Shows("browse_x", "DŁUGOŚĆ L[m]=6.000"));
  EXPECT_TRUE(r.Shows("browse_x", "M[kNm]  =       2.0"));
  EXPECT_FALSE(r.Shows("browse_x", "P[kN]"));
  EXPECT_EQ(r.File("wyniki1.rob"),
            "\nMA\xA3" "A STATYKA, BELKA- OS Y - WARTO\x8C" "CI LICZBOWE OBCI\xA5\xAF" "ENIA (DANE):\n"
            "D\xA3UGO\x8C\xC6 L[m]=6.000\n"
            "P[kN]   =      10.0\n"
            "zP[m]   =     3.000\n\n");
}

// "POPRAWIANIE DANYCH" keeps the span, asks force 1 again with its stored position and
// value, and leaves force 2 as it was.
TEST(StaticsScenario, CorrectingAStoredLoad) {
  ScenarioResult r = RunScenario(std::string(kKeysDataIpe300) +
                                 "key M\nkey X\n"
                                 "type b\ntype 6\nkey Enter\n"
                                 "type s\ntype 3\nkey Enter\ntype 10\nkey Enter\n"
                                 "type s\ntype 5\nkey Enter\ntype 4\nkey Enter\ntype w\n"
                                 "key X\ntype p\nkey Enter\ntype s\nsnap correct\nkey Enter\ntype 12\nkey Enter\ntype w\n"
                                 "key X\ntype y\ntype z\ntype a\ntype w\ntype w\n" +
                                 kLeave);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.RunAt("correct", 140, 76), "7,3.00");
  EXPECT_EQ(r.RunAt("correct", 75, 76), "14,1: z[m]=");
  EXPECT_EQ(r.File("wyniki1.rob"),
            "\nMA\xA3" "A STATYKA, BELKA- OS X - WARTO\x8C" "CI LICZBOWE OBCI\xA5\xAF" "ENIA (DANE):\n"
            "D\xA3UGO\x8C\xC6 L[m]=6.000\n"
            "P[kN]   =      12.0       4.0\n"
            "zP[m]   =     3.000     5.000\n\n");
}

// After nine forces the load menu hides "SIŁA SKUP." and the entries below it move up.
TEST(StaticsScenario, NineForcesHideTheForceEntry) {
  std::string keys = std::string(kKeysDataIpe300) + "key M\nkey X\ntype b\ntype 9\nkey Enter\n";
  for (int i = 1; i <= 9; ++i) keys += "type s\ntype " + std::to_string(i) + "\nkey Enter\ntype 1\nkey Enter\n";
  keys += "snap nine\ntype w\n";
  ScenarioResult r = RunScenario(keys + kLeave);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_FALSE(r.Shows("nine", "SIŁA SKUP."));
  EXPECT_TRUE(r.Shows("nine", "* RODZAJ OBC. *"));
  // Title at y 326, entries 13 px apart: the moments first, "WYJŚCIE" sixth and last.
  EXPECT_EQ(r.RunAt("nine", 98, 339).substr(r.RunAt("nine", 98, 339).find(',')), ",OM. SKUP.");
  EXPECT_EQ(r.RunAt("nine", 98, 404), "1,YJŚCIE------->");
  EXPECT_EQ(r.RunAt("nine", 98, 417), "");
}

}  // namespace
