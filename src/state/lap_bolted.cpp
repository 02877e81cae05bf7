// Connection kinds 4 and 6, the lap bolted joint with cover plates and the beam-to-stiffener joint.
#include "state/lap_bolted.h"

byte LapMenuItem, ShelteredStructure;
byte FlangeBoltNx, FlangeBoltNy;
double FlangeBoltDist1, FlangeBoltDist2, FlangeBoltDist3, FlangeBoltDist4, FlangeBoltDist5, FlangeBoltDist6,
       FlangeBoltDist7;
byte WebBoltNx, WebBoltNy;
double WebBoltDist1, WebBoltDist2, WebBoltDist3, WebBoltDist4;
double LapDefFlangeBoltDiameter, LapDefWebBoltDiameter, LapDefFlangeWrenchWallDistance;
double LapDefFlangeWrenchBoltDistance, LapDefWebWrenchWallDistance, LapDefWebWrenchBoltDistance;
byte LapDefCoverPlateType;
double LapDefWebPlateThickness, LapDefLengthAw, LapDefWebPlateWidth, LapDefGapL1;
double LapDefFlangePlateThickness, LapDefLengthAf, LapDefFlangePlateWidth;
double StiffenerT1, LapDefStiffenerT1, StiffenerL1, LapDefStiffenerL1;
std::string CoverPlateCaption;
double BoltUtilisation;
