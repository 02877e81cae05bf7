// The transverse welded joint described through the whole program: an IPE 300 on a
// 20 mm end plate with fillet welds, their limits, the web weld length and the weld
// drawing, the calculate item; the execution menu; Esc back through the menus.
#include <gtest/gtest.h>

#include <string>

#include "support/scenario.h"

namespace {

// IPE 300 with St3, then kind 1 in its end-plate variant.
const char kJointOnIPE300[] =
    "key D\nkey K\nkey Down\nkey Enter\nkey Down 6\nkey Enter\nkey G\nkey Enter\nkey R\nkey P\nkey B\n";

TEST(TransverseWeldedScenario, FilletWeldsOnAnEndPlateUpToTheCalculation) {
  ScenarioResult r = RunScenario(std::string(kJointOnIPE300) +
                                 "key B\ntype 20\nkey Enter\nkey G\nkey Enter\nsnap steel\n"
                                 // a1 = 0, a2 = 4 mm, "KONIEC"
                                 "key O\nkey P\nsnap limits\nkey Up 2\nkey Enter\nkey Down 21\nkey Enter\n"
                                 "snap chosen\nkey Down 13\nkey Enter\nsnap length\n"
                                 "type 249\nkey Enter\ntype 200\nkey Enter\nsnap drawing\nkey Space\n"
                                 // without forces the calculation refuses; a key for its message
                                 "key L\nkey Space\nsnap calc\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_EQ(r.RunAt("steel", 450, 159), "1,BLACHA");
  EXPECT_EQ(r.RunAt("steel", 448, 176), "1,t[mm]=20.0");
  EXPECT_EQ(r.RunAt("steel", 515, 221), "1,205.0");
  // The limits against the plate: flanges 10.7 mm, web 7.1 mm.
  EXPECT_EQ(r.RunAt("limits", 330, 199), "1,4.0<=a1<=7");
  EXPECT_EQ(r.RunAt("limits", 330, 213), "1,a1[mm]=");
  EXPECT_EQ(r.RunAt("limits", 330, 234), "1,4.0<=a2<=5");
  EXPECT_TRUE(r.Shows("limits", "GRUB.SPOIN [mm]"));
  EXPECT_TRUE(r.Shows("limits", "a2=16"));
  EXPECT_EQ(r.RunAt("chosen", 388, 213), "1,0");
  EXPECT_EQ(r.RunAt("chosen", 388, 248), "1,4");
  // The web weld length, at most the full web weld of 248 mm.
  EXPECT_EQ(r.RunAt("length", 290, 396), "1,DŁUGOŚĆ SPOINY a2:");
  EXPECT_EQ(r.RunAt("length", 330, 410), "1,0<l2<=248");
  EXPECT_EQ(r.RunAt("length", 322, 424), "1,l2[mm]=");
  // Only the web welds have a throat: their symbol with "4" and the 200 mm given.
  EXPECT_EQ(r.RunAt("drawing", 35, 316), "15,4");
  EXPECT_EQ(r.RunAt("drawing", 66, 316), "15,200");
  EXPECT_FALSE(r.Shows("drawing", "a1"));
  EXPECT_TRUE(r.Shows("drawing", "ELEM.II"));
  EXPECT_TRUE(r.Shows("drawing", "NACIŚNIJ JAKIŚ KLAWISZ"));
  // "OBLICZENIE" goes back to the main bar by the calculation.
  EXPECT_FALSE(r.Shows("calc", "OPIS SPOIN"));
  EXPECT_FALSE(r.Shows("calc", "MAŁA STATYKA"));
  EXPECT_EQ(r.RunAt("calc", 206, 21), "7,BLICZ.");  // the bar's current item
}

TEST(TransverseWeldedScenario, FilletThenButtWeldsAndTheWeldItemWithoutSteel) {
  ScenarioResult r = RunScenario(std::string(kJointOnIPE300) +
                                 "key B\ntype 20\nkey Enter\nkey O\nsnap refused\nkey Space\n"
                                 // a1 = 6 mm, a2 = 4 mm, "KONIEC"
                                 "key G\nkey Enter\nkey O\nkey P\nkey Down 4\nkey Enter\nkey Down 15\nkey Enter\n"
                                 "key Down 13\nkey Enter\nsnap fillet\nkey Space\n"
                                 "key O\nsnap kind\nkey C\nsnap butt\nkey Space\nkey M\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  // The refusal, then the pauses after the weld drawings (boxes without text).
  EXPECT_EQ(r.Messages(), (std::vector<std::string>{"BRAK WŁASNOSCI STALI ELEMENTU II!", "", ""}));
  // Every group with its throat: the web welds "4" with 248 mm, the flange welds "6"
  // with the inner welds (line 3) and twice the outer face (line 1).
  EXPECT_EQ(r.RunAt("fillet", 35, 316), "15,4");
  EXPECT_EQ(r.RunAt("fillet", 66, 316), "15,248");
  EXPECT_EQ(r.RunAt("fillet", 191, 316), "15,6");
  EXPECT_EQ(r.RunAt("fillet", 222, 316), "15,56");
  EXPECT_EQ(r.RunAt("fillet", 261, 316), "15,6");
  EXPECT_EQ(r.RunAt("fillet", 292, 316), "15,150");
  EXPECT_FALSE(r.Shows("refused", "PACHWINOWA"));
  EXPECT_TRUE(r.Shows("kind", "SPOINA:"));
  EXPECT_TRUE(r.Shows("kind", "PACHWINOWA"));
  EXPECT_EQ(r.RunAt("butt", 250, 346), "1,PEŁNA SPOINA CZOŁOWA!");
  EXPECT_TRUE(r.Shows("butt", "ELEM.II"));
}

TEST(TransverseWeldedScenario, ExecutionMenuShowsTheFactorOfTheMode) {
  ScenarioResult r = RunScenario(std::string(kJointOnIPE300) +
                                 "key A\nsnap first\nkey N\nsnap seven\nkey K\nsnap done\nkey M\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  // A program just started keeps mode 3, whose factor text is "v".
  EXPECT_EQ(r.RunAt("first", 260, 198), "1,v");
  EXPECT_TRUE(r.Shows("first", "SPOINA WARSZTATOWA"));
  EXPECT_TRUE(r.Shows("first", "SPOINA KONTROLOWANA RADIOLOG."));
  EXPECT_EQ(r.RunAt("seven", 260, 250), "1,ß sp.cz., napr.norm.=1");
  EXPECT_EQ(r.RunAt("seven", 260, 198), "");
  EXPECT_EQ(r.RunAt("done", 260, 250), "");
}

TEST(TransverseWeldedScenario, EscStepsBackThroughTheMenus) {
  ScenarioResult r = RunScenario(std::string(kJointOnIPE300) +
                                 "snap menu\nkey Esc\nsnap variants\nkey Esc\nsnap kinds\nkey Esc\nkey Esc\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.Shows("menu", "ELEMENT II + POŁĄCZENIE"));
  EXPECT_TRUE(r.Shows("menu", "ŚCIANKA KSZTAŁTOWNIKA WALC."));
  EXPECT_FALSE(r.Shows("variants", "ELEMENT II + POŁĄCZENIE"));
  EXPECT_TRUE(r.Shows("variants", "Z PASEM PRZ. SKRZYNKOWEGO"));
  EXPECT_FALSE(r.Shows("kinds", "Z PASEM PRZ. SKRZYNKOWEGO"));
  EXPECT_TRUE(r.Shows("kinds", "POPRZECZNE   -  SPAWANE"));
}

}  // namespace
