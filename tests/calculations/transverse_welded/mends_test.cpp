// Faults of the transverse welded joint that the calculation does not repeat, each with
// the input that exposed it.
#include <cmath>
#include <limits>

#include "calculations/calc_fixture.h"
#include "calculations/calculations.h"
#include "calculations/transverse_welded/end_weld_work.h"
#include "screen/graphics.h"

namespace {

class MendsTest : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    SetIpe300EndPlateJoint();
  }
  void Calculate(const std::string& keys = "key Space\nkey Space\nkey w\n") {
    Start(keys);
    CalcWeldedEndJoint();
  }
  std::string ReportUtf8() const { return plat::Cp1250ToUtf8(Report()); }
  bool ReportHas(const std::string& s) const { return ReportUtf8().find(s) != std::string::npos; }
};

// A box welded only at its flanges: the missing web welds once gave 0/0 in the torsion
// term, and the points that read as not-a-number dropped out of the maximum. Its shear
// Vy, which only the web welds would take, is refused before the report; under a
// torsion the same missing group gives a factor above 10.
TEST_F(MendsTest, ABoxWithAMissingWeldGroupNeverReadsAsPassing) {
  PutBuiltUp(1, 19, 30, 20, 1.2, 0.8, 20);
  SecA[1] = 78, SecAv[1] = 48, SecAf[1] = 48, SecJx[1] = 10000, SecJy[1] = 5000;
  WeldThroatNominal[1] = 0.5, WeldThroatNominal[2] = 0;
  BuildWeldLines();
  DefineWelds();
  Calculate();
  EXPECT_EQ(ReportUtf8(), "") << ReportUtf8();
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back(), "NIEDOZWOLONE: SIŁA Vy<>0 W PŁASZCZYŹNIE POŁĄCZENIA | BEZ SPOIN PRZENOSZĄCYCH Vy!");
  ForceVy = 0;
  ForceMs = 5;
  Calculate();
  EXPECT_TRUE(ReportHas("WYKORZYSTANIE WYTRZYMAŁOŚCI > 10!\n")) << ReportUtf8();
  EXPECT_GT(UtilisationDesign, 10);
  EXPECT_EQ(RowText(408).substr(0, 3), ">10");
  EXPECT_FALSE(ReportHas("nan"));
  // Without shear the missing web welds carry nothing, and the flanges pass.
  ForceMs = 0;
  ForceVy = 0;
  ForceMx = 20;
  Calculate();
  EXPECT_TRUE(std::isfinite(UtilisationDesign));
  EXPECT_LT(UtilisationDesign, 1);
  EXPECT_FALSE(ReportHas("nan"));
}

// The lap welded joint keeps its throats in the same variables.
TEST_F(MendsTest, ButtWeldsLeaveTheNominalThroatsAsTheyWere) {
  WeldKind = 2;
  DefineWelds();
  WeldThroatNominal[1] = 0.5, WeldThroatNominal[2] = 0.3;
  Calculate("key w\n");
  EXPECT_TRUE(ReportHas("KONIEC OBLICZENIA:"));
  EXPECT_EQ(WeldThroatNominal[1], 0.5);
  EXPECT_EQ(WeldThroatNominal[2], 0.3);
}

// Reduction (44) of a channel: a shear at or above the web's resistance is flagged
// whatever its sign.
TEST_F(MendsTest, AChannelFlagsALargeShearOfEitherSign) {
  PutSampleRolled(1, 5);
  SecName[1] = "UPN 200";
  BuildWeldLines();
  DefineWelds();
  for (double vy : {1000.0, -1000.0}) {
    SCOPED_TRACE(vy);
    ForceVy = vy;
    Calculate();
    EXPECT_TRUE(ReportHas("mnoznik=1000000.000\n")) << ReportUtf8();
  }
  ForceVy = -10;
  Calculate();
  EXPECT_FALSE(ReportHas("mnoznik=1000000.000\n"));
}

// Element I's flanges stand out beyond the flange of element II (IPE 300 on IPE 200,
// stiffened): the shear area along x loses 4 (bf1 - bf2) times the design throat,
// 0.6 x 1.3 cm in one-pass automatic welding: 40.872 - 15.6 = 25.272 cm2.
TEST_F(MendsTest, TheOverhangOfTheFlangesTakesTheDesignThroat) {
  SetHeb200FlangeAsElementII();
  PutRolled(2, 2, {20, 10, 0.56, 0.85, 1.2, 0, 28.5, 1940, 142});
  WeldExecutionMode = 1;
  WeldExecutionText = W("SPAW. AUTOMAT., ŁUK KRYTY, 1 W. ");
  WeldExecutionText2 = "a=1.3a nom";
  DefineWelds();
  Calculate("key Space\nkey Up\nkey Enter\nkey w\n");
  EXPECT_TRUE(ReportHas("Avxs[cm2]=25.3 ")) << ReportUtf8();
}

