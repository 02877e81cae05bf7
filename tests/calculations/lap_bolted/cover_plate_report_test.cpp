// Reports of the bolted cover-plate and stiffener joints, byte for byte against the
// reports derived by hand in fixtures/derive_reports.py, and the refusals before the
// report starts.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/files.h"
#include "../../screen/screen_fixture.h"
#include "calculations/calculations.h"
#include "calculations/common/bolt_utilisation_block.h"
#include "platform/text_encoding.h"
#include "screen/input_fields.h"
#include "state/bolts.h"
#include "state/forces.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/steel.h"

namespace {

std::string Fixture(const std::string& name) {
  return ReadSourceFile("tests/calculations/lap_bolted/fixtures/" + name + ".rob");
}

class CoverPlateReportTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    CfgPolishLetters = 1;
    ApplyPolishLetters();
    CfgFullOutput = 1;
    JobNumber.clear();
    ElementName.clear();
    CalcNumber = 0;
    ReportFile.Name = OutDir() + "/wyniki1.rob";
    ElementSectionTypes[1] = ElementSectionTypes[6] = 2;
    SecName[1] = "IPE 300";
    SetSlot(1);
    SetSlot(6);
    SecA[1] = 53.8;
    SecJx[1] = 8360;
    SecJy[1] = 604;
    SecDefined[1] = SecDefined[2] = 1;
    SecDrawScale[1] = 100 / 30.0;
    ElementSectionTypes[2] = 200;
    SteelGradeName[1] = SteelGradeName[2] = "St3S";
    for (int i = 1; i <= 3; ++i) {
      SteelFd[i] = 215;
      SteelRe[i] = 235;
      SteelRm[i] = 375;
      SteelMissing[i] = 0;
    }
    ForceN = ForceVx = ForceVy = ForceMx = ForceMy = ForceMs = 0;
    BoltCategory = 1;
    BoltsPrestressed = 2;
    FrictionCoefficient = 0.5;
    ShelteredStructure = 0;
    ConnectionType = 4;
    StiffenerT1 = StiffenerL1 = 0;
    CoverPlateType = 2;
    WebPlateThickness = 0.8;
    WebPlateWidth = 24.8;
    FlangePlateThickness = FlangePlateWidth = 0;
    LapGapL1 = 0.8;
    LapLengthAw = 13.8;
    LapLengthAf = 0;
    SetWebBolts(5, "M20  5.8");
    WebBoltNx = 2;
    WebBoltNy = 3;
    WebBoltDist1 = 8;
    WebBoltDist2 = 7;
    WebBoltDist3 = WebBoltDist4 = 3;
    FlangeBoltDiameter = 1.6;
    FlangeBoltClassIndex = 5;
    FlangeBoltMenuIndex = 25;
    FlangeBoltShearPlane = 1;
    FlangeBoltName = "M16  5.8";
    FlangeWrenchBoltDistance = 4.0;
    FlangeWrenchWallDistance = 2.5;
    FlangeBoltNx = 3;
    FlangeBoltNy = 2;
    FlangeBoltDist1 = 5.0;
    FlangeBoltDist2 = 3.855;
    FlangeBoltDist5 = 6.0;
    FlangeBoltDist6 = FlangeBoltDist7 = 3.0;
    Define();
  }
  void SetSlot(int n) {
    SecH[n] = 30;
    SecBf[n] = SecBf2[n] = 15;
    SecTf[n] = SecTf2[n] = 1.07;
    SecTw[n] = 0.71;
    SecR[n] = 1.5;
    SecD[n] = 30;
    SecT[n] = 1.07;
  }
  // Element I (slot 1 and its copy in slot 6) of a rolled section, sizes in cm, its root
  // radius as large as its flange thickness.
  static void UseSection(byte type, const char* name, double h, double bf, double tf, double tw, double A,
                         double Jx, double Jy) {
    ElementSectionTypes[1] = ElementSectionTypes[6] = type;
    SecName[1] = name;
    for (int n : {1, 6}) {
      SecH[n] = SecD[n] = h;
      SecBf[n] = SecBf2[n] = bf;
      SecTf[n] = SecTf2[n] = SecT[n] = tf;
      SecTw[n] = tw;
      SecR[n] = tf;
    }
    SecA[1] = A;
    SecJx[1] = Jx;
    SecJy[1] = Jy;
  }
  // Element I a UPN 200, its centroid 2.01 cm from the back of the web.
  void UseChannel() {
    UseSection(5, "UPN 200", 20, 7.5, 1.15, 0.85, 32.2, 1910, 148);
    SecE[1] = 2.01;
  }
  // The UPN 200 with two-sided web and flange plates, preloaded 8.8 bolts (a single flange
  // row off the centre line) and every force but the torsion.
  void UseChannelJointOfBothGroups(byte category) {
    UseChannel();
    ForceN = 80;
    ForceVx = 2;
    ForceVy = 30;
    ForceMx = 8;
    ForceMy = 0.5;
    BoltCategory = category;
    BoltsPrestressed = 1;
    FrictionCoefficient = 0.45;
    WebPlateThickness = 0.6;
    WebPlateWidth = 14;
    FlangePlateThickness = 0.8;
    FlangePlateWidth = 7.5;
    LapLengthAf = 15.8;
    WebBoltDiameter = 1.6;
    WebBoltClassIndex = 8;
    WebBoltMenuIndex = 28;
    WebBoltName = "M16  8.8";
    WebBoltNx = WebBoltNy = 2;
    WebBoltDist1 = 4;
    WebBoltDist2 = 6;
    FlangeBoltDiameter = 1.2;
    FlangeBoltClassIndex = 8;
    FlangeBoltMenuIndex = 18;
    FlangeBoltName = "M12  8.8";
    FlangeBoltNx = 3;
    FlangeBoltNy = 1;
    FlangeBoltDist1 = FlangeBoltDist2 = 1.0;
    FlangeBoltDist5 = 5;
    FlangeBoltDist6 = FlangeBoltDist7 = 2.5;
    Define();
  }
  // Kind 6: the beam's web on one stiffener 200 x 10 mm, an end plate of 15 mm.
  static void UseStiffener() {
    CoverPlateType = 1;
    WebPlateThickness = 1.0;
    WebPlateWidth = 20;
    StiffenerT1 = 1.5;
    StiffenerL1 = 0.75;
    LapGapL1 = 1.5;
    LapLengthAw = 15.5;
  }
  // Element I an I 360 (h 360, bf 143, tf 19.5, tw 13) spliced with web plates 2 x 10 mm
  // on 2 x 4 M20 bolts and flange plates 20 mm on 3 x 2 M20 bolts, under Mx 60, Vy 30.
  void UseI360() {
    UseSection(1, "I 360", 36, 14.3, 1.95, 1.3, 97.1, 19610, 818);
    ForceMx = 60;
    ForceVy = 30;
    WebPlateThickness = 1.0;
    WebPlateWidth = 28;
    LapLengthAw = 20;
    WebBoltNx = 2;
    WebBoltNy = 4;
    WebBoltDist1 = 10.5;
    WebBoltDist2 = 7;
    WebBoltDist3 = WebBoltDist4 = 4;
    FlangePlateThickness = 2.0;
    FlangePlateWidth = 14;
    LapLengthAf = 40;
    FlangeBoltDiameter = 2.0;
    FlangeBoltMenuIndex = 35;
    FlangeBoltName = "M20  5.8";
    FlangeBoltNx = 3;
    FlangeBoltNy = 2;
    FlangeBoltDist1 = FlangeBoltDist2 = 4.0;
    FlangeBoltDist5 = 7.0;
    FlangeBoltDist6 = FlangeBoltDist7 = 4.0;
  }
  void SetWebBolts(byte cls, const std::string& name) {
    WebBoltDiameter = 2.0;
    WebBoltClassIndex = cls;
    WebBoltMenuIndex = 30 + cls;
    WebBoltShearPlane = 1;
    WebBoltName = name;
    WebWrenchBoltDistance = 5.0;
    WebWrenchWallDistance = 2.5;
  }
  // The copies a completed joint description saves.
  void Define() {
    SteelGradeUsed[3] = SteelGradeIndex[2];  // the flange plates' strengths at their thickness
    SecTmaxUsed[3] = FlangePlateThickness;
    LapDefCoverPlateType = CoverPlateType;
    LapDefWebPlateThickness = WebPlateThickness;
    LapDefWebPlateWidth = WebPlateWidth;
    LapDefFlangePlateThickness = FlangePlateThickness;
    LapDefFlangePlateWidth = FlangePlateWidth;
    LapDefLengthAw = LapLengthAw;
    LapDefLengthAf = LapLengthAf;
    LapDefGapL1 = LapGapL1;
    LapDefStiffenerT1 = StiffenerT1;
    LapDefStiffenerL1 = StiffenerL1;
    LapDefWebBoltDiameter = WebBoltDiameter;
    LapDefWebWrenchBoltDistance = WebWrenchBoltDistance;
    LapDefWebWrenchWallDistance = WebWrenchWallDistance;
    LapDefFlangeBoltDiameter = FlangeBoltDiameter;
    LapDefFlangeWrenchBoltDistance = FlangeWrenchBoltDistance;
    LapDefFlangeWrenchWallDistance = FlangeWrenchWallDistance;
  }
  std::string Run(const std::string& script, bool stiffener = false) {
    Start(script);
    ConnectionType = stiffener ? 6 : 4;
    CalcBoltedCoverPlateJoint(stiffener);
    return ReadFileBytes(ReportFile.Name);
  }
};

