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
// x of the end of the dimension drawn from the reference point in the lap sketch.
extern double LapSketchEndX;

// Which arrangement the welds were defined for (Type2DefArrangement): none yet, a member
// lapped on element I, or cover plates. The two share the weld layout and the angle, so
// a calculation refuses the arrangement its welds were not defined for.
constexpr byte kType2NotDefined = 0, kType2LappedMember = 1, kType2CoverPlates = 2;
extern byte Type2DefArrangement;
// Copies taken with the welds: the transverse welds of the cover plates, and the edge
// distance c, the gusset plate and the cut of element I of a lapped member.
extern byte Type2DefTransverseWeldFlange, Type2DefTransverseWeldWeb, Type2DefEdgeOrientation;
extern double Type2DefDimC, Type2DefGussetWidth, Type2DefGussetThickness;
// The largest wall thickness of element II from its last section choice, before a gusset
// plate raised SecTmax[2].
extern double LapMemberOwnTmax;
