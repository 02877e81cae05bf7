// Inside the platform: the faces behind the font names, at a size, ready for cairo.
//
//   ScaledFace        a face at one size for one kind of surface, with per-byte glyphs
//   GetScaledFace     the face for a Font on the screen (96 dpi) or a printer page
#pragma once
#include <cairo.h>

#include "platform/canvas.h"

namespace plat {

struct ScaledFace {
  cairo_scaled_font_t* font = nullptr;  // unrotated
  bool fixedPitch = false;
  int ascent = 0, descent = 0;  // whole pixels
  unsigned long glyph[256] = {};
  double advance[256] = {};  // in pixels, for each Windows-1250 byte
};

// The face of font at the size it asks for, in pixels of a surface of dpi dots per
// inch (96 for the screen; vector output for a printer page is unhinted). When no
// usable face is installed at all, says so on stderr and ends the process with exit
// code 4.
const ScaledFace& GetScaledFace(const Font& font, double dpi, bool vector);
// A cairo font of face turned by angle radians (counter-clockwise on the screen).
cairo_scaled_font_t* TurnedFont(const ScaledFace& face, double angle);

}  // namespace plat
