// Data of the statics tool, kept per axis (1 X, 2 Y) between its runs.
#include "state/statics.h"

double StaticsM[10][3], StaticsP[10][3], StaticsZM[10][3], StaticsZP[10][3];
double StaticsQ1[10][3], StaticsQ2[10][3], StaticsZ1[10][3], StaticsZ2[10][3];
double StaticsQ[3], StaticsTrapQ1[3], StaticsTrapQ2[3];
byte StaticsMemberKind[3];
double StaticsSpan;
word StaticsCursorPoint;
