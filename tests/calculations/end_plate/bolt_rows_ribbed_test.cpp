// Bolt rows of the I-sections deepened by ribs: which rows carry the moment for each
// rib side and sign, layout 8 with its two rows by the rib, and the fixed rows of the
// section with ribs on both flanges, also under compression.
#include "calculations/end_plate/bolt_rows_ribbed.h"

#include "calculations/end_plate/end_plate_bolts.h"
#include "end_plate_fixture.h"

namespace {

class BoltRowsRibbed : public EndPlateTest {
 protected:
  // The IPE 300 with a rib of 10 cm at one flange (28 or 30), M20 5.8 not preloaded,
  // the layout distances of the one-sided rib: c1 104, c2 81, c5 204 mm.
  void PutRibbed(byte type, int layout) {
    ElementSectionTypes[1] = type;
    SecB[1] = 10;
    PutBolts(2.0, 5, 2);
    EndPlateLayoutType = layout;
    for (double& v : EndPlateColDistances) v = 0;
    EndPlateColDistances[1] = 104;
    EndPlateColDistances[2] = 81;
    EndPlateColDistances[5] = 204;
    EndPlateHeightPart1 = 21.5;
    EndPlateHeightPart2 = 25.71;
  }
  TEndPlateCalc Rows(double N, double Mx, bool both = false) {
    PlaneN = N;
    PlaneMx = Mx;
    StartReportFile();
    TEndPlateCalc calc{};
    calc.AngleFactor1 = calc.AngleFactor2 = 1;
    calc.LayoutTypeAbs = byte(std::abs(EndPlateLayoutType));
    CalcEndPlateBoltResistances(calc);
    if (both)
      CalcBoltRowsRibbedIBoth(calc);
    else
      CalcBoltRowsRibbedI(calc);
    return calc;
  }
};

TEST_F(BoltRowsRibbed, TheRibSideAndTheSignPickTheRowsOfTheMoment) {
  // A negative moment puts side 1 in tension: type 30 faces it with rows 1 and 2 (factor
  // row 1: 0.8, 1.0), type 28 takes row 5 alone; a positive moment the other way round.
  struct Case {
    byte type;
    double Mx;
    double coef[7];
  };
  const Case cases[] = {
      {30, -80, {0, 0.8, 1.0, 0, 0, 0, 0}}, {28, -80, {0, 0, 0, 0, 0, 1.0, 0}},
      {28, 80, {0, 0.8, 1.0, 0, 0, 0, 0}},  {30, 80, {0, 0, 0, 0, 0, 1.0, 0}},
  };
  for (const Case& c : cases) {
    Start("");
    PutRibbed(c.type, 2);
    const TEndPlateCalc calc = Rows(0, c.Mx);
    ASSERT_EQ(InputStatus, 0) << int(c.type);
    for (int j = 1; j <= 6; ++j) EXPECT_NEAR(calc.RowTensionCoef[j], c.coef[j], 1e-12) << int(c.type) << " " << j;
  }
}

TEST_F(BoltRowsRibbed, LayoutEightWithItsTwoRowsByTheRib) {
  // Rows 5 and 6 on the rib side, in tension for type 28 with side 1 in tension: 1.0
  // and 0.8, spaced |y5 - y6| = 20.4 - 18.5 = 1.9 cm.
  PutRibbed(28, 8);
  const TEndPlateCalc calc = Rows(0, -80);
  EXPECT_NEAR(calc.RowTensionCoef[5], 1.0, 1e-12);
  EXPECT_NEAR(calc.RowTensionCoef[6], 0.8, 1e-12);
  EXPECT_EQ(calc.RowTensionCoef[2], 0);
  EXPECT_NEAR(calc.RowA[5], 1.9, 1e-12);
  EXPECT_NEAR(calc.RowA[6], 1.9, 1e-12);
}

TEST_F(BoltRowsRibbed, RibsOnBothFlangesKeepTheirFourRowsAlsoUnderCompression) {
  // Type 29: rows 1 and 6 at c2/2 (between the flange of the I and that of the rib,
  // whose inner face lies at (2 b + h - 2 tf)/2 = 23.93 cm), 2 and 5 at c1/2, whatever
  // the layout type. Pure
  // compression presses every row: the bolt forces fall below 0, the scale stays at
  // 1e-6 and formula (82) takes no root of a negative force.
  ElementSectionTypes[1] = 29;
  SecB[1] = 10;
  PutBolts(2.0, 5, 2);
  EndPlateLayoutType = 7;
  EndPlateColDistances[1] = 370;
  EndPlateColDistances[2] = 440;
  EndPlateHeightPart1 = EndPlateHeightPart2 = 25.71;
  TEndPlateCalc calc = Rows(-400, 0, true);
  EXPECT_EQ(InputStatus, 0);
  const std::vector<std::string> lines = ReportLines();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 7),
            (std::vector<std::string>{"i  m    y[cm]", "1  2    22.00", "2  2    18.50", "5  2   -18.50",
                                      "6  2   -22.00"}));
  EXPECT_EQ(calc.TensionScale, 1e-6);
  EXPECT_LT(calc.RowTensionCoef[2], 0);
  EXPECT_DOUBLE_EQ(calc.PlateTmin, 1e-6);
}

