// The faces behind the font names: the 8x13 bitmap face for the screen's Courier, the
// Liberation faces through Fontconfig for the rest, opened with FreeType for cairo.
#include "platform/fonts.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unistd.h>
#include <zlib.h>

#include <vector>

#include "platform/text_encoding.h"

namespace plat {

namespace {

struct OpenFace {
  std::vector<unsigned char>* bytes = nullptr;  // the unpacked file of a packed face, kept
  FT_Face ft = nullptr;
  cairo_font_face_t* cairo = nullptr;
  bool bitmap = false;  // the fixed 8x13 strike: always 13 pixels
};

FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) {
      std::fprintf(stderr, "vel-mira: missing font: FreeType cannot start\n");
      std::exit(4);
    }
    return l;
  }();
  return lib;
}

// Opens a face file; a packed one (.gz) is unpacked into memory first, as FreeType
// would otherwise unpack it again from the start for every glyph it loads.
bool OpenFile(const std::string& path, int index, OpenFace* out) {
  FT_Face face = nullptr;
  if (path.size() > 3 && path.compare(path.size() - 3, 3, ".gz") == 0) {
    gzFile gz = gzopen(path.c_str(), "rb");
    if (!gz) return false;
    auto* bytes = new std::vector<unsigned char>;
    unsigned char buf[65536];
    int n;
    while ((n = gzread(gz, buf, sizeof buf)) > 0) bytes->insert(bytes->end(), buf, buf + n);
    bool ok = n == 0;
    gzclose(gz);
    if (!ok || FT_New_Memory_Face(Library(), bytes->data(), FT_Long(bytes->size()), index, &face) != 0) {
      delete bytes;
      return false;
    }
    out->bytes = bytes;
  } else if (FT_New_Face(Library(), path.c_str(), index, &face) != 0) {
    return false;
  }
  out->ft = face;
  out->cairo = cairo_ft_font_face_create_for_ft_face(face, 0);
  return true;
}

// The 8x13 bitmap face of the X11 misc fonts, by its file (Fontconfig hides bitmap
// faces by default).
bool OpenBitmapCourier(bool bold, OpenFace* out) {
  const char* dirs[] = {"/usr/share/fonts/X11/misc/", "/usr/share/X11/fonts/misc/",
                        "/usr/X11R6/lib/X11/fonts/misc/", "/usr/lib/X11/fonts/misc/"};
  const char* file = bold ? "8x13B.pcf.gz" : "8x13.pcf.gz";
  for (const char* d : dirs) {
    std::string path = std::string(d) + file;
    if (access(path.c_str(), R_OK) != 0) continue;
    if (!OpenFile(path, 0, out)) continue;
    if (out->ft->num_fixed_sizes > 0 && out->ft->available_sizes[0].height == 13 &&
        out->ft->available_sizes[0].width == 8) {
      out->bitmap = true;
      return true;
    }
  }
  return false;
}

// A scalable face of the family through Fontconfig.
bool OpenByFamily(const std::string& family, bool bold, OpenFace* out) {
  static bool fcReady = FcInit();
  if (!fcReady) return false;
  FcPattern* pat = FcPatternCreate();
  FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pat, FC_SLANT, FC_SLANT_ROMAN);
  FcPatternAddBool(pat, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pat, &result);
  FcPatternDestroy(pat);
  if (!match) return false;
  FcChar8* file = nullptr;
  int index = 0;
  bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  ok = ok && OpenFile(reinterpret_cast<const char*>(file), index, out) && FT_IS_SCALABLE(out->ft);
  FcPatternDestroy(match);
  return ok;
}

[[noreturn]] void MissingFont(const std::string& name) {
  std::fprintf(stderr,
               "vel-mira: missing font: no usable face for \"%s\" (the program needs the Debian "
               "packages fonts-liberation and xfonts-base)\n",
               name.c_str());
  std::exit(4);
}

// The family that stands in for a font name of the program.
std::string FamilyFor(const std::string& name) {
  if (name == "Times New Roman") return "Liberation Serif";
  if (name == "Arial" || name == "MS Sans Serif" || name == "Small Fonts" || name == "Small Font")
    return "Liberation Sans";
  if (name == "Courier" || name == "Courier New") return "Liberation Mono";
  return name;
}

