// The weld-line list along a section outline (WeldLines, WeldLineCount): the lines of
// every section type in their fixed order, and the steps that build them.
//
//   BuildSectionWeldLines   the list of the drawn section, on the plate (view divided)
//   RoundWeldLineLengths    Length of each line := its length truncated to 0.1 cm
//   MirrorWeldLine          a record := another one mirrored
//   RotateWeldLineQuarters  the records of the first quarter turned into the others
#pragma once
#include "members/section_view.h"
#include "state/types.h"

// Rebuilds the list for every section type in the view of the drawing. For the
// circular tube only the start points are set; its lengths are left as they were.
void BuildSectionWeldLines(const TSectionView& v);
void RoundWeldLineLengths();
// Both ends of dst := those of src with y (axis 1) or x (axis 2) negated; the other
// fields of dst stay.
void MirrorWeldLine(byte axis, byte src, byte dst);
// With q = WeldLineCount div 4, records k+q, k+2q, k+3q (k = 1..q) := the record q
// before turned by 90 degrees clockwise (in section coordinates, before the view).
void RotateWeldLineQuarters();
