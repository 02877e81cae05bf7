// Connection kinds 4 and 6, the lap bolted joint with cover plates and the beam-to-stiffener
// joint: menu position, bolt layouts, plates and the copies taken when the input ended.
#pragma once
#include "state/types.h"

extern byte LapMenuItem, ShelteredStructure;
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
