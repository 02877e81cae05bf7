// The girder-to-beam joint through the whole program: IPE 200 on an IPE 300 girder
// described in its data menu, calculated, drawn and printed; and the inputs that left a
// definition half made, which the calculation now refuses.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/scenario.h"

namespace {

// From the main bar: IPE 300 of St3 as the girder under Vy = 40 kN, kind 5 chosen.
const char kGirderUnderShear[] =
    "key D\nkey K\nkey Down\nkey Enter\nkey Down 6\nkey Enter\nkey G\nkey Enter\n"
    "key S\nkey Enter\nkey Enter\ntype 40\nkey Enter\nkey Esc\nkey R\nkey O\n";
// In the kind-5 menu: IPE 200 (row 7 of DIPE.WAL, the list opens on row 5) of St3.
const char kIpe200Beam[] = "key K\nkey Down\nkey Enter\nkey Down 2\nkey Enter\nkey G\nkey Enter\n";
// The notch as offered (d 8, b 72, f 16, t 6 mm) and its fd shown.
const char kNotch[] = "key O\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n";
// Unsheltered, two bolts in one column, every spacing as offered, approved.
const char kLayout[] =
    "key R\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n";
// OBLICZENIE; the hole menu on its first kind.
const char kCalculate[] = "key B\nkey Enter\n";

const char kRefusedLayout[] = "NIEDOZWOLONA ZMIANA ŚREDNICY LUB ODLEGŁOŚCI ŚRUB";

// The top left corner of the first run of a snap that reads `text` exactly.
bool RunCorner(const ScenarioResult& r, const std::string& snap, const std::string& text, int& x, int& y) {
  for (const std::string& line : r.SnapLines(snap)) {
    int colour = 0, used = 0;
    if (std::sscanf(line.c_str(), "%d,%d,%d,%n", &x, &y, &colour, &used) == 3 && line.substr(used) == text)
      return true;
  }
  return false;
}

}  // namespace

