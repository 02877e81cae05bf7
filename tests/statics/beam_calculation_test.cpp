// The beam calculation against closed-form beam theory, worked out here independently.
#include "statics/beam_calculation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/text_encoding.h"
#include "state/statics.h"

namespace {

constexpr double J = 10000;  // cm4
constexpr double EJ = 2.05 * J;  // kNm²

TStaticsWork MakeWork(byte memberKind, double span) {
  StaticsSpan = span;
  TStaticsWork w;
  w.MemberKind = memberKind;
  w.J = J;
  w.Dz = span / 400;
  return w;
}

// Shear V, moment M and downward deflection d of one case at z; d is left empty
// where no closed form is checked.
struct Closed {
  std::function<double(double)> V, M, d;
};

struct Case {
  std::string name;
  byte memberKind;
  double span;
  std::function<void(TStaticsWork&)> load;
  Closed exact;
  // Added to the deflection tolerance: a point moment's jump lies between two points,
  // which the trapezoidal rule smears over one step.
  double wExtra = 0;
};

// Simple beam, force P at a (at a itself the shear of the left side).
Closed SimpleForce(double L, double P, double a) {
  const double RA = P * (L - a) / L, b = L - a;
  return {[=](double z) { return z <= a ? RA : RA - P; },
          [=](double z) { return z <= a ? RA * z : RA * z - P * (z - a); },
          [=](double z) {
            return z <= a ? P * b * z * (L * L - b * b - z * z) / (6 * L * EJ)
                          : P * a * (L - z) * (L * L - a * a - (L - z) * (L - z)) / (6 * L * EJ);
          }};
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"simple beam, force at mid-span", 1, 10.0, [](TStaticsWork& w) { w.LoadP[1] = 10, w.LoadZP[1] = 5; },
       SimpleForce(10, 10, 5)},
      {"simple beam, force off centre", 1, 6.0, [](TStaticsWork& w) { w.LoadP[2] = 24, w.LoadZP[2] = 1.5; },
       SimpleForce(6, 24, 1.5)},
      {"simple beam, force between two points", 1, 8.0, [](TStaticsWork& w) { w.LoadP[9] = -7, w.LoadZP[9] = 3.01; },
       SimpleForce(8, -7, 3.01)},
      {"simple beam, uniform load", 1, 7.0, [](TStaticsWork& w) { w.LoadQ = 12; },
       {[](double z) { return 12 * (3.5 - z); }, [](double z) { return 12 * z * (7 - z) / 2; },
        [](double z) { return 12 * z * (343 - 14 * z * z + z * z * z) / (24 * EJ); }}},
      {"simple beam, point moment at the left end", 1, 5.0, [](TStaticsWork& w) { w.LoadM[1] = 20, w.LoadZM[1] = 0; },
       {[](double) { return -4.0; }, [](double z) { return 20 * (1 - z / 5); },
        [](double z) { return -20 * (z * z / 2 - z * z * z / 30 - 5 * z / 3) / EJ; }}},
      {"simple beam, point moment in the span", 1, 5.0, [](TStaticsWork& w) { w.LoadM[3] = -15, w.LoadZM[3] = 2; },
       {[](double) { return 3.0; }, [](double z) { return z <= 2 ? 15 * z / 5 : -15 * (5 - z) / 5; }, nullptr}},
      {"simple beam, trapezoidal load", 1, 9.0, [](TStaticsWork& w) { w.LoadTrapQ1 = 4, w.LoadTrapQ2 = 10; },
       // a uniform 4 kN/m and a triangle rising to 6 kN/m at the right support
       {[](double z) { return 4 * (4.5 - z) + 6 * 9 / 6.0 - 6 * z * z / 18; },
        [](double z) { return 4 * z * (9 - z) / 2 + 6 * 9 * z / 6 - 6 * z * z * z / 54; },
        [](double z) {
          return 4 * z * (729 - 18 * z * z + z * z * z) / (24 * EJ) +
                 6 * z * (7 * 6561 - 10 * 81 * z * z + 3 * z * z * z * z) / (360 * 9 * EJ);
        }}},
      {"simple beam, partial load rising from 2 to 5 m", 1, 10.0,
       [](TStaticsWork& w) { w.LoadQ1[4] = 3, w.LoadQ2[4] = 9, w.LoadZ1[4] = 2, w.LoadZ2[4] = 5; },
       // a uniform 3 kN/m on 2..5 m and a triangle rising from 0 to 6 kN/m on it
       {[](double z) {
          const double RA = 9 * 6.5 / 10 + 9 * 6 / 10.0;  // 9 kN at 3.5 m, 9 kN at 4 m
          if (z <= 2) return RA;
          if (z < 5) return RA - 3 * (z - 2) - 6 * (z - 2) * (z - 2) / 6;
          return RA - 18;
        },
        [](double z) {
          const double RA = 9 * 6.5 / 10 + 9 * 6 / 10.0;
          if (z <= 2) return RA * z;
          if (z < 5) return RA * z - 3 * (z - 2) * (z - 2) / 2 - 6 * std::pow(z - 2, 3) / 18;
          return RA * z - 9 * (z - 3.5) - 9 * (z - 4);
        },
        nullptr}},
      {"cantilever, force at the free end", 2, 4.0, [](TStaticsWork& w) { w.LoadP[1] = 10, w.LoadZP[1] = 4; },
       {[](double) { return 10.0; }, [](double z) { return -10 * (4 - z); },
        [](double z) { return 10 * z * z * (12 - z) / (6 * EJ); }}},
      {"cantilever, force in the span", 2, 4.0, [](TStaticsWork& w) { w.LoadP[5] = 8, w.LoadZP[5] = 2.5; },
       {[](double z) { return z <= 2.5 ? 8.0 : 0.0; }, [](double z) { return z <= 2.5 ? -8 * (2.5 - z) : 0.0; },
        [](double z) {
          return z <= 2.5 ? 8 * z * z * (7.5 - z) / (6 * EJ) : 8 * 6.25 * (3 * z - 2.5) / (6 * EJ);
        }}},
      {"cantilever, uniform load", 2, 3.0, [](TStaticsWork& w) { w.LoadQ = 5; },
       {[](double z) { return 5 * (3 - z); }, [](double z) { return -5 * (3 - z) * (3 - z) / 2; },
        [](double z) { return 5 * z * z * (6 * 9 - 4 * 3 * z + z * z) / (24 * EJ); }}},
      {"cantilever, point moment", 2, 3.0, [](TStaticsWork& w) { w.LoadM[1] = 6, w.LoadZM[1] = 2.25; },
       {[](double) { return 0.0; }, [](double z) { return z <= 2.25 ? -6.0 : 0.0; },
        [](double z) { return z <= 2.25 ? 6 * z * z / (2 * EJ) : 6 * 2.25 * (z - 1.125) / EJ; }},
       6 * (3.0 / 400 / 2) * 0.75 / EJ},
  };
  return cases;
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class BeamAgainstClosedForm : public testing::TestWithParam<Case> {};

