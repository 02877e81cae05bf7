// The end-plate bolted joint as its data menu leaves it, for the calculation's tests: an
// IPE 300 of St3 welded to a 20 mm St3 end plate, M20 8.8 bolts, and the report file in
// a folder of the test's own.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "calculations/common/calc_frame.h"
#include "calculations/end_plate/end_plate_calc.h"
#include "connections/end_plate/end_plate_layouts.h"
#include "members/section_geometry.h"
#include "members/section_samples.h"
#include "platform/text_encoding.h"
#include "screen/input_fields.h"
#include "state/bolts.h"
#include "state/end_plate.h"
#include "state/forces.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/start_values.h"
#include "state/steel.h"
#include "state/welds.h"
#include "support/scenario.h"

class EndPlateTest : public testing::Test {
 protected:
  void SetUp() override { Start(""); }
  void TearDown() override {
    CloseReportFile();
    screen_.reset();
    ExpectReportsShowNumbersOnly(dir_);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  // Fresh program state with the joint below, the report file opened, and a screen fed
  // by the key script (empty: every wait reads Esc, every message returns at once).
  void Start(const std::string& keys) {
    screen_.reset();
    SetStartValues();
    CfgPolishLetters = 0;
    ApplyPolishLetters();
    screen_ = std::make_unique<HeadlessScreen>(keys);
    dir_ = (std::filesystem::temp_directory_path() / ("vel-mira-end-plate-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(dir_);
    ReportFile.Name = dir_ + "/wyniki1.rob";
    PutIPE300();
    PutEndPlate(2.0);
    PutBolts(2.0, 8, 1);
    WeldThroatNominal[1] = 0.5;
    WeldThroatNominal[2] = 0.4;
    WeldThroatNominal[3] = 0;
    PutLayoutMinus3();
    BoltCategory = 1;
    ConnectionType = 3;
    HoleType = 1;
    JointAngle = 90;
    JointRotation = 2;
    ForceMx = 60;
    ForceVy = 120;
    SaveDefinition();
    InputStatus = 0;
  }

  static void PutIPE300() {
    PutSampleRolled(1, 2);
    SecName[1] = "IPE 300";
    SecDefined[1] = 1;
    SteelGradeName[1] = "St3";
    SteelMissing[1] = 0;
    SteelFd[1] = 215, SteelRe[1] = 235, SteelRm[1] = 375;
  }
  static void PutEndPlate(double t) {
    ElementSectionTypes[2] = 100;
    SecT[2] = t;
    SecH[2] = 0;
    SecDefined[2] = 1;
    SteelGradeName[2] = "St3";
    SteelMissing[2] = 0;
    SteelFd[2] = 205, SteelRe[2] = 225, SteelRm[2] = 375;
  }
  // Size d (cm), class index, preloaded (1) or not (2); shank in the shear plane.
  static void PutBolts(double d, byte classIndex, byte prestressed) {
    static const char* const classes[] = {"", " 3.6", " 4.6", " 4.8", " 5.6", " 5.8",
                                          " 6.6", " 6.8", " 8.8", "10.9", "12.9"};
    BoltDiameter = d;
    BoltClassIndex = classIndex;
    const int size = d < 1.1 ? 1 : d < 1.3 ? 2 : d < 1.7 ? 3 : d < 2.1 ? 4 : d < 2.5 ? 5 : 6;
    BoltMenuIndex = byte((size - 1) * 10 + classIndex);
    BoltName = "M" + std::to_string(int(std::lround(10 * d))) + " " + classes[classIndex];
    BoltShearPlane = 1;
    BoltsPrestressed = prestressed;
  }
  // Layout -3 of the IPE 300 with M20 and af 5 mm, aw 4 mm: the extended part of the
  // plate on side 2 (the flange that a positive Mx puts in tension).
  static void PutLayoutMinus3() {
    EndPlateLayoutType = -3;
    for (double& v : EndPlateRowDistances) v = 0;
    for (double& v : EndPlateColDistances) v = 0;
    EndPlateRowDistances[1] = 78;
    EndPlateColDistances[1] = 208;
    EndPlateColDistances[2] = 81;
    EndPlateHalfWidth = 7.5;
    EndPlateHeightPart1 = 15 + 0.5 * std::sqrt(2.0);
    EndPlateHeightPart2 = 21.5;
  }
  // The copies the data menu takes when the layout is defined.
  static void SaveDefinition() {
    CopySectionRecord(5);
    ElementSectionTypes[9] = ElementSectionTypes[2];
    SecH[9] = SecH[2];
    SecT[9] = SecT[2];
    EndPlateLayoutAngle = JointAngle;
    EndPlateLayoutBoltD = BoltDiameter;
    EndPlateDefThroat1 = WeldThroatNominal[1];
    EndPlateDefThroat2 = WeldThroatNominal[2];
    EndPlateDefThroat3 = WeldThroatNominal[3];
    EndPlateLayoutFamily = FindEndPlateLayoutFamily();
  }

  // The report written so far (the file closed first), as UTF-8 lines.
  std::vector<std::string> ReportLines() {
    CloseReportFile();
    std::ifstream in(ReportFile.Name, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(plat::Cp1250ToUtf8(l));
    return lines;
  }
  std::string ReportBytes() {
    CloseReportFile();
    std::ifstream in(ReportFile.Name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The messages shown so far, lines top to bottom joined by " | ".
  std::vector<std::string> Messages() const {
    std::vector<std::string> m;
    for (const std::string& l : screen_->Log())
      if (l.rfind("message: ", 0) == 0) m.push_back(l.substr(9));
    return m;
  }

  std::unique_ptr<HeadlessScreen> screen_;
  std::string dir_;
};
