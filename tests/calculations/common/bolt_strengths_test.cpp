// Strengths of the bolt classes and stress areas of the bolt sizes.
#include <gtest/gtest.h>

#include "calculations/common/bolt_strengths.h"

TEST(BoltStrengths, ClassesByIndexWithTheM20RuleOf88) {
  struct Case {
    byte index;
    double d, Rm, Re;
  };
  // Class index 8 is probed around its step: 1.65 cm still gives 800/640, 2.0 cm gives 830/660.
  // Indexes 0 and 11 lie just outside 1 to 10 and must give zeros.
  const Case cases[] = {
      {1, 2.0, 330, 190},  {2, 2.0, 400, 240},  {3, 2.0, 420, 340},   {4, 2.0, 500, 300},
      {5, 2.0, 520, 420},  {6, 2.0, 600, 360},  {7, 2.0, 600, 480},   {8, 1.6, 800, 640},
      {8, 1.65, 800, 640}, {8, 2.0, 830, 660},  {8, 3.0, 830, 660},   {9, 2.0, 1040, 940},
      {10, 1.0, 1220, 1100}, {0, 2.0, 0, 0},    {11, 2.0, 0, 0},
  };
  for (const Case& c : cases) {
    const TBoltStrength s = BoltClassStrength(c.index, c.d);
    EXPECT_EQ(s.Rm, c.Rm) << int(c.index) << " d " << c.d;
    EXPECT_EQ(s.Re, c.Re) << int(c.index) << " d " << c.d;
  }
}

TEST(BoltStrengths, StressAreaBySizeAndM30ForAnyOther) {
  // Diameters in cm, areas in cm2. The last two, 2.7 and 0.0, match no listed size and so get the
  // 5.61 of 3.0.
  const double sizes[][2] = {{1.0, 0.58}, {1.2, 0.843}, {1.6, 1.57}, {2.0, 2.45},
                             {2.4, 3.53}, {3.0, 5.61}, {2.7, 5.61}, {0.0, 5.61}};
  for (const auto& s : sizes) EXPECT_EQ(BoltStressArea(s[0]), s[1]) << s[0];
}
