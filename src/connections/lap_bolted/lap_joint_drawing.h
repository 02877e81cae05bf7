// The lap bolted joint (kinds 4 and 6) drawn from one side: element I coming from the
// left up to its gap before the joint line, and the cover plates or the stiffener.
#pragma once
#include "state/types.h"

// variant 0 cover plates, 1 stiffener; stage 0 draws only, 1 sets the defaults, the
// lengths and in view 2 asks l1 (and t1), 2 computes the lengths and shows the values;
// view 1 the flange, 2 the web; (x, y) the joint line and the middle of the view. zoom
// comes in as the caller's zoom and goes back as the scale used; g is the drawn gap in
// pixels. Does nothing when InputStatus is 1 on entry; leaves InputStatus 1 after Esc,
// with the values typed before it kept.
void DrawLapJointSection(byte variant, byte stage, byte view, int x, int y, double& zoom, double& aw, double& af,
                         double& l1, int& g);
