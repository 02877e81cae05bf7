// The canvas: cairo on an image surface (the screen, bitmaps) or on PDF pages (the
// printer), antialiasing off; lines, fills and flood fill on the pixels directly.
#include "platform/canvas.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>

#include "platform/fonts.h"

namespace plat {

struct Canvas::Impl {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  int width = 0, height = 0;
  bool vector = false;  // a PDF page
  double dpi = 96;
  int penX = 0, penY = 0;
  TextModel texts;
  // The face of the font last asked for (faces live as long as the process).
  Font faceFont;
  const ScaledFace* face = nullptr;
  uint64_t changes = 0;
  std::vector<Rect> changed;  // since the last look; never overlapping, at most kMaxChanged
  static constexpr size_t kMaxChanged = 8;
  // What the last solid fills left: each area is of one colour except inside its dirty
  // box, the bounds of everything drawn on it since. A fill there with that colour need
  // only redo the dirty box, and when nothing was drawn it changes nothing.
  struct FilledArea {
    Rect area, dirty;
    Color color;
  };
  std::vector<FilledArea> filled;  // at most kMaxFilled
  static constexpr size_t kMaxFilled = 4;
  // The areas of the last drawing operations, the one counted as change n at [n % size].
  std::array<Rect, 64> recent{};

  uint32_t* Pixels() const {
    cairo_surface_flush(surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
  }
  int StrideWords() const { return cairo_image_surface_get_stride(surface) / 4; }
  // Sets the pixels of r, which lies on the surface, to c: one row, then copies of it.
  void Fill(const Rect& r, Color c) const {
    uint32_t* px = Pixels();
    const int stride = StrideWords();
    const size_t n = size_t(r.x2 - r.x1);
    uint32_t* first = px + r.y1 * stride + r.x1;
    std::fill_n(first, n, c);
    for (int y = r.y1 + 1; y < r.y2; ++y) std::memcpy(px + y * stride + r.x1, first, n * 4);
  }
  // Direct writes into the pixels are finished: cairo must forget what it cached.
  void Dirty(const Rect& r) {
    if (!vector && !r.Empty()) cairo_surface_mark_dirty_rectangle(surface, r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1);
  }
  bool OnSurface(const Rect& r) const { return r.x1 >= 0 && r.y1 >= 0 && r.x2 <= width && r.y2 <= height; }
  Rect Clip(Rect r) const {
    r.x1 = std::max(r.x1, 0);
    r.y1 = std::max(r.y1, 0);
    r.x2 = std::min(r.x2, width);
    r.y2 = std::min(r.y2, height);
    return r;
  }
  void Touch(const Rect& area) {
    ++changes;
    Rect r = Clip(area);
    recent[changes % recent.size()] = r;
    if (r.Empty()) return;
    for (FilledArea& f : filled)
      if (Rect i = Intersection(f.area, r); !i.Empty()) f.dirty = f.dirty.Empty() ? i : Union(f.dirty, i);
    AddChanged(r);
  }
  // Adds r to the changed rectangles of the next look.
  void AddChanged(Rect r) {
    // Rectangles that overlap or nearly touch the new one are merged into it.
    for (size_t i = 0; i < changed.size();) {
      if (Near(changed[i], r)) {
        r = Union(r, changed[i]);
        changed.erase(changed.begin() + i);
        i = 0;
      } else {
        ++i;
      }
    }
    changed.push_back(r);
    while (changed.size() > kMaxChanged) MergeClosestPair();
  }
  static Rect Intersection(const Rect& a, const Rect& b) {
    return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
  }
  static bool Inside(const Rect& inner, const Rect& outer) {
    return inner.x1 >= outer.x1 && inner.y1 >= outer.y1 && inner.x2 <= outer.x2 && inner.y2 <= outer.y2;
  }
  // The part of r (on the surface) that a solid fill with c must redo: what may differ
  // from c by a remembered fill, else all of r.
  Rect PixelsToFill(const Rect& r, Color c) const {
    for (const FilledArea& f : filled)
      if (f.color == c && Inside(r, f.area)) return Intersection(f.dirty, r);
    return r;
  }
  // r has just been filled with c (after its Touch).
  void RememberFill(const Rect& r, Color c) {
    for (FilledArea& f : filled)
      if (f.color == c && Inside(r, f.area)) {
        if (Inside(f.dirty, r)) f.dirty = {};
        return;
      }
    if (filled.size() < kMaxFilled) {
      filled.push_back({r, {}, c});
      return;
    }
    // Large areas are worth keeping (the work area, cleared again and again); an area
    // drawn over all along is worth nothing.
    auto worth = [](const FilledArea& f) { return Inside(f.area, f.dirty) ? 0 : Area(f.area); };
    auto least = std::min_element(filled.begin(), filled.end(),
                                  [&](const FilledArea& a, const FilledArea& b) { return worth(a) < worth(b); });
    if (worth(*least) <= Area(r)) *least = {r, {}, c};
  }
  static Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
  }
  static bool Near(const Rect& a, const Rect& b) {
    constexpr int gap = 8;
    return a.x1 <= b.x2 + gap && b.x1 <= a.x2 + gap && a.y1 <= b.y2 + gap && b.y1 <= a.y2 + gap;
  }
  static long Area(const Rect& a) { return long(a.x2 - a.x1) * (a.y2 - a.y1); }
  // Merges the two rectangles whose union adds the least area, and what it then overlaps.
  void MergeClosestPair() {
    size_t bi = 0, bj = 1;
    long best = -1;
    for (size_t i = 0; i < changed.size(); ++i)
      for (size_t j = i + 1; j < changed.size(); ++j) {
        long extra = Area(Union(changed[i], changed[j])) - Area(changed[i]) - Area(changed[j]);
        if (best < 0 || extra < best) {
          best = extra;
          bi = i;
          bj = j;
        }
      }
    Rect u = Union(changed[bi], changed[bj]);
    changed.erase(changed.begin() + bj);
    changed.erase(changed.begin() + bi);
    AddChanged(u);
  }
  const ScaledFace& FaceOf(const Font& f) {
    if (!face || f.name != faceFont.name || f.sizePt != faceFont.sizePt || f.heightPx != faceFont.heightPx ||
        f.bold != faceFont.bold) {
      face = &GetScaledFace(f, dpi, vector);
      faceFont = f;
    }
    return *face;
  }
  void MakeContext() {
    cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    if (vector) cairo_scale(cr, 72.0 / dpi, 72.0 / dpi);
  }
};

namespace {

void SetSource(cairo_t* cr, Color c) { cairo_set_source_rgb(cr, RedOf(c) / 255.0, GreenOf(c) / 255.0, BlueOf(c) / 255.0); }

// Whether the hatch of style has its line at (x, y) of the canvas.
bool HatchBit(BrushStyle style, int x, int y) {
  switch (style) {
    case BrushStyle::Horizontal: return (y & 7) == 0;
    case BrushStyle::BDiagonal: return ((x + y) & 7) == 0;
    case BrushStyle::FDiagonal: return ((x - y) & 7) == 0;
    case BrushStyle::DiagCross: return ((x + y) & 7) == 0 || ((x - y) & 7) == 0;
    default: return true;
  }
}

// Makes the brush the source of cr: a colour, or its hatch as an 8 x 8 pattern
// repeated from the canvas origin with transparent gaps. False for the Clear brush.
bool SetBrushSource(cairo_t* cr, const Brush& b) {
  if (b.style == BrushStyle::Clear) return false;
  if (b.style == BrushStyle::Solid) {
    SetSource(cr, b.color);
    return true;
  }
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
  uint32_t* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(tile));
  int stride = cairo_image_surface_get_stride(tile) / 4;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) px[y * stride + x] = HatchBit(b.style, x, y) ? (0xFF000000u | b.color) : 0;
  cairo_surface_mark_dirty(tile);
  cairo_pattern_t* pat = cairo_pattern_create_for_surface(tile);
  cairo_pattern_set_extend(pat, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pat, CAIRO_FILTER_NEAREST);
  cairo_set_source(cr, pat);
  cairo_pattern_destroy(pat);
  cairo_surface_destroy(tile);
  return true;
}

