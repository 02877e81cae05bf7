// Resistances of one bolt of the end plate and the least plate thickness (formula (82)
// and the cube rule of preloaded bolts), with values worked by hand.
#include "calculations/end_plate/end_plate_bolts.h"

#include "end_plate_fixture.h"

namespace {

using EndPlateBolts = EndPlateTest;

TEST_F(EndPlateBolts, ResistancesOfOneBoltBySizeClassAndShearPlane) {
  struct Case {
    double d;
    byte cls, shearPlane;
    double As, SRt, SRr, SRv;
    const char* line;
  };
  // M20 5.8: min(338, 357) 2.45 / 10 = 82.81; 0.85 of it; 0.045 520 pi 2^2 / 4.
  // M24 8.8 (830/660 above 1.65 cm): min(539.5, 561) 3.53 / 10 = 190.44.
  // M20 10.9 with the thread sheared: min(676, 799) 2.45 / 10; 0.045 1040 (0.8 2.45) = 91.73.
  // M30 takes the stress area 5.61.
  const Case cases[] = {
      {2.0, 5, 1, 2.45, 82.81, 70.3885, 73.5133, "SRt[kN]=82.8 SRr[kN]=70.4 SRv[kN]=73.5"},
      {2.4, 8, 1, 3.53, 190.4435, 161.877, 168.968, "SRt[kN]=190.4 SRr[kN]=161.9 SRv[kN]=169.0"},
      {2.0, 9, 2, 2.45, 165.62, 140.777, 91.728, "SRt[kN]=165.6 SRr[kN]=140.8 SRv[kN]=91.7"},
      {3.0, 5, 2, 5.61, 189.618, 161.175, 131.274, "SRt[kN]=189.6 SRr[kN]=161.2 SRv[kN]=131.3"},
  };
  for (const Case& c : cases) {
    Start("");
    PutBolts(c.d, c.cls, 2);
    BoltShearPlane = c.shearPlane;
    StartReportFile();
    TEndPlateCalc calc{};
    CalcEndPlateBoltResistances(calc);
    EXPECT_EQ(calc.BoltAs, c.As) << c.line;
    EXPECT_NEAR(calc.BoltSRt, c.SRt, 0.001) << c.line;
    EXPECT_NEAR(calc.BoltSRr, c.SRr, 0.001) << c.line;
    EXPECT_NEAR(calc.BoltSRv, c.SRv, 0.001) << c.line;
    EXPECT_EQ(ReportLines(), std::vector<std::string>{c.line});
  }
}

// One row of two bolts with the given clearance c, width bs and bolt force S (kN).
TEndPlateCalc OneRow(double c, double bs, double S, byte prying) {
  TEndPlateCalc calc{};
  calc.RowCount = 1;
  calc.RowBolts[1] = 2;
  calc.RowPrying[1] = prying;
  calc.RowC[1] = c;
  calc.RowBs[1] = bs;
  calc.RowTensionCoef[1] = 1.0;
  calc.TensionScale = S;
  CalcEndPlateBoltResistances(calc);
  return calc;
}

TEST_F(EndPlateBolts, Formula82LimitsTheWidthAndNeverTakesARootOfANegativeForce) {
  StartReportFile();
  // bs 15 cm above 2 (c + d) = 12 cm takes 12; 12 sqrt(10 4 50 / (12 205)) = 10.82: 11 mm.
  TEndPlateCalc calc = OneRow(4.0, 15.0, 50, 1);
  EXPECT_EQ(CalcRowPlateThickness(calc, 1), 11);
  EXPECT_EQ(calc.RowBs[1], 12.0);
  EXPECT_DOUBLE_EQ(calc.MaxRowThickness82, 1.1);
  // A bolt force above SRt (132.18 kN) counts as SRt: 12 sqrt(10 1.5 132.18/(7 205)) = 14.1.
  calc = OneRow(1.5, 7.0, 500, 1);
  EXPECT_EQ(CalcRowPlateThickness(calc, 1), 15);
  // A row pressed against the plate (negative force, as type 29 in compression) needs 0.
  calc = OneRow(1.5, 7.0, -40, 1);
  EXPECT_EQ(CalcRowPlateThickness(calc, 1), 0);
}

TEST_F(EndPlateBolts, CubeRuleOfPreloadedBoltsRefusesAThinnerPlate) {
  // M20 10.9: 20 (1040/1000)^(1/3) = 20.26 mm, rounded up to 21: a 20 mm plate is refused.
  PutBolts(2.0, 9, 1);
  StartReportFile();
  TEndPlateCalc calc = OneRow(1.5, 7.0, 10, 0);
  calc.RowBeta[1] = 0;
  CalcEndPlateMinThickness(calc);
  EXPECT_EQ(calc.PlateTminCube, 21);
  EXPECT_EQ(InputStatus, 1);
  EXPECT_EQ(calc.RowBeta[1], 1.0);
  EXPECT_EQ(ReportLines(), (std::vector<std::string>{"SRt[kN]=165.6 SRr[kN]=140.8 SRv[kN]=147.0",
                                                      "GRUBOSC BL. CZOLOWEJ t[mm]=20.0 < tmin[mm]=21.0", ""}));
  EXPECT_EQ(Messages(), std::vector<std::string>{"GRUBOŚĆ BL. CZOŁOWEJ t[mm]=20.0 < tmin[mm]=21.0"});
}

TEST_F(EndPlateBolts, PryingFactorFromTheLargestFormula82Thickness) {
  // 12 sqrt(10 3 106 / (10 205)) = 14.95: t82 = 15 mm on a prying row, bolts not
  // preloaded. 20 mm plate: beta = 2.67 - 2.0/1.5 = 1.337; 30 mm: 0.67, not above 1.
  PutBolts(2.0, 8, 2);
  struct Case {
    double t, beta;
    const char* line;
  };
  for (const Case& c : {Case{2.0, 2.67 - 2.0 / 1.5, "GRUBOSC BL. CZOLOWEJ tmin[mm]=15.0"},
                        Case{3.0, 1.0, "GRUBOSC BL. CZOLOWEJ tmin[mm]=15.0"}}) {
    SecT[2] = c.t;
    StartReportFile();
    TEndPlateCalc calc = OneRow(3.0, 10.0, 106, 1);
    CalcEndPlateMinThickness(calc);
    EXPECT_EQ(InputStatus, 0);
    EXPECT_DOUBLE_EQ(calc.RowBeta[1], c.beta);
    EXPECT_DOUBLE_EQ(calc.PlateTmin, 1.5);
    EXPECT_EQ(ReportLines()[1], c.line);
  }
}

TEST_F(EndPlateBolts, PreloadedBoltsTakeTheCubeAndNameFormula82) {
  // M20 8.8 preloaded: 20 0.83^(1/3) = 18.80, 19 mm; the prying row's (82) needs 15.
  StartReportFile();
  TEndPlateCalc calc = OneRow(3.0, 10.0, 106, 1);
  CalcEndPlateMinThickness(calc);
  const std::vector<std::string> lines = ReportLines();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
            (std::vector<std::string>{"GRUBOSC BL. CZOLOWEJ tmin[mm]=19.0", "Wg (82)             :tmin[mm]=15.0",
                                      ""}));
  EXPECT_EQ(Messages(), std::vector<std::string>{"GRUBOŚĆ BL. CZOŁOWEJ t[mm]=20.0 tmin[mm]=19.0"});
}

