// Joint geometry drawings: the sketches of element I meeting element II or an end plate
// at the joint angle.
//
//   DrawConnectionGeometry[ElementII|EndPlate]   section, side view, joint face, angle
//   DrawSectionWithTwoViews           element I on a rolled section or wall of element II
//   DrawSectionWithSideView           the same, small, for the calculation's drawing
#pragma once
#include "state/types.h"

// Element I's section 150 pixels left of the joint point (x, y), its side view running
// into the joint, the face of the other part as a thick line at angleDeg and the angle
// marked, as the value or, with symbolic, as "ß". Arrangement 1 turns the section.
void DrawConnectionGeometry(byte arrangement, int x, int y, double angleDeg, bool symbolic);
void DrawConnectionGeometryElementII(byte arrangement, int x, int y, double angleDeg, bool symbolic);
void DrawConnectionGeometryEndPlate(byte arrangement, int x, int y, double angleDeg, bool symbolic);

void DrawSectionWithTwoViews();
void DrawSectionWithSideView();