TEST_P(BeamAgainstClosedForm, ShearAndMomentExactDeflectionWithinIntegrationError) {
  const Case& c = GetParam();
  TStaticsWork w = MakeWork(c.memberKind, c.span);
  c.load(w);
  CalcBeam(w);
  double vMin = 0, vMax = 0, mMin = 0, mMax = 0, dMax = 0;
  for (int i = 0; i <= 400; ++i) {
    const double z = i * w.Dz;
    const double V = c.exact.V(z), M = c.exact.M(z);
    EXPECT_NEAR(w.PointV[i], V, 1e-9 * (1 + std::fabs(V))) << "V at point " << i;
    EXPECT_NEAR(w.PointM[i], M, 1e-9 * (1 + std::fabs(M))) << "M at point " << i;
    vMin = std::min(vMin, V), vMax = std::max(vMax, V), mMin = std::min(mMin, M), mMax = std::max(mMax, M);
    if (c.exact.d) dMax = std::max(dMax, std::fabs(c.exact.d(z)));
  }
  EXPECT_NEAR(w.PointVMin, vMin, 1e-9 * (1 + std::fabs(vMin)));
  EXPECT_NEAR(w.PointVMax, vMax, 1e-9 * (1 + std::fabs(vMax)));
  EXPECT_NEAR(w.PointMMin, mMin, 1e-9 * (1 + std::fabs(mMin)));
  EXPECT_NEAR(w.PointMMax, mMax, 1e-9 * (1 + std::fabs(mMax)));
  if (!c.exact.d) return;
  // The trapezoidal double integration over 400 steps errs by about 2/400² of the
  // largest deflection.
  double wMin = 0, wMax = 0;
  for (int i = 0; i <= 400; ++i) {
    const double exactW = -c.exact.d(i * w.Dz);
    EXPECT_NEAR(w.PointW[i], exactW, 1e-4 * dMax + c.wExtra) << "w at point " << i;
    wMin = std::min(wMin, w.PointW[i]), wMax = std::max(wMax, w.PointW[i]);
  }
  EXPECT_EQ(w.PointWMin, wMin);
  EXPECT_EQ(w.PointWMax, wMax);
}

