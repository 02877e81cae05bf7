// The section model: slots and derived properties of elements I and II.
#include "state/sections.h"

byte ElementSectionTypes[12] = {0, 1, 1};
double SecD[12] = {0, 20.0, 20.0}, SecH[12] = {0, 20.0, 20.0};
double SecB[12] = {0, 10.0, 10.0}, SecBf[12] = {0, 10.0, 10.0};
double SecBf2[12] = {0, 8.0, 8.0};
double SecTf[12] = {0, 1.2, 1.2};
double SecTf2[12] = {0, 1.0, 1.0}, SecT[12] = {0, 1.0, 1.0}, SecR[12] = {0, 1.0, 1.0};
double SecTw[12] = {0, 0.8, 0.8};
double SecTmax[12] = {0, 1.2, 1.2, 1.2};
double SecTmaxUsed[12] = {};

double SecE[3] = {}, SecE2[3] = {}, SecYc[3] = {}, SecFlangeSlope[3] = {}, SecTeeCol7[3] = {};
double SecHw[3] = {}, SecTwCheck[3] = {}, SecBGov[3] = {}, SecTGov[3] = {}, SecA[3] = {};
double SecAv[3] = {}, SecAv2[3] = {}, SecAf[3] = {}, SecAf2[3] = {}, SecJx[3] = {};
double SecJxWeb[3] = {}, SecJy[3] = {}, SecJy2[3] = {}, SecWx1[3] = {}, SecWx2[3] = {}, SecWy[3] = {};
byte SecChannelKind[3] = {0, 1, 1}, SecBaseIKind[3] = {0, 1, 1};
byte SecWalRow[3] = {0, 5, 5}, SecPartCount[3] = {0, 5, 5};
byte SecDefined[3] = {}, SecRolled[3] = {};
double SecDrawScale[3] = {};
std::string SecName[3];
double SecParts[3][13][9] = {};
TWorkSection WorkSection = {};
