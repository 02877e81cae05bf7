// The cover-plate support of the lap joints: the channel factor, the split of the forces
// between web and flange plates, the torsion pair and the plate strength check. The
// expected values are worked out by hand from the formulas in the comments.
#include "calculations/common/cover_plates.h"

#include <cmath>

#include "calculations/calc_fixture.h"
#include "calculations/common/calc_frame.h"
#include "state/bolts.h"
#include "state/lap_welded.h"

namespace {

class CoverPlatesTest : public CalcTest {
 protected:
  // Element I as the sizes a test names (cm, cm2, cm4), steel fd 215, Re 235, Rm 375.
  static void SetElementI(byte type, double h, double bf, double tf, double tw, double A, double Jx, double Jy) {
    ElementSectionTypes[1] = type;
    SecH[1] = h, SecBf[1] = bf, SecTf[1] = tf, SecTw[1] = tw, SecA[1] = A, SecJx[1] = Jx, SecJy[1] = Jy;
    SteelFd[1] = 215, SteelRe[1] = 235, SteelRm[1] = 375;
  }
  static void SetPlates(bool web, bool flange) {
    WebPlateWidth = web ? 25 : 0, WebPlateThickness = web ? 1 : 0;
    FlangePlateWidth = flange ? 14 : 0, FlangePlateThickness = flange ? 1.2 : 0;
    CoverPlateType = 2;
  }
};

TEST_F(CoverPlatesTest, ChannelFactorComparesTheShearByItsMagnitude) {
  // A channel h 20, tw 0.85, fd 215: VR = 0.058 fd h tw = 211.99 kN.
  SetElementI(5, 20, 7.5, 1.15, 0.85, 32.2, 1910, 148);
  SecE[1] = 2.01;
  // |V| at or above VR: f = 0.00001, factor 100000, whatever the sign of V.
  EXPECT_NEAR(CalcChannelMxFactor(300), 100000, 1e-6);
  EXPECT_NEAR(CalcChannelMxFactor(-300), 100000, 1e-6);
  // V = 50: f = 0.85 - (50 e tw / (bf tf VR))^2, factor 1.17950 both ways.
  EXPECT_NEAR(CalcChannelMxFactor(50), 1.1794996, 1e-6);
  EXPECT_NEAR(CalcChannelMxFactor(-50), 1.1794996, 1e-6);
  // Any other section: 1.
  ElementSectionTypes[1] = 2;
  EXPECT_EQ(CalcChannelMxFactor(300), 1.0);
}

TEST_F(CoverPlatesTest, ForcesSharedBetweenWebAndFlangePlates) {
  // An I-section h 30, bf 15, tf 1.07, tw 0.71, A 53.8, Jx 8360 under N 100, Mx 50, Vy 80:
  // a = (h - tf)/2 = 14.465, Af = bf tf = 16.05.
  struct Case {
    const char* what;
    bool web, flange;
    double N, webN, webMy, flangeN;
  } cases[] = {
      // Both: Nw = N (1 - 2 Af/A), Mw = Mx (1 - 2 Af a^2/Jx); flange (N - Nw)/2 + (Mx - Mw) 100/(2a).
      {"web and flange plates", true, true, 100, 40.3345725, 9.8296482, 168.6863322},
      // Web only: Mw capped at 0.002 fd (Jx - 2 Af a^2)/hw = 25.3666, Nw = N below 0.1 fd (A - 2 Af).
      {"web plates only", true, false, 100, 100, 25.3665609, 85.1484242},
      // Flange only: Mw = |Mx| - 0.002 fd Af a < 0 -> 0, Nw = |N| - 0.2 fd Af < 0 -> 0.
      {"flange plates only", false, true, 100, 0, 0, 222.8309713},
      // A compressed member with Mx > 0: the couple is subtracted.
      {"compression", true, true, -100, -40.3345725, 9.8296482, -168.6863322},
  };
  SetElementI(2, 30, 15, 1.07, 0.71, 53.8, 8360, 604);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetPlates(c.web, c.flange);
    PlaneMx = PlaneMs = 7;
    DistributeForcesToCoverPlates(0, c.N, 80, 50, 0, 0, 1.0);
    EXPECT_NEAR(PlaneN, c.webN, 1e-6);
    EXPECT_NEAR(PlaneMy, c.webMy, 1e-6);
    EXPECT_NEAR(PlaneVx, 80, 1e-12);
    EXPECT_EQ(PlaneMx, 0);
    EXPECT_EQ(PlaneMs, 0);
    DistributeForcesToCoverPlates(1, c.N, 80, 50, 4, 2, 1.0);
    EXPECT_NEAR(PlaneN, c.flangeN, 1e-6);
    EXPECT_NEAR(PlaneMy, 1, 1e-12);  // My/2
    EXPECT_NEAR(PlaneVx, 2, 1e-12);  // Vx/2
  }
}

