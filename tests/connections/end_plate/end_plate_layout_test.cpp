// The end-plate bolt layouts of kind 3: least distances, layout types offered and
// chosen, the distance forms with their ranges and refusals, the plate size, and the
// calculation's draw-only run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "members/section_samples.h"
#include "screen/screen_fixture.h"
#include "connections/transverse_welded/element_weld_drawing.h"
#include "connections/end_plate/end_plate_layout_common.h"
#include "connections/end_plate/end_plate_layouts.h"
#include "connections/common/weld_symbols.h"
#include "platform/headless/headless.h"
#include "platform/text_encoding.h"
#include "state/bolts.h"
#include "state/end_plate.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/welds.h"

namespace {

class EndPlateLayoutTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    JointAngle = 90;
    SetBolt(2.0, 3.5, 5.0);
    SecT[2] = 2.0;
    SetThroats(0.5, 0.4, 0);
    EndPlateLayoutType = 1;
    for (double& v : EndPlateRowDistances) v = 0;
    for (double& v : EndPlateColDistances) v = 0;
    EndPlateHalfWidth = EndPlateHeightPart1 = EndPlateHeightPart2 = 0;
  }
  static void SetBolt(double d, double wall, double bolts) {
    BoltDiameter = d;
    WrenchWallDistance = wall;
    WrenchBoltDistance = bolts;
    BoltName = "M20  5.8";
  }
  static void SetThroats(double af, double aw, double ar) {
    WeldThroatNominal[1] = af;
    WeldThroatNominal[2] = aw;
    WeldThroatNominal[3] = ar;
  }
  // A welded I (type 13) or an I with ribs, drawn 100 pixels high.
  static void PutWeldedI(byte type, double h, double bf, double tf, double tw, double B = 0, double T = 0) {
    PutBuiltUp(1, type, h, bf, tf, tw, B, T);
    SecDrawScale[1] = 100 / (h + 2 * B);
  }
  std::vector<std::string> Messages() {
    std::vector<std::string> m;
    for (const std::string& line : plat::headless::Log())
      if (line.rfind("message: ", 0) == 0) m.push_back(line.substr(9));
    return m;
  }
  void ExpectStored(std::initializer_list<double> a, std::initializer_list<double> c, const std::string& what) {
    int i = 1;
    for (double v : a) EXPECT_DOUBLE_EQ(EndPlateRowDistances[i++], v) << what << " a" << i - 1;
    i = 1;
    for (double v : c) EXPECT_DOUBLE_EQ(EndPlateColDistances[i++], v) << what << " c" << i - 1;
  }
};

TEST_F(EndPlateLayoutTest, PitchIsNeverBelowTwoAndAHalfDiameters) {
  struct Case {
    double d, eb, p;
  } const cases[] = {
      {1.0, 3.5, 3.5}, {1.2, 3.5, 3.5}, {1.6, 4.0, 4.0}, {2.0, 5.0, 5.0}, {2.4, 6.0, 6.0}, {3.0, 7.5, 8.0},
      // 2.5 d rounded up to whole centimetres: M10 gets 3 cm, not 2.
      {1.0, 2.0, 3.0}, {1.2, 2.0, 3.0}, {1.6, 2.0, 4.0}, {3.0, 2.0, 8.0},
  };
  for (const Case& c : cases) {
    SetBolt(c.d, 3.5, c.eb);
    EXPECT_DOUBLE_EQ(EndPlateBoltPitch(), c.p) << c.d << " " << c.eb;
  }
}

// IPE 300 (h 30, bf 15, tf 1.07, tw 0.71), af 5 mm, aw 4 mm, M20 with 35 / 50 mm:
// A1 = max(0.355 + 0.566 + 2.5, 0.355 + 3.5) = 3.855, a1 = 78, a2 = ceil(20 * 8.855) = 178;
// C1 = max(15 + 0.707 + 2.5, 18.5) = 18.5; C2 = min(13.93 - 3.5, 13.93 - 3.207) = 10.43,
// c1 = 208, c2 = 185 - 104 = 81; C2 >= 1.5 p, so nine types.
TEST_F(EndPlateLayoutTest, IpeOverviewGivesTheLeastDistancesAndNineTypes) {
  Start("type -3\nkey Enter");
  PutSampleRolled(1, 2);
  LayoutEndPlateBoltsI(0, TLayoutMode::Display, 0.8);
  ExpectStored({78, 178}, {208, 81, 50, 50, 0}, "IPE 300");
  EXPECT_EQ(EndPlateLayoutType, -3);
  EXPECT_EQ(InputStatus, 0);
  EXPECT_NE(RowText(411).find("TYP:9"), std::string::npos) << RowText(411);
}

