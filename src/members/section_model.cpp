// The section model: loading and storing the working copy, the rolled I, channel, tee
// and angle models of a library row, plate-part lengths and the drawing scale.
#include "members/section_model.h"

#include <algorithm>
#include <cmath>

#include "state/sections.h"

namespace {

TWorkSection& W = WorkSection;

// Column c (counted from 0) of the chosen library row.
double Col(int c) { return W.WalValues[c + 1]; }

}  // namespace

void SetWorkPart(int i, double x1, double y1, double x2, double y2, double t, double kind, double webAxis) {
  double* p = W.Parts[i];
  p[PartX1] = x1;
  p[PartY1] = y1;
  p[PartX2] = x2;
  p[PartY2] = y2;
  p[PartT] = t;
  p[PartKind] = kind;
  p[PartWebAxis] = webAxis;
}

void LoadElementSection(byte n) {
  W.Type = ElementSectionTypes[n];
  W.ChannelKind = SecChannelKind[n];
  W.BaseIKind = SecBaseIKind[n];
  W.WalRow = SecWalRow[n];
  W.D = SecD[n];
  W.H = SecH[n];
  W.B = SecB[n];
  W.Bf = SecBf[n];
  W.Bf2 = SecBf2[n];
  W.Tf = SecTf[n];
  W.Tf2 = SecTf2[n];
  W.Tw = SecTw[n];
  W.T = SecT[n];
  W.R = SecR[n];
  W.Tmax = 0;
  for (int i = 1; i <= 12; ++i) {
    for (int f = PartX1; f <= PartWebAxis; ++f) W.Parts[i][f] = 0;
    W.Parts[i][PartKind] = 2.0;
  }
  W.E = W.E2 = W.Yc = W.FlangeSlope = W.TeeCol7 = W.Hw = W.TwCheck = W.BGov = W.TGov = 0;
  W.A = W.Av = W.Av2 = W.Af = W.Af2 = W.Jx = W.JxWeb = W.Jy = W.Jy2 = W.Wx1 = W.Wx2 = W.Wy = 0;
  W.PartCount = 0;
  W.Name.clear();
  W.Rolled = 0;
}

void CopyWalRowToFrame() {
  W.Rolled = 1;
  W.H = Col(0);
  W.Bf = W.Bf2 = Col(1);
  W.Tw = Col(2);
  W.Tf = W.Tf2 = Col(3);
  W.R = Col(4);
  W.FlangeSlope = Col(5);
  W.A = Col(6);
}

void BuildRolledIModel() {
  double h = W.H, bf = W.Bf, tw = W.Tw, tf = W.Tf, r = W.R, al = W.FlangeSlope;
  W.Jx = Col(7);
  W.Jy = Col(8);
  W.Wx1 = W.Wx2 = 2 * W.Jx / h;
  W.Wy = 2 * W.Jy / bf;
  W.Av = W.Av2 = h * tw;
  W.JxWeb = tw * h * h * h / 12;
  W.Jy2 = W.Jy;
  W.Af = 2 * bf * tf;
  W.Hw = h;
  W.TwCheck = tw;
  W.BGov = bf;
  W.TGov = tf;

  double a = bf / 2;
  double c = (1 - std::sin(al)) * r + tw / 2;
  double tFlange = tf + std::tan(al) * (a / 2 - c);
  double d = tFlange + r * std::cos(al);
  double yf = (h - tf) / 2, ye = h / 2 - d;
  SetWorkPart(1, -c, yf, -a, yf, tf);
  SetWorkPart(2, c, yf, a, yf, tf);
  SetWorkPart(3, 0, ye, 0, -ye, tw, 1.0, 1.0);
  SetWorkPart(4, -c, -yf, -a, -yf, tf);
  SetWorkPart(5, c, -yf, a, -yf, tf);
}

