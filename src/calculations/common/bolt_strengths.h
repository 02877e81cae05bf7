// Strengths of the bolt property classes and stress areas of the bolt sizes.
//
//   BoltClassStrengths   Rm and Re of the ten classes 3.6 .. 12.9 (index 1 .. 10)
//   BoltClassStrength    the same for one bolt, with 8.8 from M20 on at 830/660
//   BoltStressArea       As of the sizes M10 .. M30
#pragma once
#include "state/types.h"

struct TBoltStrength {
  double Rm, Re;  // MPa
};

// Index 0 is unused.
extern const TBoltStrength BoltClassStrengths[11];

// Rm, Re of class index 1..10 for a bolt of diameter d (cm): class 8.8 above 1.65 cm
// takes 830/660. An index outside 1..10 gives 0/0.
TBoltStrength BoltClassStrength(byte classIndex, double d);
// cm2, by round(10 d): 10 -> 0.58, 12 -> 0.843, 16 -> 1.57, 20 -> 2.45, 24 -> 3.53,
// any other size the M30 value 5.61.
double BoltStressArea(double d);