// Type -3: W = max(3.9 + 3, 7.5) = 7.5; the outer row at the bottom, E = 10.4 + 8.1 + 3 =
// 21.5 below, F = 15 + 0.707 above: 150 x 372 x 20.0.
TEST_F(EndPlateLayoutTest, MirroredTypeThreeHasItsOuterRowAndEdgeBelow) {
  Start("key Enter\nkey Enter\nkey Enter");
  PutSampleRolled(1, 2);
  EndPlateRowDistances[1] = 78, EndPlateRowDistances[2] = 178;
  EndPlateColDistances[1] = 208, EndPlateColDistances[2] = 81, EndPlateColDistances[3] = 50;
  EndPlateLayoutType = -3;
  LayoutEndPlateBoltsI(-3, TLayoutMode::Input, 2.8);
  ExpectStored({78, 0}, {208, 81, 0, 0}, "input of -3");
  LayoutEndPlateBoltsI(-3, TLayoutMode::Display, 2.8);
  EXPECT_NE(RowText(436).find(W("MINIM. WYMIARY BL. CZOŁOWEJ[mm]: 150X372X20.0")), std::string::npos)
      << RowText(436);
  EXPECT_DOUBLE_EQ(EndPlateHalfWidth, 7.5);
  EXPECT_NEAR(EndPlateHeightPart1, 15 + 0.5 * std::sqrt(2.0), 1e-12);
  EXPECT_DOUBLE_EQ(EndPlateHeightPart2, 21.5);
}

TEST_F(EndPlateLayoutTest, TypeChoicePagesAndStartValues) {
  struct Case {
    const char* name;
    double tf;  // 1.07 offers nine types; 8 leaves C2 = 7 - 3.5 < p: four
    int previous;
    const char* keys;
    int chosen;
  } const cases[] = {
      {"0 opens the second page, -2 there is -11", 1.07, 1, "type 0\nkey Enter\ntype -2\nkey Enter", -11},
      {"2 on the second page is 11", 1.07, 1, "type 0\nkey Enter\ntype 2\nkey Enter", 11},
      {"type 11 is not on the first page: the highest offered", 1.07, 11, "key Enter", 9},
      {"a magnitude above the offered count beeps", 8, 1, "type 5\nkey Enter\ntype -4\nkey Enter", -4},
      {"four offered: the second page takes only 1 or -1", 8, 1,
       "type 0\nkey Enter\ntype 2\nkey Enter\ntype 1\nkey Enter", 10},
      {"Esc writes no type", 1.07, 7, "type 2\nkey Esc", 7},
  };
  for (const Case& c : cases) {
    Start(c.keys);
    PutSampleRolled(1, 2);
    SecTf[1] = c.tf;
    EndPlateLayoutType = c.previous;
    LayoutEndPlateBoltsI(0, TLayoutMode::Display, 0.8);
    EXPECT_EQ(EndPlateLayoutType, c.chosen) << c.name;
  }
}

// I-sections with plate ribs (B 10 cm): 26 stores the chosen type mirrored, 25 takes
// either sign, and none of them has a second page.
TEST_F(EndPlateLayoutTest, TypeChoiceOfTheRibbedISections) {
  struct Case {
    byte elem;
    const char* keys;
    int chosen;
    int beeps;
  } const cases[] = {
      {26, "type 3\nkey Enter", -3, 0},
      {25, "type -2\nkey Enter", -2, 1},  // two characters fill the field
      {25, "type 0\nkey Enter\ntype 1\nkey Enter", 1, 1},
      {24, "type 0\nkey Enter\ntype 7\nkey Enter\ntype 4\nkey Enter", 4, 2},
  };
  for (const Case& c : cases) {
    Start(c.keys);
    PutWeldedI(c.elem, 30, 20, 1.2, 1.0, 10, 1.0);
    SetThroats(0.5, 0.4, 0.4);
    LayoutEndPlateBoltsI(0, TLayoutMode::Display, 0.8);
    EXPECT_EQ(EndPlateLayoutType, c.chosen) << int(c.elem) << " " << c.keys;
    EXPECT_EQ(NewBeeps(), c.beeps) << int(c.elem) << " " << c.keys;
  }
}