TEST_F(EndPlateBolts, BoltsOnTheWeldAreRefusedBeforeAnyLine) {
  for (double c : {0.0, -0.3}) {
    Start("");
    PutBolts(2.0, 8, 2);
    StartReportFile();
    TEndPlateCalc calc = OneRow(c, 7.0, 50, 1);
    calc.RowCount = 2;
    CalcEndPlateMinThickness(calc);
    EXPECT_EQ(InputStatus, 1);
    EXPECT_EQ(ReportLines().size(), 1u) << "only the resistance line";
    EXPECT_EQ(Messages(), std::vector<std::string>{"ŚRUBY SZEREGU 1 NA SPOINIE: c<=0 LUB bs<=0! | "
                                                   "ZMIEŃ ROZMIESZCZENIE OTWORÓW!"});
  }
  // Preloaded bolts take no (82) thickness in a row without prying: its c is not needed.
  Start("");
  StartReportFile();
  TEndPlateCalc calc = OneRow(-0.3, 7.0, 50, 0);
  CalcEndPlateMinThickness(calc);
  EXPECT_EQ(InputStatus, 0);
}

TEST_F(EndPlateBolts, FarRowNoteAndRowsWithoutBoltsSkipped) {
  PutBolts(2.0, 8, 2);
  StartReportFile();
  TEndPlateCalc calc = OneRow(3.1, 10.0, 20, 1);
  calc.RowCount = 2;
  calc.RowC[2] = -5;  // no bolts: neither refused nor noted
  CalcEndPlateMinThickness(calc);
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(ReportLines()[1], "UWAGA: c>1.5d");
  EXPECT_EQ(Messages()[0], "UWAGA: c>1.5d");
}

}  // namespace
