// Section geometry shared by drawings, data menus and calculations: the section record,
// snapshots, view factors, projected scales, centroid offsets and rounding of lengths.
#include "members/section_geometry.h"

#include <algorithm>
#include <cmath>

#include "screen/graphics.h"
#include "state/codes.h"
#include "state/lap_welded.h"
#include "state/sections.h"

namespace {

// A computed length within this relative distance of a whole number (or of a whole
// number of tenths) is taken as that number: the last bits of 0.1 * 30 are noise.
constexpr double kWholeTolerance = 1e-9;

// The element whose properties go with slot n: element II for slot 2, element I for
// slot 1 and the copy slots.
int ElementOfSlot(byte n) { return n == 2 ? 2 : 1; }

// x, or the whole number next to it when x lies within the tolerance of one.
double SnapToWhole(double x) {
  double r = std::round(x);
  return std::fabs(x - r) <= kWholeTolerance * std::max(1.0, std::fabs(x)) ? r : x;
}

}  // namespace

void GetSectionRecord(byte n, byte& typeCode, double& D, double& H, double& B, double& Bf, double& Bf2,
                      double& Tf, double& Tf2, double& Tw, double& T, double& R, double& E, double& E2,
                      double& Yc, double& FlangeSlope, double& TeeCol7, byte& rolled) {
  int e = ElementOfSlot(n);
  typeCode = ElementSectionTypes[n];
  D = SecD[n];
  H = SecH[n];
  B = SecB[n];
  Bf = SecBf[n];
  Bf2 = SecBf2[n];
  Tf = SecTf[n];
  Tf2 = SecTf2[n];
  Tw = SecTw[n];
  T = SecT[n];
  R = SecR[n];
  E = SecE[e];
  E2 = SecE2[e];
  Yc = SecYc[e];
  FlangeSlope = SecFlangeSlope[e];
  TeeCol7 = SecTeeCol7[e];
  rolled = SecRolled[e];
}

void CopySectionRecord(byte n) {
  ElementSectionTypes[n] = ElementSectionTypes[1];
  SecD[n] = SecD[1];
  SecH[n] = SecH[1];
  SecB[n] = SecB[1];
  SecBf[n] = SecBf[1];
  SecBf2[n] = SecBf2[1];
  SecTf[n] = SecTf[1];
  SecTf2[n] = SecTf2[1];
  SecTw[n] = SecTw[1];
  SecT[n] = SecT[1];
  SecR[n] = SecR[1];
  SecTmax[n] = SecTmax[1];
}

void CalcAngleFactors(byte mode, double& f1, double& f2, double angle) {
  double g;
  if (angle > 0)
    g = std::sin(angle * M_PI / 180.0);
  else if (angle < -0.000001)
    g = 1.0 / std::sin(std::fabs(angle) * M_PI / 180.0);
  else
    g = 1000000.0;
  if (mode == 1) {
    f1 = g;
    f2 = 1;
  } else if (mode == 2) {
    f1 = 1;
    f2 = g;
  }
}

void CalcProjectedDrawScale(byte n, byte mode, double& scale, double angle) {
  double f1 = 1, f2 = 1;
  CalcAngleFactors(mode, f1, f2, angle);
  double h, w;
  switch (ElementSectionTypes[n]) {
    case kSecCircularTube:
      scale = 100.0 / (SecD[n] / (f1 * f2));
      return;
    case kSecWeldedCruciform:
      scale = 100.0 / (SecH[n] / (f1 * f2));
      return;
    case kSecWeldedBox:
      h = SecH[n];
      w = std::max(SecBf[n], SecB[n]);
      break;
    case kSecRolledICruciform: case kSecWeldedICruciform:  // the crossing I spans the height across as well
      h = w = std::max(SecH[n], SecBf[n]);
      break;
    case kSecPlate:
      h = SecH[n];
      w = SecTw[n];
      break;
    case kSecIPlateRibTop: case kSecIPlateRibBottom: case kSecITeeRibTop: case kSecITeeRibBottom:
      h = SecH[n] + SecB[n];
      w = SecBf[n];
      break;
    case kSecIPlateRibsBoth: case kSecITeeRibsBoth:
      h = SecH[n] + 2 * SecB[n];
      w = SecBf[n];
      break;
    case kSecFlatBarRib:
      h = SecH[n];
      w = 2 * SecB[n] + SecTw[n];
      break;
    default:
      if (ElementSectionTypes[n] < kSecNormalI || ElementSectionTypes[n] > kSecChannelBox) return;
      h = SecH[n];  // the other types up to the box of two channels
      w = SecBf[n];
  }
  scale = 100.0 / std::max(h / f2, w / f1);
}

// The drawing is k * scale pixels per cm; the centroid lies E, E2, Yc from the edges.
void CalcCentroidOffsets(byte n, int& dx, int& dy, double scale) {
  dx = 0;
  dy = 0;
  double s = 50 * scale;
  double k = SecDrawScale[n] * scale;
  double H = SecH[1], Bf = SecBf[1];
  double heightShare = H > Bf ? 1.0 : H / Bf;
  switch (ElementSectionTypes[1]) {
    case kSecChannel: case kSecChannelE:
      dx = RoundToInt(k * SecE[1] - s * Bf / H);
      break;
    case kSecTeeNormalI: case kSecTeeIPE: case kSecTeeHEB: case kSecTallTee: case kSecWeldedMonoI: case kSecWeldedTee:
      dy = RoundToInt(k * (ElementSectionTypes[1] <= kSecTallTee ? SecE[1] : SecYc[1]) - s * heightShare);
      break;
    case kSecEqualAngle:
      dx = RoundToInt(k * SecYc[1] - s);
      dy = RoundToInt(s - k * SecE2[1]);
      break;
    case kSecUnequalAngle:
      dx = RoundToInt(k * SecYc[1] - s * Bf / H);
      dy = RoundToInt(s - k * SecE2[1]);
      break;
    default:
      break;
  }
}

int RoundUpAway(double x) {
  double m = SnapToWhole(std::fabs(x));
  int whole = RoundToInt(std::ceil(m));
  return x < 0 ? -whole : whole;
}

double TruncateToTenth(double x) {
  double tenths = SnapToWhole(std::fabs(x) * 10);
  double t = std::floor(tenths) / 10;
  return x < 0 ? -t : t;
}

void CalcEdgePoints(byte n, double& x1, double& x2, double& y1, double& y2) {
  double cx = LapWeldCentreX[n], cy = LapWeldCentreY[n], L = LapWeldLength[n];
  double ex[3], ey[3];
  for (int j = 1; j <= 2; ++j) {
    int c = (j == 1) ? n : (n % 4) + 1;
    double dist = std::hypot(LapCornerX[c] - cx, LapCornerY[c] - cy);
    // A corner on the weld centre gives no direction: that end stays on the centre.
    double s = (L > 0.001 && dist > 0) ? L / (2 * dist) : 0;
    ex[j] = cx + s * (LapCornerX[c] - cx);
    ey[j] = cy + s * (LapCornerY[c] - cy);
  }
  x1 = ex[1];
  y1 = ey[1];
  x2 = ex[2];
  y2 = ey[2];
}

void EdgePointsToScreen(int x0, int y0, byte n, double scale, int& X1, int& X2, int& Y1, int& Y2) {
  double x1, x2, y1, y2;
  CalcEdgePoints(n, x1, x2, y1, y2);
  X1 = x0 + RoundToInt(scale * x1);
  X2 = x0 + RoundToInt(scale * x2);
  Y1 = y0 - RoundToInt(scale * y1);
  Y2 = y0 - RoundToInt(scale * y2);
}