// A section of absurd size (as a damaged library row once gave) is laid out and drawn
// with every coordinate held in range: no undefined float-to-integer conversion.
TEST_F(EndPlateLayoutTest, AbsurdSizesAreDrawnWithoutUndefinedConversions) {
  for (double h : {1e30, -1e30}) {
    Start("");
    PutWeldedI(13, h, 30, 1.2, 1.0);
    SetThroats(0.5, 0.4, 0.4);
    LayoutEndPlateBoltsI(0, TLayoutMode::Display, 0.8);
    LayoutEndPlateBoltsI(1, TLayoutMode::Display, 2.8);
    DrawWeldLabel(AccentColor, 'p', "5", h, 200, 250, 300);
    DrawSectionWithWelds(1, true, true);
  }
}

// Type 1 on ribs on both flanges: the plate ends at the rib ends, (h / 2 + B) / s.
TEST_F(EndPlateLayoutTest, TypeOneEndsAtTheRibEnds) {
  Start("");
  PutWeldedI(25, 30, 20, 1.2, 1.0, 10, 1.0);
  EndPlateRowDistances[1] = 80;
  EndPlateColDistances[1] = 206;
  LayoutEndPlateBoltsI(1, TLayoutMode::Display, 2.8);
  EXPECT_DOUBLE_EQ(EndPlateHeightPart1, 25);
  EXPECT_DOUBLE_EQ(EndPlateHeightPart2, 25);
  EXPECT_DOUBLE_EQ(EndPlateHalfWidth, 10);
}

// A welded I, h 30, bf 30, tf 1.2, M20: a1min as stored, c1min 206, P = 50.
TEST_F(EndPlateLayoutTest, DistanceRangesOfTheILayouts) {
  struct Case {
    const char* name;
    int type;
    double a1min, c1min;
    const char* keys;
    std::initializer_list<double> a, c;
    int beeps;
    std::vector<std::string> messages;
  } const cases[] = {
      {"type 1: a1 120 to 150, c1 196 to 206", 1, 120, 206,
       "type 151\nkey Enter\ntype 150\nkey Enter\ntype 195\nkey Enter\ntype 196\nkey Enter", {150, 0}, {196, 0, 0, 0},
       2, {}},
      {"type 5: a1 to 130, c2 81 to 86, c3 50 to 60", 5, 120, 206,
       "type 131\nkey Enter\ntype 130\nkey Enter\nkey Enter\ntype 87\nkey Enter\ntype 86\nkey Enter\ntype 61\n"
       "key Enter\ntype 60\nkey Enter",
       {130, 0}, {206, 86, 60, 0}, 3, {}},
      {"type 2: a smaller c1 moves the start of c2 out by half", 2, 120, 206,
       "key Enter\ntype 196\nkey Enter\nkey Enter", {120, 0}, {196, 86, 0, 0}, 0, {}},
      {"type 7: rows too close below the third", 7, 120, 150,
       "key Enter\nkey Enter\ntype 50\nkey Enter\ntype 60\nkey Enter\nkey Esc", {0, 0}, {150, 81, 50, 50}, 0,
       {"ZA MAŁE c5=c1-c3-c4 c5<a minimum"}},
      {"type 9: no room for the middle rows", 9, 120, 140, "key Enter\nkey Enter\nkey Enter\nkey Esc", {0, 0},
       {140, 81, 50, 50}, 0, {"ZA MAŁE c3 c3<a minimum"}},
      {"type 9: the middle distance 50 to 106, stored from the inner row", 9, 120, 206,
       "key Enter\nkey Enter\nkey Enter\ntype 49\nkey Enter\ntype 106\nkey Enter", {120, 0}, {206, 81, 50, 0}, 1, {}},
      {"type 6: rows too close below the second", 6, 120, 100,
       "key Enter\nkey Enter\nkey Enter\nkey Enter\ntype 60\nkey Enter\nkey Esc", {0, 0}, {100, 81, 50, 50}, 0,
       {"ZA MAŁE c4=c1-c3 c4<a minimum"}},
      {"Esc in c2 stores nothing", 2, 120, 206, "key Enter\nkey Enter\nkey Esc", {0, 0}, {206, 81, 50, 50}, 0, {}},
  };
  for (const Case& c : cases) {
    Start(c.keys);
    PutWeldedI(13, 30, 30, 1.2, 1.0);
    EndPlateRowDistances[1] = c.a1min;
    EndPlateRowDistances[2] = 0;
    EndPlateColDistances[1] = c.c1min, EndPlateColDistances[2] = 81;
    EndPlateColDistances[3] = EndPlateColDistances[4] = 50;
    LayoutEndPlateBoltsI(c.type, TLayoutMode::Input, 2.8);
    std::vector<double> a = c.a;
    if (a[0] == 0) a[0] = c.a1min;
    ExpectStored({a[0], a[1]}, c.c, c.name);
    EXPECT_EQ(NewBeeps(), c.beeps + int(c.messages.size())) << c.name;
    EXPECT_EQ(Messages(), c.messages) << c.name;
  }
}