// Sets the pixels of glyph g whose origin lies at (ox, oy) to ink.
void BlitGlyph(const GlyphMask& g, int ox, int oy, Color ink, uint32_t* px, int stride, int width, int height) {
  int left = ox + g.x0, top = oy + g.y0;
  bool inside = left >= 0 && top >= 0 && left + g.w <= width && top + g.h <= height;
  const uint32_t* bits = g.bits.data();
  for (int y = 0; y < g.h; ++y) {
    int py = top + y;
    if (!inside && (py < 0 || py >= height)) {
      bits += g.words;
      continue;
    }
    uint32_t* row = px + py * stride;
    for (int k = 0; k < g.words; ++k) {
      uint32_t word = *bits++;
      while (word) {
        int pxx = left + 32 * k + __builtin_ctz(word);
        word &= word - 1;
        if (inside || (pxx >= 0 && pxx < width)) row[pxx] = ink;
      }
    }
  }
}

// The glyphs of text in a face of character cells, top left at (x, y), whose cells all
// lie on the surface.
void DrawCells(const ScaledFace& f, int x, int y, const std::string& s, Color ink, uint32_t* px, int stride) {
  uint32_t* cell = px + y * stride + x;
  for (unsigned char b : s) {
    for (uint8_t p : f.cells[b]) cell[p / kCellWidth * stride + p % kCellWidth] = ink;
    cell += kCellWidth;
  }
}