// Hole menu: Enter (fitted holes); after-calculation menu: W (leave).
const char* const kHoleThenLeave = "key Enter\nkey W\n";

TEST_F(CoverPlateReportTest, WebCoverPlatesUnderShear) {
  ForceVy = 60;
  EXPECT_EQ(Run(kHoleThenLeave), Fixture("web_plates_vy"));
  EXPECT_NEAR(UtilisationDesign, BoltUtilisation, 1e-12);
}

TEST_F(CoverPlateReportTest, FlangeCoverPlatesWithAMoment) {
  ForceVy = 60;
  ForceMx = 50;
  FlangePlateThickness = 1.0;
  FlangePlateWidth = 15;
  LapLengthAf = 15.8;
  Define();
  EXPECT_EQ(Run(kHoleThenLeave), Fixture("flange_plates_moment"));
}

TEST_F(CoverPlateReportTest, BeamOnAStiffener) {
  ForceVy = 40;
  UseStiffener();
  WebBoltDist1 = 7;
  Define();
  EXPECT_EQ(Run(kHoleThenLeave, true), Fixture("stiffener"));
}

TEST_F(CoverPlateReportTest, CategoryBWithItsCharacteristicCheck) {
  ForceVy = 60;
  BoltCategory = 2;
  BoltsPrestressed = 1;
  SetWebBolts(9, "M20 10.9");
  Define();
  // Service forces: five fields and the divisor 1.30 taken with Enter, then the summary.
  EXPECT_EQ(Run("key Enter 7\nkey Enter\nkey W\n"), Fixture("category_b"));
  EXPECT_GT(UtilisationCharacteristic, 0);
  EXPECT_GE(UtilisationDesign, UtilisationCharacteristic);
}

