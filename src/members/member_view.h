// The side view of a member: slot n seen from one side, cut at the joint angle.
#pragma once
#include "state/types.h"

// Side view of slot n (1 or 2) with its joint point at (x, y), length pixels long, at
// scale times SecDrawScale[n] pixels per cm, turned by rotationDeg (0 lays it left of the
// joint point, 90 below it). Orientation 1 shows the edges across the width, 2 across
// the height. Draws in the accent colour; the current colour is kept.
void DrawMemberView(byte orientation, byte n, int x, double scale, double angleDeg, double rotationDeg, int y,
                    int length);
