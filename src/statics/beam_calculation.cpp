// The beam calculation: loads added by closed formulas at the 401 points, the deflection
// integrated from the moments.
#include "statics/beam_calculation.h"

#include <algorithm>

#include "platform/text_encoding.h"
#include "screen/format.h"
#include "state/statics.h"

// The shear and moment extremes over the whole accumulated arrays.
static void TrackForceExtremes(int i, TStaticsWork& w) {
  w.PointVMax = std::max(w.PointVMax, w.PointV[i]);
  w.PointVMin = std::min(w.PointVMin, w.PointV[i]);
  w.PointMMax = std::max(w.PointMMax, w.PointM[i]);
  w.PointMMin = std::min(w.PointMMin, w.PointM[i]);
}

void CalcBeam(TStaticsWork& w) {
  const double L = StaticsSpan;
  for (int i = 0; i <= StaticsLastPoint; ++i) w.PointQ[i] = w.PointV[i] = w.PointM[i] = w.PointW[i] = 0;
  w.PointQMin = w.PointQMax = w.PointVMin = w.PointVMax = 0;
  w.PointMMin = w.PointMMax = w.PointWMin = w.PointWMax = 0;
  for (int i = 1; i <= 9; ++i) {
    if (w.LoadP[i] == 0) continue;
    const double a = w.LoadZP[i];
    w.ReactionA = (L - a) * w.LoadP[i] / L;
    w.ReactionB = w.LoadP[i] - w.ReactionA;
    AddPointLoad(a, w);
  }
  for (int i = 1; i <= 9; ++i) {
    if (w.LoadM[i] == 0) continue;
    w.ReactionA = -w.LoadM[i] / L;
    w.ReactionB = -w.ReactionA;
    AddPointLoad(w.LoadZM[i], w);
  }
  for (int i = 1; i <= 9; ++i)
    if (w.LoadQ1[i] != 0 || w.LoadQ2[i] != 0) AddDistributedLoad(w.LoadZ1[i], w.LoadZ2[i], w.LoadQ1[i], w.LoadQ2[i], w);
  if (w.LoadTrapQ1 != 0 || w.LoadTrapQ2 != 0) AddDistributedLoad(0, L, w.LoadTrapQ1, w.LoadTrapQ2, w);
  if (w.LoadQ != 0) AddDistributedLoad(0, L, w.LoadQ, w.LoadQ, w);
}

// At z = a itself the shear is that of the left side. A force on the left support adds
// no shear at the support point; a moment at the left end shows in full at z = 0.
// i·Dz may come out a bit above a load standing on a point (200·7/400 > 3.5), so a
// point within a billionth of a step of a counts as the load's own point.
void AddPointLoad(double a, TStaticsWork& w) {
  const double L = StaticsSpan;
  w.PointVMin = w.PointVMax = w.PointMMin = w.PointMMax = 0;
  for (int i = 0; i <= StaticsLastPoint; ++i) {
    const double z = i * w.Dz;
    if (z <= a + 1E-9 * w.Dz) {
      if (!(i == 0 && w.ReactionB == 0)) w.PointV[i] += w.ReactionA;
      if (i == 0 && a == 0)
        w.PointM[i] += w.ReactionB * L;
      else
        w.PointM[i] += w.ReactionA * z;
    } else {
      w.PointV[i] -= w.ReactionB;
      w.PointM[i] += (L - z) * w.ReactionB;
    }
    if (w.MemberKind == 2) {
      w.PointV[i] += w.ReactionB;
      w.PointM[i] -= (L - z) * w.ReactionB;
    }
    TrackForceExtremes(i, w);
  }
  IntegrateDeflection(w);
}

