// Bolt rows of the I-sections: the rows of a layout, the lever arm, which rows carry the
// moment for either sign of it and of the layout, the axial part, and the refusals of
// layouts that form no row for the moment.
#include "calculations/end_plate/bolt_rows.h"

#include "calculations/end_plate/end_plate_bolts.h"
#include "calculations/end_plate/row_results.h"
#include "end_plate_fixture.h"

namespace {

class BoltRowsI : public EndPlateTest {
 protected:
  // The rows of the present layout for the plane forces N (kN) and Mx (kNm).
  TEndPlateCalc Rows(double N, double Mx) {
    PlaneN = N;
    PlaneMx = Mx;
    StartReportFile();
    TEndPlateCalc calc{};
    calc.RowTableHeading = "ROWS";
    calc.AngleFactor1 = calc.AngleFactor2 = 1;
    calc.LayoutTypeAbs = byte(std::abs(EndPlateLayoutType));
    CalcEndPlateBoltResistances(calc);
    CalcBoltRowsISection(calc);
    return calc;
  }
  // Layout 2 or 9 (signed) of the IPE 300 with M20: c1 208, c2 81, c3 50 mm.
  static void PutSymmetricLayout(int type) {
    PutLayoutMinus3();
    EndPlateLayoutType = type;
    EndPlateHeightPart1 = EndPlateHeightPart2 = 21.5;
    if (std::abs(type) == 9) EndPlateColDistances[3] = 50;
  }
  // The lines after the resistance line, up to the lever-arm line.
  std::vector<std::string> RowList() {
    std::vector<std::string> lines = ReportLines();
    std::vector<std::string> list;
    for (size_t i = 1; i < lines.size(); ++i) {
      list.push_back(lines[i]);
      if (lines[i].rfind("ho[cm]=", 0) == 0) break;
    }
    return list;
  }
};

TEST_F(BoltRowsI, RowListOfLayouts1And9) {
  EndPlateLayoutType = 1;
  EndPlateColDistances[2] = 0;
  Rows(0, 60);
  EXPECT_EQ(RowList(), (std::vector<std::string>{"ROWS", "i  m    y[cm]", "2  2    10.40", "5  2   -10.40", "",
                                                 "ho[cm]=28.93  delho[cm]=0.00"}));
  Start("");
  PutSymmetricLayout(9);
  Rows(0, 60);
  EXPECT_EQ(RowList(), (std::vector<std::string>{"ROWS", "i  m    y[cm]", "1  2    18.50", "2  2    10.40",
                                                 "3  2     5.40", "4  2    -5.40", "5  2   -10.40",
                                                 "6  2   -18.50", "", "", "ho[cm]=28.93  delho[cm]=0.00"}));
}

TEST_F(BoltRowsI, LeverArmShiftFromADeepSectionOrASlenderWeb) {
  // Welded I, tf 1.0 cm: ho = h - tf. A web of 1.0 cm is stocky; delho = ho/6 for ho
  // above 40 cm, or for a web slenderness (h - 2 tf)/tw above 140 sqrt(215/fd) = 140
  // (28/0.19 = 147; 28/0.25 = 112).
  struct Case {
    double h, tw, delho;
  };
  for (const Case& c : {Case{41.0, 1.0, 0}, Case{41.01, 1.0, 40.01 / 6}, Case{30.0, 0.19, 29.0 / 6},
                        Case{30.0, 0.25, 0}}) {
    Start("");
    PutBuiltUp(1, 13, c.h, 20, 1.0, c.tw);
    EndPlateLayoutType = 1;
    EndPlateColDistances[2] = 0;
    const TEndPlateCalc calc = Rows(0, 60);
    EXPECT_NEAR(calc.LeverArmShift, c.delho, 1e-12) << c.h << " " << c.tw;
  }
}

TEST_F(BoltRowsI, TheMomentGoesToTheRowsOnTheTensionSide) {
  // With a positive Mx side 2 is in tension: layout 2 has rows 1 to 4 on side 1, so
  // factor row 1 (0.8, 1.0) goes to rows 6 and 5; layout -2 keeps it on rows 1 and 2;
  // layout 9 likewise to 6, 5, 4 or 1, 2, 3. A negative Mx turns it round.
  struct Case {
    int type;
    double Mx;
    double coef[7];
  };
  const Case cases[] = {
      {2, 60, {0, 0, 0, 0, 0, 1.0, 0.8}},       {-2, 60, {0, 0.8, 1.0, 0, 0, 0, 0}},
      {2, -60, {0, 0.8, 1.0, 0, 0, 0, 0}},      {9, 60, {0, 0, 0, 0, 0.8, 1.0, 0.8}},
      {-9, 60, {0, 0.8, 1.0, 0.8, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Start("");
    PutSymmetricLayout(c.type);
    const TEndPlateCalc calc = Rows(0, c.Mx);
    ASSERT_EQ(InputStatus, 0);
    for (int j = 1; j <= 6; ++j) EXPECT_NEAR(calc.RowTensionCoef[j], c.coef[j], 1e-12) << c.type << " row " << j;
  }
}

TEST_F(BoltRowsI, ARowAtExactlySixTenthsOfTheLeverDoesNotCount) {
  // Welded I h 31, tf 1.0: ho = 30, 0.6 ho = 18. Layout 1 with c1 60 mm puts row 5 at
  // ho/2 + 3 = 18 from the compression flange: no row carries the moment, refused;
  // with c1 62 mm it carries it alone.
  PutBuiltUp(1, 13, 31, 20, 1.0, 0.8);
  EndPlateLayoutType = 1;
  EndPlateColDistances[1] = 60;
  EndPlateColDistances[2] = 0;
  TEndPlateCalc calc = Rows(0, 60);
  EXPECT_EQ(InputStatus, 1);
  EXPECT_EQ(calc.LeverSum[1], 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{"ŻADEN SZEREG ŚRUB NIE PRZENOSI MOMENTU: | "
                                                 "SZEREGI ZA BLISKO PASA ŚCISKANEGO (d<=0.6ho)!"});
  Start("");
  PutBuiltUp(1, 13, 31, 20, 1.0, 0.8);
  EndPlateLayoutType = 1;
  EndPlateColDistances[1] = 62;
  EndPlateColDistances[2] = 0;
  calc = Rows(0, 60);
  EXPECT_EQ(InputStatus, 0);
  EXPECT_DOUBLE_EQ(calc.LeverSum[1], 2 * 18.1);
  EXPECT_EQ(calc.RowTensionCoef[5], 1.0);
  // 60 kNm over a flange force of 100 60/30 = 200 kN at the row's lever: 200 30/36.2.
  EXPECT_NEAR(calc.TensionScale, 200 * 30 / 36.2, 1e-9);
}

TEST_F(BoltRowsI, PureTensionIsSpreadByTheAxialFactors) {
  // N 200 kN, Mx 0: both flanges 100 kN, side 1 counts as the tension side; the moment
  // part (its bolt sum 101.6 kN below N) gives nothing, and the factors 0.7, 1.0, 1.0,
  // 0.7 of layout 2 share N: 200/6.8 on rows 2 and 5, 0.7 of it on rows 1 and 6.
  PutSymmetricLayout(2);
  const TEndPlateCalc calc = Rows(200, 0);
  EXPECT_EQ(calc.TensionOnSide1[1], 1);
  EXPECT_EQ(calc.FlangeTensionMax[1], 100);
  EXPECT_NEAR(calc.TensionScale, 200 / 6.8, 1e-9);
  const double coef[7] = {0, 0.7, 1.0, 0, 0, 1.0, 0.7};
  for (int j = 1; j <= 6; ++j) EXPECT_NEAR(calc.RowTensionCoef[j], coef[j], 1e-12) << j;
  EXPECT_EQ(calc.TensionScaleChar, 1e-6);
  for (int j = 1; j <= 6; ++j) EXPECT_EQ(calc.RowSlipCoef[j], 0) << j;
}

TEST_F(BoltRowsI, CompressionAloneGivesNoBoltForce) {
  PutSymmetricLayout(2);
  const TEndPlateCalc calc = Rows(-300, 0);
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(calc.TensionScale, 1e-6);
  for (int j = 1; j <= 6; ++j) EXPECT_EQ(calc.RowTensionCoef[j], 0) << j;
}

TEST_F(BoltRowsI, CategoryFFillsTheSlipCoefficientsFromTheDesignForces) {
  PutSymmetricLayout(-2);
  BoltCategory = 3;
  const TEndPlateCalc calc = Rows(0, 60);
  EXPECT_EQ(calc.ForceSetFirst, 2);
  EXPECT_EQ(calc.FlangeForce2[2], calc.FlangeForce2[1]);
  EXPECT_NEAR(calc.RowSlipCoef[2], 1.0, 1e-12);
  for (int j = 1; j <= 6; ++j) EXPECT_EQ(calc.RowTensionCoef[j], 0) << j;
}

TEST_F(BoltRowsI, FactorRowsByBoltSizeAndRibbedMoment) {
  struct Case {
    byte type;
    int layout;
    double d, Mx;
    byte k1, k2;
  };
  const Case cases[] = {
      {2, 4, 2.0, 60, 6, 8},   {2, 4, 2.4, 60, 12, 13}, {24, 4, 2.0, 60, 7, 9}, {2, 8, 3.0, 60, 14, 15},
      {2, 11, 2.0, 60, 10, 11}, {24, 2, 2.0, -60, 2, 16}, {24, 2, 2.0, 60, 1, 16}, {26, -2, 2.0, -60, 1, 16},
  };
  for (const Case& c : cases) {
    Start("");
    if (c.type != 2) {
      PutBuiltUp(1, c.type, 30, 15, 1.07, 0.71, 10, 1.0);
      WeldThroatNominal[3] = 0.5;
    }
    PutSymmetricLayout(c.layout);
    EndPlateRowDistances[2] = 178;
    EndPlateColDistances[3] = EndPlateColDistances[4] = 50;
    PutBolts(c.d, 8, 1);
    const TEndPlateCalc calc = Rows(0, c.Mx);
    EXPECT_EQ(calc.FactorRow[1], c.k1) << int(c.type) << " layout " << c.layout << " d " << c.d;
    EXPECT_EQ(calc.FactorRow[2], c.k2) << int(c.type) << " layout " << c.layout << " d " << c.d;
  }
}

TEST_F(BoltRowsI, ALayoutTypeOutsideTheTableFormsNoRow) {
  EndPlateLayoutType = 13;
  const TEndPlateCalc calc = Rows(0, 60);
  EXPECT_EQ(InputStatus, 1);
  EXPECT_EQ(calc.RowCount, 0);
  EXPECT_EQ(ReportLines().size(), 1u) << "only the resistance line";
  EXPECT_EQ(Messages(), std::vector<std::string>{"TEN TYP ROZMIESZCZENIA NIE DAJE SZEREGU ŚRUB: | "
                                                 "ZDEFINIUJ PONOWNIE ROZMIESZCZENIE OTWORÓW!"});
}

}  // namespace

namespace {

TEST_F(BoltRowsI, AThinPlateCapsTheOuterRowsOfTheSymmetricLayouts) {
  // N 2000 kN, M20 10.9 not preloaded: the outer rows reach SRt = 165.62 kN, so formula
  // (82) gives 17 mm and beta = 2.67 - 20/17 = 1.494 on the prying rows. Layout 2: the
  // outer rows' axial factor 0.7 is capped at 1/beta and the forces shared again, row 2
  // taking N / (2 (2 + 2/beta)). Layout 3 is not shared again: rows 1 and 2 keep 0.8 g
  // and g (g = 20.8/50.4, balancing row 5), row 5 takes N / (2 (1.8 g + 1)).
  const double beta = 2.67 - 2.0 / 1.7, g = 20.8 / 50.4;
  struct Case {
    int type;
    double scale, outer;
  };
  for (const Case& c : {Case{2, 2000 / (2 * (2 + 2 / beta)), 1 / beta}, Case{3, 2000 / (2 * (1.8 * g + 1)), 0.8 * g}}) {
    Start("");
    PutSymmetricLayout(c.type);
    PutBolts(2.0, 9, 2);
    const TEndPlateCalc calc = Rows(2000, 0);
    ASSERT_EQ(InputStatus, 0) << c.type;
    EXPECT_DOUBLE_EQ(calc.RowBeta[1], beta) << c.type;
    EXPECT_NEAR(calc.TensionScale, c.scale, 1e-9) << c.type;
    EXPECT_NEAR(calc.RowTensionCoef[1], c.outer, 1e-12) << c.type;
  }
}

}  // namespace

namespace {

// The rows of an IPE 300 of St3 on a 24 x 43 cm plate of St3, M20 8.8, a1 78, a2 178,
// c1 208, c2 81 mm, with an axial force beside the moment, then their results: the
// reduction of the axial force by the moment part, the balance factor g of the axial
// part, the factor ω of row 2, the second pass with its cap 1/β, and set 2 of
// categories E and F with the outer row at its full lever. Expected values worked in
// fixtures/derive_row_forces.py.
TEST_F(BoltRowsI, AxialForceBesideTheMomentInEveryCategory) {
  struct Case {
    const char* what;
    int layout;
    byte category, prestressed;
    double N, Mx, Vy, charN, charMx, charVy, t, c3, c4;
    double scale, scaleChar, omega;  // omega of the set of the tension scale
    double coef[6];  // RowTensionCoef in D and E, RowSlipCoef in F
    double tmin, beta1, UD, UC;
  };
  const Case cases[] = {
      {"-6 D: N 300 reduced, g of rows 1 to 3, omega 0.9", -6, 1, 2, 300, 40, 60, 0, 0, 0, 2.0, 60, 0,
       35.403538, 1e-6, 0.9, {0.777778, 1.0, 0.888889, 0, 0, 0}, 0.9, 1.0, 0.297609, 0},
      {"2 D on a 16 mm plate: the second pass", 2, 1, 2, 50, 120, 80, 0, 0, 0, 1.6, 0, 0,
       124.160763, 1e-6, 1.0, {0, 0, 0, 0, 1.0, 0.8}, 1.5, 1.603333, 0.939349, 0},
      {"4 E: set 2 of the service forces", 4, 2, 1, 100, 60, 80, 70, 40, 50, 2.0, 0, 0,
       149.738588, 100.795295, 1.0, {0, 0, 0, 0, 1.0, 0}, 1.9, 1.0, 1.28802, 0.897147},
      {"7 E: four rows, service forces", 7, 2, 1, 30, 50, 60, 20, 35, 40, 2.0, 60, 60,
       109.269053, 76.197466, 1.0, {0, 0, 0, 0, 1.0, 0}, 1.9, 1.0, 0.826684, 0.67821},
      {"9 F: a negative moment, set 2 alone", 9, 3, 1, 50, -60, 80, 0, 0, 0, 2.0, 50, 0,
       55.438654, 1e-6, 1.0, {0.7, 1.0, 0.8, 0, 0, 0}, 1.9, 1.0, 0.493442, 0.493442},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start("");
    PutBolts(2.0, 8, c.prestressed);
    EndPlateLayoutType = c.layout;
    EndPlateColDistances[2] = 81;
    EndPlateColDistances[3] = c.c3;
    EndPlateColDistances[4] = c.c4;
    EndPlateRowDistances[2] = 178;
    EndPlateHalfWidth = 12;
    EndPlateHeightPart1 = EndPlateHeightPart2 = 21.5;
    SecT[2] = c.t;
    BoltCategory = c.category;
    FrictionCoefficient = 0.3;
    PlaneN = c.N, PlaneMx = c.Mx, PlaneVy = c.Vy;
    StartReportFile();
    TEndPlateCalc calc{};
    calc.CharPlaneN = c.charN, calc.CharPlaneMx = c.charMx, calc.CharPlaneVy = c.charVy;
    calc.AngleFactor1 = calc.AngleFactor2 = 1;
    calc.LayoutTypeAbs = byte(std::abs(c.layout));
    CalcEndPlateBoltResistances(calc);
    CalcBoltRowsISection(calc);
    ASSERT_EQ(InputStatus, 0);
    EXPECT_NEAR(calc.TensionScale, c.scale, 1e-5);
    EXPECT_NEAR(calc.TensionScaleChar, c.scaleChar, 1e-5);
    EXPECT_NEAR(calc.RowOmega[c.category == 3 ? 2 : 1], c.omega, 1e-6);
    for (int j = 1; j <= 6; ++j)
      EXPECT_NEAR(c.category == 3 ? calc.RowSlipCoef[j] : calc.RowTensionCoef[j], c.coef[j - 1], 1e-6) << j;
    EXPECT_NEAR(calc.PlateTmin, c.tmin, 1e-9);
    EXPECT_NEAR(calc.RowBeta[1], c.beta1, 1e-6);
    EXPECT_NEAR(calc.RowBeta[6], c.beta1, 1e-6);
    WriteBoltRowResults(calc, true);
    EXPECT_NEAR(UtilisationDesign, c.UD, 1e-5);
    if (c.category == 2) {
      EXPECT_NEAR(UtilisationCharacteristic, c.UC, 1e-5);
    }
  }
}

}  // namespace
