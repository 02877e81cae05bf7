// The section model: slots 1..11 (1 element I, 2 element II, 3..11 copies kept by the
// connection kinds) and the derived properties of elements 1 and 2.
#pragma once
#include "state/types.h"

// Slots [1..11].
extern byte ElementSectionTypes[12];
extern double SecD[12], SecH[12], SecB[12], SecBf[12], SecBf2[12], SecTf[12], SecTf2[12];
extern double SecTw[12], SecT[12], SecR[12], SecTmax[12], SecTmaxUsed[12];

// Elements [1..2]. SecTeeCol7 is the taper of each web face of a rolled tee (rad), column 7
// of its library row, which the drawing of the tee needs.
extern double SecE[3], SecE2[3], SecYc[3], SecFlangeSlope[3], SecTeeCol7[3], SecHw[3];
extern double SecTwCheck[3], SecBGov[3], SecTGov[3], SecA[3], SecAv[3], SecAv2[3], SecAf[3];
extern double SecAf2[3], SecJx[3], SecJxWeb[3], SecJy[3], SecJy2[3], SecWx1[3], SecWx2[3], SecWy[3];
extern byte SecChannelKind[3], SecBaseIKind[3], SecWalRow[3], SecPartCount[3];
extern byte SecDefined[3], SecRolled[3];
extern double SecDrawScale[3];
extern std::string SecName[3];
// Plate parts [element 1..2][part 1..12][field 1..8], the fields named below.
extern double SecParts[3][13][9];
enum TSectionPartField { PartX1 = 1, PartY1, PartX2, PartY2, PartT, PartKind, PartLength, PartWebAxis };

// The working copy in which one section choice assembles a section before it is stored
// as element n: one slot's dimensions, one element's properties and part model, and the
// state of the choice (list row, channel and base-I kinds, menu shift, library row).
struct TWorkSection {
  byte Type;
  double D, H, B, Bf, Bf2, Tf, Tf2, Tw, T, R, Tmax;
  double E, E2, Yc, FlangeSlope, TeeCol7, Hw, TwCheck, BGov, TGov, A, Av, Av2, Af, Af2;
  double Jx, JxWeb, Jy, Jy2, Wx1, Wx2, Wy;
  byte PartCount, Rolled;
  std::string Name;
  double Parts[13][9];  // [part 1..12][field 1..8], as SecParts
  byte WalRow, ChannelKind, BaseIKind;
  byte RibBaseKind;  // base of a stiffened I: kSecNormalI..kSecHEA the I files, 5 a welded I
  int16_t MenuShiftX, MenuShiftY;
  double WalValues[14];  // [1..13]: column i-1 of the chosen library row
};
extern TWorkSection WorkSection;
