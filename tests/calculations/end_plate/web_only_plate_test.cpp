// The end plate welded to the web only: the hole diameters, the rows of its layouts, the
// net section through the holes with the moment of Vy, and what the net section does to
// the utilisation factor.
#include "calculations/end_plate/web_only_plate.h"

#include "calculations/end_plate/end_plate_bolts.h"
#include "calculations/end_plate/row_results.h"
#include "end_plate_fixture.h"
#include "screen/format.h"

namespace {

class WebOnlyPlate : public EndPlateTest {
 protected:
  void SetUp() override {
    EndPlateTest::SetUp();
    WeldThroatNominal[1] = 0;
    EndPlateHeightPart1 = EndPlateHeightPart2 = 12;  // web welds 240 mm
    for (double& v : EndPlateRowDistances) v = 0;
    for (double& v : EndPlateColDistances) v = 0;
    EndPlateRowDistances[1] = 78;
    EndPlateRowDistances[2] = 178;
    EndPlateRowDistances[3] = 278;
    EndPlateColDistances[1] = EndPlateColDistances[2] = 100;
    ForceMx = 0;
    ForceVy = PlaneVy = 150;
  }
  TEndPlateCalc Rows(int type) {
    EndPlateLayoutType = type;
    StartReportFile();
    TEndPlateCalc calc{};
    CalcWebOnlyEndPlate(calc);
    return calc;
  }
  // The values of the net-section lines: Av brutto, Av netto, Av_psi, sig_red.
  std::vector<double> NetSection() {
    std::vector<double> v;
    for (const std::string& l : ReportLines())
      for (size_t at = l.find('='); at != std::string::npos; at = l.find('=', at + 1)) v.push_back(std::stod(l.substr(at + 1)));
    return v;
  }
};

TEST_F(WebOnlyPlate, HoleDiameterByBoltSizeAndHoleKind) {
  // Layout 1 has one hole in the section: d0 = (Av brutto - Av netto) / t.
  struct Case {
    double d;
    byte hole;
    double d0;
  };
  const Case cases[] = {{1.2, 1, 1.3}, {1.2, 2, 1.4}, {1.6, 1, 1.8}, {2.0, 1, 2.2}, {2.0, 2, 2.4},
                        {2.4, 1, 2.6}, {3.0, 1, 3.3}, {3.0, 2, 3.6}};
  for (const Case& c : cases) {
    BoltDiameter = c.d;
    HoleType = c.hole;
    Rows(1);
    const std::vector<double> v = NetSection();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_NEAR((v[0] - v[1]) / 2.0, c.d0, 1e-9) << c.d << " " << int(c.hole);
  }
}

TEST_F(WebOnlyPlate, RowsOfTheLayoutTypes) {
  struct Case {
    int type;
    byte count, bolts1, bolts2;
    double a1, a, rowA1;
  };
  // h1 12 cm, c 100 mm: one row on the axis (a 10000, a1 h1); two rows 10 cm apart (a1
  // 12 - 5); three rows 5 cm apart (the outer ones at 12 - 5 from the edge).
  const Case cases[] = {{1, 1, 2, 0, 12, 10000, 0}, {3, 1, 6, 0, 12, 10000, 0},  {6, 1, 12, 0, 7, 10, 0},
                        {7, 2, 4, 2, 7, 5, 10000},  {8, 2, 8, 4, 7, 5, 10000},    {9, 2, 12, 6, 7, 5, 10000}};
  for (const Case& c : cases) {
    const TEndPlateCalc calc = Rows(c.type);
    EXPECT_EQ(InputStatus, 0);
    EXPECT_EQ(calc.RowCount, c.count) << c.type;
    EXPECT_EQ(calc.RowBolts[1], c.bolts1) << c.type;
    EXPECT_EQ(calc.RowBolts[2], c.bolts2) << c.type;
    EXPECT_EQ(calc.RowA1[1], c.a1) << c.type;
    EXPECT_EQ(calc.RowA[1], c.a) << c.type;
    if (c.count == 2) {
      EXPECT_EQ(calc.RowA1[2], c.rowA1) << c.type;
    }
    EXPECT_EQ(calc.TensionScale, 0);
  }
}

TEST_F(WebOnlyPlate, MomentOfTheShearAboutTheInnerHoles) {
  // One side of the web takes Vy/2 = 75 kN over its k columns; the outer columns act on
  // the section through the inner holes: k = 2 (type 2): 37.5 (8.9 - 3.9) = 187.5 kN cm;
  // k = 3 (type 3): 25 ((8.9 - 3.9) + (13.9 - 3.9)) = 375 kN cm. With t 2 and h1 12:
  // sigma = 15 P / (t h1^2) from the bending, 5 sqrt 3 Vy / Av_psi from the shear.
  struct Case {
    int type, holes;
    double P;
  };
  for (const Case& c : {Case{1, 1, 0}, Case{2, 1, 187.5}, Case{3, 1, 375}, Case{5, 2, 187.5}, Case{9, 3, 375}}) {
    Rows(c.type);
    const std::vector<double> v = NetSection();
    const double avb = 48, avn = avb - 2.2 * 2 * c.holes, avpsi = std::min(0.8 * avn * 375 / 225, avb);
    EXPECT_NEAR(v[1], avn, 0.005) << c.type;
    EXPECT_NEAR(v[2], avpsi, 0.005) << c.type;
    const double sigma = std::sqrt(std::pow(15 * c.P / (2 * 144), 2) + 75 * std::pow(150 / avpsi, 2));
    EXPECT_NEAR(v[3], sigma, 0.05) << c.type;
  }
}

TEST_F(WebOnlyPlate, OverstressedNetSectionWarnsAndCountsInTheFactor) {
  // Layout 3 (six bolts, P = 375 kN cm): sigma_red = sqrt((15 375 / 288)^2 + 75 (150 /
  // 48)^2) = 33.37 MPa, above what the bearing asks of the plate (Vy/6 per bolt on
  // 1.2 fd). fd = sigma / 1.004 passes (0.995 1.004 < 1); fd = sigma / 1.006 is
  // reported. Either way the factor holds sigma / fd.
  const double sigma = std::sqrt(std::pow(15 * 375.0 / 288, 2) + 75 * std::pow(150.0 / 48, 2));
  for (double over : {1.004, 1.006}) {
    Start("");
    WeldThroatNominal[1] = 0;
    EndPlateHeightPart1 = EndPlateHeightPart2 = 12;
    ForceMx = 0;
    ForceVy = PlaneVy = 150;
    EndPlateRowDistances[1] = 78;
    EndPlateRowDistances[2] = 178;
    EndPlateRowDistances[3] = 278;
    SteelFd[2] = sigma / over;
    TEndPlateCalc calc = Rows(3);
    CalcEndPlateBoltResistances(calc);
    WriteBoltRowResults(calc, false);
    const std::vector<std::string> lines = ReportLines();
    const bool exceeded = over > 1.005;
    EXPECT_EQ(lines[1], exceeded ? "PRZEKROCZONA NOSNOSC PRZEKROJU BLACHY PRZEZ OTWORY!" : "SPRAWDZENIE NOSNOSCI BLACHY:");
    EXPECT_EQ(Messages().size(), exceeded ? 1u : 0u);
    EXPECT_NEAR(UtilisationDesign, over, 1e-9);
    EXPECT_EQ(lines[lines.size() - 2], "Wspolczynnik wykorzyst. wytrzym.=" + FormatReal(over, 1, 2));
  }
}

// A plate part 10 mm high with a hole of 22 mm (layout 1, one column, so P = 0) has no
// net section: Av netto = (2 x 1 - 2.2) 2 = -0.4 cm2, Av_psi = 0.8 (-0.4) 375 / 225 =
// -0.53 cm2. Its factor is infinite and it is
// reported overstressed also without shear, where the tiny divisor that once stood
// for the missing area let a joint without Vy pass.
TEST_F(WebOnlyPlate, ANetSectionOfZeroOrBelowNeverPasses) {
  for (double vy : {150.0, 0.0}) {
    SCOPED_TRACE(vy);
    Start("");
    EndPlateHeightPart1 = 1.0;
    ForceVy = vy;
    EndPlateLayoutType = 1;
    StartReportFile();
    TEndPlateCalc calc{};
    CheckPlateNetSection(calc, 2.2);
    EXPECT_TRUE(std::isinf(calc.NetSectionUtilisation));
    const std::vector<std::string> lines = ReportLines();
    EXPECT_EQ(lines[1], "PRZEKROCZONA NOSNOSC PRZEKROJU BLACHY PRZEZ OTWORY!");
    EXPECT_EQ(lines[2], "Av brutto[cm2]=4.00 Av netto[cm2]=-0.40 Av_psi[cm2]=-0.53");
    EXPECT_EQ(lines[3], "sig_red[MPa]=***");
    EXPECT_EQ(Messages().size(), 1u);
  }
}

TEST_F(WebOnlyPlate, LeftoverEscOrAnUnknownLayoutFormsNoRow) {
  InputStatus = 10;
  TEndPlateCalc calc = Rows(1);
  EXPECT_EQ(calc.RowCount, 0);
  EXPECT_TRUE(ReportLines().empty());
  InputStatus = 0;
  calc = Rows(0);
  EXPECT_EQ(InputStatus, 1);
  EXPECT_EQ(calc.RowCount, 0);
  EXPECT_TRUE(ReportLines().empty());
}

}  // namespace
