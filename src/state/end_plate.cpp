// Connection kind 3, the end-plate bolted joint.
#include "state/end_plate.h"

byte EndPlateMenuItem = 1;
int EndPlateLayoutType = 1;
double EndPlateLayoutAngle = 0, EndPlateLayoutBoltD = 0;
double EndPlateRowDistances[4] = {}, EndPlateColDistances[6] = {};
double EndPlateHalfWidth = 0, EndPlateHeightPart1 = 0, EndPlateHeightPart2 = 0;
double EndPlateDefThroat1 = 0, EndPlateDefThroat2 = 0, EndPlateDefThroat3 = 0;
byte EndPlateLayoutFamily = kEndPlateFamilyNone;