// The joint described and calculated; the drawing shown (snap) and printed once.
TEST(GirderBeamScenario, DescribedCalculatedDrawnAndPrinted) {
  ScenarioResult r = RunScenario(std::string(kGirderUnderShear) + kIpe200Beam + "key O\nsnap notch\n" +
                                 "key Enter\nkey Enter\nkey Enter\nkey Enter\nsnap stiffener\nkey Enter\n" +
                                 "key R\nkey Enter\nsnap counts\nkey Enter\nkey Enter\nsnap spacings\n" +
                                 "key Enter\nkey Enter\nkey Enter\nsnap approved\nkey Enter\n" + kCalculate +
                                 "key R\nsnap drawing\nkey Enter\nkey W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.Shows("notch", "f[mm]=     >= 16"));
  EXPECT_TRUE(r.Shows("notch", "d[mm]="));
  EXPECT_TRUE(r.Shows("stiffener", "DLA ŻEBRA fd[MPa]=215.0"));
  EXPECT_TRUE(r.Shows("counts", "L. ŚRUB (RZ) 2"));
  EXPECT_TRUE(r.Shows("spacings", "a2[mm]="));
  EXPECT_TRUE(r.Shows("approved", "RUBY M20 5.8 KAT. A"));  // Ś plain by the configuration
  EXPECT_TRUE(r.Shows("drawing", "OBLICZ.=0.76"));
  EXPECT_TRUE(r.Shows("drawing", "72.0"));
  // Vertical labels stand at the middle of their spans, horizontal ones likewise: a1 (30)
  // and a2 (31) lie s (a1 + a2) / 2 apart, s the drawing scale in pixels per cm. The
  // spread c (78) runs between the bolts and c1 (61) from the lowest bolt to the beam
  // bottom, so their labels lie s (c + c1) / 2 apart.
  int x30 = 0, y30 = 0, x31 = 0, y31 = 0, x78 = 0, y78 = 0, x61 = 0, y61 = 0;
  ASSERT_TRUE(RunCorner(r, "drawing", "30", x30, y30) && RunCorner(r, "drawing", "31", x31, y31));
  ASSERT_TRUE(RunCorner(r, "drawing", "78", x78, y78) && RunCorner(r, "drawing", "61", x61, y61));
  const double s = 2.0 * (x31 - x30) / (3.0 + 3.1);
  EXPECT_NEAR(y61 - y78, s * (7.8 + 6.1) / 2, 2.0);
  EXPECT_TRUE(r.Logged("print: "));
  const std::string report = r.File("wyniki1.rob");
  EXPECT_NE(report.find("c1[mm]=61 1 x c[mm]=78"), std::string::npos);
  EXPECT_NE(report.find("KONIEC OBLICZENIA: 1"), std::string::npos);
  EXPECT_EQ(r.beeps, 2);  // the two message boxes that wait for a key; no field refused
}

// Esc in the notch input stores nothing: the defaults put up for the dialogue do not
// become a notch, no copies are taken, and the calculation refuses.
TEST(GirderBeamScenario, EscInTheNotchLeavesTheJointUndefined) {
  ScenarioResult r = RunScenario(std::string(kGirderUnderShear) + kIpe200Beam +
                                 "key O\nkey Enter\nkey Esc\n" + kCalculate + "key W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasMessage("NIEDOZWOLONA ZMIANA PRZEKROJU ELEMENTU I"));
  EXPECT_FALSE(r.HasFile("wyniki1.rob") && r.File("wyniki1.rob").find("NR OBLICZENIA") != std::string::npos);
}

// A notch described again after the layout drops the layout: the calculation refuses
// until the bolts are laid out anew.
TEST(GirderBeamScenario, NotchChangedAfterTheLayoutIsRefused) {
  ScenarioResult r = RunScenario(std::string(kGirderUnderShear) + kIpe200Beam + kNotch + kLayout + kNotch +
                                 kCalculate + "key D\nkey R\nkey O\n" + kLayout + kCalculate + "key W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasMessage(kRefusedLayout));
  EXPECT_NE(r.File("wyniki1.rob").find("KONIEC OBLICZENIA: 1"), std::string::npos);
}

// Esc in the spacings leaves no half-made layout for the calculation.
TEST(GirderBeamScenario, EscInTheSpacingsStoresNoLayout) {
  ScenarioResult r = RunScenario(std::string(kGirderUnderShear) + kIpe200Beam + kNotch +
                                 "key R\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Esc\n" + kCalculate +
                                 "key W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasMessage(kRefusedLayout));
  EXPECT_FALSE(r.File("wyniki1.rob").find("NR OBLICZENIA") != std::string::npos);
}

// A new beam asks for the notch again; Esc in the section choice changes nothing.
TEST(GirderBeamScenario, NewBeamNeedsTheNotchAgainEscDoesNot) {
  ScenarioResult r = RunScenario(std::string(kGirderUnderShear) + kIpe200Beam + kNotch +
                                 "key K\nkey Esc\nkey R\nkey Enter\nkey Esc\n" + kIpe200Beam +
                                 "key R\nkey W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasMessage("GEOMETRIA WYKROJU ELEMENTU II NIE ZDEFINIOWANA!"));
  int refusals = 0;
  for (const std::string& m : r.Messages()) refusals += m.find("NIE ZDEFINIOWANA!") != std::string::npos;
  EXPECT_EQ(refusals, 1);  // only after the new beam, not after the Esc
}

// A channel girder is refused before the menu is drawn.
TEST(GirderBeamScenario, ChannelGirderRefused) {
  ScenarioResult r = RunScenario(
      "key D\nkey K\nkey Down 4\nkey Enter\nkey Enter\nkey G\nkey Enter\nkey R\nkey O\nkey W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_TRUE(r.HasMessage("ELEMENTEM I MOŻE BYĆ TYLKO"));
  EXPECT_TRUE(r.HasMessage("DWUTEOWNIK BISYMETRYCZNY!"));
}

// The working report of a calculation holds that report alone, however long the report
// it was written over.
TEST(GirderBeamScenario, TheReportLeavesNothingOfALongerOneBefore) {
  ScenarioOptions options;
  for (int i = 0; i < 2000; ++i) options.files["wyniki1.rob"] += "STARY RAPORT " + std::to_string(i) + "\n";
  ScenarioResult r =
      RunScenario(std::string(kGirderUnderShear) + kIpe200Beam + kNotch + kLayout + kCalculate + "key W\nkey W\n",
                  options);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  const std::string report = r.File("wyniki1.rob");
  EXPECT_EQ(report.find("STARY RAPORT"), std::string::npos);
  const std::string end = "KONIEC OBLICZENIA: 1\n\n";
  ASSERT_GE(report.size(), end.size());
  EXPECT_EQ(report.substr(report.size() - end.size()), end);
}
