// Geometry and resistance of the rectangular bolt groups of the lap bolted joints.
#include "calculations/lap_bolted/bolt_group_geometry.h"

#include <algorithm>
#include <cmath>

#include "calculations/common/calc_frame.h"

double LongJointFactor(byte n, double a, double d) {
  const double l = (n - 1) * a;
  double eta = 1;
  if (l > 15 * d) eta = 1 - (l - 15 * d) / (200 * d);
  return std::max(eta, 0.75);
}

byte CeilHalfCount(byte n) { return static_cast<byte>((n + 1) / 2); }

void CalcBoltGroupPolarMoment(byte nx, byte ny, bool flangeOfISection, double a, double a3, double inner,
                              TBoltGroupResults& r) {
  const double c = flangeOfISection ? 2 * inner : a3;
  const byte hx = CeilHalfCount(nx), hy = CeilHalfCount(ny);
  const bool oddX = nx % 2 == 1, oddY = ny % 2 == 1;
  double Io = 0, x = 0, y = 0;
  // One quarter of the group; a bolt on an axis stands for two, one off both for four.
  for (byte i = 1; i <= hx; ++i) {
    x = oddX ? (i - 1) * a : (i - 0.5) * a;
    for (byte j = 1; j <= hy; ++j) {
      y = oddY ? (j - 1) * a3 : (j - 1) * a3 + c / 2;
      const bool onX = oddX && i == 1, onY = oddY && j == 1;
      const int k = onX && onY ? 0 : (onX || onY ? 2 : 4);
      Io += k * (x * x + y * y);
    }
  }
  r.Io = Io;
  r.XMax = x;
  r.YMax = y;
  r.RMax = std::sqrt(x * x + y * y);
}

TBoltGroupResults CalcGroupResistances(byte nx, byte ny, bool flangeOfISection, double a, double a3, double inner,
                                       double d, double SRN, double SRV) {
  TBoltGroupResults r;
  if (nx == 0 || ny == 0)
    r.SRm = 1e-6;
  else if (nx == 1)
    r.SRm = SRN;
  else if (ny == 1)
    r.SRm = SRV;
  else
    r.SRm = std::min(SRN, SRV);
  r.Eta = LongJointFactor(nx, a, d);
  r.NR = nx * ny * SRN * r.Eta;
  r.VR = nx * ny * SRV;
  CalcBoltGroupPolarMoment(nx, ny, flangeOfISection, a, a3, inner, r);
  r.MR = 0.01 * r.SRm * r.Io / r.RMax;
  return r;
}

double BoltGroupUtilisation(const TBoltGroupResults& r, byte nx, byte ny, double N, double V, double M) {
  if (std::fabs(M) < 1e-6 && std::fabs(V) < 0.001) return LoadRatio(std::fabs(N), r.NR);
  if (std::fabs(M) < 1e-6 && std::fabs(N) < 0.001) return LoadRatio(std::fabs(V), r.VR);
  if (std::fabs(V) < 0.001 && std::fabs(N) < 0.001) return LoadRatio(std::fabs(M), r.MR);
  const double n = nx * ny;
  const double sN = std::fabs(N) / (n * r.Eta) + std::fabs(M * r.YMax) * 100 / r.Io;
  const double sV = std::fabs(V) / n + std::fabs(M * r.XMax) * 100 / r.Io;
  // SRm may be the resistance of the other direction: a loaded direction whose own
  // resistance is 0 or below still fails the group.
  const bool unresisted = (std::fabs(N) >= 0.001 && !(r.NR > 0)) || (std::fabs(V) >= 0.001 && !(r.VR > 0));
  return LoadRatio(std::sqrt(sN * sN + sV * sV), unresisted ? 0 : r.SRm);
}