// The on/off lengths of a cosmetic pen style, in pixels; empty for solid.
std::vector<int> DashOf(const Pen& p) {
  if (p.width > 1) return {};  // wide pens are always solid
  switch (p.style) {
    case PenStyle::Dot: return {3, 3};
    case PenStyle::Dash: return {18, 6};
    case PenStyle::DashDotDot: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

void SetPenSource(cairo_t* cr, const Pen& p) {
  SetSource(cr, p.color);
  cairo_set_line_width(cr, std::max(1, p.width));
  cairo_set_line_cap(cr, p.width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  std::vector<int> d = DashOf(p);
  std::vector<double> dd(d.begin(), d.end());
  cairo_set_dash(cr, dd.data(), int(dd.size()), 0);
}

}  // namespace

Canvas::Canvas(int width, int height) : impl_(std::make_unique<Impl>()) {
  impl_->width = std::max(1, width);
  impl_->height = std::max(1, height);
  impl_->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, impl_->width, impl_->height);
  impl_->MakeContext();
  cairo_set_source_rgb(impl_->cr, 1, 1, 1);
  cairo_paint(impl_->cr);
}

Canvas::Canvas(int width, int height, double dpi) : impl_(std::make_unique<Impl>()) {
  impl_->width = width;
  impl_->height = height;
  impl_->vector = true;
  impl_->dpi = dpi;
  OpenPdf("");
}

bool Canvas::OpenPdf(const std::string& path) {
  Impl& m = *impl_;
  if (m.cr) cairo_destroy(m.cr);
  if (m.surface) cairo_surface_destroy(m.surface);
  m.surface = cairo_pdf_surface_create(path.empty() ? nullptr : path.c_str(), m.width * 72.0 / m.dpi,
                                       m.height * 72.0 / m.dpi);
  m.MakeContext();
  m.texts.Clear();
  return cairo_surface_status(m.surface) == CAIRO_STATUS_SUCCESS;
}

Canvas::~Canvas() {
  cairo_destroy(impl_->cr);
  cairo_surface_destroy(impl_->surface);
}

void Canvas::NewPdfPage() {
  cairo_show_page(impl_->cr);
  impl_->texts.Clear();
}

bool Canvas::ClosePdf() {
  cairo_surface_finish(impl_->surface);
  bool ok = cairo_surface_status(impl_->surface) == CAIRO_STATUS_SUCCESS;
  OpenPdf("");
  return ok;
}

int Canvas::Width() const { return impl_->width; }
int Canvas::Height() const { return impl_->height; }

void Canvas::SetSize(int width, int height) {
  if (impl_->vector) return;
  width = std::max(1, width);
  height = std::max(1, height);
  if (width == impl_->width && height == impl_->height) return;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_surface(cr, impl_->surface, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_destroy(impl_->cr);
  cairo_surface_destroy(impl_->surface);
  impl_->surface = s;
  impl_->width = width;
  impl_->height = height;
  impl_->MakeContext();
  impl_->texts.Cover({width, INT32_MIN / 2, INT32_MAX / 2, INT32_MAX / 2});
  impl_->texts.Cover({INT32_MIN / 2, height, INT32_MAX / 2, INT32_MAX / 2});
  impl_->changed.clear();
  impl_->filled.clear();
  impl_->Touch({0, 0, width, height});
}

void Canvas::MoveTo(int x, int y) {
  impl_->penX = x;
  impl_->penY = y;
}

int Canvas::PenX() const { return impl_->penX; }
int Canvas::PenY() const { return impl_->penY; }

// A line from the pen position; the end pixel is not drawn. Thin lines are stepped
// pixel by pixel (Bresenham) with the pen's dash pattern, wide ones go through cairo.
void Canvas::LineTo(int x, int y) {
  Impl& m = *impl_;
  int x0 = m.penX, y0 = m.penY;
  m.penX = x;
  m.penY = y;
  int w = std::max(1, pen.width);
  m.Touch({std::min(x0, x) - w, std::min(y0, y) - w, std::max(x0, x) + w + 1, std::max(y0, y) + w + 1});
  if (!m.vector && w > 1 && (x0 == x || y0 == y)) {
    // A wide level or plumb line: its square of w pixels about every point, ends
    // included (as the round end of a thin wide pen covers).
    int h = w / 2;
    Rect r = m.Clip({std::min(x0, x) - h, std::min(y0, y) - h, std::max(x0, x) + w - h, std::max(y0, y) + w - h});
    if (r.Empty()) return;
    m.Fill(r, pen.color);
    m.Dirty(r);
    return;
  }
  if (m.vector || w > 1) {
    SetPenSource(m.cr, pen);
    cairo_move_to(m.cr, x0 + 0.5, y0 + 0.5);
    cairo_line_to(m.cr, x + 0.5, y + 0.5);
    cairo_stroke(m.cr);
    return;
  }
  std::vector<int> dash = DashOf(pen);
  int period = 0;
  for (int d : dash) period += d;
  uint32_t* px = m.Pixels();
  int stride = m.StrideWords();
  int dx = std::abs(x - x0), dy = -std::abs(y - y0);
  int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
  int err = dx + dy, step = 0;
  int cx = x0, cy = y0;
  while (cx != x || cy != y) {
    bool on = true;
    if (period) {
      int pos = step % period, k = 0;
      while (pos >= dash[k]) pos -= dash[k++];
      on = (k % 2) == 0;
    }
    if (on && cx >= 0 && cy >= 0 && cx < m.width && cy < m.height) px[cy * stride + cx] = pen.color;
    ++step;
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      cx += sx;
    }
    if (e2 <= dx) {
      err += dx;
      cy += sy;
    }
  }
  m.Dirty(m.Clip({std::min(x0, x), std::min(y0, y), std::max(x0, x) + 1, std::max(y0, y) + 1}));
}

void Canvas::FillRect(int x1, int y1, int x2, int y2) {
  Impl& m = *impl_;
  if (x2 <= x1 || y2 <= y1 || brush.style == BrushStyle::Clear) return;
  if (m.vector || brush.style != BrushStyle::Solid) {
    m.Touch({x1, y1, x2, y2});
    m.texts.Cover({x1, y1, x2, y2});
    SetBrushSource(m.cr, brush);
    cairo_rectangle(m.cr, x1, y1, x2 - x1, y2 - y1);
    cairo_fill(m.cr);
    return;
  }
  Rect r = m.Clip({x1, y1, x2, y2});
  // Text whose cells lie in what is already of the brush colour was drawn after that
  // fill, so it lies inside the part to fill: covering the whole area loses nothing.
  m.texts.Cover({x1, y1, x2, y2});
  if (r.Empty()) {
    m.Touch(r);
    return;
  }
  Rect todo = m.PixelsToFill(r, brush.color);
  if (todo.Empty()) return;
  m.Touch(todo);
  m.Fill(todo, brush.color);
  m.Dirty(todo);
  m.RememberFill(r, brush.color);
}

namespace {
// The path of the ellipse in the box (x1, y1)-(x2, y2), right and bottom excluded,
// through the centres of its outermost pixels.
void EllipsePath(cairo_t* cr, int x1, int y1, int x2, int y2, double a1, double a2, bool arc) {
  double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
  double rx = std::max(0.5, (x2 - x1) / 2.0 - 0.5), ry = std::max(0.5, (y2 - y1) / 2.0 - 0.5);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  if (arc)
    cairo_arc_negative(cr, 0, 0, 1, a1, a2);
  else
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}
}  // namespace

void Canvas::Ellipse(int x1, int y1, int x2, int y2) {
  Impl& m = *impl_;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  m.Touch({x1 - pen.width, y1 - pen.width, x2 + pen.width, y2 + pen.width});
  if (SetBrushSource(m.cr, brush)) {
    // The inside is what lies within the outline: the text there is covered.
    double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0, rx = (x2 - x1) / 2.0, ry = (y2 - y1) / 2.0;
    m.texts.CoverWhere({x1, y1, x2, y2}, [&](int x, int y, Color) {
      double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      return u * u + v * v <= 1;
    });
    EllipsePath(m.cr, x1, y1, x2, y2, 0, 0, false);
    cairo_fill(m.cr);
  }
  SetPenSource(m.cr, pen);
  EllipsePath(m.cr, x1, y1, x2, y2, 0, 0, false);
  cairo_stroke(m.cr);
}

void Canvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  Impl& m = *impl_;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  m.Touch({x1 - pen.width, y1 - pen.width, x2 + pen.width, y2 + pen.width});
  double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
  double rx = std::max(1.0, (x2 - x1) / 2.0), ry = std::max(1.0, (y2 - y1) / 2.0);
  // Angles in cairo's sense (clockwise on the screen); the arc runs the other way.
  double a1 = std::atan2((y3 - cy) / ry, (x3 - cx) / rx);
  double a2 = std::atan2((y4 - cy) / ry, (x4 - cx) / rx);
  if (a2 >= a1) a2 -= 2 * M_PI;
  SetPenSource(m.cr, pen);
  EllipsePath(m.cr, x1, y1, x2, y2, a1, a2, true);
  cairo_stroke(m.cr);
}

