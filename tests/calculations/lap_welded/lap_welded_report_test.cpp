// The lap welded joint calculation against reports derived by hand (fixtures/
// derive_reports.py): a flat bar lapped two-sided, an angle lapped one-sided on a gusset
// plate with the eccentricity asked, welded cover plates on an IPE 300, and missing
// flange plates refused after the head; and the refusals and edge cases of the steps.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/files.h"
#include "calculations/calc_fixture.h"
#include "calculations/calculations.h"
#include "calculations/common/calc_frame.h"
#include "calculations/lap_welded/lap_weld_calc.h"
#include "state/codes.h"
#include "state/lap_welded.h"

namespace {

std::string Fixture(const std::string& name) {
  return ReadSourceFile("tests/calculations/lap_welded/fixtures/" + name);
}

class LapWeldedReportTest : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    CalcNumber = 0;
    ConnectionType = kKindLapWelded;
    WeldExecutionMode = 3;
    JointAngle = 90;
    ForceN = ForceVx = ForceVy = ForceMx = ForceMy = ForceMs = 0;
  }
  static void SetSteel(byte n, const char* grade, double fd, double re, double rm) {
    SteelGradeName[n] = grade;
    SteelFd[n] = fd, SteelRe[n] = re, SteelRm[n] = rm;
  }
  static void SetSlot(byte n, byte type, const char* name, double h, double bf, double tf, double tw, double t) {
    ElementSectionTypes[n] = type;
    SecName[n] = name;
    SecH[n] = h, SecBf[n] = bf, SecTf[n] = tf, SecTw[n] = tw, SecT[n] = t;
    SecB[n] = SecBf2[n] = SecTf2[n] = SecD[n] = SecR[n] = 0;
    SecDrawScale[n] = 100 / std::max(h, bf);
    SecDefined[n] = 1;
  }
  // The overlap at 90 degrees with the end of element I square to its axis, as the weld
  // definition leaves it, and the copies it takes.
  static void SetLap(double B1, double E1, double B2, double E2, double c, double b, double t, const double (&L)[4],
                     byte sides, double a) {
    LapWallWidth = B1, LapWallOffset = E1, LapMemberWallWidth = B2, LapMemberWallOffset = E2;
    LapEdgeOrientation = 1;
    CoverPlateType = sides;
    LapDimC = c, GussetPlateWidth = b, GussetPlateThickness = t;
    const double Y1 = -B2 / 2 + c, Y4 = B2 / 2 + b;
    const double X[5] = {0, -B1 / 2, B1 / 2, B1 / 2, -B1 / 2}, Y[5] = {0, Y1, Y1, Y4, Y4};
    for (int i = 1; i <= 4; ++i) {
      const int j = i % 4 + 1;
      LapCornerX[i] = X[i], LapCornerY[i] = Y[i];
      LapWeldCentreX[i] = (X[i] + X[j]) / 2, LapWeldCentreY[i] = (Y[i] + Y[j]) / 2;
      LapWeldLength[i] = L[i - 1];
    }
    LapRefPointX = E1, LapRefPointY = E2;
    WeldThroatNominal[1] = a, WeldThroatNominal[2] = 0;
    Type2DefThroat1 = a;
    Type2DefAngle = JointAngle;
    for (int i = 1; i <= 2; ++i) Type2DefLapChoice[i] = LapChoice[i];
    Type2DefArrangement = kType2LappedMember;
    Type2DefDimC = c, Type2DefGussetWidth = b, Type2DefGussetThickness = t;
    Type2DefEdgeOrientation = 1;
    Type2DefCoverPlateType = sides;
    CopySectionRecord(4);
    CopySectionRecord2(8);
  }
  // The calculation refused with message before its report: no number used.
  void ExpectRefusedBeforeTheReport(const char* message) {
    const size_t before = Messages().size();
    CalcLapWeldedJoint();
    EXPECT_EQ(CalcNumber, 0);
    ASSERT_EQ(Messages().size(), before + 1);
    EXPECT_NE(Messages().back().find(message), std::string::npos) << Messages().back();
  }
  // A flat bar 160 x 12 lapped two-sided on a flat bar 100 x 10, welded all round with
  // 5 mm welds, c = 20 mm, under N = 200 kN.
  static void SetFlatBarJoint() {
    SetSlot(1, kSecPlate, "PLASKOWNIK", 10, 0, 0, 1.0, 0);
    SetSlot(2, kSecPlate, "PLASKOWNIK", 16, 0, 0, 1.2, 0);
    SetSteel(1, "St3S", 215, 235, 375);
    SetSteel(2, "St3S", 215, 235, 375);
    LapChoice[1] = LapChoice[2] = 2;
    LapPositionEntered[1] = LapPositionEntered[2] = 0;
    SetLap(10, 0, 16, 0, 2, 0, 0, {10, 14, 10, 14}, 2, 0.5);
    ForceN = 200;
    WeldExecutionMode = 3;
  }
  // Cover plates on an IPE 300 (type 2) as the data menu leaves them, with the copies.
  static void SetIpe300CoverPlates(double twn, double tfn, double bfn, double af, double a2) {
    SetSlot(1, kSecIPE, "IPE 300", 30, 15, 1.07, 0.71, 0);
    SecR[1] = 1.5, SecA[1] = 53.8, SecJx[1] = 8356, SecJy[1] = 604;
    SetSteel(1, "St3S", 215, 235, 375);
    ElementSectionTypes[2] = kSecCoverPlates;
    SecName[2] = W("NAKŁADKI:ŚRODN./PAS");
    SecDefined[2] = 1;
    SetSteel(2, "St3S", 215, 235, 375);
    SteelFd[3] = 215, SteelRe[3] = 235, SteelRm[3] = 375;
    CoverPlateType = 2;
    WebPlateThickness = twn, WebPlateWidth = 20, LapLengthAw = 32;
    FlangePlateThickness = tfn, FlangePlateWidth = bfn, LapLengthAf = af, LapGapL1 = 1;
    SettleFlangePlateSteel();
    CoverTransverseWeldFlange = 1, CoverTransverseWeldWeb = 0;
    WeldThroatNominal[1] = 0.5, WeldThroatNominal[2] = a2;
    Type2DefThroat1 = 0.5, Type2DefThroat2 = a2;
    Type2DefCoverPlateType = 2;
    Type2DefWebPlateWidth = 20, Type2DefWebPlateThickness = twn, Type2DefLengthAw = 32;
    Type2DefFlangePlateWidth = bfn, Type2DefFlangePlateThickness = tfn, Type2DefLengthAf = af, Type2DefGapL1 = 1;
    Type2DefTransverseWeldFlange = 1, Type2DefTransverseWeldWeb = 0;
    Type2DefAngle = 90;
    Type2DefArrangement = kType2CoverPlates;
    CopySectionRecord(4);
    WeldExecutionMode = 3;
  }
};

