// Steel grades and design strengths per element; index 3 is the third steel part.
#pragma once
#include "state/types.h"

extern byte SteelMissing[3];
extern byte SteelGradeIndex[3];
extern std::string SteelGradeName[3];
extern double SteelFd[4], SteelRe[4], SteelRm[4];
