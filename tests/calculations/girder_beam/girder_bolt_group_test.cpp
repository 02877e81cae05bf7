// The bolt group of the girder-to-beam joint under V·e, its refusals before the report,
// and the weakened end of the beam: values worked out by hand in the comments.
#include <gtest/gtest.h>

#include <cmath>

#include "calculations/calculations.h"
#include "calculations/girder_beam/girder_beam_joint.h"
#include "calculations/girder_beam/girder_beam_support.h"
#include "calculations/girder_beam/girder_bolt_group.h"
#include "calculations/girder_beam/weakened_section.h"
#include "calculations/common/calc_frame.h"
#include "platform/text_encoding.h"
#include "shell/shell_fixture.h"
#include "state/report.h"
#include "state/start_values.h"

namespace {

struct TGroupCase {
  const char* what;
  byte nx, ny;
  double a, c;
  double io, xMax, yMax, e;  // e with dn = 1.0 and a2 = 3.0
};

// Bolts from the group centre: columns at ±a/2, rows spread evenly over c.
const TGroupCase kGroups[] = {
    {"one bolt", 1, 1, 0, 0, 0, 0, 0, 0},
    {"two columns in one row", 2, 1, 6, 0, 18, 3, 0, 7},          // 2 x 3²
    {"two rows in one column", 1, 2, 0, 8, 32, 0, 4, 4},          // 2 x 4²
    {"three rows in one column", 1, 3, 0, 10, 50, 0, 5, 4},       // 2 x 5²
    {"four rows in one column", 1, 4, 0, 9, 45, 0, 4.5, 4},       // 2 x (1.5² + 4.5²)
    {"two columns of three", 2, 3, 6, 10, 154, 3, 5, 7},          // 6 x 3² + 4 x 5²
    {"two columns of two", 2, 2, 5, 7.8, 85.84, 2.5, 3.9, 6.5},   // 4 x (2.5² + 3.9²)
};

TEST(GirderBoltGroupTest, PolarMomentAndEccentricityOfTheLayouts) {
  for (const TGroupCase& g : kGroups) {
    SCOPED_TRACE(g.what);
    CfgFullOutput = 0;
    GirderBoltNx = g.nx, GirderBoltNy = g.ny, GirderBoltA = g.a, GirderBoltC = g.c;
    GirderNotchD = 1.0, GirderBoltA2 = 3.0;
    TGirderCalc calc;
    CalcGirderBoltGroupResistance(calc, 40);
    EXPECT_NEAR(calc.Io, g.io, 1e-9);
    EXPECT_NEAR(calc.XMax, g.xMax, 1e-9);
    EXPECT_NEAR(calc.YMax, g.yMax, 1e-9);
    EXPECT_NEAR(calc.RMax, std::hypot(g.xMax, g.yMax), 1e-9);
    EXPECT_NEAR(GirderBoltEccentricity(), g.e, 1e-9);
    EXPECT_NEAR(calc.VR, g.nx * g.ny * 40, 1e-9);
    // MR = 0.01 R Io / r max; for two columns in one row that is 0.01 R a = 2.4 kNm.
    EXPECT_NEAR(calc.MR, g.nx * g.ny > 1 ? 0.4 * g.io / std::hypot(g.xMax, g.yMax) : 0, 1e-9);
  }
}

// One column: a column pitch left over from an earlier two-column layout counts nowhere.
TEST(GirderBoltGroupTest, ColumnPitchOfASingleColumnIsIgnored) {
  GirderBoltNx = 1, GirderBoltNy = 2, GirderBoltA = 6, GirderBoltC = 8;
  GirderNotchD = 1.0, GirderBoltA2 = 3.0;
  EXPECT_DOUBLE_EQ(GirderBoltEccentricity(), 4.0);
}

class GirderBeamCalcTest : public ShellTest {
 protected:
  void SetUp() override {
    SetStartValues();
    ShellTest::SetUp();
    PutIpe200OnIpe300(5);
    BoltCategory = 1, BoltsPrestressed = 2;
    HoleType = 1;
  }
};

// A single bolt takes the shear alone: U = |V| / R, no moment.
TEST_F(GirderBeamCalcTest, SingleBoltCarriesTheShearWithoutMoment) {
  PutGirderJoint(0.8, 7.2, 1.6, 1, 1, 3.0, 0, 3.1, 6.1, 0);
  Start("");
  StartReportFile();
  TGirderCalc calc;
  double u = 0;
  WriteGirderBoltUtilisation(calc, u, 50, -40, 0);
  CloseReportFile();
  EXPECT_DOUBLE_EQ(u, 0.8);
  EXPECT_EQ(calc.MR, 0);
  EXPECT_EQ(calc.Io, 0);
  EXPECT_EQ(calc.RMax, 0);
  EXPECT_EQ(GirderBoltEccentricity(), 0);
}

// Section 1-1 of IPE 200 under 20 kN, f = 16 mm: tau = 200 / (17.55 x 0.56) = 20.35 MPa.
// One bolt: lever arm b + dn - a2 = 4.9 cm, sigma = 200 x 4.9 / 31.598 = 31.01 MPa,
// u11 = 46.95 / 215 = 0.218. Two bolts: b + dn = 8.0 cm, sigma = 50.64, u11 = 0.287.
TEST_F(GirderBeamCalcTest, LeverArmOfSection11) {
  double u81 = 0, u11 = 0;
  ASSERT_TRUE(CalcWeakenedSectionFactors(20, u81, u11));
  EXPECT_NEAR(u11, 0.287, 0.0005);
  PutGirderJoint(0.8, 7.2, 1.6, 1, 1, 3.0, 0, 3.1, 6.1, 0);
  ASSERT_TRUE(CalcWeakenedSectionFactors(20, u81, u11));
  EXPECT_NEAR(u11, 0.2184, 0.0005);
}

// Oversized holes of M20 (2 x 2 mm): Av = (20 - 1.6 - 6.1 - 1.5 x 2.4) 0.56 = 4.872 and
// At = (3.1 - 1.2) 0.56 = 1.064: u81 = 400 / 3.9872 / 215 = 0.4666 against 0.4490.
TEST_F(GirderBeamCalcTest, OversizedHolesReduceTheNetAreas) {
  double u81 = 0, u11 = 0;
  ASSERT_TRUE(CalcWeakenedSectionFactors(40, u81, u11));
  EXPECT_NEAR(u81, 0.4490, 0.0005);
  HoleType = 2;
  ASSERT_TRUE(CalcWeakenedSectionFactors(40, u81, u11));
  EXPECT_NEAR(u81, 0.4666, 0.0005);
}

// A bolt column reaching down to the notch leaves no net area: the end carries nothing.
TEST_F(GirderBeamCalcTest, NoNetAreaIsAnEndTooWeak) {
  PutGirderJoint(0.8, 7.2, 1.6, 1, 2, 3.0, 0, 3.1, 16.0, 1.0);  // Av = (20 - 1.6 - 16 - 3.3) tw < 0
  double u81 = 0, u11 = 0;
  EXPECT_FALSE(CalcWeakenedSectionFactors(40, u81, u11));
  Start("key Enter\n");
  StartReportFile();
  PlaneVy = 40;
  UtilisationDesign = 0.3;
  CheckWeakenedSection();
  CloseReportFile();
  EXPECT_EQ(UtilisationDesign, 100);
  EXPECT_EQ(Read("wyniki1.rob"), W("NIEDOSTATECZNA WYTRZYMAŁOŚĆ PRZ. OSŁABIONEGO!!\n\n"));
  // A bolt factor above 100 stays: the overall factor is the larger one.
  Start("key Enter\n");
  StartReportFile();
  UtilisationDesign = 150;
  CheckWeakenedSection();
  CloseReportFile();
  EXPECT_EQ(UtilisationDesign, 150);
}

// Two bolts whose top one stands above the notch (c1 120 + c 78 mm where the beam below
// the notch is 184 mm deep): the edge distance of the bottom bolt, min(200 - 16 - 120 -
// 78, a2) = -14 mm, gives alpha -0.7 and SRb = -0.7 x 215 x 2 x 0.56 / 10 = -16.9 kN.
// The group factor, once sqrt(20^2 + 20^2) / -16.86 = -1.68, is infinite: the bolt line
// and the overall line end " > 10!" and the panel shows ">10".
TEST_F(GirderBeamCalcTest, ABoltAboveTheNotchNeverPasses) {
  CfgFullOutput = 1;
  PutGirderJoint(0.8, 7.2, 1.6, 1, 2, 3.0, 0, 3.1, 12.0, 7.8);
  Start("key Enter\nkey W\n");
  CalcGirderBeamJoint();
  const std::string report = Read("wyniki1.rob");
  EXPECT_NE(report.find(" SRb[kN]=-16.9  min(SRb,SRv) SRvv[kN]=-16.9\n"), std::string::npos) << report;
  EXPECT_NE(report.find(W("Wsp. wykorzystania wytrzymałosci śrub > 10!\n")), std::string::npos) << report;
  EXPECT_NE(report.find(W("Wsp. wykorzystania wytrzymałosci > 10!\n")), std::string::npos) << report;
  EXPECT_TRUE(std::isinf(BoltUtilisation));
  EXPECT_TRUE(std::isinf(UtilisationDesign));
  EXPECT_EQ(RowText(408).substr(0, 3), ">10");
}

// Beam IPE 300 (tw 7.1, tf 10.7 mm), f = 20 mm, two bolts of M20 with c1 = 227 mm and
// a2 = 30 mm: Av = 2.0 x 0.71 = 1.42, At = 1.9 x 0.71 = 1.349 cm2; V = 56.8 kN gives
// u81 = 568 / 2.201 / 215 = 1.20; with b + dn = 15.4 cm, tau = 568 / (26.93 x 0.71) =
// 29.71, sigma = 568 x 15.4 / 92.773 = 94.29 MPa, u11 = 107.4 / 215 = 0.50.
TEST_F(GirderBeamCalcTest, FormulaEightyOneOverTheLimitWritesBothLinesAndWarns) {
  PutHeb300(1);
  PutIpe300(2);
  PutSt3(0.6);
  PutGirderJoint(1.0, 14.4, 2.0, 1, 2, 3.0, 0, 3.0, 22.7, 1.0);
  CfgFullOutput = 0;
  for (double v : {56.8, -56.8}) {  // a shear of either sense weakens the end alike
    SCOPED_TRACE(v);
    Start("key Enter\n");
    StartReportFile();
    PlaneVy = v;
    UtilisationDesign = 0.4;
    CheckWeakenedSection();
    CloseReportFile();
    EXPECT_EQ(Read("wyniki1.rob"), W("Wsp. wykorzystania nośności wg (81)=1.20\n"
                                     "Wsp. wykorzystania nośności prz. 1-1 (rys.15)=0.50\n"
                                     "NIEDOSTATECZNA WYTRZYMAŁOŚĆ PRZ. OSŁABIONEGO!!\n\n"));
    EXPECT_NEAR(UtilisationDesign, 1.2, 0.001);
    EXPECT_TRUE(LogHas("NIEDOSTATECZNA WYTRZYMAŁOŚĆ PRZ. OSŁABIONEGO!!"));
  }
}

// Only Vy may act: 0.00002 kN of N is refused before the report, 0.000005 kN passes.
TEST_F(GirderBeamCalcTest, OnlyTheShearMayAct) {
  Write("wyniki1.rob", "previous report\n");
  ForceN = 0.00002;
  Start("key Enter\n");
  CalcGirderBeamJoint();
  EXPECT_TRUE(LogHas("DOZWOLONA TYLKO SIŁA ŚCINAJĄCA Vy!"));
  EXPECT_EQ(Read("wyniki1.rob"), "previous report\n");
  EXPECT_EQ(CalcNumber, 0);
  ForceN = 0.000005;
  Start("key Enter\nkey W\n");
  CalcGirderBeamJoint();
  EXPECT_EQ(CalcNumber, 1);
  EXPECT_NE(Read("wyniki1.rob").find("KONIEC OBLICZENIA: 1"), std::string::npos);
}

// A channel may be the beam but not the girder.
TEST_F(GirderBeamCalcTest, ChannelGirderRefusedChannelBeamAccepted) {
  ElementSectionTypes[2] = 5;
  EXPECT_FALSE(CheckGirderBeamElementTypes());
  ElementSectionTypes[1] = 5;
  Start("key Enter\n");
  EXPECT_TRUE(CheckGirderBeamElementTypes());
  EXPECT_TRUE(LogHas("TYLKO DWUT. BISYMETRYCZNY!"));
}

// A notch described again drops the layout it was laid out on: the calculation refuses
// until the bolts are laid out anew.
TEST_F(GirderBeamCalcTest, LayoutDroppedWithTheNotchIsRefused) {
  GirderDefBoltDiameter = 0;
  Start("key Enter\n");
  CalcGirderBeamJoint();
  EXPECT_TRUE(LogHas("NIEDOZWOLONA ZMIANA ŚREDNICY LUB ODLEGŁOŚCI ŚRUB"));
  EXPECT_EQ(CalcNumber, 0);
}

// The stiffener's fd follows a grade of element I changed after the joint was described:
// St3 gives 215 MPa for 6 mm, 18G2 (index 4) 305 MPa.
TEST_F(GirderBeamCalcTest, StiffenerStrengthFollowsTheGradeOfElementI) {
  SteelGradeIndex[1] = 4;
  SteelGradeName[1] = "18G2";
  AssignSteelGrade(1);
  Start("key Enter\nkey W\n");
  CalcGirderBeamJoint();
  EXPECT_EQ(SteelFd[3], 305);
  EXPECT_NE(Read("wyniki1.rob").find(W("Gatunek stali żebra: 18G2 fd[MPa]=305.0")), std::string::npos);
}

// Preloaded 5.8 bolts are advised 8.8 and up; the class chosen goes to the web set the
// joint uses, its grid index following the size: M20 8.8 is item 38.
TEST_F(GirderBeamCalcTest, ClassAdviceTestsAndWritesTheWebBoltSet) {
  BoltsPrestressed = 1;
  BoltClassIndex = 9;  // the main set holds another group's bolts
  Start("key Down\nkey Down\nkey Down\nkey Enter\nkey Enter\nkey W\n");
  CalcGirderBeamJoint();
  EXPECT_EQ(WebBoltClassIndex, 8);
  EXPECT_EQ(WebBoltMenuIndex, 38);
  EXPECT_EQ(WebBoltName, "M20  8.8");
  EXPECT_NE(Read("wyniki1.rob").find("M20  8.8  nx=1 ny=2"), std::string::npos);
}

}  // namespace

