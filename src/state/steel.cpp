// Steel grades and design strengths per element; index 3 is the third steel part.
#include "state/steel.h"

byte SteelMissing[3] = {0, 1, 1};
byte SteelGradeIndex[3] = {0, 2, 2};
std::string SteelGradeName[3];
double SteelFd[4] = {}, SteelRe[4] = {}, SteelRm[4] = {};
byte SteelGradeUsed[4] = {};
