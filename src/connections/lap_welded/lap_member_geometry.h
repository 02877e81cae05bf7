// The weld geometry of a member lapped on element I (kind 2): the overlap of the two
// walls in the lap plane, its four welds, the crossing of the axes, and its sketch.
//
//   ConvertDrawingScale    factors that bring both members to the smaller drawing scale
//   InputLapWeldGeometry   the overlap, its welds and the sketch; the angle, the weld
//                          lengths and the check of c in its input modes
#pragma once
#include "state/types.h"

// k1 (element I) and k2 (element II) := value, the larger member's scaled down to the
// smaller drawing scale.
void ConvertDrawingScale(double value, double& k1, double& k2);
// Corners, reference point (and in mode 3 the welds) from the description, drawn at the
// anchor (x, y) with the gusset width b and edge distance c (cm), scale factor f. Modes:
// 0 before a refusal, 1 asks the angle (Esc: 90 and InputStatus 1), 2 the gusset input
// labels, 3 asks the weld lengths and shifts (Esc: InputStatus 1), 4 welds labelled a1,
// 5 the final sketch with the check of c (choice 1 asks for a correction), 6 and 7 the
// calculation's drawings (draw only). zoom receives the pixels per cm; choice starts at 2.
void InputLapWeldGeometry(int x, int y, byte mode, double& zoom, byte& choice, double b, double c, double f);