// M10 (P = 35) with the default wrench distances on a small welded I whose inner rows
// lie 15 mm from the axis: c1 has no room to shrink, and its least value is accepted.
TEST_F(EndPlateLayoutTest, NoNegativeShrinkRange) {
  Start("key Enter\nkey Enter");
  SetBolt(1.0, 3.0, 3.5);
  PutWeldedI(13, 10, 10, 0.5, 0.5);
  EndPlateRowDistances[1] = 80;
  EndPlateColDistances[1] = 30;
  LayoutEndPlateBoltsI(1, TLayoutMode::Input, 2.8);
  EXPECT_EQ(InputStatus, 0);
  ExpectStored({80, 0}, {30, 0}, "M10");
  EXPECT_EQ(NewBeeps(), 0);

  // Ribs on both flanges, M10: C1 = 15.01 + 3 = 18.01, c1 = 361; C3 = 10.72 + 10.8 =
  // 21.52, c2 = 430, a pitch of 35 mm apart but (430 - 361) / 2 = 34 in whole mm: c1
  // may not grow nor c2 shrink, and their least values are accepted.
  Start("key Enter\nkey Enter\nkey Enter");
  SetBolt(1.0, 3.0, 3.5);
  PutWeldedI(29, 30.02, 20, 1.21, 1.0, 10.72, 1.0);
  LayoutEndPlateBoltsRibbedT(TLayoutMode::Input, 2.8);
  EXPECT_EQ(InputStatus, 0);
  ExpectStored({70}, {361, 430}, "M10, type 29");
  EXPECT_EQ(NewBeeps(), 0);
}

TEST_F(EndPlateLayoutTest, BoltTooLargeForTheRoomBetweenTheFlanges) {
  Start("");
  PutWeldedI(13, 8, 10, 1.0, 0.5);
  LayoutEndPlateBoltsI(0, TLayoutMode::Display, 0.8);
  EXPECT_EQ(InputStatus, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"ZA DUŻA ŚREDNICA TRZPIENIA ŚRUBY c1<2.5d"});
  EXPECT_GT(EndPlateRowDistances[1], 0);
  EXPECT_EQ(EndPlateColDistances[1], 0);
}

// The calculation redraws the layout: the same picture, nothing stored, no message.
TEST_F(EndPlateLayoutTest, DrawModeOnlyDraws) {
  Start("");
  PutSampleRolled(1, 2);
  EndPlateRowDistances[1] = 78;
  EndPlateColDistances[1] = 208, EndPlateColDistances[2] = 81;
  InputStatus = 7;
  LayoutEndPlateBoltsI(3, TLayoutMode::Draw, 2.8);
  EXPECT_EQ(EndPlateHalfWidth, 0);
  EXPECT_EQ(EndPlateHeightPart1, 0);
  EXPECT_EQ(InputStatus, 7);
  EXPECT_NE(RowText(436).find("150X372X20.0"), std::string::npos) << RowText(436);

  // Web welds too short for the bolts: no message and nothing stored in Draw mode.
  SetThroats(0, 0.4, 0);
  WebWeldLength = 50;
  LayoutEndPlateBoltsButtFlange(1, TLayoutMode::Draw, 2.8);
  EXPECT_EQ(Messages(), std::vector<std::string>{});
  EXPECT_EQ(InputStatus, 7);
}

// IPE 300 with butt-welded flanges, M20 (p = 5): Y = 13.93 - 3.5 = 10.43.
TEST_F(EndPlateLayoutTest, WebOnlyLayoutsFollowTheWebWeldLength) {
  struct Case {
    double l2;
    int highest;  // 0: refused
  } const cases[] = {{200, 9}, {160, 9}, {159, 6}, {150, 6}, {110, 6}, {109, 3}, {100, 3}, {60, 3}, {59, 0}, {10, 0},
                     {5, 0}};
  for (const Case& c : cases) {
    Start("key Enter");
    PutSampleRolled(1, 2);
    SetThroats(0, 0.4, 0);
    WebWeldLength = c.l2;
    EndPlateLayoutType = 9;
    LayoutEndPlateBoltsButtFlange(0, TLayoutMode::Display, 0.9);
    if (c.highest == 0) {
      EXPECT_EQ(InputStatus, 1) << c.l2;
      EXPECT_EQ(Messages(), std::vector<std::string>{"ZA DUŻA  ŚREDNICA TRZPIENIA  ŚRUBY"}) << c.l2;
    } else {
      EXPECT_EQ(EndPlateLayoutType, c.highest) << c.l2;
    }
  }
}