TEST_F(BoltRowsRibbed, AxialForceBesideTheMoment) {
  // Tension beside the moment, in categories D and E: the rib's correction of the moment,
  // the axial part reduced by the moment part, the axial factors balanced about the
  // rib's centre, layout 8 with its factors by the rib, and the fixed factors of the ribs
  // on both flanges. Worked in fixtures/derive_ribbed_row_forces.py.
  struct Case {
    const char* what;
    byte type, category;
    int layout;
    double N, Mx, charN, charMx, c1, c2, c3, c5;
    double scale, scaleChar;
    double coef[6], slipCoef[6];
  };
  const Case cases[] = {
      {"28, layout 2, E", 28, 2, 2, 40, 80, 30, 50, 104, 81, 0, 204, 64.839609, 44.147720,
       {0.8, 1.0, 0, 0, 0, 0}, {0.7, 1.0, 0, 0, 0, 0}},
      {"28, layout 5, D, negative moment", 28, 1, 5, 100, -60, 0, 0, 104, 81, 60, 204, 106.790478, 1e-6,
       {0, 0, 0, 0, 1.0, 0}, {0, 0, 0, 0, 0, 0}},
      {"28, layout 8, E", 28, 2, 8, 30, 60, 20, 40, 104, 150, 0, 204, 96.571777, 64.381185,
       {0, 1.0, 0, 0, 0, 0}, {0, 1.0, 0, 0, 0, 0}},
      {"29, E", 29, 2, 7, 50, 70, 30, 50, 365, 408, 0, 0, 52.021522, 45.697048,
       {0, 0, 0, 0, 0.8, 1.0}, {0, 0, 0, 0, 0.8, 1.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start("");
    PutRibbed(c.type, c.layout);
    EndPlateColDistances[1] = c.c1;
    EndPlateColDistances[2] = c.c2;
    EndPlateColDistances[3] = c.c3;
    EndPlateColDistances[5] = c.c5;
    BoltCategory = c.category;
    PlaneN = c.N;
    PlaneMx = c.Mx;
    StartReportFile();
    TEndPlateCalc calc{};
    calc.CharPlaneN = c.charN;
    calc.CharPlaneMx = c.charMx;
    calc.AngleFactor1 = calc.AngleFactor2 = 1;
    calc.LayoutTypeAbs = byte(c.layout);
    CalcEndPlateBoltResistances(calc);
    if (c.type == 29)
      CalcBoltRowsRibbedIBoth(calc);
    else
      CalcBoltRowsRibbedI(calc);
    EXPECT_NEAR(calc.TensionScale, c.scale, 1e-5);
    EXPECT_NEAR(calc.TensionScaleChar, c.scaleChar, 1e-5);
    for (int j = 1; j <= 6; ++j) {
      EXPECT_NEAR(calc.RowTensionCoef[j], c.coef[j - 1], 1e-6) << j;
      if (c.category == 2) {
        EXPECT_NEAR(calc.RowSlipCoef[j], c.slipCoef[j - 1], 1e-6) << j;
      }
    }
  }
}

}  // namespace