// The screen's Courier at 8 points: the bitmap face, or when it is missing a scalable
// monospace face sized to the same 8-pixel cells (with a warning).
const OpenFace& ScreenCourier(bool bold) {
  static auto& faces = *new std::map<bool, OpenFace>;  // kept to the end, as the faces are
  auto it = faces.find(bold);
  if (it != faces.end()) return it->second;
  OpenFace f;
  if (!OpenBitmapCourier(bold, &f)) {
    std::fprintf(stderr,
                 "vel-mira: warning: the 8x13 screen font (Debian package xfonts-base) is missing; "
                 "a scalable monospace face stands in\n");
    if (!OpenByFamily("Liberation Mono", bold, &f) && !OpenByFamily("monospace", bold, &f))
      MissingFont("Courier");
  }
  return faces.emplace(bold, f).first->second;
}

const OpenFace& FaceByName(const std::string& name, bool bold) {
  static auto& faces = *new std::map<std::pair<std::string, bool>, OpenFace>;
  auto key = std::make_pair(name, bold);
  auto it = faces.find(key);
  if (it != faces.end()) return it->second;
  OpenFace f;
  if (!OpenByFamily(FamilyFor(name), bold, &f) && !OpenByFamily("sans-serif", bold, &f))
    MissingFont(name);
  return faces.emplace(key, f).first->second;
}

// Size of the em in pixels: heightPx is the height of the character cell (ascent and
// descent), points are converted at dpi.
double EmPixels(const OpenFace& f, const Font& font, double dpi, bool screenCourier) {
  if (f.bitmap) return 13;
  if (screenCourier) {
    // A stand-in for the bitmap face: the em that gives 8-pixel advances.
    FT_Set_Char_Size(f.ft, 0, 64 * 64, 72, 72);
    FT_UInt g = FT_Get_Char_Index(f.ft, 'M');
    double adv = 0;
    if (g && FT_Load_Glyph(f.ft, g, FT_LOAD_NO_SCALE) == 0) adv = f.ft->glyph->advance.x;
    return adv > 0 ? 8.0 * f.ft->units_per_EM / adv : 13.0;
  }
  if (font.heightPx > 0) {
    double cell = double(f.ft->ascender - f.ft->descender);
    return cell > 0 ? font.heightPx * f.ft->units_per_EM / cell : font.heightPx;
  }
  return font.sizePt * dpi / 72.0;
}

cairo_scaled_font_t* MakeScaled(cairo_font_face_t* face, double em, double angle, double dpi,
                                bool vector) {
  cairo_matrix_t fm, ctm;
  cairo_matrix_init_scale(&fm, em, em);
  if (angle != 0) {
    cairo_matrix_t rot;
    cairo_matrix_init_rotate(&rot, -angle);
    cairo_matrix_multiply(&fm, &fm, &rot);
  }
  if (vector)
    cairo_matrix_init_scale(&ctm, 72.0 / dpi, 72.0 / dpi);
  else
    cairo_matrix_init_identity(&ctm);
  cairo_font_options_t* opt = cairo_font_options_create();
  if (vector) {
    cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_NONE);
  } else {
    cairo_font_options_set_antialias(opt, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_set_hint_metrics(opt, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_hint_style(opt, CAIRO_HINT_STYLE_FULL);
  }
  cairo_scaled_font_t* sf = cairo_scaled_font_create(face, &fm, &ctm, opt);
  cairo_font_options_destroy(opt);
  return sf;
}

struct FaceKey {
  const OpenFace* face;
  double em, dpi;
  bool vector;
  auto operator<=>(const FaceKey&) const = default;
};

struct Entry {
  ScaledFace scaled;
  const OpenFace* face;
  double em, dpi;
  bool vector;
  std::map<double, cairo_scaled_font_t*> turned;
};

// The cell glyphs of a screen face whose every byte advances by one cell and draws
// inside it (as cairo draws it); empty for any other face.
std::vector<CellGlyph> CellGlyphsOf(const ScaledFace& s) {
  const int height = s.ascent + s.descent;
  if (!s.fixedPitch || height > kMaxCellHeight) return {};
  for (double a : s.advance)
    if (a != kCellWidth) return {};
  std::vector<CellGlyph> cells(256);
  for (int b = 0x20; b < 256; ++b) {
    const GlyphMask& g = MaskOf(s, static_cast<unsigned char>(b));
    for (int y = 0; y < g.h; ++y)
      for (int x = 0; x < g.w; ++x) {
        if (!(g.bits[size_t(y) * g.words + x / 32] >> (x % 32) & 1)) continue;
        int cx = g.x0 + x, cy = s.ascent + g.y0 + y;
        if (cx < 0 || cx >= kCellWidth || cy < 0 || cy >= height) return {};
        cells[b].push_back(uint8_t(cy * kCellWidth + cx));
      }
  }
  return cells;
}

std::map<FaceKey, std::unique_ptr<Entry>>& Cache() {
  static auto& cache = *new std::map<FaceKey, std::unique_ptr<Entry>>;
  return cache;
}

}  // namespace