// Type 5: two column pairs, two rows; the plate 2 (A2 + 1.5 d) wide and l2 high.
// A1 = 3.855, a1 = 78, a2 = 78 + 100 = 178; W = 8.9 + 3 = 11.9; L = 10.
TEST_F(EndPlateLayoutTest, ButtFlangeTypeFive) {
  Start("key Enter\nkey Enter\nkey Enter");
  PutSampleRolled(1, 2);
  SetThroats(0, 0.4, 0);
  WebWeldLength = 200;
  EndPlateRowDistances[1] = 78, EndPlateColDistances[1] = 50, EndPlateColDistances[2] = 100;
  LayoutEndPlateBoltsButtFlange(5, TLayoutMode::Input, 2.8);
  ExpectStored({78, 178, 0}, {50, 50}, "type 5");
  LayoutEndPlateBoltsButtFlange(5, TLayoutMode::Display, 2.8);
  EXPECT_NE(RowText(436).find("238X200X20.0"), std::string::npos) << RowText(436);
  EXPECT_DOUBLE_EQ(EndPlateHalfWidth, 11.9);
  EXPECT_DOUBLE_EQ(EndPlateHeightPart1, 10);
}

TEST_F(EndPlateLayoutTest, RibsOnBothFlanges) {
  // Ribs 5 cm high on a welded I h 30, bf 20: C1 = 18.5, C3 = 5 + 10.3 = 15.3 < C1 + p.
  Start("");
  PutWeldedI(29, 30, 20, 1.2, 1.0, 5, 1.0);
  SetThroats(0.5, 0.4, 0.4);
  LayoutEndPlateBoltsRibbedT(TLayoutMode::Input, 2.8);
  EXPECT_EQ(InputStatus, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{"ZA DUŻA ŚREDNICA TRZPIENIA ŚRUBY"});

  // Ribs 15 cm: A1 = 4.0, C3 = 15 + 10.3 = 25.3; a = 80, c1 = 370, c2 = 506; R = 30 + 0.707.
  Start("key Enter\nkey Enter\ntype 505\nkey Enter");
  PutWeldedI(29, 30, 20, 1.2, 1.0, 15, 1.0);
  LayoutEndPlateBoltsRibbedT(TLayoutMode::Input, 2.8);
  ExpectStored({80}, {370, 505}, "type 29");
  LayoutEndPlateBoltsRibbedT(TLayoutMode::Display, 2.8);
  EXPECT_NE(RowText(436).find("200X614X20.0"), std::string::npos) << RowText(436);
  EXPECT_DOUBLE_EQ(EndPlateHeightPart1, EndPlateHeightPart2);
}

// A plate 20 cm wide and 2 cm thick, M20, af 6 mm: A1 = max(1 + 0.85 + 2.5, 4.5) = 4.5,
// a = 90; C1 = p / 2 = 2.5, c1 = 50.
TEST_F(EndPlateLayoutTest, PlateAndCruciformLayouts) {
  Start("key Enter\nkey Enter");
  PutBuiltUp(1, 23, 20, 0, 0, 2.0);
  SecDrawScale[1] = 5;
  SetThroats(0.6, 0, 0);
  EndPlateLayoutType = 1;
  LayoutEndPlateBoltsFlat(0, TLayoutMode::Display, 1.25);
  ExpectStored({90}, {50, 50}, "plate overview");
  EXPECT_EQ(EndPlateLayoutType, 1);
  LayoutEndPlateBoltsFlat(1, TLayoutMode::Input, 2.5);
  ExpectStored({90}, {0, 0}, "plate, one row");
  LayoutEndPlateBoltsFlat(1, TLayoutMode::Display, 2.5);
  // W = max(4.5 + 3, 1) = 7.5; the half-height the flat's half-width, 10 cm.
  EXPECT_NE(RowText(436).find("150X200X20.0"), std::string::npos) << RowText(436);

  Start("");
  PutBuiltUp(1, 16, 20, 0, 0, 2.0);
  SecDrawScale[1] = 5;
  EndPlateLayoutType = 2;
  LayoutEndPlateBoltsFlat(0, TLayoutMode::Display, 1.25);
  EXPECT_EQ(EndPlateLayoutType, 1);
  EXPECT_EQ(RowText(296), "");
}

}  // namespace
