// Connection kind 3, the end-plate bolted joint: its menu position, bolt layout, plate
// dimensions and the weld throats it was defined with.
#pragma once
#include "state/types.h"

extern byte EndPlateMenuItem;
extern int EndPlateLayoutType;
extern double EndPlateLayoutAngle, EndPlateLayoutBoltD;
extern double EndPlateRowDistances[4], EndPlateColDistances[6];
extern double EndPlateHalfWidth, EndPlateHeightPart1, EndPlateHeightPart2;
extern double EndPlateDefThroat1, EndPlateDefThroat2;
