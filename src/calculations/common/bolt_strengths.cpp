// Strengths of the bolt property classes and stress areas of the bolt sizes.
#include "calculations/common/bolt_strengths.h"

#include <cmath>

const TBoltStrength BoltClassStrengths[11] = {
    {0, 0},     {330, 190}, {400, 240}, {420, 340}, {500, 300},   {520, 420},
    {600, 360}, {600, 480}, {800, 640}, {1040, 940}, {1220, 1100},
};

TBoltStrength BoltClassStrength(byte classIndex, double d) {
  if (classIndex < 1 || classIndex > 10) return {0, 0};
  if (classIndex == 8 && d > 1.65) return {830, 660};
  return BoltClassStrengths[classIndex];
}

double BoltStressArea(double d) {
  switch (std::lround(10 * d)) {
    case 10: return 0.58;
    case 12: return 0.843;
    case 16: return 1.57;
    case 20: return 2.45;
    case 24: return 3.53;
    default: return 5.61;
  }
}
