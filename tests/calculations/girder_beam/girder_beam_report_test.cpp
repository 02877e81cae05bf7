// Golden reports of the girder-to-beam joint, byte for byte; fixtures/derive.py derives
// them by hand from the rules of the joint.
#include <gtest/gtest.h>

#include "support/files.h"
#include "calculations/calculations.h"
#include "calculations/girder_beam/girder_beam_support.h"
#include "calculations/common/calc_frame.h"
#include "platform/text_encoding.h"
#include "shell/shell_fixture.h"
#include "state/report.h"
#include "state/start_values.h"

namespace {

std::string Fixture(const std::string& name) {
  return ReadSourceFile("tests/calculations/girder_beam/fixtures/" + name);
}

class GirderBeamReportTest : public ShellTest {
 protected:
  void SetUp() override {
    SetStartValues();
    ShellTest::SetUp();
  }

  std::string Calculate(const std::string& keys) {
    Start(keys);
    CalcGirderBeamJoint();
    return Read("wyniki1.rob");
  }
};

// Hole menu: Enter on the first kind; after-calculation menu: W leaves.
TEST_F(GirderBeamReportTest, OneColumnOfTwoBoltsCategoryA) {
  CfgFullOutput = 1;
  PutIpe200OnIpe300(5);
  BoltCategory = 1, BoltsPrestressed = 2;
  EXPECT_EQ(Calculate("key Enter\nkey W\n"), Fixture("one_column.rob"));
  EXPECT_NEAR(UtilisationDesign, 0.7578, 0.0005);
  EXPECT_NEAR(BoltUtilisation, 0.7578, 0.0005);
}

// Two columns need a wider girder: the 75 mm of stiffener room of an IPE 300 takes one.
// Section 1-1 behind the long notch is too weak: a warning, and the report goes on.
TEST_F(GirderBeamReportTest, TwoColumnsOnAWideGirderWarnTheWeakenedEnd) {
  CfgFullOutput = 1;
  PutHeb300(1);
  PutIpe200(2);
  PutSt3(0.6);
  PutGirderBolts(5);
  PutGirderJoint(1.2, 14.5, 2.8, 2, 2, 3.0, 5.0, 3.0, 5.5, 7.8);
  PutShearOnly(60);
  BoltCategory = 1, BoltsPrestressed = 2;
  EXPECT_EQ(Calculate("key Enter\nkey Enter\nkey W\n"), Fixture("two_columns.rob"));
  EXPECT_TRUE(LogHas("NIEDOSTATECZNA WYTRZYMAŁOŚĆ PRZ. OSŁABIONEGO!!"));
  EXPECT_NEAR(BoltUtilisation, 0.896, 0.001);
}

// Category B: the service shear (Vy / 1.3 as the form offers it) checked on slip.
TEST_F(GirderBeamReportTest, CategoryBAddsTheCharacteristicSlipCheck) {
  CfgFullOutput = 1;
  PutIpe200OnIpe300(8);
  BoltCategory = 2, BoltsPrestressed = 1, FrictionCoefficient = 0.5;
  EXPECT_EQ(Calculate("key Enter\nkey Enter\nkey Enter\nkey Enter\nkey W\n"), Fixture("category_b.rob"));
  EXPECT_NEAR(UtilisationCharacteristic, 0.329, 0.001);
  EXPECT_NEAR(UtilisationDesign, 0.7578, 0.0005);
}

// Category B with two columns of four preloaded bolts sheared in the thread, oversized
// holes and a negative shear: the group under V.e, the net areas of the larger holes,
// and section 1-1 too weak, which warns and lets the report go on to the slip check.
TEST_F(GirderBeamReportTest, TwoColumnsOfFourInCategoryBWithOversizedHoles) {
  CfgFullOutput = 1;
  PutHeb300(1);
  PutIpe200(2);
  PutSt3(1.0);
  PutGirderBolts(8);
  WebBoltShearPlane = 2;
  PutGirderJoint(1.2, 14.5, 2.8, 2, 4, 3.0, 7.0, 3.0, 3.5, 9.0);
  PutShearOnly(-45);
  BoltCategory = 2, BoltsPrestressed = 1, FrictionCoefficient = 0.25;
  // Service form: Vy, the divisor, a key; the oversized holes; the warning; "W".
  EXPECT_EQ(Calculate("key Enter\nkey Enter\nkey Enter\nkey Down\nkey Enter\nkey Enter\nkey W\n"),
            Fixture("two_by_four_category_b.rob"));
  EXPECT_TRUE(LogHas("NIEDOSTATECZNA WYTRZYMAŁOŚĆ PRZ. OSŁABIONEGO!!"));
  EXPECT_NEAR(BoltUtilisation, 1.1588, 0.0005);
  EXPECT_NEAR(UtilisationCharacteristic, 0.4012, 0.0005);
  EXPECT_NEAR(UtilisationDesign, 1.2542, 0.0005);
}

// Esc in the hole menu ends the report after the hole sentence, without the end line.
TEST_F(GirderBeamReportTest, EscInTheHoleMenuClosesTheReport) {
  PutIpe200OnIpe300(5);
  BoltCategory = 1, BoltsPrestressed = 2;
  EXPECT_EQ(Calculate("key Esc\n"), Fixture("hole_menu_esc.rob"));
  EXPECT_EQ(CalcNumber, 1);
}

}  // namespace
