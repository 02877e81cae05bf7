// The section model: loading and storing the working copy, the rolled I, channel, tee
// and angle models of a library row, plate-part lengths and the drawing scale.
#include "members/section_model.h"

#include <algorithm>
#include <cmath>

#include "state/codes.h"
#include "state/sections.h"

namespace {

TWorkSection& Work = WorkSection;

// Column c (counted from 0) of the chosen library row.
double Col(int c) { return Work.WalValues[c + 1]; }

}  // namespace

void SetWorkPart(int i, double x1, double y1, double x2, double y2, double t, double kind, double webAxis) {
  double* p = Work.Parts[i];
  p[PartX1] = x1;
  p[PartY1] = y1;
  p[PartX2] = x2;
  p[PartY2] = y2;
  p[PartT] = t;
  p[PartKind] = kind;
  p[PartWebAxis] = webAxis;
}

void LoadElementSection(byte n) {
  Work.Type = ElementSectionTypes[n];
  Work.ChannelKind = SecChannelKind[n];
  Work.BaseIKind = SecBaseIKind[n];
  Work.WalRow = SecWalRow[n];
  Work.D = SecD[n];
  Work.H = SecH[n];
  Work.B = SecB[n];
  Work.Bf = SecBf[n];
  Work.Bf2 = SecBf2[n];
  Work.Tf = SecTf[n];
  Work.Tf2 = SecTf2[n];
  Work.Tw = SecTw[n];
  Work.T = SecT[n];
  Work.R = SecR[n];
  Work.Tmax = 0;
  for (int i = 1; i <= 12; ++i) {
    for (int f = PartX1; f <= PartWebAxis; ++f) Work.Parts[i][f] = 0;
    Work.Parts[i][PartKind] = 2.0;
  }
  Work.E = Work.E2 = Work.Yc = Work.FlangeSlope = Work.TeeCol7 = Work.Hw = Work.TwCheck = Work.BGov = Work.TGov = 0;
  Work.A = Work.Av = Work.Av2 = Work.Af = Work.Af2 = Work.Jx = Work.JxWeb = Work.Jy = Work.Jy2 = Work.Wx1 = Work.Wx2 =
      Work.Wy = 0;
  Work.PartCount = 0;
  Work.Name.clear();
  Work.Rolled = 0;
}

void CopyWalRowToFrame() {
  Work.Rolled = 1;
  Work.H = Col(0);
  Work.Bf = Work.Bf2 = Col(1);
  Work.Tw = Col(2);
  Work.Tf = Work.Tf2 = Col(3);
  Work.R = Col(4);
  Work.FlangeSlope = Col(5);
  Work.A = Col(6);
}

void BuildRolledIModel() {
  double h = Work.H, bf = Work.Bf, tw = Work.Tw, tf = Work.Tf, r = Work.R, al = Work.FlangeSlope;
  Work.Jx = Col(7);
  Work.Jy = Col(8);
  Work.Wx1 = Work.Wx2 = 2 * Work.Jx / h;
  Work.Wy = 2 * Work.Jy / bf;
  Work.Av = Work.Av2 = h * tw;
  Work.JxWeb = tw * h * h * h / 12;
  Work.Jy2 = Work.Jy;
  Work.Af = 2 * bf * tf;
  Work.Hw = h;
  Work.TwCheck = tw;
  Work.BGov = bf;
  Work.TGov = tf;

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
  double h = Work.H, bf = Work.Bf, tw = Work.Tw, tf = Work.Tf, r = Work.R, al = Work.FlangeSlope;
  Work.Jx = Col(7);
  Work.Jy = Col(8);
  Work.E = Col(12);
  double e = Work.E;
  Work.Wy = Work.Jy / (bf - e);
  Work.Wx1 = Work.Wx2 = 2 * Work.Jx / h;
  Work.Af = Work.Af2 = 2 * tf * bf;
  Work.Av = tw * h;
  Work.Jy2 = (bf / 2 - e) * (bf / 2 - e) * Work.Av + tf * bf * bf * bf / 6;
  Work.JxWeb = tw * h * h * h / 12;
  Work.BGov = h;
  Work.TGov = tw;
  Work.Hw = bf;
  Work.TwCheck = tf;

  double c = (1 - std::sin(al)) * r + tw;
  double tFlange = tf + std::tan(al) * (bf / 2 - c);
  double d = tFlange + r * std::cos(al);
  double yf = (h - tf) / 2;
  SetWorkPart(1, -yf, e - c, -yf, e - bf, tf);
  SetWorkPart(2, h / 2 - d, e - tw / 2, -(h / 2 - d), e - tw / 2, tw, 1.0, 2.0);
  SetWorkPart(3, yf, e - c, yf, e - bf, tf);
}