// Scan-line fill: every pixel joined to (x, y) (up, down, left, right) through pixels
// not of the border colour takes the brush. It reads the pixels as it goes and costs
// what it fills: each run it fills is a whole row of such pixels between border pixels
// or the edges, so no pixel of a run is changed before the run is found, and a run once
// filled is known by its place (the brush may leave it looking open).
void Canvas::FloodFill(int x, int y, Color border) {
  Impl& m = *impl_;
  if (m.vector || x < 0 || y < 0 || x >= m.width || y >= m.height) return;
  border &= 0xFFFFFF;
  uint32_t* px = m.Pixels();
  const int stride = m.StrideWords(), w = m.width, h = m.height;
  auto open = [&](const uint32_t* row, int i) { return (row[i] & 0xFFFFFF) != border; };
  if (brush.style == BrushStyle::Clear || !open(px + y * stride, x)) {
    m.Touch({});  // counted, though nothing is drawn
    return;
  }
  // The filled runs of each row reached, [first, last] sorted by first, rows from top.
  std::vector<std::vector<std::pair<int, int>>> filled(static_cast<size_t>(h));
  // The filled run of row yy that holds pixel i, or nullptr.
  auto filledRunAt = [&](int yy, int i) -> const std::pair<int, int>* {
    const auto& runs = filled[size_t(yy)];
    auto after = std::upper_bound(runs.begin(), runs.end(), i, [](int v, const auto& run) { return v < run.first; });
    if (after == runs.begin() || std::prev(after)->second < i) return nullptr;
    return &*std::prev(after);
  };
  const bool solid = brush.style == BrushStyle::Solid;
  const Color c = brush.color;
  Rect box{x, y, x + 1, y + 1};
  std::vector<std::pair<int, int>> seeds{{x, y}};
  while (!seeds.empty()) {
    auto [sx, sy] = seeds.back();
    seeds.pop_back();
    if (filledRunAt(sy, sx)) continue;
    uint32_t* row = px + sy * stride;
    int l = sx, r = sx;
    while (l > 0 && open(row, l - 1)) --l;
    while (r < w - 1 && open(row, r + 1)) ++r;
    auto& runs = filled[size_t(sy)];
    runs.insert(std::upper_bound(runs.begin(), runs.end(), std::pair<int, int>{l, r}), {l, r});
    if (solid) {
      std::fill(row + l, row + r + 1, c);
    } else {
      for (int i = l; i <= r; ++i)
        if (HatchBit(brush.style, i, sy)) row[i] = c;
    }
    box.x1 = std::min(box.x1, l);
    box.x2 = std::max(box.x2, r + 1);
    box.y1 = std::min(box.y1, sy);
    box.y2 = std::max(box.y2, sy + 1);
    // A seed in every run next to the span, above and below, that is not filled yet.
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= h) continue;
      const uint32_t* next = px + ny * stride;
      for (int i = l; i <= r;) {
        if (!open(next, i)) {
          ++i;
        } else if (const auto* run = filledRunAt(ny, i)) {
          i = run->second + 1;
        } else {
          seeds.emplace_back(i, ny);
          while (i <= r && open(next, i)) ++i;
        }
      }
    }
  }
  m.Touch(box);
  m.Dirty(box);
  // Text in the border colour stopped the fill and stays readable; other text is gone
  // where the middle of its cell was filled.
  m.texts.CoverWhere(box, [&](int cx, int cy, Color color) {
    return (color & 0xFFFFFF) != border && cy >= 0 && cy < h && filledRunAt(cy, cx);
  });
}

