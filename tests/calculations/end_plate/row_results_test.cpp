// The results of the bolt rows: bearing and its alfa, the combined ratio, the short
// distance texts, the joint's resistances and what the utilisation factors take.
#include "calculations/end_plate/row_results.h"

#include "calculations/end_plate/end_plate_bolts.h"
#include "end_plate_fixture.h"
#include "screen/format.h"

namespace {

class RowResults : public EndPlateTest {
 protected:
  // One row of m bolts with spacing a, edge distance a1 and the bolt force St (kN).
  TEndPlateCalc Row(byte m, double a, double a1, double St) {
    StartReportFile();
    TEndPlateCalc calc{};
    CalcEndPlateBoltResistances(calc);
    calc.RowCount = 1;
    calc.RowBolts[1] = m;
    calc.RowA[1] = a;
    calc.RowA1[1] = a1;
    calc.RowBeta[1] = 1;
    calc.RowOmega[1] = calc.RowOmega[2] = 1;
    calc.RowTensionCoef[1] = 1;
    calc.TensionScale = St;
    return calc;
  }
  // The lines written by WriteBoltRowResults (after the resistance line).
  std::vector<std::string> Results(TEndPlateCalc& calc, bool plateColumns = false) {
    WriteBoltRowResults(calc, plateColumns);
    std::vector<std::string> lines = ReportLines();
    return std::vector<std::string>(lines.begin() + 1, lines.end());
  }
};

TEST_F(RowResults, BearingFromTheEdgeDistanceAndTheThreadInTheShearPlane) {
  // a1 4.5, a 7.0, d 2.0, bolts not preloaded: alfa = min(2.25, 2.75); fd 215, t 2.0:
  // SRb = 2.25 215 2 2 / 10 = 193.5 kN, 0.7 of it (135.45) with the thread sheared.
  PutBolts(2.0, 8, 2);
  SteelFd[2] = 215;
  for (auto [plane, line] : {std::pair{1, "1  2.25   1.00  193.5    117.3     30.0       0.0     0.26"},
                             std::pair{2, "1  2.25   1.00  135.4     91.5     30.0       0.0     0.33"}}) {
    BoltShearPlane = byte(plane);
    TEndPlateCalc calc = Row(4, 7.0, 4.5, 0);
    PlaneVy = 120;
    EXPECT_EQ(Results(calc)[5], line);
  }
}

TEST_F(RowResults, AlfaLimitOfPreloadedBoltsAndTheShortDistanceTexts) {
  struct Case {
    double a, a1;
    byte prestressed;
    const char* geometry;
    double alfa;
  };
  const Case cases[] = {
      {10000, 12.35, 1, "1  ***     123", 3.0},  // no neighbour: alfa from a1 alone, at most 3.0
      {10000, 12.35, 2, "1  ***     123", 2.5},  // 2.5 without preloading
      {4.5, 0.55, 2, "1  45.     5.5", 0.275},
  };
  for (const Case& c : cases) {
    PutBolts(2.0, 8, c.prestressed);
    TEndPlateCalc calc = Row(2, c.a, c.a1, 0);
    PlaneVy = 10;
    const std::vector<std::string> lines = Results(calc);
    EXPECT_EQ(lines[2], c.geometry);
    EXPECT_EQ(lines[5].substr(0, 7), "1  " + FormatReal(c.alfa, 4, 2));
  }
}

TEST_F(RowResults, CombinedRatioIsTheSumOfSquaresOrTheLargerRatio) {
  // SRt 132.1775, SRvv 117.33 (shank, alfa 3): ut = St/SRt and sh = Sv/SRvv with one
  // row of two bolts taking the whole shear.
  const double SRt = 132.1775, SRvv = 0.045 * 830 * M_PI;
  struct Case {
    double ut, sh, U;
  };
  for (const Case& c : {Case{0.6, 0.3, 0.6}, Case{0.9, 0.8, 1.45}, Case{0, 0.4, 0.4}, Case{0.5, 0, 0.5}}) {
    TEndPlateCalc calc = Row(2, 10000, 10, c.ut * SRt);
    PlaneVy = 2 * c.sh * SRvv;
    Results(calc);
    EXPECT_NEAR(UtilisationDesign, c.U, 1e-9) << c.ut << " " << c.sh;
  }
}

TEST_F(RowResults, ResistancesOfTheJointForPureTensionOrPureBendingOnly) {
  struct Case {
    double N, Mx;
    bool NRj, MxRj;
  };
  for (const Case& c : {Case{100, 0, true, false}, Case{0, 50, false, true}, Case{100, 50, false, false},
                        Case{0.0000005, 50, false, true}}) {
    TEndPlateCalc calc = Row(2, 10000, 10, 66.08875);
    PlaneN = c.N, PlaneMx = c.Mx, PlaneVy = 0;
    const std::vector<std::string> lines = Results(calc);
    const auto has = [&](const std::string& head) {
      for (const std::string& l : lines)
        if (l.rfind(head, 0) == 0) return true;
      return false;
    };
    EXPECT_EQ(has("NRj[kN]=200.00"), c.NRj) << c.N << " " << c.Mx;
    EXPECT_EQ(has("MxRj[kNm]=100.00"), c.MxRj) << c.N << " " << c.Mx;
  }
  // Pure shear: no tension ratio, neither line; the factor is the shear ratio.
  TEndPlateCalc calc = Row(2, 10000, 10, 0);
  PlaneN = 100, PlaneMx = 0, PlaneVy = 50;
  for (const std::string& l : Results(calc)) EXPECT_NE(l.rfind("NRj", 0), 0u) << l;
  EXPECT_NEAR(UtilisationDesign, 25 / (0.045 * 830 * M_PI), 1e-9);
}

TEST_F(RowResults, ARatioThatIsNoNumberCountsAsHuge) {
  TEndPlateCalc calc = Row(2, 10000, 10, std::nan(""));
  PlaneVy = 10;
  Results(calc);
  EXPECT_GT(UtilisationDesign, 1e300);
}

// A row outside its plate (a1 -5 mm) has a bearing factor and resistance below 0:
// alfa = min(-0.25, 2.75), SRb = -0.25 215 2 2 / 10 = -21.5 kN. Its shear ratio is
// infinite, so the joint fails, where |Sv / SRvv| once read 0.26 beside the sound row
// (Sv = 50 (-21.5) / (2 117.3 - 2 21.5) = -5.6 kN).
TEST_F(RowResults, ARowWithABearingResistanceBelowZeroNeverPasses) {
  PutBolts(2.0, 8, 2);
  BoltShearPlane = 1;
  SteelFd[2] = 215;
  TEndPlateCalc calc = Row(2, 7.0, 4.5, 0);
  calc.RowCount = 2;
  calc.RowBolts[2] = 2;
  calc.RowA[2] = 7.0;
  calc.RowA1[2] = -0.5;
  calc.RowBeta[2] = 1;
  PlaneVy = 50;
  const std::vector<std::string> lines = Results(calc);
  EXPECT_EQ(lines[7], "2  -0.25   1.00  -21.5    -21.5     -5.6       0.0      ***");
  EXPECT_EQ(lines[6], "1  2.25   1.00  193.5    117.3     30.6       0.0     0.26");
  EXPECT_TRUE(std::isinf(UtilisationDesign));
  EXPECT_EQ(lines[lines.size() - 2], "Wspolczynnik wykorzyst. wytrzym. > 10!");
}

TEST_F(RowResults, SlipTableOfCategoryEWithOversizedHoles) {
  // SRs = mu 0.85 (SRt - St) = 0.4 0.85 (132.1775 - 20) = 38.14 kN; slip 10/38.14;
  // opening 20 / 112.35.
  BoltCategory = 2;
  HoleType = 2;
  FrictionCoefficient = 0.4;
  TEndPlateCalc calc = Row(2, 10000, 10, 20);
  calc.RowSlipCoef[1] = 1;
  calc.TensionScaleChar = 20;
  calc.CharPlaneVy = 20;
  calc.CharPlaneN = 0;
  calc.CharPlaneMx = 10;
  PlaneVy = 30;
  const std::vector<std::string> lines = Results(calc);
  EXPECT_EQ(lines[10], "1   1.00  38.1   10.0    20.0      0.18       0.26");
  EXPECT_EQ(lines[12], "MxRj_ch[kNm]=56.18");
  EXPECT_EQ(lines[13], "Wspolczynnik wykorzyst. wytrzym. charakt.=0.26");
  EXPECT_NEAR(UtilisationCharacteristic, 10 / (0.4 * 0.85 * (132.1775 - 20)), 1e-9);
}

}  // namespace
