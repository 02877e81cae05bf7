// Reports of the transverse welded joint compared byte for byte with the reports worked
// by hand in fixtures/ (derive_reports.py there is the derivation).
#include "support/files.h"
#include "calculations/calc_fixture.h"
#include "calculations/calculations.h"
#include "screen/input_fields.h"

namespace {

class GoldenReportTest : public CalcTest {
 protected:
  static std::string Fixture(const std::string& name) {
    return ReadSourceFile("tests/calculations/transverse_welded/fixtures/" + name);
  }
  // The calculation with its keys: the messages and menus it meets, ending on "WYJŚCIE"
  // of the after-calculation menu.
  void Calculate(const std::string& keys) {
    Start(keys);
    CalcNumber = 0;
    CalcWeldedEndJoint();
  }
};

TEST_F(GoldenReportTest, Ipe300OnAnEndPlateWithFilletWelds) {
  SetIpe300EndPlateJoint();
  JobNumber = "Z-12";
  ElementName = "BELKA B1";
  Calculate("key w\n");
  EXPECT_EQ(Report(), Fixture("ipe300_end_plate_fillet.rob"));
  EXPECT_EQ(RowText(408), "0.56");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(GoldenReportTest, Ipe300OnAnEndPlateWithButtWeldsInPlainLetters) {
  CfgPolishLetters = 0;
  ApplyPolishLetters();
  SetIpe300EndPlateJoint();
  WeldKind = 2;
  WeldThroatNominal[1] = WeldThroatNominal[2] = 0;
  DefineWelds();
  Calculate("key w\n");
  EXPECT_EQ(Report(), Fixture("ipe300_end_plate_butt.rob"));
  EXPECT_EQ(RowText(408), "0.62");
}

// Tab. 19 met, element II not stiffened: the welds of the flange in tension are cut to
// the effective width and the weld group is worked again.
TEST_F(GoldenReportTest, Ipe300OnTheFlangeOfHeb200TrimmedToTheEffectiveWidth) {
  SetIpe300EndPlateJoint();
  SetHeb200FlangeAsElementII();
  Calculate("key Space\nkey Enter\nkey w\n");
  EXPECT_EQ(Report(), Fixture("ipe300_on_heb200_flange_fillet.rob"));
  EXPECT_EQ(Messages(), std::vector<std::string>{"be z Tabl.19 < bf BELKI!"});
  EXPECT_EQ(ElementIIStiffened, 0);
}

TEST_F(GoldenReportTest, ARefusalAfterTheHead) {
  SetIpe300EndPlateJoint();
  WeldExecutionMode = 7;
  Calculate("key Space\n");
  EXPECT_EQ(Report(), Fixture("fillet_mode7_refused.rob"));
}

}  // namespace

namespace {

// N = 100000 kN gives 10 N / As = 19500 MPa in every weld: each row gives way to the
// line of its own, and the factor reads as above 10.
TEST_F(GoldenReportTest, AReducedStressAbove9999MPaTakesALineOfItsOwn) {
  SetIpe300EndPlateJoint();
  ForceN = 100000, ForceMx = 0, ForceVy = 0;
  Calculate("key w\n");
  const std::string report = plat::Cp1250ToUtf8(Report());
  const std::string line = "Naprężenia zredukowane > 9999 MPa!\n";
  int lines = 0;
  for (size_t at = report.find(line); at != std::string::npos; at = report.find(line, at + 1)) ++lines;
  EXPECT_EQ(lines, 10) << report;
  EXPECT_NE(report.find("WYKORZYSTANIE WYTRZYMAŁOŚCI > 10!\nWYTRZYMAŁOŚĆ SPOINY PRZEKROCZONA!!\n"), std::string::npos);
  EXPECT_EQ(RowText(408).substr(0, 3), ">10");
}

}  // namespace