void Canvas::TextOut(int x, int y, const std::string& s) {
  Impl& m = *impl_;
  if (s.empty()) return;
  const ScaledFace& f = m.FaceOf(font);
  double width = 0;
  for (unsigned char b : s) width += f.advance[b];
  int w = int(std::lround(width)), h = f.ascent + f.descent;
  double angle = font.escapement * M_PI / 1800.0;
  bool turned = font.escapement % 3600 != 0;
  bool opaque = brush.style == BrushStyle::Solid;
  // The text box turned about (x, y): its corners give the box on the canvas.
  Rect box{x, y, x + w, y + h};
  if (turned) {
    double c = std::cos(angle), sn = std::sin(angle);
    double xs[4], ys[4];
    int k = 0;
    for (double u : {0.0, double(w)})
      for (double v : {0.0, double(h)}) {
        xs[k] = x + u * c + v * sn;
        ys[k] = y - u * sn + v * c;
        ++k;
      }
    box = {int(std::floor(*std::min_element(xs, xs + 4) + 1e-6)), int(std::floor(*std::min_element(ys, ys + 4) + 1e-6)),
           int(std::ceil(*std::max_element(xs, xs + 4) - 1e-6)), int(std::ceil(*std::max_element(ys, ys + 4) - 1e-6))};
  }
  m.Touch(box);
  if (!turned && !m.vector && !f.cells.empty() && m.OnSurface(box)) {
    // Character cells wholly on the surface: the box, then each glyph's own pixels.
    if (opaque) m.Fill(box, brush.color);
    DrawCells(f, x, y, s, font.color & 0xFFFFFF, m.Pixels(), m.StrideWords());
    m.Dirty(box);
  } else {
    DrawGlyphs(x, y, s, f, w, box);
  }
  int cell = f.fixedPitch && !s.empty() ? int(std::lround(f.advance[static_cast<unsigned char>('M')])) : 0;
  if (!turned && cell > 0)
    m.texts.AddCells(x, y, cell, h, font.color, opaque, s);
  else
    m.texts.AddRun(box, font.color, turned, opaque, s);
}

