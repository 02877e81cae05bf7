// The start values of the program-wide variables.
#include "state/start_values.h"

#include <string>

#include "state/bolts.h"
#include "state/codes.h"
#include "state/end_plate.h"
#include "state/forces.h"
#include "state/girder_beam.h"
#include "state/joint.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/statics.h"
#include "state/steel.h"
#include "state/transverse_welded.h"
#include "state/welds.h"

namespace {

void SetBoltSet(byte& menuIndex, double& diameter, byte& classIndex, double& wallDistance, double& boltDistance,
                std::string& name, byte& shearPlane) {
  menuIndex = 35;
  diameter = 2.0;
  classIndex = 5;
  wallDistance = 3.5;
  boltDistance = 5.0;
  name = "M20 5.8";
  shearPlane = 1;
}

void SetStartSection(int n) {
  ElementSectionTypes[n] = 1;
  SecD[n] = SecH[n] = 20.0;
  SecB[n] = SecBf[n] = 10.0;
  SecBf2[n] = 8.0;
  SecTf[n] = 1.2;
  SecTf2[n] = SecT[n] = SecR[n] = 1.0;
  SecTw[n] = 0.8;
  SecTmax[n] = 1.2;
  SecTmaxUsed[n] = 0;
  for (double* a : {SecE, SecE2, SecYc, SecFlangeSlope, SecTeeCol7, SecHw, SecTwCheck, SecBGov, SecTGov, SecA, SecAv,
                    SecAv2, SecAf, SecAf2, SecJx, SecJxWeb, SecJy, SecJy2, SecWx1, SecWx2, SecWy})
    a[n] = 0;
  SecChannelKind[n] = SecBaseIKind[n] = 1;
  SecWalRow[n] = SecPartCount[n] = 5;
  SecDefined[n] = SecRolled[n] = 0;
  SecDrawScale[n] = 0;
  SecName[n].clear();
  for (auto& part : SecParts[n])
    for (double& v : part) v = 0;
}

}  // namespace

void SetStartValues() {
  ReportFile.Name = "wyniki1.rob";
  KonfigFile.Name = "konfig.prn";
  ReportFile2.Name = "wyniki2.rob";
  ResultsName = "beznazwy";
  ResultsFile.Name = ResultsName + ".wyn";

  CalcNumber = DrawingNumber = 0;
  ElementName.clear();
  JobNumber.clear();
  DrawingNumberText.clear();
  SavedCalcList.clear();
  MenuTitle.clear();
  InputStatus = kInputEntered;

  MainMenuItem = 2;
  DataMenuItem = ConnectionType = TransverseJointKind = AfterCalcChoice = WeldKind = Type1MenuItem = 1;
  Type2MenuItem = EndPlateMenuItem = LapMenuItem = ElementIIWallPart = 1;
  WeldExecutionMode = 3;
  WeldExecutionText = "SPOINA WARSZTATOWA ";
  WeldExecutionText2.clear();
  for (int i = 1; i <= 3; ++i) {
    WeldThroatNominal[i] = 0;
    WeldThroatText[i] = "0";
    WeldDefThroat[i] = 0;
  }
  WeldDefKind = 0;

  SetBoltSet(BoltMenuIndex, BoltDiameter, BoltClassIndex, WrenchWallDistance, WrenchBoltDistance, BoltName,
             BoltShearPlane);
  SetBoltSet(WebBoltMenuIndex, WebBoltDiameter, WebBoltClassIndex, WebWrenchWallDistance, WebWrenchBoltDistance,
             WebBoltName, WebBoltShearPlane);
  SetBoltSet(FlangeBoltMenuIndex, FlangeBoltDiameter, FlangeBoltClassIndex, FlangeWrenchWallDistance,
             FlangeWrenchBoltDistance, FlangeBoltName, FlangeBoltShearPlane);
  WebBoltNx = WebBoltNy = 3;
  FlangeBoltNx = 3;
  FlangeBoltNy = 2;
  BoltCategory = 1;
  EndPlateLayoutType = 1;
  EndPlateDefThroat1 = EndPlateDefThroat2 = EndPlateDefThroat3 = 0;
  EndPlateLayoutFamily = kEndPlateFamilyNone;
  BoltsPrestressed = 2;

  for (int i = 1; i <= 3; ++i) SteelFd[i] = SteelRe[i] = SteelRm[i] = 0;

  for (int n = 1; n <= 2; ++n) {
    SteelMissing[n] = 1;
    SteelGradeIndex[n] = 2;
    SteelGradeName[n].clear();
    SetStartSection(n);
  }

  SecTmax[3] = 1.2;
  SecTmaxUsed[3] = 0;

  JointAngle = 90.0;
  JointRotation = 2;
  LapChoice[1] = 0;
  Type2DefArrangement = kType2NotDefined;
  Type2DefTransverseWeldFlange = Type2DefTransverseWeldWeb = Type2DefEdgeOrientation = 0;
  Type2DefDimC = Type2DefGussetWidth = Type2DefGussetThickness = 0;
  LapMemberOwnTmax = LapSketchEndX = 0;
  FrictionCoefficient = 0.2;
  WebWeldLength = 0;
  WebPlateThickness = FlangePlateThickness = StiffenerThickness = 1.0;
  ForceN = ForceMx = ForceMy = ForceVx = ForceVy = ForceMs = 0;
  UtilisationDesign = 0;
  UtilisationPending = 0;

  // Kind 5: no notch and no layout yet; the calculation refuses until both are described.
  GirderNotchB = GirderNotchD = GirderNotchF = 0;
  GirderBoltNx = GirderBoltNy = 0;
  GirderBoltA1 = GirderBoltA = GirderBoltA2 = GirderBoltC1 = GirderBoltC = 0;
  GirderBoltTopMin = GirderBoltHeightMin = GirderStiffenerLength = GirderStiffenerRoom = 0;
  GirderDefBoltDiameter = GirderDefWrenchBoltDistance = GirderDefWrenchWallDistance = 0;

  for (int axis = 1; axis <= 2; ++axis) {
    for (int load = 1; load <= 9; ++load)
      for (auto* table : {StaticsM, StaticsP, StaticsZM, StaticsZP, StaticsQ1, StaticsQ2, StaticsZ1, StaticsZ2})
        table[load][axis] = 0;
    StaticsQ[axis] = StaticsTrapQ1[axis] = StaticsTrapQ2[axis] = 0;
    StaticsMemberKind[axis] = 1;
  }
  StaticsSpan = 10.0;
  StaticsCursorPoint = 0;
}
