// The section model: slots and derived properties of elements I and II.
#include "state/sections.h"

byte ElementSectionTypes[12];
double SecD[12], SecH[12];
double SecB[12], SecBf[12];
double SecBf2[12];
double SecTf[12];
double SecTf2[12], SecT[12], SecR[12];
double SecTw[12];
double SecTmax[12];
double SecTmaxUsed[12];

double SecE[3], SecE2[3], SecYc[3], SecFlangeSlope[3], SecTeeCol7[3];
double SecHw[3], SecTwCheck[3], SecBGov[3], SecTGov[3], SecA[3];
double SecAv[3], SecAv2[3], SecAf[3], SecAf2[3], SecJx[3];
double SecJxWeb[3], SecJy[3], SecJy2[3], SecWx1[3], SecWx2[3], SecWy[3];
byte SecChannelKind[3], SecBaseIKind[3];
byte SecWalRow[3], SecPartCount[3];
byte SecDefined[3], SecRolled[3];
double SecDrawScale[3];
std::string SecName[3];
double SecParts[3][13][9];
TWorkSection WorkSection;
