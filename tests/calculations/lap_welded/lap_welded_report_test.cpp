// The lap welded joint calculation against reports derived by hand (fixtures/
// derive_reports.py): a flat bar lapped two-sided, an angle lapped one-sided on a gusset
// plate with the eccentricity asked, welded cover plates on an IPE 300, and missing
// flange plates refused after the head.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "calculations/calc_fixture.h"
#include "calculations/calculations.h"
#include "state/codes.h"
#include "state/lap_welded.h"

namespace {

std::string Fixture(const std::string& name) {
  const std::filesystem::path dir = std::filesystem::path(__FILE__).parent_path() / "fixtures";
  std::ifstream in(dir / name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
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
  }
};

TEST_F(LapWeldedReportTest, FlatBarLappedTwoSidedUnderN) {
  SetSlot(1, kSecPlate, "PLASKOWNIK", 10, 0, 0, 1.0, 0);
  SetSlot(2, kSecPlate, "PLASKOWNIK", 16, 0, 0, 1.2, 0);
  SetSteel(1, "St3S", 215, 235, 375);
  SetSteel(2, "St3S", 215, 235, 375);
  LapChoice[1] = LapChoice[2] = 2;
  LapPositionEntered[1] = LapPositionEntered[2] = 0;
  SetLap(10, 0, 16, 0, 2, 0, 0, {10, 14, 10, 14}, 2, 0.5);
  ForceN = 200;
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

}  // namespace
