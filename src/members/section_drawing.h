// Cross-section drawings of every section type: outline, turn, view stretch,
// centring and fill; with the flag, the weld lines along the outline as well.
#pragma once
#include "state/types.h"

// Draws slot n in colour centred on (x, y) at scale times the drawing factor (100 pixels
// for the largest projected dimension), turned clockwise by rotationDeg and stretched
// along viewAxis (1 x, 2 y) by viewAngleDeg (90 the true section). With withWeldLines the
// weld lines of the section (WeldLines, WeldLineCount) are rebuilt. Other type codes
// draw nothing. Colour and fill are restored.
void DrawSection(byte colour, byte fillPattern, byte n, double scale, byte viewAxis, word x, word y,
                 double rotationDeg, double viewAngleDeg, bool withWeldLines);
// The plain view: solid accent fill, no turn, no stretch.
void DrawSectionUpright(byte n, word x, word y, double scale, bool withWeldLines);
