// The sketches of the lap welded and lap bolted inputs keep to the work area: drawn at the
// largest sections of the library, at the extreme angles, they change no pixel right of
// the work area, where the panel stands.
#include <vector>

#include "calculations/calc_fixture.h"
#include "connections/lap_bolted/bolted_cover_plate_input.h"
#include "connections/lap_welded/cover_plate_input.h"
#include "connections/lap_welded/lap_member_description.h"
#include "connections/lap_welded/lap_member_geometry.h"
#include "connections/lap_welded/lap_weld_definition.h"
#include "output/results_browser.h"
#include "screen/main_screen.h"
#include "state/codes.h"
#include "state/lap_welded.h"

namespace {

// Library rows: HEB 1000 (DHEB.WAL), UPN 400 (CNOR.WAL), L 200x200x20 (KROW.WAL).
void PutHeb1000(byte n) { PutRolled(n, kSecHEB, {100, 30, 1.9, 3.6, 3, 0, 400, 645000, 16300}); }
void PutUpn400(byte n) { PutRolled(n, kSecChannel, {40, 11, 1.4, 1.8, 1.8, 0.049958, 91.5, 20400, 846, 0, 0, 0, 2.65}); }
void PutL200(byte n) { PutRolled(n, kSecEqualAngle, {20, 2, 1.8, 5.68, 76.3, 4530, 1170}); }

class LapSketchBoundsTest : public CalcTest {
 protected:
  // The main screen with its panel, as a sketch finds it.
  void StartScreen(const std::string& script) {
    Start(script);
    RedrawMainScreen();
    panel_ = PanelPixels();
  }
  std::vector<plat::Color> PanelPixels() {
    std::vector<plat::Color> px;
    for (int y = 38; y <= 461; ++y)
      for (int x = 438; x <= 639; ++x) px.push_back(Px(x, y));
    return px;
  }
  // The number of panel pixels that differ from the screen's start.
  int ChangedPanelPixels() {
    const std::vector<plat::Color> now = PanelPixels();
    int n = 0;
    for (size_t i = 0; i < now.size(); ++i) n += now[i] != panel_[i];
    return n;
  }
  std::vector<plat::Color> panel_;
};

// The description of a lapped member and its weld definition: the position choices, the
// sides, the angle, the cut of element I, the gusset plate, the weld lengths, the throat
// and the final sketch, at both cuts and the extreme angles.
TEST_F(LapSketchBoundsTest, DescriptionAndWeldSketchesStayInTheWorkArea) {
  struct Pair {
    void (*first)(byte);
    void (*second)(byte);
    const char* positions;  // the keys of the position choices
  } pairs[] = {{PutHeb1000, PutHeb1000, ""}, {PutUpn400, PutL200, "key Enter\nkey Enter\n"}};
  for (const Pair& p : pairs)
    for (double angle : {20, 60, 160})
      for (int orientation : {1, 2}) {
        p.first(1);
        p.second(2);
        SCOPED_TRACE(testing::Message() << "type " << int(ElementSectionTypes[1]) << " angle " << angle
                                        << " orientation " << orientation);
        StartScreen(std::string(p.positions) + "type 2\nkey Enter\nkey Backspace 5\ntype " +
                    std::to_string(int(angle)) + "\nkey Enter\ntype " + std::to_string(orientation) +
                    "\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
                    "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Down 3\nkey Enter\nkey Down 12\nkey Enter\n"
                    "key Enter\nkey Enter\n");
        DescribeRolledLapJoint();
        EXPECT_EQ(InputStatus, kInputEntered);
        EXPECT_EQ(LapEdgeOrientation, orientation);
        DefineRolledLapWelds();
        EXPECT_EQ(ChangedPanelPixels(), 0);
      }
}

// The weld geometry sketch in every mode that only draws, for a member lapped on element
// I at the angles of the input's range, both cuts of element I, with and without a
// gusset plate wider than element II.
TEST_F(LapSketchBoundsTest, LappedMemberSketchesStayInTheWorkArea) {
  struct Pair {
    void (*first)(byte);
    void (*second)(byte);
    byte position2;
  } pairs[] = {{PutHeb1000, PutHeb1000, 1}, {PutHeb1000, PutL200, 4}, {PutUpn400, PutHeb1000, 1}};
  StartScreen("");
  for (const Pair& p : pairs) {
    p.first(1);
    p.second(2);
    LapChoice[1] = 1, LapChoice[2] = p.position2;
    LapWallOfSection(1, LapChoice[1], LapWallWidth, LapWallOffset, LapWallThickness);
    LapWallOfSection(2, LapChoice[2], LapMemberWallWidth, LapMemberWallOffset, LapMemberWallThickness);
    for (double angle : {20.0, 45.0, 60.0, 90.0, 120.0, 160.0})
      for (byte orientation : {1, 2})
        for (double b : {0.0, 2 * LapMemberWallWidth})
          for (byte mode : {0, 2, 4, 6, 7}) {
            SCOPED_TRACE(testing::Message() << "type " << int(ElementSectionTypes[1]) << "/"
                                            << int(ElementSectionTypes[2]) << " angle " << angle << " orientation "
                                            << int(orientation) << " b " << b << " mode " << int(mode));
            ClearWorkArea();
            JointAngle = angle, LapEdgeOrientation = orientation, CoverPlateType = 2;
            WeldThroatNominal[1] = 0.5;
            for (int i = 1; i <= 4; ++i) LapWeldLength[i] = 1;
            double zoom = 0;
            byte choice = 2;
            InputLapWeldGeometry(220, 300, mode, zoom, choice, b, 1.0, 1.0);
            EXPECT_EQ(ChangedPanelPixels(), 0);
          }
  }
}

// The welded cover plates on the largest sections of each type that takes them: every
// arrangement sketch, the plate sizes and the length sketch in all its modes.
TEST_F(LapSketchBoundsTest, CoverPlateSketchesStayInTheWorkArea) {
  struct Case {
    const char* name;
    void (*put)();
    int arrangements;
  } cases[] = {
      {"HEB 1000", [] { PutHeb1000(1); }, 6},
      {"UPN 400", [] { PutUpn400(1); }, 6},
      {"box", [] { PutBuiltUp(1, kSecWeldedBox, 100, 60, 4, 3, 50), SecDrawScale[1] = 1.0; }, 3},
      {"flat plate", [] { PutBuiltUp(1, kSecPlate, 100, 0, 0, 5), SecDrawScale[1] = 1.0; }, 2},
  };
  for (const Case& c : cases)
    for (int typ = 1; typ <= c.arrangements; ++typ) {
      SCOPED_TRACE(testing::Message() << c.name << " TYP " << typ);
      c.put();
      StartScreen("type " + std::to_string(typ) +
                  "\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n");
      WebPlateThickness = 1.0;
      InputCoverPlates();
      EXPECT_EQ(InputStatus, kInputEntered);
      double zoom = 0;
      for (byte mode = 1; mode <= 4; ++mode) {
        ClearWorkArea();
        InputCoverPlateWelds(mode, LapLengthAw, LapLengthAf, WebPlateWidth, FlangePlateWidth, WebPlateThickness,
                             FlangePlateThickness, LapGapL1, zoom);
      }
      EXPECT_EQ(ChangedPanelPixels(), 0);
    }
}

// The lap bolted joint on an HEB 1000 with web and flange plates, run from the main bar:
// the plate sizes, the description in both views, the bolt counts and both layouts leave
// the panel as the data menu found it.
TEST(LapSketchBounds, LapBoltedSketchesStayInTheWorkArea) {
  ScenarioResult r = RunScenario(
      "key D\nkey K\nkey Down 2\nkey Enter\nkey PgUp\nkey End\nkey PgDn\nkey Enter\nkey G\nkey Enter\n"
      "key S\nkey Enter\nkey Enter\ntype 30\nkey Enter\ntype 2\nkey Enter\nkey Enter\n"
      "key R\nkey Z\nsnap menu\nkey N\ntype 2\nkey Enter\nsnap sizes\ntype 6\nkey Enter\nkey Enter\ntype 10\n"
      "key Enter\nkey Enter\nkey G\nkey Enter\nkey L\nkey N\nkey Left 2\nkey Enter\nkey Enter\nkey Enter\n"
      "key Enter\nkey A\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey W\nkey A\nkey Enter\nkey Enter\n"
      "snap ref\nkey O\nsnap describe\nkey Enter\nsnap sheltered\nkey Enter\nkey Enter\nsnap flangeCounts\n"
      "type 3\nkey Enter\nsnap flangeLayout\nkey Enter 5\nkey T\ntype 3\nkey Enter\nsnap webLayout\n"
      "key Enter 5\nkey T\nsnap end\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_TRUE(r.Shows("flangeLayout", "PAS: ŚRUBY M12"));
  // Before the plates the panel shows no element II; after them the data menu's panel
  // stays as it is.
  const SnapImage menu = r.SnapImage("menu"), ref = r.SnapImage("ref");
  for (const char* snap : {"sizes", "describe", "sheltered", "flangeCounts", "flangeLayout", "webLayout", "end"}) {
    SCOPED_TRACE(snap);
    const SnapImage now = r.SnapImage(snap);
    const SnapImage& before = std::string(snap) == "sizes" ? menu : ref;
    ASSERT_GT(now.width, 0);
    int changed = 0;
    for (int y = 38; y <= 461; ++y)
      for (int x = 438; x <= 639; ++x) changed += now.At(x, y) != before.At(x, y);
    EXPECT_EQ(changed, 0);
  }
}

}  // namespace
