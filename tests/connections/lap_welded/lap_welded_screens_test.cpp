// Screens of the lap welded joint as their pixels and texts show them: the one- and
// two-sided choice for every element I that reaches it, and the correction bar of c that
// leaves nothing behind.
#include <algorithm>
#include <string>

#include "calculations/calc_fixture.h"
#include "connections/lap_welded/lap_member_description.h"
#include "state/codes.h"
#include "state/lap_welded.h"

namespace {

using LapWeldedScreensTest = CalcTest;

// Where a colour stands in one sketch of a snap (x0..x1, y0..y1): its bounding box.
struct TBox {
  int x1 = 10000, y1 = 10000, x2 = -1, y2 = -1;
  bool Empty() const { return x2 < 0; }
};
TBox BoxOf(const SnapImage& s, int x0, int y0, int x1, int y1, plat::Color c) {
  TBox b;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (s.At(x, y) == c) b.x1 = std::min(b.x1, x), b.y1 = std::min(b.y1, y), b.x2 = std::max(b.x2, x),
                          b.y2 = std::max(b.y2, y);
  return b;
}

// The sides of the section's box on which bars of element II stand, as "above", "below",
// "left", "right" in that order; "inside" when a bar pixel lies within the section's box.
std::string BarSides(const SnapImage& s, int cx, plat::Color section, plat::Color bar) {
  const int x0 = cx - 100, x1 = cx + 100, y0 = 140, y1 = 320;
  const TBox box = BoxOf(s, x0, y0, x1, y1, section);
  if (box.Empty()) return "no section";
  bool above = false, below = false, left = false, right = false, inside = false;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (s.At(x, y) != bar) continue;
      const bool inX = x >= box.x1 && x <= box.x2, inY = y >= box.y1 && y <= box.y2;
      if (inX && inY) inside = true;
      // A bar against a face: at most 3 pixels from it.
      if (inX && y < box.y1) above |= y >= box.y1 - 3;
      if (inX && y > box.y2) below |= y <= box.y2 + 3;
      if (inY && x < box.x1) left |= x >= box.x1 - 3;
      if (inY && x > box.x2) right |= x <= box.x2 + 3;
    }
  if (inside) return "inside";
  std::string out;
  for (auto [on, name] : {std::pair{above, "above"}, {below, "below"}, {left, "left"}, {right, "right"}})
    if (on) out += std::string(out.empty() ? "" : " ") + name;
  return out;
}

