// A calculation on the headless main window in a fresh working directory: the report
// file, the messages with the position of their box, and a joint of IPE 300 set up as
// its data menus leave it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "members/section_drawing.h"
#include "members/section_geometry.h"
#include "platform/headless/headless.h"
#include "platform/text_encoding.h"
#include "shell/shell_fixture.h"
#include "state/forces.h"
#include "state/joint.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/transverse_welded.h"
#include "state/welds.h"
#include "members/section_samples.h"

class CalcTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    CfgFullOutput = 1;
    CfgUtilisationLimit = 1.0;
    UtilisationDesign = 0;
    UtilisationPending = 0;
    JobNumber.clear();
    ElementName.clear();
    // The joints below set their strengths as a settled grade leaves them; a test of a
    // missing strength marks it missing again.
    for (int n = 1; n <= 3; ++n) SteelMissing[n] = 0;
  }
  // The flange cover plates' strengths (part 3) settled for element II's grade at their
  // thickness, as the data menus leave them.
  static void SettleFlangePlateSteel() {
    SteelMissing[3] = 0;
    SteelGradeUsed[3] = SteelGradeIndex[2];
    SecTmaxUsed[3] = FlangePlateThickness;
  }

  // The bytes of the working report file.
  std::string Report() const { return Read(ReportFile.Name); }
  // The messages shown so far, their lines joined by " | " (UTF-8).
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const std::string& l : plat::headless::Log())
      if (l.rfind("message: ", 0) == 0) out.push_back(l.substr(9));
    return out;
  }
  // The UTF-8 text of the run that starts at (x, top) in a snap, "" when none does.
  std::string SnapRunAt(const std::string& snap, int x, int top) const {
    std::ifstream in(dir_ + "/" + snap + ".txt");
    const std::string prefix = std::to_string(x) + "," + std::to_string(top) + ",";
    for (std::string line; std::getline(in, line);)
      if (line.rfind(prefix, 0) == 0) return line.substr(line.find(',', prefix.size()) + 1);
    return "";
  }

  // Element I an IPE 300 of St3 (fd 215, Re 235) with its weld lines at the joint
  // angle; element II a 20 mm end plate of St3 (fd 205, Re 225); fillet welds a1 6 mm,
  // a2 4 mm, workshop weld; N 100 kN, Mx 50 kNm, Vy 80 kN; the definition copies taken.
  void SetIpe300EndPlateJoint() {
    PutSampleRolled(1, 2);
    SecName[1] = "IPE300";
    SecDefined[1] = 1;
    SteelGradeName[1] = "St3";
    SteelFd[1] = 215, SteelRe[1] = 235, SteelRm[1] = 375;
    ElementSectionTypes[2] = 100;
    SecH[2] = 0;
    SecT[2] = 2.0;
    SecName[2] = "BLACHA";
    SecDefined[2] = 1;
    SteelGradeName[2] = "St3";
    SteelFd[2] = 205, SteelRe[2] = 225, SteelRm[2] = 375;
    ForceN = 100, ForceMx = 50, ForceVy = 80;
    ForceVx = ForceMy = ForceMs = 0;
    ConnectionType = 1;
    TransverseJointKind = 1;
    WeldKind = 1;
    WeldExecutionMode = 3;
    WeldExecutionText = "SPOINA WARSZTATOWA ";
    WeldExecutionText2 = "v";
    JointAngle = 90;
    JointRotation = 2;
    WeldThroatNominal[1] = 0.6, WeldThroatNominal[2] = 0.4, WeldThroatNominal[3] = 0;
    AfterCalcChoice = 1;
    BuildWeldLines();
    DefineWelds();
  }

  // Element II the flange of an HEB 200 of St3 (fd 215 for its 15 mm flange).
  void SetHeb200FlangeAsElementII() {
    PutSampleRolled(2, 3);
    SecName[2] = "HEB 200";
    SecDefined[2] = 1;
    SteelGradeName[2] = "St3";
    SteelFd[2] = 215, SteelRe[2] = 235, SteelRm[2] = 375;
    SecT[2] = SecTf[2];
    TransverseJointKind = 2;
    DefineWelds();
  }

  // The weld lines of element I as the weld input draws them.
  void BuildWeldLines() {
    DrawSection(AccentColor, 1, 1, 1.0, JointRotation, 130, 250, 0, JointAngle, true);
  }
  // The copies that the kind 1 data menu saves with the welds.
  void DefineWelds() {
    CopySectionRecord(3);
    CopySectionRecord2(7);
    WeldDefRotation = JointRotation;
    WeldDefAngle = JointAngle;
    WeldDefKind = WeldKind;
    for (int g = 1; g <= 3; ++g) WeldDefThroat[g] = WeldThroatNominal[g];
  }
  // Slot n := slot 2, as the element II menu of kind 1 saves it.
  static void CopySectionRecord2(byte n) {
    ElementSectionTypes[n] = ElementSectionTypes[2];
    for (double* d : {SecD, SecH, SecB, SecBf, SecBf2, SecTf, SecTf2, SecTw, SecT, SecR}) d[n] = d[2];
  }
};