TEST_F(LapWeldedReportTest, FlatBarLappedTwoSidedUnderN) {
  SetFlatBarJoint();
  Start("key W\n");
  CalcLapWeldedJoint();
  EXPECT_EQ(Report(), Fixture("flat_bar_two_sided.rob"));
  EXPECT_NEAR(UtilisationDesign, std::sqrt(3.0) * 10 * 200 / 48 * 0.7 / 215, 1e-9);
}

TEST_F(LapWeldedReportTest, AngleLappedOneSidedOnAGussetAsksTheEccentricity) {
  SetSlot(1, kSecEqualAngle, "L 80x80x8", 8, 8, 0, 0, 0.8);
  SecE[1] = SecE2[1] = SecYc[1] = 2.26;
  SetSlot(2, kSecChannel, "C 160", 16, 6.5, 1.05, 0.75, 0);
  SetSteel(1, "St3S", 215, 235, 375);
  SetSteel(2, "18G2A", 305, 355, 490);
  LapChoice[1] = 1, LapChoice[2] = 4;
  LapPositionEntered[1] = 1, LapPositionEntered[2] = 2;
  LapWallThickness = 0.8;
  SetLap(8, 8.0 / 2 - 2.26, 16, 0, 2, 5, 1, {8, 19, 0, 19}, 1, 0.4);
  ForceN = 150;
  Start("key Enter\nkey W\n");  // the eccentricity offered: 22.6 mm cut to 22.5
  CalcLapWeldedJoint();
  EXPECT_EQ(Report(), Fixture("angle_one_sided_gusset.rob"));
}

