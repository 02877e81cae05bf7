// Entries of routines that the main loop calls and whose own modules do not exist yet;
// each is replaced by the real routine when its module arrives.
#include "calculations/calculations.h"
#include "connections/data_menus.h"

void RunType1DataMenu() {}
void RunType2DataMenu() {}
void EndPlateDataMenu() {}
void LapBoltDataMenu(byte) {}
void GirderBeamDataMenu() {}
void CalcWeldedEndJoint() {}
void CalcLapWeldedJoint() {}
void CalcEndPlateBoltedJoint() {}
void CalcBoltedCoverPlateJoint(bool) {}
void CalcGirderBeamJoint() {}
