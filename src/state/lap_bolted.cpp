// Connection kinds 4 and 6, the lap bolted joint with cover plates and the beam-to-stiffener joint.
#include "state/lap_bolted.h"

byte LapMenuItem = 1, ShelteredStructure = 0;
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
