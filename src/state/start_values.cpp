// The start values of the program-wide variables.
#include "state/start_values.h"

#include <cstddef>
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

// Every element of a variable, of any rank, to zero or empty.
template <class T>
void Clear(T& v) {
  v = T{};
}
template <class T, size_t N>
void Clear(T (&a)[N]) {
  for (T& e : a) Clear(e);
}
void Clear(TTextFile& f) { f.Name.clear(); }
template <class... T>
void ClearAll(T&... v) {
  (Clear(v), ...);
}

// Every program-wide variable of the program's data to zero or empty (the window's own
// variables in screen_vars.h and the calculations' working blocks are not among them).
void ClearProgramData() {
  // state/bolts.h
  ClearAll(BoltMenuIndex, BoltShearPlane, BoltCategory, BoltsPrestressed, HoleType, BoltDiameter,
           FrictionCoefficient, WrenchWallDistance, WrenchBoltDistance, BoltClassIndex, BoltName,
           FlangeBoltMenuIndex, FlangeBoltShearPlane, FlangeBoltClassIndex, FlangeBoltDiameter,
           FlangeWrenchWallDistance, FlangeWrenchBoltDistance, FlangeBoltName, WebBoltMenuIndex, WebBoltShearPlane,
           WebBoltClassIndex, WebBoltDiameter, WebWrenchWallDistance, WebWrenchBoltDistance, WebBoltName);
  // state/end_plate.h
  ClearAll(EndPlateMenuItem, EndPlateLayoutType, EndPlateLayoutAngle, EndPlateLayoutBoltD, EndPlateRowDistances,
           EndPlateColDistances, EndPlateHalfWidth, EndPlateHeightPart1, EndPlateHeightPart2, EndPlateDefThroat1,
           EndPlateDefThroat2, EndPlateDefThroat3, EndPlateLayoutFamily);
  // state/forces.h
  ClearAll(ForceN, ForceMx, ForceMy, ForceVx, ForceVy, ForceMs, CharN, CharMx, CharVy, CharMy, CharVx, CharMs,
           ServiceForceDivisor, ForcesPanelTexts, PlaneN, PlaneVx, PlaneVy, PlaneMx, PlaneMy, PlaneMs,
           WeldCentroidDx, WeldCentroidDy, FlangeForceA, FlangeForceB);
  // state/girder_beam.h
  ClearAll(GirderMenuItem, GirderNotchB, GirderNotchD, GirderNotchF, GirderDefBoltDiameter,
           GirderDefWrenchBoltDistance, GirderDefWrenchWallDistance, StiffenerThickness, GirderBoltC1, GirderBoltC,
           GirderBoltA1, GirderBoltA, GirderBoltA2, GirderBoltNy, GirderBoltNx, GirderStiffenerLength,
           GirderStiffenerRoom, GirderBoltTopMin, GirderBoltHeightMin);
  // state/joint.h
  ClearAll(JointAngle, JointRotation);
  // state/lap_bolted.h
  ClearAll(LapMenuItem, ShelteredStructure, FlangeBoltNx, FlangeBoltNy, FlangeBoltDist1, FlangeBoltDist2,
           FlangeBoltDist3, FlangeBoltDist4, FlangeBoltDist5, FlangeBoltDist6, FlangeBoltDist7, WebBoltNx,
           WebBoltNy, WebBoltDist1, WebBoltDist2, WebBoltDist3, WebBoltDist4, LapDefFlangeBoltDiameter,
           LapDefWebBoltDiameter, LapDefFlangeWrenchWallDistance, LapDefFlangeWrenchBoltDistance,
           LapDefWebWrenchWallDistance, LapDefWebWrenchBoltDistance, LapDefCoverPlateType, LapDefWebPlateThickness,
           LapDefLengthAw, LapDefWebPlateWidth, LapDefGapL1, LapDefFlangePlateThickness, LapDefLengthAf,
           LapDefFlangePlateWidth, StiffenerT1, LapDefStiffenerT1, StiffenerL1, LapDefStiffenerL1,
           CoverPlateCaption, BoltUtilisation);
  // state/lap_welded.h
  ClearAll(Type2MenuItem, CoverPlateType, Type2DefCoverPlateType, Type2DefAngle, Type2DefThroat1, Type2DefThroat2,
           CoverTransverseWeldFlange, CoverTransverseWeldWeb, WebPlateWidth, FlangePlateWidth, FlangePlateThickness,
           WebPlateThickness, LapLengthAw, LapLengthAf, LapGapL1, Type2DefWebPlateWidth, Type2DefFlangePlateWidth,
           Type2DefFlangePlateThickness, Type2DefWebPlateThickness, Type2DefLengthAw, Type2DefLengthAf,
           Type2DefGapL1, LapDimC, GussetPlateWidth, GussetPlateThickness, LapEdgeOrientation, LapChoice,
           Type2DefLapChoice, LapPositionEntered, LapWallWidth, LapWallOffset, LapWallThickness, LapMemberWallWidth,
           LapMemberWallOffset, LapMemberWallThickness, LapWeldCentreX, LapWeldCentreY, LapCornerX, LapCornerY,
           LapWeldLength, LapRefPointX, LapRefPointY, LapSketchEndX, Type2DefArrangement,
           Type2DefTransverseWeldFlange, Type2DefTransverseWeldWeb, Type2DefEdgeOrientation, Type2DefDimC,
           Type2DefGussetWidth, Type2DefGussetThickness, LapMemberOwnTmax);
  // state/menus.h
  ClearAll(MainMenuItem, DataMenuItem, ConnectionType, DrawingOutputChoice, InputStatus, VariantMenuShown,
           StaticsAxisChoice, MenuTitle, MenuItems, MenuHotMarks, MenuHotKeys);
  // state/report.h
  ClearAll(DrawingHook, ProgramDir, CfgPolishLetters, PlSmallA, PlSmallC, PlSmallE, PlSmallL, PlSmallN, PlSmallO,
           PlSmallS, PlSmallZDot, PlSmallZAcute, PlCapA, PlCapC, PlCapE, PlCapL, PlCapN, PlCapO, PlCapS, PlCapZDot,
           PlCapZAcute, WalFile, ReportFile, ReportFile2, ResultsFile, KonfigFile, PrintHeaderLines,
           PrintPageNumber, CfgAutoNumbering, CfgFullOutput, CfgWriteWyn, CfgPaging, CfgDrawingToFile,
           CfgUtilisationLimit, UtilisationDesign, UtilisationCharacteristic, CfgPageRows, CfgLeftMargin,
           CfgTopMargin, CalcNumber, DrawingNumber, ResultsName, ElementName, JobNumber, CalcNumberText,
           DrawingNumberText, SavedCalcList, NewResultFlag, UtilisationPending, ReportMissing);
  // state/sections.h
  ClearAll(ElementSectionTypes, SecD, SecH, SecB, SecBf, SecBf2, SecTf, SecTf2, SecT, SecR, SecTw, SecTmax,
           SecTmaxUsed, SecE, SecE2, SecYc, SecFlangeSlope, SecTeeCol7, SecHw, SecTwCheck, SecBGov, SecTGov, SecA,
           SecAv, SecAv2, SecAf, SecAf2, SecJx, SecJxWeb, SecJy, SecJy2, SecWx1, SecWx2, SecWy, SecChannelKind,
           SecBaseIKind, SecWalRow, SecPartCount, SecDefined, SecRolled, SecDrawScale, SecName, SecParts,
           WorkSection);
  // state/statics.h
  ClearAll(StaticsM, StaticsP, StaticsZM, StaticsZP, StaticsQ1, StaticsQ2, StaticsZ1, StaticsZ2, StaticsQ,
           StaticsTrapQ1, StaticsTrapQ2, StaticsMemberKind, StaticsSpan, StaticsCursorPoint);
  // state/steel.h
  ClearAll(SteelMissing, SteelGradeIndex, SteelGradeName, SteelFd, SteelRe, SteelRm, SteelGradeUsed);
  // state/transverse_welded.h
  ClearAll(TransverseJointKind, AfterCalcChoice, ElementIIStiffened, Type1MenuItem, WeldKind, ElementIIWallPart,
           WeldDefRotation, WeldDefAngle, WeldDefKind, WeldDefThroat);
  // state/welds.h
  ClearAll(WeldGroupCount, WeldLineCount, WeldLines, WeldThroatNominal, WeldThroatMax, WeldThroatMin, WebWeldLength,
           WeldExecutionMode, WeldThroatText, WeldThroatMaxText, WeldThroatMinText, WeldRuleWarning,
           WeldExecutionText, WeldExecutionText2);
}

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
  ElementSectionTypes[n] = kSecNormalI;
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
  SecChannelKind[n] = 1, SecBaseIKind[n] = kSecNormalI;
  SecWalRow[n] = SecPartCount[n] = 5;
  SecDefined[n] = SecRolled[n] = 0;
  SecDrawScale[n] = 0;
  SecName[n].clear();
  for (auto& part : SecParts[n])
    for (double& v : part) v = 0;
}

}  // namespace

void SetStartValues() {
  ClearProgramData();
  PlSmallA = 'a', PlSmallC = 'c', PlSmallE = 'e', PlSmallL = 'l', PlSmallN = 'n', PlSmallO = 'o';
  PlSmallS = 's', PlSmallZDot = PlSmallZAcute = 'z';
  PlCapA = 'A', PlCapC = 'C', PlCapE = 'E', PlCapL = 'L', PlCapN = 'N', PlCapO = 'O', PlCapS = 'S';
  PlCapZDot = PlCapZAcute = 'Z';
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
  SteelMissing[3] = 1;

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