TEST_F(CoverPlateReportTest, FlangePlatesAloneCannotCarryTheShear) {
  ForceVy = 60;
  WebPlateThickness = WebPlateWidth = 0;
  FlangePlateThickness = 1.0;
  FlangePlateWidth = 15;
  LapLengthAw = 0;
  LapLengthAf = 15.8;
  Define();
  EXPECT_EQ(Run("key Enter\nkey Enter\n"), Fixture("no_web_plates"));
  EXPECT_DOUBLE_EQ(UtilisationDesign, 100);
}

// A row of web bolts outside its plate: the rows of kind 4 at +-130 mm on web plates
// 248 mm wide, those of kind 6 at +-110 mm on a stiffener 200 mm wide. The bearing factor
// across the joint, (124 - 130) / 20 = -0.3 or (100 - 110) / 20 = -0.5, gives SRb =
// -0.3 x 215 x 2 x 0.8 x 2 / 10 = -20.6 or -0.5 x 215 x 2 x 1.0 / 10 = -21.5 kN. The
// group factor, once below 0 and so a pass, is infinite: its line ends " > 10!".
TEST_F(CoverPlateReportTest, ABoltRowOutsideItsPlateNeverPasses) {
  struct Case {
    bool stiffener;
    double dist1;
    const char* bearing;
  } cases[] = {{false, 13, "SRb[kN]=-20.6\n"}, {true, 11, "SRb[kN]=-21.5\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stiffener ? "kind 6" : "kind 4");
    ForceVy = 40;
    if (c.stiffener) UseStiffener();
    WebBoltDist1 = c.dist1;
    Define();
    const std::string report = Run(kHoleThenLeave, c.stiffener);
    EXPECT_NE(report.find(W("Dla siły V przylgowe:     ") + c.bearing), std::string::npos) << report;
    EXPECT_NE(report.find(W("Wsp. wykorzystania wytrzymałosci > 10!\n")), std::string::npos) << report;
    EXPECT_TRUE(std::isinf(BoltUtilisation));
    EXPECT_TRUE(std::isinf(UtilisationDesign));
  }
}

// A channel as element I in a category C joint: the report takes the channel factor, the
// web share of the axial force and minor-axis moment and the flange group centre off the
// flange's centre line, and checks every group on slip.
TEST_F(CoverPlateReportTest, ChannelInACategoryCJoint) {
  UseChannelJointOfBothGroups(3);
  EXPECT_EQ(Run(kHoleThenLeave), Fixture("channel_category_c"));
}

// The same channel joint in category B: the characteristic channel factor, the design
// checks on shear and bearing and the characteristic checks of both groups on slip.
TEST_F(CoverPlateReportTest, ChannelInACategoryBJoint) {
  UseChannelJointOfBothGroups(2);
  // Service forces: the design forces over 1.30, as offered.
  EXPECT_EQ(Run("key Enter 7\nkey Enter\nkey W\n"), Fixture("channel_category_b"));
}

// The channel in category A with one-sided plates, compressed and bent the other way: the
// channel's bearing terms of two flange rows, the group centre on the far side.
TEST_F(CoverPlateReportTest, ChannelInACategoryAJointUnderCompression) {
  UseChannel();
  ForceN = -60;
  ForceVy = -25;
  ForceMx = -6;
  CoverPlateType = 1;
  WebPlateThickness = 0.8;
  WebPlateWidth = 14;
  FlangePlateThickness = 1.0;
  FlangePlateWidth = 7.5;
  LapLengthAf = 15.8;
  WebBoltDiameter = 1.6;
  WebBoltMenuIndex = 25;
  WebBoltName = "M16  5.8";
  WebBoltNx = WebBoltNy = 2;
  WebBoltDist1 = 4;
  WebBoltDist2 = 6;
  FlangeBoltDiameter = 1.2;
  FlangeBoltMenuIndex = 15;
  FlangeBoltShearPlane = 2;
  FlangeBoltName = "M12  5.8";
  FlangeBoltNx = 3;
  FlangeBoltNy = 2;
  FlangeBoltDist1 = 2.0;
  FlangeBoltDist2 = -0.6;  // the inner row lies on the web's side of the flange's centre line
  FlangeBoltDist5 = 5;
  FlangeBoltDist6 = FlangeBoltDist7 = 2.5;
  Define();
  EXPECT_EQ(Run(kHoleThenLeave), Fixture("channel_category_a"));
}

// Under a small compression and a large moment the plates of the tension flange, checked
// on their net section (0.66), govern those of the compression flange that N's sign names
// (0.50).
TEST_F(CoverPlateReportTest, FlangePlatesOfBothFlangesAreChecked) {
  ForceN = -20;
  ForceMx = 80;
  FlangePlateThickness = 1.0;
  FlangePlateWidth = 15;
  LapLengthAf = 49.6;
  SteelFd[3] = 305, SteelRe[3] = 355, SteelRm[3] = 490;
  FlangeBoltDiameter = 2.4;
  FlangeBoltMenuIndex = 45;
  FlangeBoltName = "M24  5.8";
  FlangeBoltNx = 3;
  FlangeBoltNy = 2;
  FlangeBoltDist1 = FlangeBoltDist2 = 5.0;
  FlangeBoltDist5 = 8.0;
  FlangeBoltDist6 = FlangeBoltDist7 = 4.0;
  Define();
  EXPECT_EQ(Run(kHoleThenLeave), Fixture("flange_plates_both_flanges"));
  // The web bolts: N -8.07, M 15.72 on 2 x 3 bolts, 42.90 kN on the farthest of SRvv 45.8.
  EXPECT_NEAR(UtilisationDesign, 0.937, 1e-3);
}

// A channel under a small N and Mx and a larger My: the flanges give their share T / 2 of
// the minor-axis couple to the web, so the flange against N's sign carries -19.78 kN
// against the -9.77 kN of the one N's sign names; its bolts govern (0.27, not 0.19).
TEST_F(CoverPlateReportTest, ChannelFlangeBoltsOfTheMoreLoadedFlange) {
  UseChannelJointOfBothGroups(1);
  BoltsPrestressed = 2;
  WebBoltClassIndex = FlangeBoltClassIndex = 5;
  WebBoltName = "M16  5.8";
  FlangeBoltName = "M12  5.8";
  ForceN = 5, ForceVx = 0, ForceVy = 10, ForceMx = 1, ForceMy = 2;
  Define();
  EXPECT_EQ(Run(kHoleThenLeave), Fixture("channel_minor_axis"));
}

// The factors a report gives, in their order: every bolt group's and every plate's.
std::vector<std::string> Factors(const std::string& report) {
  std::vector<std::string> factors;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("Wsp. wykorzystania", 0) == 0) factors.push_back(line);
  return factors;
}