// The working blocks start zeroed and are gone after the calculation; a circular tube
// copies only the start points of its weld lines.
TEST_F(MendsTest, TheWeldBlocksStartZeroedAndAreFreed) {
  PutBuiltUp(1, 15, 16, 0, 0, 0, 0, 0.8, 0, 16);
  SecA[1] = 38.2, SecJx[1] = SecJy[1] = 1100;
  for (int i = 1; i <= 22; ++i) WeldLines[i] = {99, 99, 99, 99, 99, 99, 99};
  WeldThroatNominal[1] = 0.5, WeldThroatNominal[2] = 0;
  BuildWeldLines();
  DefineWelds();
  Calculate();
  EXPECT_EQ(WeldTable, nullptr);
  EXPECT_EQ(WeldStressBuffer, nullptr);
  // As = pi D t, Ixs = Iys = pi t (D/2)^3, Fs = pi D^2 / 4.
  EXPECT_TRUE(
      ReportHas("GRUBOŚĆ NOMINALNA SPOINY a[mm]=5.0\nAs[cm2]=25.1 Ixs[cm4]=804.2 Iys[cm4]=804.2 Fs[cm2]=201.06\n"))
      << ReportUtf8();
  EXPECT_FALSE(ReportHas("nan"));
}

// The determinant of a weld group on one line is 0: it takes the tiny divisor, so no
// moment gives 0/0 at its points.
TEST_F(MendsTest, AZeroDeterminantOfSecondMomentsTakesTheTinyDivisor) {
  WeldTable = new TWeldLine[23]();
  WeldLineCount = 1;
  WeldTable[1] = {1, 1, 2, 2, 0.5, 1.4, 0};
  TEndWeldWork w{};
  w.As = 1, w.Avxs = 1, w.Avys = 1, w.Ixs = 1, w.Iys = 4, w.Ixys = 2;
  PrepareStressPoints(w);
  PlaneN = 10, PlaneMx = PlaneMy = PlaneVx = PlaneVy = PlaneMs = 0;
  CalcWeldEndStresses(w);
  EXPECT_EQ(w.SigmaTable[1][1], 100);
  EXPECT_EQ(w.SigmaTable[1][2], 100);
  delete[] WeldTable;
  WeldTable = nullptr;
}

class StressDiagramTest : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    SetIpe300EndPlateJoint();
    SecDrawScale[1] = 2;  // 5 pixels per cm in the diagram before it is fitted
    WeldTable = new TWeldLine[23]();
    WeldStressBuffer = new double[23][3]();
  }
  std::vector<plat::Color> WorkAreaPixels() {
    std::vector<plat::Color> p;
    for (int y = 40; y <= 460; ++y)
      for (int x = 6; x <= 437; ++x) p.push_back(Px(x, y));
    return p;
  }
  void TearDown() override {
    delete[] WeldTable;
    delete[] WeldStressBuffer;
    WeldTable = nullptr;
    WeldStressBuffer = nullptr;
    CalcTest::TearDown();
  }
};

// Weld 1 runs from (0, 100) to (0, -100) cm, weld 2 from (-60, 0) to (60, 0): 1000 by
// 600 pixels at the start scale. One scale, 1/4, fits both into 250 pixels.
TEST_F(StressDiagramTest, TagsFitBothSpansAndSkipValuesThatAreNoStress) {
  WeldLineCount = 3;
  WeldTable[1] = {0, 100, 0, -100, 0, 0, 0};
  WeldTable[2] = {-60, 0, 60, 0, 0, 0, 0};
  WeldTable[3] = {1, 1, -1, -1, 0, 0, 0};
  WeldStressBuffer[1][1] = 10, WeldStressBuffer[1][2] = 20;
  WeldStressBuffer[2][1] = 30, WeldStressBuffer[2][2] = 40;
  WeldStressBuffer[3][1] = std::nan(""), WeldStressBuffer[3][2] = 1e13;
  ClearWorkArea();
  DrawReducedStressDiagram();
  // (0, 100) at y 250 - 25 = 125 with its tag above, (0, -100) at 375 with its tag below.
  EXPECT_EQ(RowText(102), "10");
  EXPECT_EQ(RowText(384), "20");
  plat::Color colour;
  Screen().Texts().CharAt(263, 241, &colour);  // 40, the largest, drawn last in colour 4
  EXPECT_EQ(colour, Pal(4));
  Screen().Texts().CharAt(66, 241, &colour);  // 30 at (-60, 0)
  EXPECT_EQ(colour, Pal(15));
  // The same picture the second time, as for printing.
  const std::vector<plat::Color> first = WorkAreaPixels();
  ClearWorkArea();
  DrawReducedStressDiagram();
  const std::vector<plat::Color> second = WorkAreaPixels();
  int differ = 0, firstAt = -1;
  for (size_t i = 0; i < first.size(); ++i)
    if (first[i] != second[i]) ++differ, firstAt = firstAt < 0 ? int(i) : firstAt;
  EXPECT_EQ(differ, 0) << "first at x " << 6 + firstAt % 432 << " y " << 40 + firstAt / 432;
}

}  // namespace
