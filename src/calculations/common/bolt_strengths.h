// Strengths of the bolt property classes and stress areas of the bolt sizes, for every
// bolted connection kind.
//
//   TBoltStrength, BoltClassStrengths   Rm and Re of the ten classes 3.6 .. 12.9
//   BoltClassStrength                   the same for one bolt (8.8 from M20 on: 830/660)
//   BoltStressArea                      As of the sizes M10 .. M30
#pragma once
#include "state/types.h"

struct TBoltStrength {
  double Rm, Re;  // MPa
};

// By BoltClassIndex 1..10 (3.6, 4.6, 4.8, 5.6, 5.8, 6.6, 6.8, 8.8, 10.9, 12.9); index 0
// is unused and holds 0/0.
extern const TBoltStrength BoltClassStrengths[11];

// Rm and Re of class index classIndex for a bolt of diameter d (cm): class 8.8 with d
// above 1.65 cm takes 830/660. An index outside 1..10 gives 0/0, which every resistance
// built on it turns into 0.
TBoltStrength BoltClassStrength(byte classIndex, double d);
// The stress area in cm2 by 10 d rounded: 10 -> 0.58, 12 -> 0.843, 16 -> 1.57,
// 20 -> 2.45, 24 -> 3.53, any other size the M30 value 5.61.
double BoltStressArea(double d);
