// The bolt layouts of the lap bolted joints drawn on a large view of one plate group,
// and the spacing input within the limits of PN-90/B-03200.
//
//   DrawFlangePlateBoltLayout   bolts through the flange cover plates and the flange
//   DrawWebPlateBoltLayout      bolts through the web cover plates (or the stiffener)
//
// nx rows along the member, ny bolts in a cross row (both sides of the web together for
// an I-section flange). Mode 0 names the dimensions and asks the spacings, any other mode draws the spacings
// in mm. The distances are the caller's (cm): the spacing input changes them only when
// every field was passed; Esc leaves them as they were and InputStatus 1. `length`
// receives the plate length (n - 1) a + a1 + a4 + l1 that the layout gives; the caller
// decides whether it is kept, so a drawing run from a calculation changes nothing.
#pragma once
#include <string>

#include "state/types.h"

void DrawFlangePlateBoltLayout(byte variant, byte mode, byte nx, byte ny, int x, int y, double& zoom, double& outer, double& inner,
                               double& outerMin, double& innerMax, double& pitch, double& endPlate,
                               double& endElement, double& length);
void DrawWebPlateBoltLayout(byte variant, byte mode, byte nx, byte ny, int x, int y, double& zoom, double& halfSpread, double& pitch,
                            double& endPlate, double& endElement, double& length);
// The caption's category text: " KAT. A" (" SPRĘŻ." when preloaded), " KAT. B", " KAT. C".
std::string BoltCategoryCaption();
