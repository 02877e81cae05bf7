// Steel grades and design strengths per element; index 3 is the third steel part.
#include "state/steel.h"

byte SteelMissing[4];
byte SteelGradeIndex[3];
std::string SteelGradeName[3];
double SteelFd[4], SteelRe[4], SteelRm[4];
byte SteelGradeUsed[4];
