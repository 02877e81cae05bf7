// The cross-section sketch of element I with its cover plates.
#include "connections/cover_plate_sketch.h"

#include <cmath>

#include "members/section_drawing.h"
#include "screen/drawing_kit.h"
#include "state/codes.h"
#include "state/sections.h"

void DrawCoverPlate(byte colour, int x, int y, double zoom, int hw, int hf, int off, int tw, int p, int tfp, byte kind) {
  DrawSectionUpright(1, x, y, zoom, false);
  const byte t = ElementSectionTypes[1];
  const bool channel = t == kSecChannel || t == kSecChannelE;
  const bool box = t == kSecWeldedBox || t == kSecChannelBox;
  // Half the section height in pixels, at the same zoom and slot scale, so the flange plates sit
  // against the drawn flanges.
  const int H = static_cast<int>(std::lrint(zoom * SecDrawScale[1] * SecH[1] / 2));
  for (int j = 0; j <= 1; ++j) {
    const bool drawn = kind == 2 || box || (channel ? j == 0 : j == 1);
    if (!drawn) continue;
    // The second plate mirrors the first about x - off: with p = 20 and tw = 4 they span -21 to
    // -17 and 17 to 21 from there.
    const int left = x - off - p - 1 + j * (2 * p - tw + 2);
    RectangleSolid(left, y - hw, left + tw, y + hw, colour, 1);
  }
  if (hf > 0) {
    RectangleSolid(x - hf, y - H - tfp - 1, x + hf, y - H - 1, colour, 1);
    RectangleSolid(x - hf, y + H + 1, x + hf, y + H + tfp + 1, colour, 1);
  }
}
