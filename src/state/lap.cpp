// The lap welded joint, cover plates, and the lap bolted joints with their bolt sets.
#include "state/lap.h"

byte Type2MenuItem = 1, CoverPlateType = 0, Type2DefCoverPlateType = 0;
double Type2DefAngle = 0, Type2DefThroat1 = 0, Type2DefThroat2 = 0;
byte CoverTransverseWeldFlange = 0, CoverTransverseWeldWeb = 0;
double WebPlateWidth = 0, FlangePlateWidth = 0, FlangePlateThickness = 1.0, WebPlateThickness = 1.0;
double LapLengthAw = 0, LapLengthAf = 0, LapGapL1 = 0;
double Type2DefWebPlateWidth = 0, Type2DefFlangePlateWidth = 0, Type2DefFlangePlateThickness = 0;
double Type2DefWebPlateThickness = 0, Type2DefLengthAw = 0, Type2DefLengthAf = 0, Type2DefGapL1 = 0;
double LapDimC = 0, GussetPlateWidth = 0, GussetPlateThickness = 0;
byte LapEdgeOrientation = 0;
byte LapChoice[3] = {}, Type2DefLapChoice[3] = {}, LapPositionEntered[3] = {};
double LapWallWidth = 0, LapWallOffset = 0, LapWallThickness = 0;
double LapMemberWallWidth = 0, LapMemberWallOffset = 0, LapMemberWallThickness = 0;
double LapWeldCentreX[5] = {}, LapWeldCentreY[5] = {}, LapCornerX[5] = {}, LapCornerY[5] = {};
double LapWeldLength[5] = {};
double LapRefPointX = 0, LapRefPointY = 0;

byte LapMenuItem = 1, ShelteredStructure = 0;
byte FlangeBoltMenuIndex = 35, FlangeBoltShearPlane = 1, FlangeBoltClassIndex = 5;
double FlangeBoltDiameter = 2.0, FlangeWrenchWallDistance = 3.5, FlangeWrenchBoltDistance = 5.0;
std::string FlangeBoltName = "M20 5.8";
byte WebBoltMenuIndex = 35, WebBoltShearPlane = 1, WebBoltClassIndex = 5;
double WebBoltDiameter = 2.0, WebWrenchWallDistance = 3.5, WebWrenchBoltDistance = 5.0;
std::string WebBoltName = "M20 5.8";
byte FlangeBoltNx = 3, FlangeBoltNy = 2;
double FlangeBoltDist1 = 0, FlangeBoltDist2 = 0, FlangeBoltDist3 = 0, FlangeBoltDist4 = 0,
       FlangeBoltDist5 = 0, FlangeBoltDist6 = 0, FlangeBoltDist7 = 0;
byte WebBoltNx = 3, WebBoltNy = 3;
double WebBoltDist1 = 0, WebBoltDist2 = 0, WebBoltDist3 = 0, WebBoltDist4 = 0;
double LapDefFlangeBoltDiameter = 0, LapDefWebBoltDiameter = 0, LapDefFlangeWrenchWallDistance = 0;
double LapDefFlangeWrenchBoltDistance = 0, LapDefWebWrenchWallDistance = 0, LapDefWebWrenchBoltDistance = 0;
byte LapDefCoverPlateType = 0;
double LapDefWebPlateThickness = 0, LapDefLengthAw = 0, LapDefWebPlateWidth = 0, LapDefGapL1 = 0;
double LapDefFlangePlateThickness = 0, LapDefLengthAf = 0, LapDefFlangePlateWidth = 0;
double StiffenerT1 = 0, LapDefStiffenerT1 = 0, StiffenerL1 = 0, LapDefStiffenerL1 = 0;
std::string CoverPlateCaption;
double BoltUtilisation = 0;