namespace {

// Category C: slip alone. SRt of M20 5.8 = min(338, 357) x 2.45 / 10 = 82.81 kN, SRs =
// 0.5 x 82.81 = 41.41 kN; the bolt at the corner takes sqrt(20² + 20²) = 28.28 kN, so U =
// 0.68; oversized holes take 0.85 of SRs: 35.19 kN and U = 0.80.
TEST_F(GirderBeamCalcTest, CategoryCChecksTheSlipAlone) {
  struct TCase {
    const char* holeKeys;
    const char* srs;
    const char* u;
  };
  const TCase cases[] = {{"key Enter\n", "SRs[kN]=41.41", "=0.68"}, {"key Down\nkey Enter\n", "SRs[kN]=35.19", "=0.80"}};
  for (const TCase& t : cases) {
    SCOPED_TRACE(t.srs);
    BoltCategory = 3, BoltsPrestressed = 1, FrictionCoefficient = 0.5;
    PutGirderBolts(8);  // preloaded bolts are advised 8.8 and up
    PutGirderJoint(0.8, 7.2, 1.6, 1, 2, 3.0, 0, 3.1, 6.1, 7.8);
    WebBoltClassIndex = 5, WebBoltName = "M20  5.8", WebBoltMenuIndex = 35;
    CfgFullOutput = 1;
    Start(std::string("key Enter\n") + t.holeKeys + "key W\n");  // the class menu left on 5.8
    CalcGirderBeamJoint();
    const std::string report = Read("wyniki1.rob");
    EXPECT_NE(report.find(W("Wsp_tarcia=0.50\n\n")), std::string::npos);  // no shear plane line
    EXPECT_EQ(report.find(W("NA ŚCINANIE I DOCISK:")), std::string::npos);
    EXPECT_NE(report.find(t.srs), std::string::npos);
    EXPECT_NE(report.find(std::string(W("Wsp. wykorzystania wytrzymałosci śrub")) + t.u), std::string::npos);
  }
}

}  // namespace
