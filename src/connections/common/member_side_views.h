// Side views of a member as the lap joint drawings show it: the longitudinal edges seen
// from one of up to eight sides, hidden edges dashed, the axis dotted, the far end broken
// off and the near end cut at the joint angle.
//
//   DrawMemberSideView   one member of section slot n, from side `view`
#pragma once
#include "state/types.h"

// Slot n seen from side view (odd: across the width Bf, even: across the height H; 1 and
// 3, 2 and 4 from opposite sides; 5 to 8 the further sides of an angle), its near end at
// (x, y) cut at angleDeg (90 square), length pixels long at scale x SecDrawScale[n]
// pixels per cm, turned by rotationDeg (0 to the left of (x, y), 90 below it). The edges
// are drawn in the accent colour whatever colour is passed. visible false draws every
// edge, the far end and the cut dashed; filled paints the silhouette in colour 14 first.
// Ribbed sections have no side view and draw nothing; a view that a type does not
// have is drawn as the view four (or two) lower. Keeps the current colour and fill.
void DrawMemberSideView(byte colour, byte view, byte n, double scale, double angleDeg, double rotationDeg, int x, int y,
                        int length, bool visible, bool filled);
