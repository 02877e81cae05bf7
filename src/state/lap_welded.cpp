// Connection kind 2, the lap welded joint, and the welded cover plates.
#include "state/lap_welded.h"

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
double LapRefPointX = 0, LapRefPointY = 0, LapSketchEndX = 0;
byte Type2DefArrangement = kType2NotDefined;
byte Type2DefTransverseWeldFlange = 0, Type2DefTransverseWeldWeb = 0, Type2DefEdgeOrientation = 0;
double Type2DefDimC = 0, Type2DefGussetWidth = 0, Type2DefGussetThickness = 0;
double LapMemberOwnTmax = 0;