// Each element I that offers the choice: TYP 1 shows element II against one outer face
// of the wall in the lap plane, TYP 2 against both, never inside the section.
TEST_F(LapWeldedScreensTest, SidesSketchesShowElementIIAgainstTheOuterFacesOfTheWall) {
  struct Case {
    const char* name;
    void (*put)();
    const char* position;  // keys of the position choice of element I
    const char* one;
    const char* two;
  } cases[] = {
      {"IPE 300", [] { PutSampleRolled(1, 2); }, "", "above", "above below"},
      {"welded I", [] { PutBuiltUp(1, kSecWeldedI, 40, 20, 1.6, 1.0); }, "", "above", "above below"},
      {"UPN 200 on a flange", [] { PutSampleRolled(1, 5); }, "type 1\nkey Enter\n", "above", "above below"},
      {"box on its flange", [] { PutBuiltUp(1, kSecWeldedBox, 30, 30, 1.2, 1.0, 20); }, "", "above", "above below"},
      {"box on its webs", [] { PutBuiltUp(1, kSecWeldedBox, 30, 20, 1.2, 1.0, 22); }, "type 2\nkey Enter\n", "right",
       "left right"},
      {"two channels on their webs", [] { PutBuiltUp(1, kSecChannelBox, 30, 24, 1.2, 1.0, 0, 0, 1.2); },
       "type 2\nkey Enter\n", "right", "left right"},
      {"flat plate", [] { PutBuiltUp(1, kSecPlate, 30, 0, 0, 2.0); }, "", "right", "left right"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.put();
    PutSampleRolled(2, 2);
    Start(std::string(c.position) + "snap sides\nkey Esc\n");
    DescribeRolledLapJoint();
    EXPECT_EQ(InputStatus, kInputAbandoned);
    const SnapImage s = LoadSnapImage(dir_ + "/sides.png");
    ASSERT_GT(s.width, 0);
    EXPECT_EQ(BarSides(s, 133, Pal(AccentColor), Pal(14)), c.one);
    EXPECT_EQ(BarSides(s, 351, Pal(AccentColor), Pal(14)), c.two);
  }
}

// An IPE 300 lapped two-sided on an IPE 200 at 90 degrees with c = 5 mm, below the 8 mm
// that a1 = 5 mm asks for: the final sketch of the welds offers the correction bar over
// the title band and the panel's top. Left with "WYJŚCIE", it leaves no letter or pixel
// of it on the screen after the menu, through the calculation and the drawing.
TEST(LapWeldedScreens, CorrectionBarOfCLeavesNothingBehind) {
  ScenarioResult r = RunScenario(
      "key D\nkey K\nkey Down\nkey Enter\nkey Down 2\nkey Enter\nkey G\nkey Enter\n"
      "key S\ntype 150\nkey Enter\nkey Esc\nkey R\nkey Down\nkey Enter\n"
      "key K\nkey Down\nkey Enter\nkey Down 6\nkey Enter\nkey G\nkey Enter\n"
      "key O\ntype 2\nkey Enter\nkey Backspace 5\ntype 90\nkey Enter\ntype 5\nkey Enter\nkey Backspace 5\ntype 0\n"
      "key Enter\nkey P\nsnap before\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Down 3\nkey Enter\n"
      "key Down 12\nkey Enter\nsnap bar\nkey W\nsnap after\nkey L\nsnap calculated\nkey Enter\nkey R\n"
      "snap drawing\nkey Enter\nkey W\nkey W\n");
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  ASSERT_TRUE(r.Shows("bar", "ZMIANA c"));
  ASSERT_NE(r.TextAt("bar", 502, 29), "");
  for (const char* snap : {"after", "calculated", "drawing"}) {
    SCOPED_TRACE(snap);
    for (const std::string& line : r.SnapLines(snap)) EXPECT_EQ(line.find(",29,"), std::string::npos) << line;
  }
  // The title band, the main bar and the panel's top stand as before the bar.
  const SnapImage before = r.SnapImage("before"), after = r.SnapImage("after");
  ASSERT_GT(before.width, 0);
  ASSERT_GT(after.width, 0);
  int changed = 0;
  for (int y = 27; y <= 44; ++y)
    for (int x = y < 40 ? 396 : 438; x <= 604; ++x) changed += before.At(x, y) != after.At(x, y);
  EXPECT_EQ(changed, 0);
  EXPECT_TRUE(r.Shows("after", "DOPIS."));
  EXPECT_NE(r.File("wyniki1.rob").find("KONIEC OBLICZENIA:1"), std::string::npos);
}

// The pixels of colour c in the box of the text run `text` of a snap and 2 pixels around
// it (a text drawn opaque over a plate shows the plate beside it); -1 when no run holds
// it.
int PixelsUnderRun(const ScenarioResult& r, const std::string& snap, const std::string& text, plat::Color c) {
  const SnapImage image = r.SnapImage(snap);
  for (const std::string& line : r.SnapLines(snap)) {
    const size_t a = line.find(','), b = line.find(',', a + 1), d = line.find(',', b + 1);
    if (line.substr(d + 1) != text) continue;
    const int x = std::stoi(line.substr(0, a)), y = std::stoi(line.substr(a + 1, b - a - 1));
    int n = 0;
    for (int v = y - 2; v < y + 15; ++v)
      for (int u = x - 2; u < x + 8 * int(text.size()) + 2; ++u) n += image.At(u, v) == c;
    return n;
  }
  return -1;
}

// The plate-size screens at the smallest, a middle and the largest section: the welded
// plates (TYP 3, wide flange plates) with "bwn" and "bfn" as dimensions and every label
// off the white plates, and then their lengths off the yellow plates; the bolted plates
// (TYP 2) with the flange thickness off the flange.
TEST(LapWeldedScreens, PlateSizeLabelsStandBesideWhatTheyMeasure) {
  struct Case {
    const char* section;  // keys in the section-type menu
    const char* tw;
    const char* tf;
  } cases[] = {
      {"key Down\nkey Enter\nkey Home\nkey PgUp\nkey Enter\n", "3.8", "5.2"},                          // IPE 80
      {"key Down 2\nkey Enter\nkey PgUp\nkey Home\nkey Right\nkey Down 4\nkey Enter\n", "13.5", "24.0"},  // HEB 400
      {"key Down 2\nkey Enter\nkey PgUp\nkey End\nkey PgDn\nkey Enter\n", "19.0", "36.0"},              // HEB 1000
  };
  const plat::Color white = plat::Rgb(255, 255, 255), blue = plat::Rgb(0, 0, 127), yellow = plat::Rgb(255, 255, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tw);
    const std::string elementI = std::string("key D\nkey K\n") + c.section + "key G\nkey Enter\n";
    ScenarioResult welded = RunScenario(elementI + "key R\nkey Down\nkey Enter\nkey N\ntype 3\nkey Enter\nsnap sizes\n" +
                                          "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey G\nkey Enter\nkey O\nsnap lengths\n");
    ScenarioResult bolted = RunScenario(elementI + "key R\nkey Z\nkey N\ntype 2\nkey Enter\nsnap sizes\n");
    ASSERT_EQ(welded.exitCode, 0) << welded.errors;
    ASSERT_EQ(bolted.exitCode, 0) << bolted.errors;
    for (const char* label : {"twn", "bwn", "tfn", "bfn"}) {
      EXPECT_EQ(PixelsUnderRun(welded, "sizes", label, white), 0) << label;
      EXPECT_GE(PixelsUnderRun(bolted, "sizes", label, white), 0) << label;  // the bolted labels are white
    }
    EXPECT_EQ(PixelsUnderRun(welded, "sizes", c.tw, white), 0);
    EXPECT_EQ(PixelsUnderRun(welded, "sizes", c.tf, white), 0);
    // The lengths of the plates above them, off the flange plates of the side view.
    for (const char* label : {"aw", "af"}) EXPECT_EQ(PixelsUnderRun(welded, "lengths", label, yellow), 0) << label;
    EXPECT_EQ(PixelsUnderRun(bolted, "sizes", c.tw, blue), 0);
    EXPECT_EQ(PixelsUnderRun(bolted, "sizes", c.tf, blue), 0);
  }
}

}  // namespace
