// Data of the statics tool, kept per axis (1 X, 2 Y) between its runs.
#pragma once
#include "state/types.h"

// [load 1..9][axis 1..2]
extern double StaticsM[10][3], StaticsP[10][3], StaticsZM[10][3], StaticsZP[10][3];
extern double StaticsQ1[10][3], StaticsQ2[10][3], StaticsZ1[10][3], StaticsZ2[10][3];
extern double StaticsQ[3], StaticsTrapQ1[3], StaticsTrapQ2[3];
extern byte StaticsMemberKind[3];
extern double StaticsSpan;  // m
extern word StaticsCursorPoint;
