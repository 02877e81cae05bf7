// The lap welded joint, cover plates, and the lap bolted joints with their bolt sets.
#pragma once
#include "state/types.h"

// Lap welded joint and cover plates.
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

// Lap bolted joints.
extern byte LapMenuItem, ShelteredStructure;
extern byte FlangeBoltMenuIndex, FlangeBoltShearPlane, FlangeBoltClassIndex;
extern double FlangeBoltDiameter, FlangeWrenchWallDistance, FlangeWrenchBoltDistance;
extern std::string FlangeBoltName;
extern byte WebBoltMenuIndex, WebBoltShearPlane, WebBoltClassIndex;
extern double WebBoltDiameter, WebWrenchWallDistance, WebWrenchBoltDistance;
extern std::string WebBoltName;
extern byte FlangeBoltNx, FlangeBoltNy;
extern double FlangeBoltDist1, FlangeBoltDist2, FlangeBoltDist3, FlangeBoltDist4, FlangeBoltDist5,
    FlangeBoltDist6, FlangeBoltDist7;
extern byte WebBoltNx, WebBoltNy;
extern double WebBoltDist1, WebBoltDist2, WebBoltDist3, WebBoltDist4;
extern double LapDefFlangeBoltDiameter, LapDefWebBoltDiameter, LapDefFlangeWrenchWallDistance;
extern double LapDefFlangeWrenchBoltDistance, LapDefWebWrenchWallDistance, LapDefWebWrenchBoltDistance;
extern byte LapDefCoverPlateType;
extern double LapDefWebPlateThickness, LapDefLengthAw, LapDefWebPlateWidth, LapDefGapL1;
extern double LapDefFlangePlateThickness, LapDefLengthAf, LapDefFlangePlateWidth;
extern double StiffenerT1, LapDefStiffenerT1, StiffenerL1, LapDefStiffenerL1;
extern std::string CoverPlateCaption;
extern double BoltUtilisation;