TEST_F(CoverPlatesTest, BoxWithWebPlatesOnlyCapsTheWebCouple) {
  // Box h 30, b 20, bf 25, tf 1.2, tw 1.0: hw = 27.6; the web couple can carry at most
  // 0.001 fd hw tw (b - tw) = 112.746 kNm, beyond that T = 0.1 fd hw tw = 593.4 kN.
  SetElementI(19, 30, 25, 1.2, 1.0, 120, 20000, 9000);
  SecB[1] = 20;
  SetPlates(true, false);
  CoverPlateType = 1;
  // N 100 stays whole in the webs (below 0.1 fd (A - 2 Af)); half of it per web, shifted
  // by T: added for My of the sign of N, and the same shift away for the other sign.
  DistributeForcesToCoverPlates(0, 100, 80, 0, 0, 200, 1.0);
  EXPECT_NEAR(PlaneN, 50 + 593.4, 1e-9);
  EXPECT_NEAR(PlaneVx, 40, 1e-12);
  DistributeForcesToCoverPlates(0, 100, 80, 0, 0, -200, 1.0);
  EXPECT_NEAR(PlaneN, 50 + 593.4, 1e-9);
  // Below the capacity: T = 100 My/(b - tw).
  DistributeForcesToCoverPlates(0, 0, 0, 0, 0, 19, 1.0);
  EXPECT_NEAR(PlaneN, 100, 1e-9);
}

TEST_F(CoverPlatesTest, TorsionPairByElementAndPlates) {
  SetElementI(19, 30, 25, 1.2, 1.0, 120, 20000, 9000);
  SecB[1] = 20;
  SetPlates(true, true);
  CalcFlangeForcePair(6);  // shared: -M 50/h and M 50/b
  EXPECT_NEAR(FlangeForceA, -10, 1e-12);
  EXPECT_NEAR(FlangeForceB, 15, 1e-12);
  SetPlates(true, false);
  CalcFlangeForcePair(6);  // no flange plates: the webs carry M 100/b
  EXPECT_EQ(FlangeForceA, 0);
  EXPECT_NEAR(FlangeForceB, 30, 1e-12);
  SetElementI(2, 30, 15, 1.07, 0.71, 53.8, 8360, 604);
  CalcFlangeForcePair(6);  // an I-section: the flanges, -M 100/h
  EXPECT_NEAR(FlangeForceA, -20, 1e-12);
  EXPECT_EQ(FlangeForceB, 0);
  SetElementI(23, 30, 0, 0, 1, 30, 2250, 2.5);
  CalcFlangeForcePair(6);
  EXPECT_EQ(FlangeForceA, 0);
  EXPECT_EQ(FlangeForceB, 0);
}

TEST_F(CoverPlatesTest, WeldedPlateStrengthLineAndMessage) {
  // Two welded web plates 200 x 10 of fd 215, Re 235, Rm 375: A = 2 x 20 cm2 = 40 (no holes,
  // Ae = 0.8 A Rm/Re capped at A, psi capped at 1). M 10, Vx 50, l1 1 cm:
  // sM = 6000 (10 - 1 x 50/100)/(40 x 20) = 71.25; sN = 10 N/A; tau = 10 x 50/(0.9 x 40).
  SetPlates(true, false);
  SteelFd[2] = 215, SteelRe[2] = 235, SteelRm[2] = 375;
  LapGapL1 = 1;
  BoltCategory = 1;
  PlaneVx = 50;
  struct Case {
    double N, u;
    const char* line;
    size_t messages;
  } cases[] = {{200, 0.5749459, "0.57", 0}, {2000, 2.6593316, "2.66", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const size_t before = Messages().size();
    PlaneN = c.N;
    UtilisationDesign = 0.1;
    StartReportFile();
    CheckCoverPlateOrRibStrength(false, 0, 0, 20, 1, 0, 0, 10, 2, 1);
    CloseReportFile();
    EXPECT_NEAR(UtilisationDesign, c.u, 1e-6);
    EXPECT_EQ(plat::Cp1250ToUtf8(Report()), std::string("Wsp. wykorzystania nośności nakładki=") + c.line + "\n\n");
    ASSERT_EQ(Messages().size(), before + c.messages);
    if (c.messages) {
      EXPECT_NE(Messages().back().find("NIEDOSTATECZNA WYTRZYMAŁOŚĆ NAKŁADKI!!"), std::string::npos);
    }
  }
  // A larger utilisation already reached is kept.
  PlaneN = 200;
  UtilisationDesign = 3;
  StartReportFile();
  CheckCoverPlateOrRibStrength(false, 0, 0, 20, 1, 0, 0, 10, 2, 1);
  CloseReportFile();
  EXPECT_EQ(UtilisationDesign, 3);
}

// A flange plate 50 x 10 mm with a row of ten M20 holes (d0 22 mm): An = 5 - 22 = -17
// cm2, psi below 0. The formulas alone give 0.10 under N 20 kN and Vx 5 kN (Ae / A =
// -4.34, tau = 50 / (0.9 x 5 x -4.96)); a plate without a net section carries nothing:
// the factor is infinite, its line ends " > 10!" and the plate is reported too weak.
TEST_F(CoverPlatesTest, APlateWithoutANetSectionNeverPasses) {
  SteelFd[3] = 215, SteelRe[3] = 235, SteelRm[3] = 375;
  LapGapL1 = 1;
  BoltCategory = 1;
  PlaneN = 20, PlaneVx = 5;
  UtilisationDesign = 0.3;
  StartReportFile();
  CheckCoverPlateOrRibStrength(false, 1, 10, 5, 1, 2.0, 0, 0, 3, 1);
  CloseReportFile();
  EXPECT_TRUE(std::isinf(UtilisationDesign));
  EXPECT_EQ(plat::Cp1250ToUtf8(Report()), "Wsp. wykorzystania nośności nakładki > 10!\n\n");
  ASSERT_FALSE(Messages().empty());
  EXPECT_NE(Messages().back().find("NIEDOSTATECZNA WYTRZYMAŁOŚĆ NAKŁADKI!!"), std::string::npos);
}

}  // namespace
