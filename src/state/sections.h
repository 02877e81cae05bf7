// The section model: slots 1..11 (1 element I, 2 element II, 3..11 copies kept by the
// connection kinds) and the derived properties of elements 1 and 2.
#pragma once
#include "state/types.h"

// Slots [1..11].
extern byte ElementSectionTypes[12];
extern double SecD[12], SecH[12], SecB[12], SecBf[12], SecBf2[12], SecTf[12], SecTf2[12];
extern double SecTw[12], SecT[12], SecR[12], SecTmax[12], SecTmaxUsed[12];

// Elements [1..2].
extern double SecE[3], SecE2[3], SecYc[3], SecFlangeSlope[3], SecTeeCol7[3], SecHw[3];
extern double SecTwCheck[3], SecBGov[3], SecTGov[3], SecA[3], SecAv[3], SecAv2[3], SecAf[3];
extern double SecAf2[3], SecJx[3], SecJxWeb[3], SecJy[3], SecJy2[3], SecWx1[3], SecWx2[3], SecWy[3];
extern byte SecChannelKind[3], SecBaseIKind[3], SecWalRow[3], SecPartCount[3];
extern byte SecDefined[3], SecRolled[3];
extern double SecDrawScale[3];
extern std::string SecName[3];
// Plate parts [element 1..2][part 1..12][value 1..8].
extern double SecParts[3][13][9];
