// Sample sections for the drawing tests: a real row of every rolled family through its
// model, and built-up sections filled in slot by slot as their builders leave them.
#pragma once
#include <cmath>
#include <initializer_list>

#include "members/section_model.h"
#include "state/sections.h"

inline void BuildRolledInWork(byte family, std::initializer_list<double> columns) {
  for (double& v : WorkSection.WalValues) v = 0;
  int i = 1;
  for (double c : columns) WorkSection.WalValues[i++] = c;
  BuildRolledModel(family);
}

// Stores the rolled section of a library row as element n.
inline void PutRolled(byte n, byte type, std::initializer_list<double> columns) {
  static const byte parts[13] = {0, 5, 5, 5, 5, 3, 3, 3, 3, 3, 3, 2, 2};
  LoadElementSection(n);
  WorkSection.Type = type;
  WorkSection.PartCount = parts[type];
  BuildRolledInWork(type, columns);
  ElementSectionTypes[n] = type;
  StoreElementSection(n);
}

// Real rows of the twelve families (cm, cm2, cm4, rad).
inline void PutSampleRolled(byte n, byte type) {
  const double inpSlope = std::atan(0.14), upnSlope = std::atan(0.08);
  switch (type) {
    case 1: PutRolled(n, 1, {20, 9, 0.75, 1.13, 0.75, inpSlope, 33.4, 2140, 117}); break;
    case 2: PutRolled(n, 2, {30, 15, 0.71, 1.07, 1.5, 0, 53.8, 8360, 604}); break;
    case 3: PutRolled(n, 3, {20, 20, 0.9, 1.5, 1.8, 0, 78.1, 5700, 2000}); break;
    case 4: PutRolled(n, 4, {19, 20, 0.65, 1.0, 1.8, 0, 53.8, 3690, 1340}); break;
    case 5: PutRolled(n, 5, {20, 7.5, 0.85, 1.15, 1.15, upnSlope, 32.2, 1910, 148, 0, 0, 0, 2.01}); break;
    case 6: PutRolled(n, 6, {20, 8, 0.6, 1.1, 1.3, 0, 29, 1910, 187, 0, 0, 0, 2.56}); break;
    case 7: PutRolled(n, 7, {10, 9, 0.75, 1.13, 0.75, 2.3, inpSlope, 0, 16.7, 160, 58.5}); break;
    case 8: PutRolled(n, 8, {15, 15, 0.71, 1.07, 1.5, 3.32, 0, 0, 26.9, 250, 302}); break;
    case 9: PutRolled(n, 9, {10, 20, 0.9, 1.5, 1.8, 1.7, 0, 0, 39.1, 270, 1000}); break;
    case 10: PutRolled(n, 10, {10, 10, 1.1, 1.1, 1.1, 2.74, 0.02, 0.02, 20.9, 179, 88.3}); break;
    case 11: PutRolled(n, 11, {10, 1, 1.2, 2.82, 19.2, 280, 73}); break;
    case 12: PutRolled(n, 12, {10, 5, 0.8, 0.8, 3.6, 1.13, 0.258, 11.4, 116, 19.7}); break;
  }
}

// Sets the slot dimensions of element n that the drawings of built-up types read.
inline void PutBuiltUp(byte n, byte type, double H, double Bf, double Tf, double Tw, double B = 0,
                       double T = 0, double R = 0, double D = 0) {
  ElementSectionTypes[n] = type;
  SecH[n] = H;
  SecBf[n] = SecBf2[n] = Bf;
  SecTf[n] = SecTf2[n] = Tf;
  SecTw[n] = Tw;
  SecB[n] = B;
  SecT[n] = T;
  SecR[n] = R;
  SecD[n] = D;
  SecRolled[n] = 0;
  SecFlangeSlope[n] = 0;
  SecTeeCol7[n] = 0;
  SecDefined[n] = 1;
}

// Puts a sample of every section type 1..30 into element n.
inline void PutSampleBuiltUp(byte n, byte type) {
  if (type <= 12) {
    PutSampleRolled(n, type);
    return;
  }
  switch (type) {
    case 13: case 22:
      PutBuiltUp(n, type, 30, 15, 1.2, 0.8);
      SecParts[n][1][PartY1] = 14.4;  // the flange centre line of a welded I
      break;
    case 14:
      PutBuiltUp(n, 14, 30, 20, 1.5, 0.8);
      SecBf2[n] = 12;
      SecTf2[n] = 1.0;
      SecParts[n][1][PartY1] = 11.125 - 0.75;  // Yc 11.125 cm below the top face
      break;
    case 15: PutBuiltUp(n, 15, 0, 0, 0, 0, 0, 1.0, 0, 20); break;
    case 16: PutBuiltUp(n, 16, 20, 0, 0, 2); break;
    case 17: PutBuiltUp(n, 17, 20, 12, 0.8, 0, 0, 0, 1.0); break;
    case 18:
      PutBuiltUp(n, 18, 20, 15, 1.5, 1.0);
      SecBf2[n] = SecTf2[n] = 0.00001;
      SecParts[n][1][PartY1] = 5.262 - 0.75;
      break;
    case 19: PutBuiltUp(n, 19, 30, 20, 1.2, 1.0, 18); break;
    case 20:
      PutSampleRolled(n, 5);
      ElementSectionTypes[n] = 20;
      SecBf[n] = SecB[n] = 15;
      break;
    case 21:
      PutSampleRolled(n, 2);
      ElementSectionTypes[n] = 21;
      SecParts[n][3][PartLength] = 12.43 - 0.355;  // the web ends at the crossing
      break;
    case 23: PutBuiltUp(n, 23, 20, 0, 0, 1.0); break;
    case 27: PutBuiltUp(n, 27, 20, 0, 0, 1.0, 6); break;
    default:  // 24..26, 28..30 on an IPE 300
      PutSampleRolled(n, 2);
      ElementSectionTypes[n] = type;
      SecB[n] = type <= 26 ? 8 : 7.5;
      SecT[n] = 1.0;
  }
}