// Any other text: the opaque box, then the glyphs, by cairo on a PDF page and straight
// into the pixels elsewhere.
void Canvas::DrawGlyphs(int x, int y, const std::string& s, const ScaledFace& f, int w, const Rect& box) {
  Impl& m = *impl_;
  int h = f.ascent + f.descent;
  double angle = font.escapement * M_PI / 1800.0;
  bool turned = font.escapement % 3600 != 0;
  bool opaque = brush.style == BrushStyle::Solid;
  if (opaque && !turned && !m.vector) {
    Rect r = m.Clip({x, y, x + w, y + h});
    if (!r.Empty()) m.Fill(r, brush.color);
  } else if (opaque) {
    SetSource(m.cr, brush.color);
    cairo_save(m.cr);
    cairo_translate(m.cr, x, y);
    cairo_rotate(m.cr, -angle);
    cairo_rectangle(m.cr, 0, 0, w, h);
    cairo_fill(m.cr);
    cairo_restore(m.cr);
  }
  double u = 0, c = std::cos(angle), sn = std::sin(angle);
  cairo_scaled_font_t* sf = TurnedFont(f, turned ? angle : 0);
  if (m.vector) {
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(s.size());
    for (unsigned char b : s) {
      // The origin of the glyph: along the turned baseline, ascent below the top.
      if (b >= 0x20) glyphs.push_back({f.glyph[b], x + u * c + f.ascent * sn, y - u * sn + f.ascent * c});
      u += f.advance[b];
    }
    cairo_set_scaled_font(m.cr, sf);
    SetSource(m.cr, font.color);
    cairo_show_glyphs(m.cr, glyphs.data(), int(glyphs.size()));
  } else {
    // The glyphs as cairo draws them, set straight into the pixels.
    uint32_t* px = m.Pixels();
    const int stride = m.StrideWords();
    const Color ink = font.color & 0xFFFFFF;
    for (unsigned char b : s) {
      if (b >= 0x20) {
        const GlyphMask& g = turned ? MaskOf(sf, f.glyph[b]) : MaskOf(f, b);
        int ox = turned ? int(std::lround(x + u * c + f.ascent * sn)) : x + int(std::floor(u + 0.5));
        int oy = turned ? int(std::lround(y - u * sn + f.ascent * c)) : y + f.ascent;
        BlitGlyph(g, ox, oy, ink, px, stride, m.width, m.height);
      }
      u += f.advance[b];
    }
    m.Dirty(m.Clip({box.x1 - 2, box.y1 - 2, box.x2 + 2, box.y2 + 2}));
  }
}

