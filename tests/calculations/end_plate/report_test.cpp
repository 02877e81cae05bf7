// Whole reports of the end-plate bolted joint, byte for byte, against the reports worked
// by hand in fixtures/derive_reports.py.
#include "support/files.h"
#include "calculations/end_plate/end_plate_joint.h"

#include "end_plate_fixture.h"

#ifndef VELMIRA_SOURCE_DIR
#define VELMIRA_SOURCE_DIR "."
#endif

namespace {

std::string Fixture(const std::string& name) {
  return ReadSourceFile("tests/calculations/end_plate/fixtures/" + name + ".rob");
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

TEST_F(EndPlateReport, IpeWithAnAxialForceBesideTheMoment) {
  // M20 8.8 not preloaded: the class advice is kept with Enter. Layout -6 with four
  // bolts in rows 1 and 2; N 300 kN is partly taken by the moment part, the rest spread
  // by the balanced axial factors; row 2 with omega 0.9.
  PutBolts(2.0, 8, 2);
  EndPlateLayoutType = -6;
  EndPlateRowDistances[2] = 178;
  EndPlateColDistances[3] = 60;
  EndPlateHalfWidth = 12;
  EndPlateHeightPart1 = EndPlateHeightPart2 = 21.5;
  ForceN = 300;
  ForceMx = 40;
  ForceVy = 60;
  SaveDefinition();
  Calculate(std::string("key Enter\n") + kThicknessThenExit);
  EXPECT_EQ(ReportBytes(), Fixture("ipe300_axial_and_moment"));
  EXPECT_NEAR(UtilisationDesign, 0.297609, 1e-6);
}

TEST_F(EndPlateReport, CategoryEWithTheServiceForces) {
  // The service forces proposed (the design forces over 1.3) and the form's message,
  // fitted holes: set 1 for bearing and tension, set 2 for slip and opening with the
  // outer row at its full lever; omega 0.9 and 0.8 at row 2.
  BoltCategory = 2;
  FrictionCoefficient = 0.3;
  EndPlateLayoutType = -4;
  EndPlateRowDistances[2] = 178;
  EndPlateColDistances[2] = 81;
  EndPlateHalfWidth = 12;
  EndPlateHeightPart1 = EndPlateHeightPart2 = 21.5;
  ForceN = 100;
  ForceMx = 60;
  ForceVy = 80;
  SaveDefinition();
  Calculate(std::string("key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n") + kThicknessThenExit);
  EXPECT_EQ(ReportBytes(), Fixture("ipe300_service_forces"));
  EXPECT_NEAR(UtilisationDesign, 0.309858, 1e-6);
  EXPECT_NEAR(UtilisationCharacteristic, 0.321292, 1e-6);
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
