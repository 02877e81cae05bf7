// Connection kind 3, the end-plate bolted joint.
#include "state/end_plate.h"

byte EndPlateMenuItem;
int EndPlateLayoutType;
double EndPlateLayoutAngle, EndPlateLayoutBoltD;
double EndPlateRowDistances[4], EndPlateColDistances[6];
double EndPlateHalfWidth, EndPlateHeightPart1, EndPlateHeightPart2;
double EndPlateDefThroat1, EndPlateDefThroat2, EndPlateDefThroat3;
byte EndPlateLayoutFamily;