// An unequal angle L 120x80x10 lapped one-sided on a flat bar 200 x 12 in the two
// positions of its second pair: 5 laps the short leg bf, so N stands e2 = 39.2 mm from
// the lap plane (Mx 3.92 kNm); 6 laps the long leg h, N Yc = 19.5 mm from it.
class UnequalAngleLapTest : public LapWeldedReportTest {
 protected:
  void SetJoint(byte position, byte entered) {
    SetSlot(1, kSecUnequalAngle, "L 120x80x10", 12, 8, 0, 0, 1.0);
    SecE[1] = SecE2[1] = 3.92, SecYc[1] = 1.95;
    SetSlot(2, kSecPlate, "PLASKOWNIK", 20, 0, 0, 1.2, 0);
    SetSteel(1, "St3S", 215, 235, 375);
    SetSteel(2, "St3S", 215, 235, 375);
    LapChoice[1] = position, LapChoice[2] = 2;
    LapPositionEntered[1] = entered, LapPositionEntered[2] = 0;
    LapWallThickness = 1.0;
    if (position == 5)
      SetLap(8, -(8.0 / 2 - 1.95), 20, 0, 2, 0, 0, {8, 18, 0, 18}, 1, 0.4);
    else
      SetLap(12, 12.0 / 2 - 3.92, 20, 0, 2, 0, 0, {12, 18, 0, 18}, 1, 0.4);
    ForceN = 100;
  }
  // The accent-coloured pixels of row y between x 200 and 500.
  int AccentRun(int y) { return CountPixels(200, y, 500, y, Pal(AccentColor)); }
};

TEST_F(UnequalAngleLapTest, EachLappedLegGivesItsEccentricity) {
  struct Case {
    byte position, entered;
    const char* limit;
    const char* fixture;
  } cases[] = {{5, 3, "e[mm]=        <=39.2", "unequal_angle_short_leg.rob"},
               {6, 2, "e[mm]=        <=19.5", "unequal_angle_long_leg.rob"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    CalcNumber = 0;
    SetJoint(c.position, c.entered);
    Start("key Enter\nkey W\n");  // the largest eccentricity, as offered
    CalcLapWeldedJoint();
    EXPECT_EQ(Report(), Fixture(c.fixture));
  }
}

// The sketch of the eccentricity field shows the angle with the leg it laps against
// the plate: the section's first row below the plate is that leg's outer face.
TEST_F(UnequalAngleLapTest, SketchShowsTheLappedLegUnderThePlate) {
  for (byte position : {5, 6}) {
    SCOPED_TRACE(int(position));
    SetJoint(position, 1);
    Start("snap sketch\nkey Enter\n");
    TLapWeldCalc calc;
    ClearWorkArea();
    InputForceEccentricity(calc);
    const double leg = position == 5 ? SecBf[1] : SecH[1], across = position == 5 ? SecH[1] : SecBf[1];
    const int ytop = 250 - (RoundToInt(SecDrawScale[1] * across / 2) + 1);
    int face = ytop + 1;
    while (face < ytop + 10 && AccentRun(face) == 0) ++face;
    EXPECT_LE(face, ytop + 2);
    EXPECT_NEAR(AccentRun(face), SecDrawScale[1] * leg, 5);  // the other leg is 30 px off or more
  }
}

TEST_F(LapWeldedReportTest, CoverPlatesOnAnIpeUnderNMxAndVy) {
  SetIpe300CoverPlates(0.8, 1.2, 12, 40, 0.6);
  ForceN = 250, ForceMx = 80, ForceVy = 100;
  Start("key W\n");
  CalcLapWeldedJoint();
  EXPECT_EQ(Report(), Fixture("cover_plates_ipe.rob"));
  EXPECT_NEAR(UtilisationDesign, 0.9588305, 1e-6);
}

TEST_F(LapWeldedReportTest, MissingFlangePlatesRefusedAfterTheHead) {
  SetIpe300CoverPlates(1.2, 0, 0, 0, 0);
  ForceN = 100, ForceMx = 50, ForceVy = 50;
  CalcLapWeldedJoint();
  EXPECT_EQ(Report(), Fixture("cover_plates_no_flange_plates.rob"));
  EXPECT_EQ(UtilisationDesign, 100);
  ASSERT_FALSE(Messages().empty());
  EXPECT_NE(Messages().back().find("BRAK NAKŁADEK PASA!!"), std::string::npos);
}

// The factor lines of a report (in UTF-8): each weld group's and each plate's.
std::vector<std::string> Factors(const std::string& report) {
  std::vector<std::string> factors;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("WYKORZYSTANIE", 0) == 0 || line.rfind("Wsp. wykorzystania", 0) == 0) factors.push_back(line);
  return factors;
}

