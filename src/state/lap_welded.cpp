// Connection kind 2, the lap welded joint, and the welded cover plates.
#include "state/lap_welded.h"

byte Type2MenuItem, CoverPlateType, Type2DefCoverPlateType;
double Type2DefAngle, Type2DefThroat1, Type2DefThroat2;
byte CoverTransverseWeldFlange, CoverTransverseWeldWeb;
double WebPlateWidth, FlangePlateWidth, FlangePlateThickness, WebPlateThickness;
double LapLengthAw, LapLengthAf, LapGapL1;
double Type2DefWebPlateWidth, Type2DefFlangePlateWidth, Type2DefFlangePlateThickness;
double Type2DefWebPlateThickness, Type2DefLengthAw, Type2DefLengthAf, Type2DefGapL1;
double LapDimC, GussetPlateWidth, GussetPlateThickness;
byte LapEdgeOrientation;
byte LapChoice[3], Type2DefLapChoice[3], LapPositionEntered[3];
double LapWallWidth, LapWallOffset, LapWallThickness;
double LapMemberWallWidth, LapMemberWallOffset, LapMemberWallThickness;
double LapWeldCentreX[5], LapWeldCentreY[5], LapCornerX[5], LapCornerY[5];
double LapWeldLength[5];
double LapRefPointX, LapRefPointY, LapSketchEndX;
byte Type2DefArrangement;
byte Type2DefTransverseWeldFlange, Type2DefTransverseWeldWeb, Type2DefEdgeOrientation;
double Type2DefDimC, Type2DefGussetWidth, Type2DefGussetThickness;
double LapMemberOwnTmax;