const ScaledFace& GetScaledFace(const Font& font, double dpi, bool vector) {
  bool screenCourier = !vector && font.name == "Courier" && font.heightPx == 0 && font.sizePt == 8;
  const OpenFace& f = screenCourier ? ScreenCourier(font.bold) : FaceByName(font.name, font.bold);
  double em = EmPixels(f, font, dpi, screenCourier);
  FaceKey key{&f, em, dpi, vector};
  auto& cache = Cache();
  auto it = cache.find(key);
  if (it != cache.end()) return it->second->scaled;

  auto e = std::make_unique<Entry>();
  e->face = &f;
  e->em = em;
  e->dpi = dpi;
  e->vector = vector;
  ScaledFace& s = e->scaled;
  s.font = MakeScaled(f.cairo, em, 0, dpi, vector);
  if (cairo_scaled_font_status(s.font) != CAIRO_STATUS_SUCCESS) MissingFont(font.name);
  s.fixedPitch = f.bitmap || FT_IS_FIXED_WIDTH(f.ft);
  cairo_font_extents_t fe;
  cairo_scaled_font_extents(s.font, &fe);
  if (f.bitmap) {
    s.ascent = 11;
    s.descent = 2;
  } else if (font.heightPx > 0 && !screenCourier) {
    // A height in pixels is the height of the character cell, exactly.
    s.ascent = int(std::lround(fe.ascent));
    s.descent = font.heightPx - s.ascent;
  } else {
    s.ascent = int(std::ceil(fe.ascent - 1e-6));
    s.descent = int(std::ceil(fe.descent - 1e-6));
  }
  FT_Face ft = cairo_ft_scaled_font_lock_face(s.font);
  for (int b = 0; b < 256; ++b) {
    char32_t cp = b < 0x80 ? char32_t(b) : char32_t(detail::kCp1250High[b - 0x80]);
    s.glyph[b] = ft ? FT_Get_Char_Index(ft, cp ? cp : '?') : 0;
  }
  if (ft) cairo_ft_scaled_font_unlock_face(s.font);
  for (int b = 0; b < 256; ++b) {
    cairo_glyph_t g{s.glyph[b], 0, 0};
    cairo_text_extents_t te;
    cairo_scaled_font_glyph_extents(s.font, &g, 1, &te);
    s.advance[b] = te.x_advance;
  }
  if (!vector) s.cells = CellGlyphsOf(s);
  const ScaledFace& out = e->scaled;
  cache.emplace(key, std::move(e));
  return out;
}

cairo_scaled_font_t* TurnedFont(const ScaledFace& face, double angle) {
  if (angle == 0) return face.font;
  for (auto& [key, e] : Cache()) {
    if (&e->scaled != &face) continue;
    auto it = e->turned.find(angle);
    if (it != e->turned.end()) return it->second;
    cairo_scaled_font_t* sf = MakeScaled(e->face->cairo, e->em, angle, e->dpi, e->vector);
    e->turned.emplace(angle, sf);
    return sf;
  }
  return face.font;
}

const GlyphMask& MaskOf(cairo_scaled_font_t* font, unsigned long glyph) {
  static auto& masks = *new std::map<std::pair<cairo_scaled_font_t*, unsigned long>, GlyphMask>;
  auto key = std::make_pair(font, glyph);
  auto it = masks.find(key);
  if (it != masks.end()) return it->second;
  GlyphMask m;
  cairo_glyph_t g{glyph, 0, 0};
  cairo_text_extents_t te;
  cairo_scaled_font_glyph_extents(font, &g, 1, &te);
  if (te.width > 0 && te.height > 0) {
    int dx = int(std::floor(te.x_bearing)) - 1, dy = int(std::floor(te.y_bearing)) - 1;
    int w = int(std::ceil(te.x_bearing + te.width)) + 1 - dx, h = int(std::ceil(te.y_bearing + te.height)) + 1 - dy;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(s);
    cairo_set_scaled_font(cr, font);
    g.x = -dx;
    g.y = -dy;
    cairo_show_glyphs(cr, &g, 1);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* a = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    m.x0 = dx;
    m.y0 = dy;
    m.w = w;
    m.h = h;
    m.words = (w + 31) / 32;
    m.bits.assign(size_t(m.words) * h, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (a[y * stride + x] >= 128) m.bits[size_t(y) * m.words + x / 32] |= 1u << (x % 32);
    cairo_surface_destroy(s);
  }
  return masks.emplace(key, std::move(m)).first->second;
}

}  // namespace plat

// Fontconfig keeps a few blocks of its configuration until the process ends; the leak
// checker of sanitized builds is told not to count them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