// A splice and its mirror image (every shear the other way) are the same joint: the bolt
// groups and plates on the two sides of the gap change places, and each factor must come
// out the same. Before, only the side where the shear lessens the moment was checked
// (the web bolts of the first case read 0.45 one way and 0.93 the other). The beam on a
// stiffener has one group, and its Vy alone gives the same factors both ways.
TEST_F(CoverPlateReportTest, AJointAndItsMirrorImageGiveTheSameFactors) {
  struct Case {
    const char* what;
    std::function<void()> set;
    const char* keys;
    bool stiffener;
    double design;
  } cases[] = {
      {"flange plates, Vy 60, Mx 50",
       [] {
         ForceVy = 60, ForceMx = 50;
         FlangePlateThickness = 1.0, FlangePlateWidth = 15, LapLengthAf = 15.8;
       },
       kHoleThenLeave, false, 0.9316},
      {"web plates only, Vy 60, Mx 20",
       [] { ForceVy = 60, ForceMx = 20; }, kHoleThenLeave, false, 0},
      {"I 360, web and flange plates, Mx 60, Vy 30",
       [this] { UseI360(); }, kHoleThenLeave, false, 0},
      {"channel, category C", [this] { UseChannelJointOfBothGroups(3); }, kHoleThenLeave,
       false, 0},
      {"channel, category B", [this] { UseChannelJointOfBothGroups(2); },
       "key Enter 7\nkey Enter\nkey W\n", false, 0},
      {"beam on a stiffener, Vy 40",
       [] {
         UseStiffener();
         ForceVy = 40, WebBoltDist1 = 7;
       },
       kHoleThenLeave, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.set();
    Define();
    const std::vector<std::string> one = Factors(Run(c.keys, c.stiffener));
    const double design = UtilisationDesign, bolts = BoltUtilisation;
    ForceVx = -ForceVx, ForceVy = -ForceVy;
    const std::vector<std::string> mirror = Factors(Run(c.keys, c.stiffener));
    EXPECT_FALSE(one.empty());
    EXPECT_EQ(one, mirror);
    EXPECT_NEAR(UtilisationDesign, design, 1e-9);
    EXPECT_NEAR(BoltUtilisation, bolts, 1e-9);
    if (c.design > 0) {
      EXPECT_NEAR(design, c.design, 5e-4);
    }
  }
}

TEST_F(CoverPlateReportTest, ATinyTorsionChecksBothFlanges) {
  ForceVy = 60;
  ForceMx = 50;
  FlangePlateThickness = 1.0;
  FlangePlateWidth = 15;
  LapLengthAf = 15.8;
  Define();
  const std::string one = Run(kHoleThenLeave);
  EXPECT_EQ(one.find("PAS G"), std::string::npos);
  ForceMs = 1e-6;  // below the torsion limit of an open section, yet a flange force
  const std::string both = Run(kHoleThenLeave);
  EXPECT_NE(both.find(W("PAS GÓRNY:")), std::string::npos);
  EXPECT_NE(both.find(W("PAS DOLNY:")), std::string::npos);
  EXPECT_NE(both.find("KONIEC OBLICZENIA: 2"), std::string::npos);
}

TEST_F(CoverPlateReportTest, TheDrawingOnlyDraws) {
  ForceVy = 60;
  LapLengthAw = LapDefLengthAw = 20;  // longer than the bolts need
  // Hole menu, "RYSUNEK", then the drawing output left with "WYJŚCIE".
  const std::string report = Run("key Enter\nkey R\nkey W\n");
  EXPECT_DOUBLE_EQ(LapLengthAw, 20);
  EXPECT_DOUBLE_EQ(WebBoltDist1, 8);
  EXPECT_NE(report.find("KONIEC OBLICZENIA: 1"), std::string::npos);
}

TEST_F(CoverPlateReportTest, RefusedBeforeTheReportWithoutAValidDefinition) {
  ForceVy = 60;
  std::ofstream(ReportFile.Name) << "previous\n";
  struct {
    const char* why;
    void (*spoil)();
  } cases[] = {
      {"never approved", [] { LapDefCoverPlateType = 0; }},
      {"a group without bolts", [] { WebBoltNy = 0; }},
      {"bolt diameter changed", [] { WebBoltDiameter = 2.4; }},
  };
  for (const auto& c : cases) {
    SetUp();
    std::ofstream(ReportFile.Name) << "previous\n";
    c.spoil();
    EXPECT_EQ(Run("key Enter\n"), "previous\n") << c.why;
    EXPECT_EQ(CalcNumber, 0) << c.why;
  }
}

TEST_F(CoverPlateReportTest, ClassAdviceWorksOnTheGroupsOwnSet) {
  ForceVy = 60;
  BoltsPrestressed = 1;    // preloaded bolts of class 5.8 get the advice
  BoltClassIndex = 9;      // the main set is of class 10.9: it must not hide the advice
  BoltMenuIndex = 19;
  // Group menu: web plates; the class menu opens on 5.8, four rows down is 10.9; then
  // leave the group menu, the hole menu and the after-calculation menu.
  Run("key A\nkey Down 4\nkey Enter\nkey W\nkey Enter\nkey W\n");
  EXPECT_EQ(WebBoltClassIndex, 9);
  EXPECT_EQ(WebBoltName, "M20 10.9");
  EXPECT_EQ(WebBoltMenuIndex, 39);
}

class BoltUtilisationBlockTest : public ScreenTest {};

TEST_F(BoltUtilisationBlockTest, ShowsTheBoltsOwnFactor) {
  BoltCategory = 2;
  BoltUtilisation = 0.5;
  UtilisationDesign = 100;  // a plate far over its strength does not make the bolts ">10"
  UtilisationCharacteristic = 12;
  DrawBoltUtilisationBlock();
  EXPECT_NE(RowText(71).find("OBLICZ.=0.50"), std::string::npos) << RowText(71);
  EXPECT_NE(RowText(86).find("CHARAK.=>10"), std::string::npos) << RowText(86);
  BoltCategory = 1;
}

}  // namespace
