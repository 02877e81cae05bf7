// The diagram cursor of the statics tool run in-process on the headless backend: the
// values it shows and the diagrams it leaves behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../screen/screen_fixture.h"
#include "platform/text_encoding.h"
#include "state/forces.h"
#include "state/report.h"
#include "state/statics.h"
#include "statics/beam_calculation.h"
#include "statics/statics_drawings.h"
#include "statics/statics_results.h"

namespace {

namespace fs = std::filesystem;

// A 6-m simple beam of an IPE 300 about axis X, 10 kN at 3 m, on its results screen.
class StaticsResultsScreen : public ScreenTest {
 protected:
  // The force stands at mid-span.
  void Run(const std::string& script, byte axis = 1, double span = 6) {
    Start(script);
    StaticsSpan = span;
    StaticsCursorPoint = 0;
    work = TStaticsWork{};
    work.Axis = axis;
    work.J = 8356;
    work.Dz = StaticsSpan / 400;
    work.LoadP[1] = 10, work.LoadZP[1] = span / 2;
    FindLoadExtremes(work);
    CalcBeam(work);
    ForceMx = ForceVy = ForceMy = ForceVx = -1;
    ShowStaticsResults(work);
  }
  // The text of a snap's listing at a position, as "x,y,colour,text" lines hold it.
  static std::string SnapText(const std::string& snap) {
    std::ifstream in(fs::path(OutDir()) / (snap + ".txt"));
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  TStaticsWork work;
};

// A shorter value at the cursor covers the whole of the longer one before it.
TEST_F(StaticsResultsScreen, CursorValuesLeaveNoDigitsBehind) {
  Run("type s\nkey PgUp 10\nkey Home\nsnap statics_forces_home\nkey Enter\nkey Esc\n");
  const std::string text = SnapText("statics_forces_home");
  EXPECT_NE(text.find(",0.000\n"), std::string::npos) << text;  // z at point 0
  EXPECT_EQ(text.find("15.00\n"), text.rfind("15.00\n")) << text;  // only "M max" keeps 15.00
  EXPECT_EQ(text.find("0.000"), text.rfind("0.000")) << text;
  EXPECT_DOUBLE_EQ(ForceMx, 0);
  EXPECT_DOUBLE_EQ(ForceVy, 5);
}

// z loses a digit from 10 m down: "9.975" must not read "9.9750" on either screen.
TEST_F(StaticsResultsScreen, ShorterZLeavesNoDigitBehind) {
  Run("type s\nkey End\nkey Left\nsnap z_forces\nkey Enter\ntype u\nkey End\nkey Left\nsnap z_deflection\n"
      "key Enter\nkey Esc\n",
      1, 10);
  for (const char* snap : {"z_forces", "z_deflection"}) {
    const std::string text = SnapText(snap);
    EXPECT_NE(text.find(",9.975"), std::string::npos) << snap << text;
    EXPECT_EQ(text.find("9.9750"), std::string::npos) << snap << text;
  }
}

// The cursor on the internal forces leaves the diagrams as they were drawn: at an even
// point the ordinate comes back in the diagram colour, at an odd one (where the
// diagram has none) the background does.
TEST_F(StaticsResultsScreen, CursorLeavesTheDiagramAsItWas) {
  Start("key PgUp 10\nkey Right 2\nkey Enter\n");
  StaticsSpan = 6;
  work.Dz = 6.0 / 400;
  work.J = 8356;
  work.LoadP[1] = 10, work.LoadZP[1] = 3;
  CalcBeam(work);
  TStaticsView view;
  double offset;
  CalcDiagramScale(0, work.BeamScale, offset, StaticsSpan, 0);
  CalcDiagramScale(1, view.VScale, view.VOffset, work.PointVMax, work.PointVMin);
  CalcDiagramScale(1, view.MScale, view.MOffset, work.PointMMax, work.PointMMin);
  ShowDiagramScreen(view, work);
  EXPECT_EQ(view.CursorOld, 202);
  EXPECT_EQ(view.CursorNew, 202);
  // x = 20 + point; the shear band's zero line at y 230, +5 kN above it, -5 kN below.
  EXPECT_EQ(Px(220, 200), PaletteColor(15));
  EXPECT_EQ(Px(221, 260), BackgroundColor);
  EXPECT_EQ(Px(222, 260), PaletteColor(10));
  EXPECT_EQ(Px(221, 400), BackgroundColor);  // the moment band
  EXPECT_EQ(Px(222, 400), PaletteColor(10));
}

}  // namespace
