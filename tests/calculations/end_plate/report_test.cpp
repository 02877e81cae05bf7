// Whole reports of the end-plate bolted joint, byte for byte, against the reports worked
// by hand in fixtures/derive_reports.py.
#include "calculations/end_plate/end_plate_joint.h"

#include "end_plate_fixture.h"

#ifndef VELMIRA_SOURCE_DIR
#define VELMIRA_SOURCE_DIR "."
#endif

namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(VELMIRA_SOURCE_DIR) + "/tests/calculations/end_plate/fixtures/" + name + ".rob",
                   std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The thickness message, then "WYJŚCIE" in the after-calculation menu.
const char* const kThicknessThenExit = "key Enter\nkey Down\nkey Down\nkey Enter\n";

class EndPlateReport : public EndPlateTest {
 protected:
  void Calculate(const std::string& keys) {
    screen_.reset();
    screen_ = std::make_unique<HeadlessScreen>(keys);
    CalcEndPlateBoltedJoint();
  }
};

TEST_F(EndPlateReport, Ipe300SixBoltsWithPolishLetters) {
  CfgPolishLetters = 1;
  ApplyPolishLetters();
  Calculate(kThicknessThenExit);
  EXPECT_EQ(ReportBytes(), Fixture("ipe300_six_bolts"));
  EXPECT_NEAR(UtilisationDesign, 58.551 / 132.1775, 0.001);
  EXPECT_EQ(CalcNumber, 1);
}

TEST_F(EndPlateReport, Ipe300FourBolts) {
  EndPlateLayoutType = 1;
  EndPlateColDistances[2] = 0;
  EndPlateHeightPart2 = EndPlateHeightPart1;
  Calculate(kThicknessThenExit);
  EXPECT_EQ(ReportBytes(), Fixture("ipe300_four_bolts"));
}

TEST_F(EndPlateReport, PlateTooThinBreaksOffAfterTheHead) {
  EndPlateLayoutType = 1;
  EndPlateColDistances[2] = 0;
  EndPlateHeightPart2 = EndPlateHeightPart1;
  PutBolts(2.0, 9, 1);
  Calculate(kThicknessThenExit);
  EXPECT_EQ(ReportBytes(), Fixture("refused_plate_too_thin"));
}

TEST_F(EndPlateReport, WebOnlyPlateInShearWithItsNetSection) {
  WeldThroatNominal[1] = 0;
  EndPlateLayoutType = 5;
  for (double& v : EndPlateRowDistances) v = 0;
  for (double& v : EndPlateColDistances) v = 0;
  EndPlateRowDistances[1] = 78;
  EndPlateRowDistances[2] = 178;
  EndPlateColDistances[1] = EndPlateColDistances[2] = 100;
  EndPlateHalfWidth = 8.9 + 3.0;
  EndPlateHeightPart1 = EndPlateHeightPart2 = 12;
  BoltCategory = 3;
  FrictionCoefficient = 0.3;
  ForceMx = 0;
  ForceVy = 150;
  SaveDefinition();
  // The hole menu (fitted holes), then "WYJŚCIE".
  Calculate("key Enter\nkey Down\nkey Down\nkey Enter\n");
  EXPECT_EQ(ReportBytes(), Fixture("web_only_shear"));
}

TEST_F(EndPlateReport, FlatBarInTension) {
  PutBuiltUp(1, 23, 20, 0, 0, 2.0);
  SecName[1] = "b/t";
  SteelFd[1] = 205;
  WeldThroatNominal[1] = 0.6;
  WeldThroatNominal[2] = 0;
  PutBolts(2.0, 5, 2);
  BoltShearPlane = 2;
  EndPlateLayoutType = 2;
  for (double& v : EndPlateRowDistances) v = 0;
  for (double& v : EndPlateColDistances) v = 0;
  EndPlateRowDistances[1] = 90;
  EndPlateColDistances[1] = 50;
  EndPlateHalfWidth = 7.5;
  EndPlateHeightPart1 = EndPlateHeightPart2 = 10;
  ForceN = 200;
  ForceMx = 0;
  ForceVy = 40;
  SaveDefinition();
  Calculate(kThicknessThenExit);
  EXPECT_EQ(ReportBytes(), Fixture("flat_bar_tension"));
}

TEST_F(EndPlateReport, IWithARibAtOneFlange) {
  PutIPE300();
  ElementSectionTypes[1] = 28;
  SecB[1] = 10;
  PutBolts(2.0, 5, 2);
  EndPlateLayoutType = 2;
  for (double& v : EndPlateRowDistances) v = 0;
  for (double& v : EndPlateColDistances) v = 0;
  EndPlateRowDistances[1] = 78;
  EndPlateColDistances[1] = 104;
  EndPlateColDistances[2] = 81;
  EndPlateColDistances[5] = 204;
  EndPlateHalfWidth = 7.5;
  EndPlateHeightPart1 = 21.5;
  EndPlateHeightPart2 = 25 + 0.5 * std::sqrt(2.0);
  ForceMx = 80;
  ForceVy = 100;
  SaveDefinition();
  Calculate(kThicknessThenExit);
  EXPECT_EQ(ReportBytes(), Fixture("ribbed_one_flange"));
}

}  // namespace