void AddDistributedLoad(double a, double b, double q1, double q2, TStaticsWork& w) {
  if (b - a < 1E-6) return;
  const double L = StaticsSpan;
  w.PointQMin = w.PointQMax = w.PointVMin = w.PointVMax = w.PointMMin = w.PointMMax = 0;
  const double C = q1 * b - q2 * a, D = q1 - q2, c = b - a;
  auto q = [&](double z) { return (C - D * z) / c; };
  w.ReactionA = (C * c - (C / L + D) * (b * b - a * a) / 2 + D * (b * b * b - a * a * a) / (3 * L)) / c;
  w.ReactionB = (q1 + q2) * c / 2 - w.ReactionA;
  for (int i = 0; i <= StaticsLastPoint; ++i) {
    const double z = i * w.Dz;
    if (z <= a) {
      w.PointV[i] += w.ReactionA;
      w.PointM[i] += w.ReactionA * z;
    } else if (z < b) {
      w.PointQ[i] += z - w.Dz < a ? q(z) * (z - a) / w.Dz : q(z);
      const double loadToZ = (C * (z - a) - D * (z * z - a * a) / 2) / c;
      const double momentOfLoad = (C * (z - a) * (z - a) / 2 - D * (z * z * z / 3 - a * a * z + 2 * a * a * a / 3) / 2) / c;
      w.PointV[i] += w.ReactionA - loadToZ;
      w.PointM[i] += w.ReactionA * z - momentOfLoad;
    } else {
      if (z - w.Dz < b) w.PointQ[i] += q(z) * (b - z + w.Dz) / w.Dz;
      w.PointV[i] -= w.ReactionB;
      w.PointM[i] += (L - z) * w.ReactionB;
    }
    if (w.MemberKind == 2) {
      w.PointV[i] += w.ReactionB;
      w.PointM[i] -= (L - z) * w.ReactionB;
    }
    w.PointQMax = std::max(w.PointQMax, w.PointQ[i]);
    w.PointQMin = std::min(w.PointQMin, w.PointQ[i]);
    TrackForceExtremes(i, w);
  }
  IntegrateDeflection(w);
}

// Slope and deflection start at 0 at z = 0 (exact at the cantilever's fixed end); the
// simple beam's line is then turned to pass through 0 at both supports.
void IntegrateDeflection(TStaticsWork& w) {
  if (AllMomentsZero(w)) return;
  const double L = StaticsSpan;
  w.PointW[0] = 0;
  double slope = 0;
  w.PointWMin = w.PointWMax = 0;
  for (int i = 1; i <= StaticsLastPoint; ++i) {
    const double slopeBefore = slope;
    slope += (w.PointM[i] + w.PointM[i - 1]) * w.Dz / (2 * StaticsEJPerCm4 * w.J);
    w.PointW[i] = w.PointW[i - 1] + (slope + slopeBefore) * w.Dz / 2;
    if (w.MemberKind == 2) TrackDeflectionExtremes(i, w);
  }
  if (w.MemberKind == 2) return;
  for (int i = 1; i <= StaticsLastPoint; ++i) {
    w.PointW[i] -= i * w.PointW[StaticsLastPoint] * w.Dz / L;
    TrackDeflectionExtremes(i, w);
  }
}

void TrackDeflectionExtremes(int i, TStaticsWork& w) {
  w.PointWMax = std::max(w.PointWMax, w.PointW[i]);
  w.PointWMin = std::min(w.PointWMin, w.PointW[i]);
}

bool AllMomentsZero(const TStaticsWork& w) {
  return std::all_of(w.PointM, w.PointM + StaticsLastPoint + 1, [](double m) { return m == 0; });
}

void FindLoadExtremes(TStaticsWork& w) {
  for (int i = 1; i <= 9; ++i) {
    w.LoadMMax = std::max(w.LoadMMax, w.LoadM[i]);
    w.LoadMMin = std::min(w.LoadMMin, w.LoadM[i]);
    w.LoadPMax = std::max(w.LoadPMax, w.LoadP[i]);
    w.LoadPMin = std::min(w.LoadPMin, w.LoadP[i]);
  }
}

std::string FindMisplacedLoad(const TStaticsWork& w) {
  const double L = StaticsSpan;
  const std::string beyond = " > L[m]=" + FormatReal(L, 1, 3);
  auto at = [](const std::string& label, double z) { return label + FormatReal(z, 1, 3); };
  for (int i = 1; i <= 9; ++i)
    if (w.LoadP[i] != 0 && w.LoadZP[i] > L)
      return W("SIŁA SKUP. NR ") + FormatInt(i) + ": " + at("z[m]=", w.LoadZP[i]) + beyond;
  for (int i = 1; i <= 9; ++i)
    if (w.LoadM[i] != 0 && w.LoadZM[i] > L)
      return "MOM. SKUP. NR " + FormatInt(i) + ": " + at("z[m]=", w.LoadZM[i]) + beyond;
  for (int i = 1; i <= 9; ++i) {
    if (w.LoadQ1[i] == 0 && w.LoadQ2[i] == 0) continue;
    const std::string name = "OBC. C. L.Z. NR " + FormatInt(i) + ": ";
    if (w.LoadZ2[i] > L) return name + at("z2[m]=", w.LoadZ2[i]) + beyond;
    if (w.LoadZ2[i] < w.LoadZ1[i]) return name + at("z2[m]=", w.LoadZ2[i]) + at(" < z1[m]=", w.LoadZ1[i]);
  }
  return "";
}