INSTANTIATE_TEST_SUITE_P(Cases, BeamAgainstClosedForm, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                           std::string n;
                           for (char ch : info.param.name) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return n;
                         });

TEST(BeamCalculation, TextbookValuesOfTheSimpleBeam) {
  // 10 kN at the middle of 10 m: reactions 5 kN, M = PL/4, w = PL³/48EJ.
  TStaticsWork w = MakeWork(1, 10);
  w.LoadP[1] = 10, w.LoadZP[1] = 5;
  CalcBeam(w);
  EXPECT_DOUBLE_EQ(w.PointV[200], 5);
  EXPECT_DOUBLE_EQ(w.PointV[201], -5);
  EXPECT_DOUBLE_EQ(w.PointM[200], 25);
  EXPECT_NEAR(w.PointW[200], -10 * 1000 / (48 * EJ), 1e-6);
  EXPECT_NEAR(w.PointW[200], -0.01016, 5e-6);
  // Uniform load: qL/2 at the supports, qL²/8 and 5qL⁴/384EJ at the middle.
  w = MakeWork(1, 8);
  w.LoadQ = 3;
  CalcBeam(w);
  EXPECT_NEAR(w.PointV[0], 3 * 8 / 2.0, 1e-12);
  EXPECT_NEAR(w.PointM[200], 3 * 64 / 8.0, 1e-12);
  EXPECT_NEAR(w.PointW[200], -5 * 3 * 4096 / (384 * EJ), 3e-5 * 5 * 3 * 4096 / (384 * EJ));
  // Cantilever end force: PL³/3EJ at the free end.
  w = MakeWork(2, 4);
  w.LoadP[1] = 10, w.LoadZP[1] = 4;
  CalcBeam(w);
  EXPECT_NEAR(w.PointW[400], -10 * 64 / (3 * EJ), 3e-5 * 10 * 64 / (3 * EJ));
}

