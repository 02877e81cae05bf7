// Joint geometry drawings: the side view of a member cut at the joint angle, and the
// sketches of element I meeting element II or an end plate at that angle.
//
//   DrawMemberView                    a member seen from one side, cut at angleDeg
//   DrawConnectionGeometry[ElemII|EndPlate]   section, side view, joint face, angle
//   DrawSectionWithTwoViews           element I on a rolled section or wall of element II
//   DrawSectionWithSideView           the same, small, for the calculation's drawing
#pragma once
#include "state/types.h"

// Side view of slot n (1 or 2) with its joint point at (x, y), length pixels long, at
// scale times SecDrawScale[n] pixels per cm, turned by rotationDeg (0 lays it left of the
// joint point, 90 below it). Orientation 1 shows the edges across the width, 2 across
// the height. Draws in the accent colour; the current colour is kept.
void DrawMemberView(byte orientation, byte n, int x, double scale, double angleDeg, double rotationDeg, int y,
                    int length);

// Element I's section 150 pixels left of the joint point (x, y), its side view running
// into the joint, the face of the other part as a thick line at angleDeg and the angle
// marked, as the value or, with symbolic, as "ß". Arrangement 1 turns the section.
void DrawConnectionGeometry(byte arrangement, int x, int y, double angleDeg, bool symbolic);
void DrawConnectionGeometryElemII(byte arrangement, int x, int y, double angleDeg, bool symbolic);
void DrawConnectionGeometryEndPlate(byte arrangement, int x, int y, double angleDeg, bool symbolic);

void DrawSectionWithTwoViews();
void DrawSectionWithSideView();
