// The weld-line list along a section outline (WeldLines, WeldLineCount): the steps that
// the outline builders of the section drawing use to complete it.
#pragma once
#include "state/types.h"

// Length of every line 1..WeldLineCount := its length truncated to 0.1 cm.
void RoundWeldLineLengths();
// axis 1 negates y, axis 2 negates x. src = dst: the end point becomes the start point
// mirrored; otherwise dst's start point := src's start point mirrored.
void MirrorWeldLinePoint(byte axis, byte src, byte dst);
// Both ends of dst := those of src mirrored; the other fields of dst stay.
void MirrorWeldLine(byte axis, byte src, byte dst);
// Records k+q, k+2q, k+3q (q = WeldLineCount div 4) := record k turned by 90, 180, 270
// degrees clockwise, with the view factors f1, f2 of the drawing.
void RotateWeldLineQuarters(double f1, double f2);