int Canvas::TextWidth(const std::string& s) {
  const ScaledFace& f = impl_->FaceOf(font);
  double width = 0;
  for (unsigned char b : s) width += f.advance[b];
  return int(std::lround(width));
}

size_t Canvas::TextFit(const std::string& s, int width) {
  const ScaledFace& f = impl_->FaceOf(font);
  double sum = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    sum += f.advance[static_cast<unsigned char>(s[i])];
    if (std::lround(sum) > width) return i;
  }
  return s.size();
}

int Canvas::TextHeight(const std::string&) {
  const ScaledFace& f = impl_->FaceOf(font);
  return f.ascent + f.descent;
}

Color Canvas::Pixel(int x, int y) const {
  const Impl& m = *impl_;
  if (m.vector || x < 0 || y < 0 || x >= m.width || y >= m.height) return 0;
  return m.Pixels()[y * m.StrideWords() + x] & 0xFFFFFF;
}

void Canvas::SetPixel(int x, int y, Color c) {
  Impl& m = *impl_;
  if (m.vector || x < 0 || y < 0 || x >= m.width || y >= m.height) return;
  m.Pixels()[y * m.StrideWords() + x] = c & 0xFFFFFF;
  m.Touch({x, y, x + 1, y + 1});
  m.Dirty({x, y, x + 1, y + 1});
}

