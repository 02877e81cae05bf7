// The panel caption of element I or II: thumbnail, section name and dimension lines.
#pragma once
#include "state/types.h"

// Draws the caption of element n (1 or 2); element II only once it is defined.
void DrawElementCaption(byte n);
// The dimension line of element n's built-up section (empty for the others) and the
// thumbnail drawn at (x, y).
void PrepareCaptionAndThumbnail(byte n, word x, word y, std::string& dims);
