// Weld symbols of the joint drawings: a leader from the weld to a shelf, the weld sign
// on the shelf and the weld's figures written on it.
//
//   DrawWeldLeader   the leader, and for kinds "p" and "o" the shelf and the fillet sign
//   DrawWeldLabel    the throat text on the shelf, and the weld length for kind "p"
#pragma once
#include <string>

#include "state/types.h"

// Kind 'b' a leader only (to a shelf drawn already), 'p' a fillet weld, 'o' a fillet
// weld all round. The knee's x (sx) is held to 70..375; the shelf runs right when that
// x is at or right of the weld point, else left. Orientation 1 starts at the weld with
// a horizontal stroke, 2 with a vertical one. The colour is restored.
void DrawWeldLeader(byte orientation, byte colour, char kind, int wx, int wy, int sx, int sy);
// The text on the shelf drawn by DrawWeldLeader with the same wx, sx, sy; for kind 'p'
// also value (cm) in whole millimetres after the fillet sign.
void DrawWeldLabel(byte colour, char kind, const std::string& text, double value, int wx, int sx, int sy);