// Loads that stand on a support, or have no length, add nothing anywhere.
TEST(BeamCalculation, LoadsWithoutEffectAddNothing) {
  struct NoEffect {
    const char* name;
    byte memberKind;
    std::function<void(TStaticsWork&)> load;
    double span = 6;
  };
  const NoEffect cases[] = {
      {"force on the left support", 1, [](TStaticsWork& w) { w.LoadP[1] = 10, w.LoadZP[1] = 0; }},
      {"force on the right support", 1, [](TStaticsWork& w) { w.LoadP[1] = 10, w.LoadZP[1] = 6; }},
      // 400 times 3.3 / 400 comes out one bit above 3.3
      {"force on the right support of 3.3 m", 1, [](TStaticsWork& w) { w.LoadP[1] = 10, w.LoadZP[1] = 3.3; }, 3.3},
      {"force at the fixed end", 2, [](TStaticsWork& w) { w.LoadP[1] = 10, w.LoadZP[1] = 0; }},
      {"partial load of no length", 1,
       [](TStaticsWork& w) { w.LoadQ1[1] = 10, w.LoadQ2[1] = 0, w.LoadZ1[1] = 3, w.LoadZ2[1] = 3; }},
      {"partial load of no length on a cantilever", 2,
       [](TStaticsWork& w) { w.LoadQ1[2] = 5, w.LoadQ2[2] = 5, w.LoadZ1[2] = 2.5, w.LoadZ2[2] = 2.5; }},
  };
  for (const NoEffect& c : cases) {
    TStaticsWork w = MakeWork(c.memberKind, c.span);
    c.load(w);
    CalcBeam(w);
    for (int i = 0; i <= 400; ++i) {
      ASSERT_EQ(w.PointV[i], 0) << c.name << ", point " << i;
      ASSERT_EQ(w.PointM[i], 0) << c.name << ", point " << i;
      ASSERT_EQ(w.PointW[i], 0) << c.name << ", point " << i;
      ASSERT_EQ(w.PointQ[i], 0) << c.name << ", point " << i;
    }
    EXPECT_EQ(w.PointVMin, 0) << c.name;
    EXPECT_EQ(w.PointVMax, 0) << c.name;
    EXPECT_EQ(w.PointMMin, 0) << c.name;
    EXPECT_EQ(w.PointMMax, 0) << c.name;
    EXPECT_EQ(w.PointQMax, 0) << c.name;
  }
}

// A partial load of no length beside a real load leaves that load's values exact.
TEST(BeamCalculation, PartialLoadOfNoLengthLeavesOtherLoadsAlone) {
  TStaticsWork alone = MakeWork(1, 6);
  alone.LoadP[1] = 10, alone.LoadZP[1] = 3;
  CalcBeam(alone);
  TStaticsWork both = alone;
  both.LoadQ1[1] = 8, both.LoadQ2[1] = 2, both.LoadZ1[1] = 4, both.LoadZ2[1] = 4;
  CalcBeam(both);
  for (int i = 0; i <= 400; ++i) {
    ASSERT_EQ(both.PointV[i], alone.PointV[i]) << i;
    ASSERT_EQ(both.PointM[i], alone.PointM[i]) << i;
    ASSERT_EQ(both.PointW[i], alone.PointW[i]) << i;
  }
}

// At a force's own calculation point the shear is that of its left side, also where
// i times L/400 comes out a bit above the force's position.
TEST(BeamCalculation, ShearAtTheForcesOwnPointIsThatOfItsLeftSide) {
  struct AtPoint {
    byte memberKind;
    double span, a;
    int point;
    double V;
  };
  const AtPoint cases[] = {
      {1, 10.0, 5.0, 200, 5},   // the textbook case
      {1, 7.0, 3.5, 200, 5},    // 200 times 7/400 is above 3.5
      {1, 3.24, 2.43, 300, 2.5},
      {2, 3.3, 3.3, 400, 10},   // the cantilever's free end
  };
  for (const AtPoint& c : cases) {
    TStaticsWork w = MakeWork(c.memberKind, c.span);
    w.LoadP[1] = 10, w.LoadZP[1] = c.a;
    CalcBeam(w);
    EXPECT_NEAR(w.PointV[c.point], c.V, 1e-9) << c.span << " m, force at " << c.a;
    EXPECT_NEAR(w.PointV[c.point + (c.point < 400 ? 1 : -1)], c.point < 400 ? c.V - 10 : c.V, 1e-9) << c.span;
  }
}

