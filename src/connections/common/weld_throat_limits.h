// The fillet weld throats that PN-90/B-03200 recommends for the two plates a weld joins.
//
//   RoundWeldThroat        a small throat snapped to 2.5, 3.0, 3.5 or 4.0 mm
//   CalcWeldThroatLimits   the smallest and largest recommended throat of a weld group
#pragma once
#include "state/types.h"

// a and the result in cm; a throat of 4.1 mm and more is returned unchanged.
double RoundWeldThroat(double a);
// Writes WeldThroatMin, WeldThroatMax and their texts (mm) of group g (1..3) for plates
// of thickness t1 and t2 (cm, either order), and sets WeldRuleWarning when the largest
// is below the smallest. Callers empty WeldRuleWarning before the groups of one joint.
void CalcWeldThroatLimits(byte g, double t1, double t2);