void BuildChannelModel() {
  double h = W.H, bf = W.Bf, tw = W.Tw, tf = W.Tf, r = W.R, al = W.FlangeSlope;
  W.Jx = Col(7);
  W.Jy = Col(8);
  W.E = Col(12);
  double e = W.E;
  W.Wy = W.Jy / (bf - e);
  W.Wx1 = W.Wx2 = 2 * W.Jx / h;
  W.Af = W.Af2 = 2 * tf * bf;
  W.Av = tw * h;
  W.Jy2 = (bf / 2 - e) * (bf / 2 - e) * W.Av + tf * bf * bf * bf / 6;
  W.JxWeb = tw * h * h * h / 12;
  W.BGov = h;
  W.TGov = tw;
  W.Hw = bf;
  W.TwCheck = tf;

  double c = (1 - std::sin(al)) * r + tw;
  double tFlange = tf + std::tan(al) * (bf / 2 - c);
  double d = tFlange + r * std::cos(al);
  double yf = (h - tf) / 2;
  SetWorkPart(1, -yf, e - c, -yf, e - bf, tf);
  SetWorkPart(2, h / 2 - d, e - tw / 2, -(h / 2 - d), e - tw / 2, tw, 1.0, 2.0);
  SetWorkPart(3, yf, e - c, yf, e - bf, tf);
}

void BuildRolledTeeModel() {
  W.Rolled = 1;
  W.H = Col(0);
  W.Bf = Col(1);
  W.Tw = Col(2);
  W.Tf = Col(3);
  W.R = Col(4);
  W.E = W.Yc = Col(5);
  W.FlangeSlope = Col(6);
  W.TeeCol7 = Col(7);
  W.A = Col(8);
  W.Jx = Col(9);
  W.Jy = Col(10);
  double h = W.H, bf = W.Bf, tw = W.Tw, tf = W.Tf, r = W.R, e = W.E;
  double al = W.FlangeSlope, be = W.TeeCol7;
  W.Wx1 = W.Jx / (h - e);
  W.Wx2 = W.Jx / e;
  W.Av = W.Av2 = tw * h;
  W.Af = W.Af2 = tf * bf;
  W.JxWeb = tw * h * h * h / 12 + (h / 2 - e) * (h / 2 - e) * tw * h;
  W.Hw = h;
  W.TwCheck = tw;
  W.Wy = 2 * W.Jy / bf;

  double a = bf / 2;
  double X = (a - tw) / 2 - r * (std::cos(be) - std::sin(al));
  double X2 = X - std::tan(be) * ((h / 2 - tf) - r * (std::cos(al) - std::sin(be)));
  double c = a / 2 - X2 / (1 - std::tan(al) * std::tan(be));
  double d = tf + std::tan(al) * (a / 2 - c) + r * (std::cos(al) - std::sin(be));
  double yF = e - tf / 2;
  SetWorkPart(1, -c, yF, -a, yF, tf);
  SetWorkPart(2, c, yF, a, yF, tf);
  SetWorkPart(3, 0, e - d, 0, e - h, tw);
}

// Both angle types. The file's e of an equal angle is the distance of the centroid
// from the back of each leg, so the heel lies e from each leg's axis through the
// centroid and e * sqrt 2 from the centroid along the axis of symmetry.
void BuildAngleModel() {
  W.Rolled = 1;
  double t;
  if (W.Type == 11) {
    double a = Col(0);
    W.H = W.Bf = a;
    W.T = t = Col(1);
    W.R = Col(2);
    double e = Col(3);
    W.A = Col(4);
    W.Jy = Col(5);
    W.Jx = Col(6);
    W.E = e;
    W.E2 = W.Yc = e;
    W.Wy = W.Jy * std::sqrt(2.0) / a;
    double heel = e * std::sqrt(2.0);
    W.Wx1 = W.Wx2 = W.Jx / heel;
    double p = t / (2 * std::sqrt(2.0)), q = a / std::sqrt(2.0);
    SetWorkPart(1, p, heel - p, p - q, heel - p - q, t);
    SetWorkPart(2, -p, heel - p, q - p, heel - p - q, t);
  } else {
    W.H = Col(0);
    W.Bf = Col(1);
    W.T = t = Col(2);
    W.R = Col(3);
    W.E2 = Col(4);
    W.Yc = Col(5);
    W.A = Col(7);
    double al = std::atan(Col(6));
    double jx = Col(8), jy = Col(9);
    double m = (jx + jy) / 2;
    double q = (jx - jy) * std::tan(2 * al) / 2;
    double rho = std::sqrt(q * q + (jx - jy) * (jx - jy) / 4);
    W.Jx = m - rho;
    W.Jy = m + rho;
    SetWorkPart(1, 0, 0, W.Bf, 0, t);
    SetWorkPart(2, 0, 0, 0, W.H, t);
  }
  W.Af = W.Bf * W.T;
  W.Av = W.H * W.T;
}