TEST(BeamCalculation, RunTwiceGivesTheSameValues) {
  TStaticsWork w = MakeWork(1, 7);
  w.LoadP[1] = 3, w.LoadZP[1] = 2, w.LoadM[1] = 4, w.LoadZM[1] = 5, w.LoadQ = 1.5;
  w.LoadQ1[1] = 2, w.LoadQ2[1] = 1, w.LoadZ1[1] = 1, w.LoadZ2[1] = 6;
  CalcBeam(w);
  TStaticsWork first = w;
  CalcBeam(w);
  for (int i = 0; i <= 400; ++i) {
    ASSERT_EQ(w.PointV[i], first.PointV[i]);
    ASSERT_EQ(w.PointM[i], first.PointM[i]);
    ASSERT_EQ(w.PointW[i], first.PointW[i]);
    ASSERT_EQ(w.PointQ[i], first.PointQ[i]);
  }
  EXPECT_EQ(w.PointWMin, first.PointWMin);
  EXPECT_EQ(w.PointQMax, first.PointQMax);
}

TEST(BeamCalculation, LoadLineOfAPartialLoad) {
  // 2 kN/m on 1.0..3.0 m of an 8-m beam: 0.02 m between points, full inside the load.
  TStaticsWork w = MakeWork(1, 8);
  w.LoadQ1[1] = 2, w.LoadQ2[1] = 2, w.LoadZ1[1] = 1, w.LoadZ2[1] = 3;
  CalcBeam(w);
  EXPECT_EQ(w.PointQ[40], 0);  // before the load
  EXPECT_NEAR(w.PointQ[100], 2, 1e-9);
  EXPECT_EQ(w.PointQ[160], 0);
  EXPECT_NEAR(w.PointQMax, 2, 1e-9);
  EXPECT_EQ(w.PointQMin, 0);
}

TEST(BeamCalculation, LoadExtremesCoverEveryEnteredLoad) {
  TStaticsWork w = MakeWork(1, 5);
  w.LoadP[2] = 7, w.LoadP[8] = -3, w.LoadM[1] = -2;
  FindLoadExtremes(w);
  w.LoadP[2] = 1;  // corrected later: the extremes keep the larger value
  FindLoadExtremes(w);
  EXPECT_EQ(w.LoadPMax, 7);
  EXPECT_EQ(w.LoadPMin, -3);
  EXPECT_EQ(w.LoadMMax, 0);
  EXPECT_EQ(w.LoadMMin, -2);
}

TEST(BeamCalculation, MisplacedLoadsAreNamed) {
  struct Misplaced {
    std::function<void(TStaticsWork&)> load;
    std::string text;
  };
  const Misplaced cases[] = {
      {[](TStaticsWork&) {}, ""},
      {[](TStaticsWork& w) { w.LoadP[1] = 1, w.LoadZP[1] = 4; }, ""},  // at the end: on the member
      {[](TStaticsWork& w) { w.LoadP[3] = 1, w.LoadZP[3] = 6; }, W("SIŁA SKUP. NR 3: z[m]=6.000 > L[m]=4.000")},
      {[](TStaticsWork& w) { w.LoadP[3] = 0, w.LoadZP[3] = 6; }, ""},  // an empty slot
      {[](TStaticsWork& w) { w.LoadM[2] = -1, w.LoadZM[2] = 4.5; }, "MOM. SKUP. NR 2: z[m]=4.500 > L[m]=4.000"},
      {[](TStaticsWork& w) { w.LoadQ2[5] = 2, w.LoadZ1[5] = 1, w.LoadZ2[5] = 5; },
       "OBC. C. L.Z. NR 5: z2[m]=5.000 > L[m]=4.000"},
      {[](TStaticsWork& w) { w.LoadQ1[1] = 2, w.LoadZ1[1] = 3, w.LoadZ2[1] = 2; },
       "OBC. C. L.Z. NR 1: z2[m]=2.000 < z1[m]=3.000"},
  };
  for (const Misplaced& c : cases) {
    TStaticsWork w = MakeWork(1, 4);
    c.load(w);
    EXPECT_EQ(FindMisplacedLoad(w), c.text);
  }
}

}  // namespace
