// The cross-section sketch of element I with its cover plates, as the cover-plate inputs
// of the lap welded and lap bolted joints show their arrangements.
#pragma once
#include "state/types.h"

// Element I upright at (x, y) at zoom; web plates tw wide and 2 hw high, the first with
// its left edge at x - off - p - 1, the second 2 p - tw + 2 further right (kind 1: only
// the second for I-sections and flats, only the first for channels; both for boxes);
// with hf > 0 flange plates 2 hf wide and tfp thick just outside both flanges. Sizes in
// whole pixels; the plates are rectangles in colour.
void DrawCoverPlate(byte colour, int x, int y, double zoom, int hw, int hf, int off, int tw, int p, int tfp, byte kind);
