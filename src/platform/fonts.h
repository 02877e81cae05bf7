// Inside the platform: the faces behind the font names, at a size, ready for cairo.
//
//   ScaledFace        a face at one size for one kind of surface, with per-byte glyphs
//   GetScaledFace     the face for a Font on the screen (96 dpi) or a printer page
//   CellGlyph         a glyph of a face of 8-pixel cells: the pixels it sets
#pragma once
#include <cairo.h>

#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace plat {

// A face of character cells (the screen's Courier) on the screen: every byte advances
// by kCellWidth pixels and draws only inside its cell of kCellWidth x (ascent +
// descent) pixels. Its glyphs are kept as the list of their pixels in the cell, each
// as row * kCellWidth + column from the cell's top left.
constexpr int kCellWidth = 8;
constexpr int kMaxCellHeight = 32;
using CellGlyph = std::vector<uint8_t>;

struct ScaledFace {
  cairo_scaled_font_t* font = nullptr;  // unrotated
  bool fixedPitch = false;
  int ascent = 0, descent = 0;  // whole pixels
  unsigned long glyph[256] = {};
  double advance[256] = {};  // in pixels, for each Windows-1250 byte
  mutable const struct GlyphMask* mask[256] = {};  // of the unrotated font, once drawn
  // For a face of character cells, the glyph of each byte (those below 0x20 blank);
  // empty for any other face.
  std::vector<CellGlyph> cells;
};

// The face of font at the size it asks for, in pixels of a surface of dpi dots per
// inch (96 for the screen; vector output for a printer page is unhinted). When no
// usable face is installed at all, says so on stderr and ends the process with exit
// code 4.
const ScaledFace& GetScaledFace(const Font& font, double dpi, bool vector);
// A cairo font of face turned by angle radians (counter-clockwise on the screen).
cairo_scaled_font_t* TurnedFont(const ScaledFace& face, double angle);

// The pixels of one glyph as cairo draws it on the screen, for drawing text straight
// into the pixels: w x h bits from (x0, y0) relative to the glyph origin, each row in
// `words` 32-bit words, lowest bit leftmost.
struct GlyphMask {
  int x0 = 0, y0 = 0, w = 0, h = 0, words = 0;
  std::vector<uint32_t> bits;
};
const GlyphMask& MaskOf(cairo_scaled_font_t* font, unsigned long glyph);
// The mask of byte b of the unrotated face.
inline const GlyphMask& MaskOf(const ScaledFace& face, unsigned char b) {
  if (!face.mask[b]) face.mask[b] = &MaskOf(face.font, face.glyph[b]);
  return *face.mask[b];
}

}  // namespace plat
