// Connection kind 2, the lap welded joint, and the welded cover plates: menu position,
// plates, laps, weld positions and the copies taken when the input ended.
#pragma once
#include "state/types.h"

extern byte Type2MenuItem, CoverPlateType, Type2DefCoverPlateType;
extern double Type2DefAngle, Type2DefThroat1, Type2DefThroat2;
extern byte CoverTransverseWeldFlange, CoverTransverseWeldWeb;
extern double WebPlateWidth, FlangePlateWidth, FlangePlateThickness, WebPlateThickness;
extern double LapLengthAw, LapLengthAf, LapGapL1;
extern double Type2DefWebPlateWidth, Type2DefFlangePlateWidth, Type2DefFlangePlateThickness;
extern double Type2DefWebPlateThickness, Type2DefLengthAw, Type2DefLengthAf, Type2DefGapL1;
extern double LapDimC, GussetPlateWidth, GussetPlateThickness;
extern byte LapEdgeOrientation;
extern byte LapChoice[3], Type2DefLapChoice[3], LapPositionEntered[3];
extern double LapWallWidth, LapWallOffset, LapWallThickness;
extern double LapMemberWallWidth, LapMemberWallOffset, LapMemberWallThickness;
extern double LapWeldCentreX[5], LapWeldCentreY[5], LapCornerX[5], LapCornerY[5], LapWeldLength[5];
extern double LapRefPointX, LapRefPointY;