void Canvas::CopyRect(int dx, int dy, const Canvas& src, const Rect& sr) {
  Impl& m = *impl_;
  const Impl& s = *src.impl_;
  // Clip the source to its canvas and the target to this one, moving both together.
  Rect r = s.Clip(sr);
  dx += r.x1 - sr.x1;
  dy += r.y1 - sr.y1;
  Rect d{dx, dy, dx + (r.x2 - r.x1), dy + (r.y2 - r.y1)};
  Rect dc = m.Clip(d);
  r.x1 += dc.x1 - d.x1;
  r.y1 += dc.y1 - d.y1;
  r.x2 -= d.x2 - dc.x2;
  r.y2 -= d.y2 - dc.y2;
  if (dc.Empty() || r.Empty() || s.vector) return;
  m.Touch(dc);
  if (m.vector) {
    cairo_save(m.cr);
    cairo_rectangle(m.cr, dc.x1, dc.y1, dc.x2 - dc.x1, dc.y2 - dc.y1);
    cairo_clip(m.cr);
    cairo_set_source_surface(m.cr, s.surface, dc.x1 - r.x1, dc.y1 - r.y1);
    cairo_paint(m.cr);
    cairo_restore(m.cr);
  } else {
    const uint32_t* sp = s.Pixels();
    uint32_t* dp = m.Pixels();
    int ss = s.StrideWords(), ds = m.StrideWords(), n = r.x2 - r.x1, rows = r.y2 - r.y1;
    bool up = &src == this && dc.y1 > r.y1;  // overlapping copy downwards: rows bottom first
    for (int k = 0; k < rows; ++k) {
      int i = up ? rows - 1 - k : k;
      std::memmove(dp + (dc.y1 + i) * ds + dc.x1, sp + (r.y1 + i) * ss + r.x1, size_t(n) * 4);
    }
    m.Dirty(dc);
  }
  if (&src == this) {
    TextModel copy = s.texts;
    m.texts.Cover(dc);
    m.texts.CopyFrom(copy, r, dc.x1 - r.x1, dc.y1 - r.y1);
  } else {
    m.texts.Cover(dc);
    m.texts.CopyFrom(s.texts, r, dc.x1 - r.x1, dc.y1 - r.y1);
  }
}

void Canvas::StretchDraw(const Rect& r, const Canvas& src) {
  Impl& m = *impl_;
  const Impl& s = *src.impl_;
  if (r.Empty() || s.vector) return;
  m.Touch(r);
  m.texts.Cover(r);
  cairo_surface_flush(s.surface);
  cairo_save(m.cr);
  cairo_rectangle(m.cr, r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1);
  cairo_clip(m.cr);
  cairo_translate(m.cr, r.x1, r.y1);
  cairo_scale(m.cr, double(r.x2 - r.x1) / s.width, double(r.y2 - r.y1) / s.height);
  cairo_set_source_surface(m.cr, s.surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(m.cr), CAIRO_FILTER_NEAREST);
  cairo_paint(m.cr);
  cairo_restore(m.cr);
}

TextModel& Canvas::Texts() { return impl_->texts; }
const TextModel& Canvas::Texts() const { return impl_->texts; }

uint64_t Canvas::Changes() const { return impl_->changes; }

bool Canvas::UntouchedSince(const Rect& r, uint64_t changes) const {
  const Impl& m = *impl_;
  if (changes > m.changes || m.changes - changes >= m.recent.size()) return false;
  Rect area = m.Clip(r);
  for (uint64_t n = changes + 1; n <= m.changes; ++n)
    if (!Impl::Intersection(m.recent[n % m.recent.size()], area).Empty()) return false;
  return true;
}

Rect Canvas::ChangedSince(uint64_t changes) const {
  const Impl& m = *impl_;
  if (changes > m.changes || m.changes - changes >= m.recent.size()) return {0, 0, m.width, m.height};
  Rect r;
  for (uint64_t n = changes + 1; n <= m.changes; ++n)
    if (const Rect& c = m.recent[n % m.recent.size()]; !c.Empty()) r = r.Empty() ? c : Impl::Union(r, c);
  return r;
}

Rect Canvas::TakeChangedRect() {
  Rect r;
  for (const Rect& c : impl_->changed) r = r.Empty() ? c : Impl::Union(r, c);
  impl_->changed.clear();
  return r;
}

std::vector<Rect> Canvas::TakeChangedRects() {
  std::vector<Rect> r;
  r.swap(impl_->changed);
  return r;
}

const uint32_t* Canvas::Data() const { return impl_->vector ? nullptr : impl_->Pixels(); }
uint32_t* Canvas::Data() { return impl_->vector ? nullptr : impl_->Pixels(); }
int Canvas::Stride() const { return impl_->vector ? 0 : cairo_image_surface_get_stride(impl_->surface); }

void Canvas::MarkChanged(const Rect& r) {
  impl_->Touch(r);
  impl_->Dirty(impl_->Clip(r));
}

}  // namespace plat
