// Steel grades and design strengths per element; index 3 is the third steel part.
#pragma once
#include "state/types.h"

// Per part 1..3: 1 until strengths of its grade have been settled for it (3 the third part).
extern byte SteelMissing[4];
extern byte SteelGradeIndex[3];
extern std::string SteelGradeName[3];
extern double SteelFd[4], SteelRe[4], SteelRm[4];
// Per part 1..3: the grade index the strengths were last settled for (0 none).
extern byte SteelGradeUsed[4];