// Welded cover plates join two members: the welds and plates on the two sides of the gap
// carry M0 + V e and M0 - V e. A joint and its mirror image (every shear the other way)
// swap the sides and must give the same factors; before, only one side was checked (the
// web welds of the first case read 0.12 one way and 0.33 the other, its plate 0.84 and
// 0.92).
TEST_F(LapWeldedReportTest, CoverPlatesAndTheirMirrorImageGiveTheSameFactors) {
  struct Case {
    const char* what;
    double N, Vx, Vy, Mx, My;
    bool webTransverse, flangePlates;
    double webWelds;
  } cases[] = {
      {"N 250, Mx 80, Vy 100", 250, 0, 100, 80, 0, false, true, 0.3307},
      {"the transverse web weld at the gap too", 250, 0, 100, 80, 0, true, true, 0},
      {"shear and moment in both planes", 100, 20, 60, 40, 3, false, true, 0},
      {"web plates only", 100, 0, 50, 5, 0, false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetIpe300CoverPlates(0.8, c.flangePlates ? 1.2 : 0, c.flangePlates ? 12 : 0, c.flangePlates ? 40 : 0,
                         c.flangePlates ? 0.6 : 0);
    CoverTransverseWeldWeb = Type2DefTransverseWeldWeb = c.webTransverse;
    ForceN = c.N, ForceVx = c.Vx, ForceVy = c.Vy, ForceMx = c.Mx, ForceMy = c.My;
    Start("key W\n");
    CalcLapWeldedJoint();
    const std::vector<std::string> one = Factors(plat::Cp1250ToUtf8(Report()));
    const double design = UtilisationDesign;
    ForceVx = -c.Vx, ForceVy = -c.Vy;
    Start("key W\n");
    CalcLapWeldedJoint();
    EXPECT_GE(one.size(), 2u);
    EXPECT_EQ(one, Factors(plat::Cp1250ToUtf8(Report())));
    EXPECT_NEAR(UtilisationDesign, design, 1e-9);
    if (c.webWelds > 0) {
      EXPECT_EQ(one[0], "WYKORZYSTANIE WYTRZYMAŁOŚCI=0.33");
    }
  }
}

// Each weld group's line gives the factor of its own welds, and says they are exceeded
// only when they are: thin web plates fail (their line and the panel say so), the flange
// welds that follow hold at 66.7 MPa of 215 (0.31) and their line says just that.
TEST_F(LapWeldedReportTest, EachWeldGroupReportsItsOwnFactor) {
  SetIpe300CoverPlates(0.3, 1.2, 12, 40, 0.6);
  ForceN = 250, ForceMx = 80, ForceVy = 100;
  Start("key W\n");
  CalcLapWeldedJoint();
  const std::string report = plat::Cp1250ToUtf8(Report());
  const size_t flange = report.find("NAKŁADKI PASA:");
  ASSERT_NE(flange, std::string::npos);
  const std::vector<std::string> own = Factors(report.substr(flange));
  ASSERT_EQ(own.size(), 2u);
  EXPECT_EQ(own[0], "WYKORZYSTANIE WYTRZYMAŁOŚCI=0.31");
  EXPECT_EQ(report.find("PRZEKROCZONA", flange), std::string::npos);
  EXPECT_GT(UtilisationDesign, 1);  // the web plates
  ASSERT_FALSE(Messages().empty());
  EXPECT_NE(Messages().back().find("NIEDOSTATECZNA WYTRZYMAŁOŚĆ NAKŁADKI!!"), std::string::npos);
}

// Cover plates on a channel UPN 200 under N 5 kN, Mx 1 kNm, Vy 10 kN and My 2 kNm: the
// flanges give their share T / 2 = 16.10 kN of the minor-axis couple to the web, so the
// flange against N's sign carries 2.68 - 6.33 - 16.10 = -19.78 kN and the one N's sign
// names -9.77 kN: the flange welds take the larger.
TEST_F(LapWeldedReportTest, ChannelFlangeWeldsTakeTheMoreLoadedFlange) {
  SetIpe300CoverPlates(0.6, 0.8, 7.5, 15.8, 0.4);
  SetSlot(1, kSecChannel, "UPN 200", 20, 7.5, 1.15, 0.85, 0);
  SecE[1] = 2.01, SecR[1] = 1.15, SecA[1] = 32.2, SecJx[1] = 1910, SecJy[1] = 148;
  WebPlateWidth = Type2DefWebPlateWidth = 14;
  LapLengthAw = Type2DefLengthAw = 13.8;
  CopySectionRecord(4);
  ForceN = 5, ForceVy = 10, ForceMx = 1, ForceMy = 2;
  Start("key W\n");
  CalcLapWeldedJoint();
  const std::string report = plat::Cp1250ToUtf8(Report());
  const size_t flange = report.find("NAKŁADKI PASA:");
  ASSERT_NE(flange, std::string::npos) << report;
  EXPECT_NE(report.find("W S.C. spoin: N[kN]=-19.78", flange), std::string::npos) << report.substr(flange);
}

// ---- Edge cases of the calculation ----

TEST_F(LapWeldedReportTest, ThroatFactorsByWeldingMethod) {
  struct Case {
    byte mode;
    double a, factor;
  } cases[] = {{2, 0.4, 1.2}, {2, 1.5, 1.7 / 1.5}, {2, 0, 1.2}, {1, 0.5, 1.3}, {3, 0.5, 1.0}, {6, 0.5, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " a " << c.a);
    WeldExecutionMode = c.mode;
    WeldThroatNominal[1] = WeldThroatNominal[2] = c.a;
    TLapWeldCalc calc;
    CalcWeldThroatFactors(calc);
    EXPECT_NEAR(calc.ThroatFactor[1], c.factor, 1e-12);
    EXPECT_NEAR(calc.ThroatFactor[2], c.factor, 1e-12);
  }
}

// The flat bar joint of the first report, its stresses taken apart: at 90 degrees under N
// alone sig_pl is -sN on weld 1 and +sN on weld 3, tau_pl is sN on welds 2 and 4.
TEST_F(LapWeldedReportTest, SignsOfTheStressesOfATwoSidedJointUnderN) {
  SetFlatBarJoint();
  double buffer[23][3] = {};
  WeldStressBuffer = buffer;
  TLapWeldCalc c;
  CalcWeldThroatFactors(c);
  CalcWeldGroupProperties(c, 2, 0.5, 90);
  PlaneN = 200, PlaneVx = PlaneMy = PlaneMx = PlaneMs = 0;
  CalcWeldStresses(c, 0);
  WeldStressBuffer = nullptr;
  const double sN = 10 * 200 / 48.0;
  for (int j = 1; j <= 2; ++j) {
    EXPECT_NEAR(c.StressInPlaneNormal[1][j], -sN, 1e-9);
    EXPECT_NEAR(c.StressInPlaneNormal[3][j], sN, 1e-9);
    EXPECT_NEAR(c.StressInPlaneAlong[2][j], sN, 1e-9);
    EXPECT_NEAR(c.StressInPlaneAlong[4][j], sN, 1e-9);
    for (int w : {2, 4}) EXPECT_NEAR(c.StressInPlaneNormal[w][j], 0, 1e-9);
    for (int w : {1, 3}) EXPECT_NEAR(c.StressInPlaneAlong[w][j], 0, 1e-9);
    for (int w = 1; w <= 4; ++w) EXPECT_EQ(c.StressOutOfPlane[w][j], 0);
  }
}

// Welds on one straight line cannot take bending out of the contact plane: without it
// that stress is 0, with it the load is refused; nothing reads as a pass by a NaN.
TEST_F(LapWeldedReportTest, WeldsOnOneLineRefuseAnOutOfPlaneMoment) {
  SetFlatBarJoint();
  LapWeldLength[2] = LapWeldLength[3] = LapWeldLength[4] = 0;
  double buffer[23][3] = {};
  WeldStressBuffer = buffer;
  TLapWeldCalc c;
  CalcWeldThroatFactors(c);
  CalcWeldGroupProperties(c, 1, 0.5, 90);
  ASSERT_EQ(c.GroupIx, 0);  // weld 1 alone lies on the x axis of its centroid
  PlaneN = 50, PlaneVx = PlaneMy = PlaneMs = 0, PlaneMx = 0;
  InputStatus = kInputEntered;
  CalcWeldStresses(c, 0);
  EXPECT_EQ(InputStatus, kInputEntered);
  EXPECT_EQ(c.StressOutOfPlane[1][1], 0);
  EXPECT_TRUE(std::isfinite(UtilisationDesign));
  EXPECT_GT(UtilisationDesign, 0);
  PlaneMx = 50 * 0.5 / 100;  // N at e = 5 mm, one-sided
  const size_t before = Messages().size();
  CalcWeldStresses(c, 0);
  EXPECT_EQ(InputStatus, kInputAbandoned);
  ASSERT_EQ(Messages().size(), before + 1);
  EXPECT_NE(Messages().back().find("NIEDOZWOLONE OBCIĄŻENIE Z PŁASZCZYZNY PRZYLGOWEJ!"), std::string::npos);
  // A group without stiffness (Io 0 under a moment of 0) gives no number: it counts as
  // infinitely loaded and the report says so.
  c.GroupIo = 0;
  PlaneMx = 0;
  InputStatus = kInputEntered;
  CalcWeldStresses(c, 0);
  EXPECT_FALSE(std::isfinite(UtilisationDesign));
  StartReportFile();
  WriteWeldStresses(c, 0);
  CloseReportFile();
  WeldStressBuffer = nullptr;
  const std::string report = plat::Cp1250ToUtf8(Report());
  EXPECT_NE(report.find("   1Wytrzymałość spoiny wielokrotnie przekroczona"), std::string::npos);
  EXPECT_NE(report.find("WYKORZYSTANIE WYTRZYMAŁOŚCI > 10!"), std::string::npos);
}

// Every refusal before the report leaves the report and its number as they were.
TEST_F(LapWeldedReportTest, RefusalsBeforeTheReport) {
  struct Case {
    const char* what;
    void (*change)();
    const char* message;
  } cases[] = {
      {"butt weld execution", [] { WeldExecutionMode = 7; }, "OPCJA TECHNOLOGICZNA DLA SP. CZOŁOWEJ!"},
      {"no welds", [] { LapWeldLength[1] = LapWeldLength[2] = LapWeldLength[3] = LapWeldLength[4] = 0.04; },
       "BRAK SPOIN!"},
      {"the throat refused by the rules", [] { WeldThroatNominal[1] = 0; }, "BRAK SPOIN!"},
      {"no overlap", [] { LapCornerY[2] = LapCornerY[3]; }, "ŹLE ZDEFINIOWANA GEOMETRIA POŁĄCZENIA!"},
      {"angle changed", [] { JointAngle = 60; }, "NIEDOZWOLONA ZMIANA KĄTA ß LUB"},
      {"c described anew", [] { LapDimC = 1.0; }, "NIEDOZWOLONA ZMIANA OPISU POŁĄCZENIA"},
      {"gusset described anew", [] { GussetPlateWidth = 5, GussetPlateThickness = 1; },
       "NIEDOZWOLONA ZMIANA OPISU POŁĄCZENIA"},
      {"cut of element I described anew", [] { LapEdgeOrientation = 2; }, "NIEDOZWOLONA ZMIANA OPISU POŁĄCZENIA"},
      {"one side instead of two", [] { CoverPlateType = 1; }, "NIEDOZWOLONA ZMIANA OPISU POŁĄCZENIA"},
      {"welds defined for cover plates", [] { Type2DefArrangement = kType2CoverPlates; },
       "NIEDOZWOLONA ZMIANA RODZAJU ELEM. II"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetFlatBarJoint();
    c.change();
    ExpectRefusedBeforeTheReport(c.message);
  }
}

TEST_F(LapWeldedReportTest, CoverPlateRefusalsBeforeTheReport) {
  struct Case {
    const char* what;
    void (*change)();
    const char* message;
  } cases[] = {
      {"butt weld execution", [] { WeldExecutionMode = 7; }, "OPCJA TECHNOLOGICZNA DLA SP. CZOŁOWEJ!"},
      {"transverse flange weld dropped after the welds",
       [] { CoverTransverseWeldFlange = 0; }, "NIEDOZWOLONA ZMIANA SPOIN POPRZECZNYCH"},
      {"welds defined for a lapped member", [] { Type2DefArrangement = kType2LappedMember; },
       "NIEDOZWOLONA ZMIANA RODZAJU ELEM. II"},
      {"no welds", [] { WeldThroatNominal[1] = WeldThroatNominal[2] = 0; }, "BRAK SPOIN!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetIpe300CoverPlates(0.8, 1.2, 12, 40, 0.6);
    ForceN = 100;
    c.change();
    ExpectRefusedBeforeTheReport(c.message);
  }
}

// A cover-plate calculation lays its plates out in the weld layout variables; the layout of
// the lapped member defined before it is there again afterwards.
TEST_F(LapWeldedReportTest, CoverPlatesLeaveTheLapLayoutAsItWas) {
  SetFlatBarJoint();
  const double corner2 = LapCornerY[2], weld2 = LapWeldLength[2];
  SetIpe300CoverPlates(0.8, 1.2, 12, 40, 0.6);
  ForceN = 100;
  CalcLapWeldedJoint();
  EXPECT_EQ(CalcNumber, 1);
  EXPECT_EQ(LapCornerY[2], corner2);
  EXPECT_EQ(LapWeldLength[2], weld2);
}

}  // namespace