void CalcPartLengthsAndTmax() {
  W.Tmax = 0;
  for (int i = 1; i <= W.PartCount; ++i) {
    double* p = W.Parts[i];
    p[PartLength] = std::hypot(p[PartX1] - p[PartX2], p[PartY1] - p[PartY2]);
    if (p[PartT] > W.Tmax) W.Tmax = p[PartT];
  }
}

void StoreElementSection(byte n) {
  SecD[n] = W.D;
  SecH[n] = W.H;
  SecB[n] = W.B;
  SecBf[n] = W.Bf;
  SecBf2[n] = W.Bf2;
  SecTf[n] = W.Tf;
  SecTf2[n] = W.Tf2;
  SecTw[n] = W.Tw;
  SecT[n] = W.T;
  SecR[n] = W.R;
  SecTmax[n] = W.Tmax;

  SecE[n] = W.E;
  SecE2[n] = W.E2;
  SecYc[n] = W.Yc;
  SecFlangeSlope[n] = W.FlangeSlope;
  SecTeeCol7[n] = W.TeeCol7;
  SecHw[n] = W.Hw;
  SecTwCheck[n] = W.TwCheck;
  SecBGov[n] = W.BGov;
  SecTGov[n] = W.TGov;
  SecA[n] = W.A;
  SecAv[n] = W.Av;
  SecAv2[n] = W.Av2;
  SecAf[n] = W.Af;
  SecAf2[n] = W.Af2;
  SecJx[n] = W.Jx;
  SecJxWeb[n] = W.JxWeb;
  SecJy[n] = W.Jy;
  SecJy2[n] = W.Jy2;
  SecWx1[n] = W.Wx1;
  SecWx2[n] = W.Wx2;
  SecWy[n] = W.Wy;
  SecName[n] = W.Name;
  SecPartCount[n] = W.PartCount;
  SecRolled[n] = W.Rolled;
  for (int i = 1; i <= W.PartCount; ++i)
    for (int f = PartX1; f <= PartWebAxis; ++f) SecParts[n][i][f] = W.Parts[i][f];
  SecDefined[n] = 1;
  SecDrawScale[n] = CalcSectionDrawScale(ElementSectionTypes[n]);
}

double CalcSectionDrawScale(byte type) {
  double L;
  switch (type) {
    case 11: case 16: case 21: case 22: case 23:
      L = W.H;
      break;
    case 15:
      L = W.D;
      break;
    case 19:
      L = std::max({W.H, W.Bf, W.B});
      break;
    case 24: case 26: case 28: case 30:
      L = std::max(W.H + W.B, W.Bf);
      break;
    case 25: case 29:
      L = std::max(W.H + 2 * W.B, W.Bf);
      break;
    case 27:
      L = std::max(2 * W.B + W.Tw, W.H);
      break;
    default:  // 1..10, 12, 13, 14, 17, 18, 20
      L = std::max(W.H, W.Bf);
  }
  return 100.0 / L;
}

// The model of rolled type 1..12 from the library row in the working copy.
void BuildRolledModel(byte type) {
  if (type <= 6) CopyWalRowToFrame();
  if (type <= 4)
    BuildRolledIModel();
  else if (type <= 6)
    BuildChannelModel();
  else if (type <= 10)
    BuildRolledTeeModel();
  else
    BuildAngleModel();
  CalcPartLengthsAndTmax();
}