void BuildRolledTeeModel() {
  Work.Rolled = 1;
  Work.H = Col(0);
  Work.Bf = Col(1);
  Work.Tw = Col(2);
  Work.Tf = Col(3);
  Work.R = Col(4);
  Work.E = Work.Yc = Col(5);
  Work.FlangeSlope = Col(6);
  Work.TeeCol7 = Col(7);
  Work.A = Col(8);
  Work.Jx = Col(9);
  Work.Jy = Col(10);
  double h = Work.H, bf = Work.Bf, tw = Work.Tw, tf = Work.Tf, r = Work.R, e = Work.E;
  double al = Work.FlangeSlope, be = Work.TeeCol7;
  Work.Wx1 = Work.Jx / (h - e);
  Work.Wx2 = Work.Jx / e;
  Work.Av = Work.Av2 = tw * h;
  Work.Af = Work.Af2 = tf * bf;
  Work.JxWeb = tw * h * h * h / 12 + (h / 2 - e) * (h / 2 - e) * tw * h;
  Work.Hw = h;
  Work.TwCheck = tw;
  Work.Wy = 2 * Work.Jy / bf;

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
  Work.Rolled = 1;
  double t;
  if (Work.Type == kSecEqualAngle) {
    double a = Col(0);
    Work.H = Work.Bf = a;
    Work.T = t = Col(1);
    Work.R = Col(2);
    double e = Col(3);
    Work.A = Col(4);
    Work.Jy = Col(5);
    Work.Jx = Col(6);
    Work.E = e;
    Work.E2 = Work.Yc = e;
    Work.Wy = Work.Jy * std::sqrt(2.0) / a;
    double heel = e * std::sqrt(2.0);
    Work.Wx1 = Work.Wx2 = Work.Jx / heel;
    double p = t / (2 * std::sqrt(2.0)), q = a / std::sqrt(2.0);
    SetWorkPart(1, p, heel - p, p - q, heel - p - q, t);
    SetWorkPart(2, -p, heel - p, q - p, heel - p - q, t);
  } else {
    Work.H = Col(0);
    Work.Bf = Col(1);
    Work.T = t = Col(2);
    Work.R = Col(3);
    Work.E2 = Col(4);
    Work.Yc = Col(5);
    Work.A = Col(7);
    double al = std::atan(Col(6));
    double jx = Col(8), jy = Col(9);
    double m = (jx + jy) / 2;
    double q = (jx - jy) * std::tan(2 * al) / 2;
    double rho = std::sqrt(q * q + (jx - jy) * (jx - jy) / 4);
    Work.Jx = m - rho;
    Work.Jy = m + rho;
    SetWorkPart(1, 0, 0, Work.Bf, 0, t);
    SetWorkPart(2, 0, 0, 0, Work.H, t);
  }
  Work.Af = Work.Bf * Work.T;
  Work.Av = Work.H * Work.T;
}

void CalcPartLengthsAndTmax() {
  Work.Tmax = 0;
  for (int i = 1; i <= Work.PartCount; ++i) {
    double* p = Work.Parts[i];
    p[PartLength] = std::hypot(p[PartX1] - p[PartX2], p[PartY1] - p[PartY2]);
    if (p[PartT] > Work.Tmax) Work.Tmax = p[PartT];
  }
}

void StoreElementSection(byte n) {
  SecD[n] = Work.D;
  SecH[n] = Work.H;
  SecB[n] = Work.B;
  SecBf[n] = Work.Bf;
  SecBf2[n] = Work.Bf2;
  SecTf[n] = Work.Tf;
  SecTf2[n] = Work.Tf2;
  SecTw[n] = Work.Tw;
  SecT[n] = Work.T;
  SecR[n] = Work.R;
  SecTmax[n] = Work.Tmax;

  SecE[n] = Work.E;
  SecE2[n] = Work.E2;
  SecYc[n] = Work.Yc;
  SecFlangeSlope[n] = Work.FlangeSlope;
  SecTeeCol7[n] = Work.TeeCol7;
  SecHw[n] = Work.Hw;
  SecTwCheck[n] = Work.TwCheck;
  SecBGov[n] = Work.BGov;
  SecTGov[n] = Work.TGov;
  SecA[n] = Work.A;
  SecAv[n] = Work.Av;
  SecAv2[n] = Work.Av2;
  SecAf[n] = Work.Af;
  SecAf2[n] = Work.Af2;
  SecJx[n] = Work.Jx;
  SecJxWeb[n] = Work.JxWeb;
  SecJy[n] = Work.Jy;
  SecJy2[n] = Work.Jy2;
  SecWx1[n] = Work.Wx1;
  SecWx2[n] = Work.Wx2;
  SecWy[n] = Work.Wy;
  SecName[n] = Work.Name;
  SecPartCount[n] = Work.PartCount;
  SecRolled[n] = Work.Rolled;
  for (int i = 1; i <= Work.PartCount; ++i)
    for (int f = PartX1; f <= PartWebAxis; ++f) SecParts[n][i][f] = Work.Parts[i][f];
  SecDefined[n] = 1;
  SecDrawScale[n] = CalcSectionDrawScale(ElementSectionTypes[n]);
}

double CalcSectionDrawScale(byte type) {
  double L;
  switch (type) {
    case kSecEqualAngle: case kSecWeldedCruciform: case kSecRolledICruciform: case kSecWeldedICruciform: case kSecPlate:
      L = Work.H;
      break;
    case kSecCircularTube:
      L = Work.D;
      break;
    case kSecWeldedBox:
      L = std::max({Work.H, Work.Bf, Work.B});
      break;
    case kSecIPlateRibTop: case kSecIPlateRibBottom: case kSecITeeRibTop: case kSecITeeRibBottom:
      L = std::max(Work.H + Work.B, Work.Bf);
      break;
    case kSecIPlateRibsBoth: case kSecITeeRibsBoth:
      L = std::max(Work.H + 2 * Work.B, Work.Bf);
      break;
    case kSecFlatBarRib:
      L = std::max(2 * Work.B + Work.Tw, Work.H);
      break;
    default:  // the other types
      L = std::max(Work.H, Work.Bf);
  }
  return 100.0 / L;
}

// The model of a rolled type from the library row in the working copy.
void BuildRolledModel(byte type) {
  if (type <= kSecChannelE) CopyWalRowToFrame();
  if (type <= kSecHEA)
    BuildRolledIModel();
  else if (type <= kSecChannelE)
    BuildChannelModel();
  else if (type <= kSecTallTee)
    BuildRolledTeeModel();
  else
    BuildAngleModel();
  CalcPartLengthsAndTmax();
}
