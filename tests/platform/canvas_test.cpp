// The canvas: exact pixels of lines, fills, hatches, ellipses, arcs, flood fill and
// text, and the changed rectangle.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/text_encoding.h"

using namespace plat;

namespace {

constexpr Color kWhite = Rgb(255, 255, 255), kBlack = 0, kRed = Rgb(255, 0, 0), kBlue = Rgb(0, 0, 127);

// A white canvas with a black solid pen, a red solid brush and the screen font.
struct CanvasTest : ::testing::Test {
  Canvas c{160, 120};
  void SetUp() override {
    c.pen = {kBlack, PenStyle::Solid, 1};
    c.brush = {kRed, BrushStyle::Solid};
  }
  int CountNot(Color ground, const Rect& r) {
    int n = 0;
    for (int y = r.y1; y < r.y2; ++y)
      for (int x = r.x1; x < r.x2; ++x) n += c.Pixel(x, y) != ground;
    return n;
  }
  // The box of every pixel that is not `ground`.
  Rect InkBox(Color ground) {
    Rect b{1 << 20, 1 << 20, -1, -1};
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x)
        if (c.Pixel(x, y) != ground) b = {std::min(b.x1, x), std::min(b.y1, y), std::max(b.x2, x + 1), std::max(b.y2, y + 1)};
    return b;
  }
};

}  // namespace

TEST_F(CanvasTest, LinesLeaveOutTheirEndPixel) {
  c.MoveTo(10, 10);
  c.LineTo(20, 10);
  EXPECT_EQ(c.Pixel(10, 10), kBlack);
  EXPECT_EQ(c.Pixel(19, 10), kBlack);
  EXPECT_EQ(c.Pixel(20, 10), kWhite);
  EXPECT_EQ(c.PenX(), 20);
  c.LineTo(20, 30);  // on from the pen position
  EXPECT_EQ(c.Pixel(20, 10), kBlack);
  EXPECT_EQ(c.Pixel(20, 29), kBlack);
  EXPECT_EQ(c.Pixel(20, 30), kWhite);
  c.MoveTo(30, 30);
  c.LineTo(40, 40);  // a diagonal: exactly one pixel per step
  EXPECT_EQ(CountNot(kWhite, {30, 30, 41, 41}), 10);
  EXPECT_EQ(c.Pixel(35, 35), kBlack);
}

TEST_F(CanvasTest, PenStylesAndWidths) {
  struct Case {
    PenStyle style;
    const char* pattern;  // the first 24 pixels of a line, '#' drawn
  } cases[] = {
      {PenStyle::Solid, "########################"},
      {PenStyle::Dot, "###...###...###...###..."},
      {PenStyle::Dash, "##################......"},
      {PenStyle::DashDotDot, "#########...###...###..."},
  };
  int y = 5;
  for (const Case& k : cases) {
    c.pen = {kBlue, k.style, 1};
    c.MoveTo(0, y);
    c.LineTo(30, y);
    std::string got;
    for (int x = 0; x < 24; ++x) got += c.Pixel(x, y) == kBlue ? '#' : '.';
    EXPECT_EQ(got, k.pattern);
    y += 5;
  }
  // A wide pen is solid whatever its style, and as thick as its width.
  c.pen = {kBlue, PenStyle::Dot, 3};
  c.MoveTo(10, 60);
  c.LineTo(40, 60);
  for (int x = 11; x < 40; ++x) {
    EXPECT_EQ(c.Pixel(x, 59), kBlue) << x;
    EXPECT_EQ(c.Pixel(x, 60), kBlue) << x;
    EXPECT_EQ(c.Pixel(x, 61), kBlue) << x;
    EXPECT_EQ(c.Pixel(x, 63), kWhite) << x;
  }
}

TEST_F(CanvasTest, FillRectLeavesOutRightAndBottom) {
  c.FillRect(10, 10, 20, 15);
  EXPECT_EQ(CountNot(kWhite, {0, 0, 160, 120}), 50);
  EXPECT_EQ(c.Pixel(10, 10), kRed);
  EXPECT_EQ(c.Pixel(19, 14), kRed);
  EXPECT_EQ(c.Pixel(20, 14), kWhite);
  EXPECT_EQ(c.Pixel(19, 15), kWhite);
  c.FillRect(50, 50, 40, 60);  // turned round: nothing
  c.brush.style = BrushStyle::Clear;
  c.FillRect(60, 60, 70, 70);
  EXPECT_EQ(CountNot(kWhite, {0, 0, 160, 120}), 50);
  c.brush.style = BrushStyle::Solid;
  c.FillRect(-5, -5, 3, 3);  // clipped at the edge
  EXPECT_EQ(c.Pixel(0, 0), kRed);
}

// Hatches are 8 x 8 patterns from the canvas origin; the gaps keep what was there.
TEST_F(CanvasTest, HatchesFollowTheCanvasOriginWithTransparentGaps) {
  struct Case {
    BrushStyle style;
    std::function<bool(int, int)> line;
  } cases[] = {
      {BrushStyle::Horizontal, [](int, int y) { return y % 8 == 0; }},
      {BrushStyle::BDiagonal, [](int x, int y) { return (x + y) % 8 == 0; }},
      {BrushStyle::FDiagonal, [](int x, int y) { return ((x - y) % 8 + 8) % 8 == 0; }},
      {BrushStyle::DiagCross, [](int x, int y) { return (x + y) % 8 == 0 || ((x - y) % 8 + 8) % 8 == 0; }},
  };
  for (const Case& k : cases) {
    c.brush = {kWhite, BrushStyle::Solid};
    c.FillRect(0, 0, 160, 120);
    c.brush = {Rgb(0, 0, 255), BrushStyle::Solid};
    c.FillRect(0, 0, 5, 120);  // what the gaps must keep
    c.brush = {kRed, k.style};
    c.FillRect(3, 5, 40, 37);
    for (int y = 5; y < 37; ++y)
      for (int x = 3; x < 40; ++x) {
        Color under = x < 5 ? Rgb(0, 0, 255) : kWhite;
        ASSERT_EQ(c.Pixel(x, y), k.line(x, y) ? kRed : under) << int(k.style) << " at " << x << "," << y;
      }
    EXPECT_EQ(c.Pixel(40, 8), kWhite);
  }
}

TEST_F(CanvasTest, EllipseOutlineWithPenInsideWithBrush) {
  c.Ellipse(20, 20, 61, 41);  // pixels 20..60 x 20..40
  EXPECT_EQ(c.Pixel(40, 30), kRed);
  EXPECT_EQ(c.Pixel(20, 30), kBlack);
  EXPECT_EQ(c.Pixel(60, 30), kBlack);
  EXPECT_EQ(c.Pixel(40, 20), kBlack);
  EXPECT_EQ(c.Pixel(40, 40), kBlack);
  EXPECT_EQ(c.Pixel(21, 21), kWhite);  // the corner of the box lies outside
  EXPECT_EQ(c.Pixel(19, 30), kWhite);
  EXPECT_EQ(c.Pixel(61, 30), kWhite);

  c.brush.style = BrushStyle::Clear;  // outline only
  c.Ellipse(80, 20, 121, 61);
  EXPECT_EQ(c.Pixel(100, 40), kWhite);
  EXPECT_EQ(c.Pixel(80, 40), kBlack);
  EXPECT_EQ(CountNot(kWhite, {85, 25, 116, 56}) < 40, true);  // little ink inside: the outline only
}

// The arc from the right-hand point counter-clockwise to the top point is the upper
// right quarter.
TEST_F(CanvasTest, ArcRunsCounterClockwise) {
  c.Arc(40, 40, 121, 121, 120, 80, 80, 40);
  EXPECT_GT(CountNot(kWhite, {100, 45, 118, 64}), 0);   // 45 degrees up right
  EXPECT_EQ(CountNot(kWhite, {100, 97, 118, 116}), 0);  // 45 degrees down right
  EXPECT_EQ(CountNot(kWhite, {42, 45, 62, 64}), 0);     // up left
  EXPECT_EQ(CountNot(kWhite, {0, 0, 160, 78}) + CountNot(kWhite, {0, 78, 160, 120}),
            CountNot(kWhite, {78, 38, 123, 83}));  // nothing outside the quarter
  c.brush = {kWhite, BrushStyle::Solid};
  c.FillRect(0, 0, 160, 120);
  c.Arc(40, 40, 121, 121, 80, 40, 120, 80);  // the other way round: three quarters
  EXPECT_EQ(CountNot(kWhite, {100, 45, 118, 64}), 0);
  EXPECT_GT(CountNot(kWhite, {100, 97, 118, 116}), 0);
  EXPECT_GT(CountNot(kWhite, {42, 45, 62, 64}), 0);
}

TEST_F(CanvasTest, FloodFillStopsAtTheBorderColourOnly) {
  c.pen.color = kBlack;
  c.MoveTo(10, 10);
  c.LineTo(50, 10);
  c.LineTo(50, 50);
  c.LineTo(10, 50);
  c.LineTo(10, 10);
  c.pen.color = kBlue;  // a line of another colour inside is filled over
  c.MoveTo(20, 11);
  c.LineTo(20, 50);
  c.FloodFill(30, 30, kBlack);
  EXPECT_EQ(c.Pixel(30, 30), kRed);
  EXPECT_EQ(c.Pixel(11, 11), kRed);
  EXPECT_EQ(c.Pixel(20, 30), kRed);
  EXPECT_EQ(c.Pixel(10, 30), kBlack);
  EXPECT_EQ(c.Pixel(9, 30), kWhite);
  EXPECT_EQ(c.Pixel(60, 60), kWhite);
  c.FloodFill(10, 30, kBlack);  // starting on the border fills nothing
  EXPECT_EQ(c.Pixel(10, 30), kBlack);

  // A hatch fill keeps the pattern of the canvas origin; the gaps stay as they were.
  c.brush = {kBlue, BrushStyle::BDiagonal};
  c.FloodFill(100, 100, kBlack);
  EXPECT_EQ(c.Pixel(100, 100), kBlue);  // (100 + 100) % 8 == 0
  EXPECT_EQ(c.Pixel(101, 100), kWhite);
  EXPECT_EQ(c.Pixel(30, 30), kRed);  // inside the box, not reached
}

namespace {

// The fill as plainly as it can be said: the pixels of the picture before the fill that
// are not of the border colour and are joined to the start through such pixels (up,
// down, left, right) take the brush, where its hatch has a line.
struct PlainFill {
  std::vector<uint8_t> inside;  // by y * width + x
  Rect box{1 << 20, 1 << 20, -1, -1};
};

PlainFill PlainFloodFill(const std::vector<Color>& before, int w, int h, int x, int y, Color border) {
  PlainFill f;
  f.inside.assign(size_t(w) * h, 0);
  if (before[size_t(y) * w + x] == border) return f;
  std::vector<std::pair<int, int>> todo{{x, y}};
  f.inside[size_t(y) * w + x] = 1;
  while (!todo.empty()) {
    auto [px, py] = todo.back();
    todo.pop_back();
    f.box = {std::min(f.box.x1, px), std::min(f.box.y1, py), std::max(f.box.x2, px + 1), std::max(f.box.y2, py + 1)};
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& s : steps) {
      int nx = px + s[0], ny = py + s[1];
      if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
      size_t i = size_t(ny) * w + nx;
      if (f.inside[i] || before[i] == border) continue;
      f.inside[i] = 1;
      todo.emplace_back(nx, ny);
    }
  }
  return f;
}

// The colours of the canvas, row by row.
std::vector<Color> PixelsOf(const Canvas& c) {
  std::vector<Color> pixels;
  const uint32_t* data = c.Data();
  const int stride = c.Stride() / 4, w = c.Width(), h = c.Height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels.push_back(data[y * stride + x] & 0xFFFFFF);
  return pixels;
}

bool HatchLine(BrushStyle style, int x, int y) {
  switch (style) {
    case BrushStyle::Horizontal: return y % 8 == 0;
    case BrushStyle::BDiagonal: return (x + y) % 8 == 0;
    case BrushStyle::FDiagonal: return ((x - y) % 8 + 8) % 8 == 0;
    case BrushStyle::DiagCross: return (x + y) % 8 == 0 || ((x - y) % 8 + 8) % 8 == 0;
    default: return true;
  }
}

}  // namespace

// Random pictures of lines, boxes, ellipses, arcs, pixels and text in a few colours,
// filled again and again from random points with random borders and brushes (the brush
// of the border colour too): every pixel, the changed rectangle and the text left are
// those of the plain fill.
TEST(CanvasFills, FloodFillIsThePlainFillOnRandomPictures) {
  constexpr int kW = 97, kH = 61;
  const Color colours[] = {kWhite, kBlack, kRed, kBlue, Rgb(0, 255, 0)};
  const BrushStyle brushes[] = {BrushStyle::Solid, BrushStyle::Solid, BrushStyle::Horizontal, BrushStyle::BDiagonal,
                                BrushStyle::FDiagonal, BrushStyle::DiagCross};
  std::mt19937 random(20261219);
  auto below = [&](int n) { return int(random() % unsigned(n)); };
  int filledPixels = 0;
  for (int picture = 0; picture < 150; ++picture) {
    Canvas c(kW, kH);
    c.brush = {colours[below(5)], BrushStyle::Solid};
    c.FillRect(0, 0, kW, kH);
    for (int shape = 0, shapes = 1 + below(25); shape < shapes; ++shape) {
      c.pen = {colours[below(5)], PenStyle::Solid, below(6) == 0 ? 2 : 1};
      c.brush = {colours[below(5)], below(3) == 0 ? BrushStyle::Clear : BrushStyle::Solid};
      int x1 = below(kW + 20) - 10, y1 = below(kH + 20) - 10, x2 = below(kW + 20) - 10, y2 = below(kH + 20) - 10;
      switch (below(6)) {
        case 0: c.MoveTo(x1, y1); c.LineTo(x2, y2); break;
        case 1: c.FillRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)); break;
        case 2: c.Ellipse(x1, y1, x2, y2); break;
        case 3: c.Arc(x1, y1, x2, y2, below(kW), below(kH), below(kW), below(kH)); break;
        case 4: c.SetPixel(below(kW), below(kH), colours[below(5)]); break;
        default:
          c.font.color = colours[below(5)];
          c.TextOut(8 * below(kW / 8), 13 * below(kH / 13), std::string(1 + below(4), char('A' + below(26))));
      }
    }
    for (int fill = 0; fill < 6; ++fill) {
      const int x = below(kW), y = below(kH);
      const Color border = below(3) == 0 ? c.Pixel(x, y) : colours[below(5)];
      c.brush = {colours[below(5)], brushes[below(6)]};
      const std::vector<Color> before = PixelsOf(c);
      std::vector<TextRun> textsBefore = c.Texts().Runs();
      const PlainFill want = PlainFloodFill(before, kW, kH, x, y, border);
      c.TakeChangedRect();
      c.FloodFill(x, y, border);
      const std::string where = "picture " + std::to_string(picture) + " fill " + std::to_string(fill);
      const std::vector<Color> got = PixelsOf(c);
      std::vector<Color> expected;
      for (int py = 0; py < kH; ++py)
        for (int px = 0; px < kW; ++px) {
          const size_t i = size_t(py) * kW + px;
          expected.push_back(want.inside[i] && HatchLine(c.brush.style, px, py) ? c.brush.color : before[i]);
          filledPixels += want.inside[i];
        }
      const size_t wrong = size_t(std::mismatch(got.begin(), got.end(), expected.begin()).first - got.begin());
      ASSERT_EQ(wrong, got.size()) << where << " first wrong at " << wrong % kW << "," << wrong / kW;
      const Rect changed = c.TakeChangedRect();
      if (want.box.x2 < 0) {
        EXPECT_TRUE(changed.Empty()) << where;
      } else {
        EXPECT_EQ(std::vector<int>({changed.x1, changed.y1, changed.x2, changed.y2}),
                  std::vector<int>({want.box.x1, want.box.y1, want.box.x2, want.box.y2}))
            << where;
      }
      // A character whose cell has its middle filled is gone, unless it is of the border colour.
      for (const TextRun& run : textsBefore)
        for (size_t k = 0; k < run.text.size(); ++k) {
          if (run.text[k] == ' ') continue;
          const int cx = run.x + 8 * int(k) + 4, cy = run.y + 6;
          const bool filled = cx < kW && cy < kH && want.inside[size_t(cy) * kW + cx];
          const bool kept = !filled || (run.color & 0xFFFFFF) == border;
          EXPECT_EQ(c.Texts().CharAt(cx, cy) == run.text[k], kept) << where << " at " << cx << "," << cy;
        }
    }
  }
  EXPECT_GT(filledPixels, 150 * 6 * kW * kH / 10) << "the pictures leave room to fill";
}

TEST(Canvas, FloodFillOfTheWholeScreenIsFast) {
  Canvas c(640, 481);
  c.brush = {Rgb(0, 0, 127), BrushStyle::Solid};
  auto t0 = std::chrono::steady_clock::now();
  c.FloodFill(320, 240, 0);
  auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_EQ(c.Pixel(0, 0), Rgb(0, 0, 127));
  EXPECT_EQ(c.Pixel(639, 480), Rgb(0, 0, 127));
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
  EXPECT_LT(ms, 5.0);
#else
  EXPECT_LT(ms, 100.0);  // unoptimised and sanitized builds
#endif
}

TEST_F(CanvasTest, OpaqueTextFillsItsBoxTransparentTextDoesNot) {
  c.brush = {Rgb(0, 255, 0), BrushStyle::Solid};
  c.FillRect(0, 0, 160, 120);
  c.font.color = kBlack;
  c.brush = {kRed, BrushStyle::Solid};
  c.TextOut(0, 0, "A");
  c.brush.style = BrushStyle::Clear;
  c.TextOut(0, 20, "A");
  EXPECT_EQ(c.Pixel(7, 12), kRed);  // a corner of the cell: background
  EXPECT_EQ(c.Pixel(8, 12), Rgb(0, 255, 0));
  EXPECT_EQ(c.Pixel(7, 32), Rgb(0, 255, 0));
  EXPECT_GT(CountNot(Rgb(0, 255, 0), {0, 20, 8, 33}), 10);  // the letter itself
}

// The screen's Courier: 8 x 13 cells, ascent 11, with the Polish letters as their own
// glyphs (not the plain letter, not a replacement mark).
TEST_F(CanvasTest, ScreenCourierCellsAndPolishLetters) {
  c.brush.style = BrushStyle::Clear;
  EXPECT_EQ(c.TextWidth("ABC"), 24);
  EXPECT_EQ(c.TextHeight("ABC"), 13);
  EXPECT_EQ(c.TextWidth(W("ĄĘŁ")), 24);
  auto glyph = [&](const std::string& s) {
    c.brush = {kWhite, BrushStyle::Solid};
    c.FillRect(0, 0, 20, 20);
    c.brush.style = BrushStyle::Clear;
    c.TextOut(0, 0, s);
    std::string bits;
    for (int y = 0; y < 13; ++y)
      for (int x = 0; x < 8; ++x) bits += c.Pixel(x, y) == kBlack ? '#' : '.';
    EXPECT_EQ(CountNot(kWhite, {8, 0, 20, 20}), 0) << "outside the cell";
    return bits;
  };
  const std::string missing = glyph("?");
  const char* pairs[][2] = {{"ą", "a"}, {"ę", "e"}, {"ł", "l"}, {"ń", "n"}, {"ó", "o"}, {"ś", "s"},
                            {"ź", "z"}, {"ż", "z"}, {"Ą", "A"}, {"Ę", "E"}, {"Ł", "L"}, {"Ń", "N"},
                            {"Ó", "O"}, {"Ś", "S"}, {"Ź", "Z"}, {"Ż", "Z"}};
  for (auto& p : pairs) {
    std::string polish = glyph(Utf8ToCp1250(p[0]));
    EXPECT_NE(polish.find('#'), std::string::npos) << p[0];
    EXPECT_NE(polish, glyph(p[1])) << p[0];
    EXPECT_NE(polish, missing) << p[0];
  }
}

// The screen's Courier, normal and bold, opaque and transparent over a hatch, every
// byte, inside the canvas and across each of its edges: pixel for pixel what cairo
// draws with the same face, each opaque box filled first.
TEST(CanvasText, ScreenCourierIsWhatCairoDraws) {
  constexpr int kW = 200, kH = 180;
  std::vector<std::pair<int, std::string>> lines;  // x, text; one line every 15 pixels
  std::string all;
  for (int b = 1; b < 256; ++b) all += char(b);
  for (size_t from = 0; from < all.size(); from += 24) lines.emplace_back(3 + int(from % 5), all.substr(from, 24));
  const std::string edge = W("ĄgjM|_") + "\x7F\x01#";
  const int edges[][2] = {{-5, 170}, {60, -6}, {kW - 30, 150}, {100, kH - 7}, {-9, -4}, {kW - 20, kH - 6}};
  Canvas background(kW, kH);
  background.brush = {Rgb(0, 127, 0), BrushStyle::Solid};
  background.FillRect(0, 0, kW, kH);
  background.brush = {Rgb(255, 255, 255), BrushStyle::DiagCross};
  background.FillRect(0, 0, kW, kH);
  for (bool bold : {false, true})
    for (bool opaque : {false, true}) {
      Canvas c(kW, kH);
      c.CopyRect(0, 0, background, {0, 0, kW, kH});
      c.font = Font{"Courier", 8, 0, bold, 0, Rgb(0, 0, 127)};
      c.brush = {Rgb(255, 255, 0), opaque ? BrushStyle::Solid : BrushStyle::Clear};
      const ScaledFace& face = GetScaledFace(c.font, 96, false);
      // The reference: the same background, drawn on by cairo.
      const int stride = c.Stride() / 4;
      std::vector<uint32_t> want(c.Data(), c.Data() + stride * kH);
      cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(want.data()),
                                                                     CAIRO_FORMAT_RGB24, kW, kH, c.Stride());
      cairo_t* cr = cairo_create(surface);
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
      cairo_set_scaled_font(cr, face.font);
      auto draw = [&](int x, int y, const std::string& s) {
        ASSERT_EQ(c.TextWidth(s), 8 * int(s.size()));
        c.TextOut(x, y, s);
        if (opaque) {
          cairo_set_source_rgb(cr, 1, 1, 0);
          cairo_rectangle(cr, x, y, 8 * int(s.size()), 13);
          cairo_fill(cr);
        }
        std::vector<cairo_glyph_t> glyphs;
        for (size_t i = 0; i < s.size(); ++i)
          if ((unsigned char)s[i] >= 0x20)
            glyphs.push_back({face.glyph[(unsigned char)s[i]], double(x + 8 * int(i)), double(y + face.ascent)});
        cairo_set_source_rgb(cr, 0, 0, 127 / 255.0);
        cairo_show_glyphs(cr, glyphs.data(), int(glyphs.size()));
      };
      for (size_t k = 0; k < lines.size(); ++k) draw(lines[k].first, 2 + 15 * int(k), lines[k].second);
      for (auto [x, y] : edges) draw(x, y, edge);
      draw(150, 40, "AB");  // over earlier text
      cairo_destroy(cr);
      cairo_surface_destroy(surface);

      int wrong = 0;
      const uint32_t* got = c.Data();
      for (int i = 0; i < stride * kH; ++i) wrong += i % stride < kW && (got[i] & 0xFFFFFF) != (want[i] & 0xFFFFFF);
      EXPECT_EQ(wrong, 0) << (bold ? "bold " : "") << (opaque ? "opaque" : "transparent");
    }
}

// Rotated text reads upwards from (x, y): it lies right of x, above y.
TEST_F(CanvasTest, RotatedTextLiesAboveAndRightOfItsPoint) {
  c.font = Font{"Times New Roman", 8, 16, false, 900, kBlack};
  c.brush.style = BrushStyle::Clear;
  EXPECT_EQ(c.TextHeight("PRZEKROJ"), 16);
  int w = c.TextWidth("PRZEKROJ");
  EXPECT_GT(w, 40);
  c.TextOut(60, 110, "PRZEKROJ");
  Rect ink = InkBox(kWhite);
  EXPECT_GE(ink.x1, 60);
  EXPECT_LE(ink.x2, 60 + 16);
  EXPECT_GE(ink.y1, 110 - w);
  EXPECT_LE(ink.y2, 110);
  EXPECT_GT(ink.y2 - ink.y1, w - 6);  // it runs along the whole width upwards
  EXPECT_LT(ink.x2 - ink.x1, 17);
}

TEST_F(CanvasTest, ChangedRectIsTheUnionOfTheDrawingSinceTheLastLook) {
  c.TakeChangedRect();
  uint64_t before = c.Changes();
  c.FillRect(10, 10, 20, 20);
  c.brush.style = BrushStyle::Clear;
  c.TextOut(100, 100, "AB");
  Rect r = c.TakeChangedRect();
  EXPECT_EQ(r.x1, 10);
  EXPECT_EQ(r.y1, 10);
  EXPECT_EQ(r.x2, 116);
  EXPECT_EQ(r.y2, 113);
  EXPECT_GT(c.Changes(), before);
  EXPECT_TRUE(c.TakeChangedRect().Empty());
  c.SetPixel(3, 4, kBlue);
  r = c.TakeChangedRect();
  EXPECT_EQ(r.x1, 3);
  EXPECT_EQ(r.x2, 4);
  EXPECT_EQ(c.Pixel(3, 4), kBlue);
  c.MoveTo(150, 110);
  c.LineTo(170, 130);  // clipped to the canvas
  r = c.TakeChangedRect();
  EXPECT_LE(r.x2, 160);
  EXPECT_LE(r.y2, 120);
}

// What was drawn since a count of changes, for a window that shows only that; a fill
// that draws nothing adds nothing, and a count too long ago gives the whole canvas.
TEST_F(CanvasTest, ChangedSinceIsTheBoxOfTheDrawingSinceACount) {
  c.MoveTo(10, 10);
  c.LineTo(20, 10);
  const uint64_t mark = c.Changes();
  EXPECT_TRUE(c.ChangedSince(mark).Empty());
  c.FloodFill(15, 10, kBlack);  // on the border: nothing
  EXPECT_TRUE(c.ChangedSince(mark).Empty());
  c.SetPixel(30, 40, kBlue);
  c.FillRect(50, 20, 60, 25);
  c.TakeChangedRects();  // another reader's look changes nothing here
  Rect r = c.ChangedSince(mark);
  EXPECT_EQ(std::vector<int>({r.x1, r.y1, r.x2, r.y2}), std::vector<int>({30, 20, 60, 41}));
  for (int i = 0; i < 100; ++i) c.SetPixel(i, 100, kRed);
  r = c.ChangedSince(mark);
  EXPECT_EQ(std::vector<int>({r.x1, r.y1, r.x2, r.y2}), std::vector<int>({0, 0, 160, 120}));
}

TEST_F(CanvasTest, CopyRectAndStretchDraw) {
  Canvas src(20, 10);
  src.brush = {kBlue, BrushStyle::Solid};
  src.FillRect(0, 0, 10, 10);
  c.CopyRect(100, 100, src, {5, 0, 20, 10});
  EXPECT_EQ(c.Pixel(100, 100), kBlue);
  EXPECT_EQ(c.Pixel(104, 109), kBlue);
  EXPECT_EQ(c.Pixel(105, 100), kWhite);
  EXPECT_EQ(c.Pixel(99, 100), kWhite);
  c.CopyRect(155, 115, src, {0, 0, 20, 10});  // clipped at the edges
  EXPECT_EQ(c.Pixel(159, 119), kBlue);
  c.StretchDraw({0, 0, 40, 20}, src);  // doubled
  EXPECT_EQ(c.Pixel(19, 19), kBlue);
  EXPECT_EQ(c.Pixel(20, 0), kWhite);
  c.CopyRect(2, 0, c, {0, 0, 40, 20});  // onto itself, overlapping
  EXPECT_EQ(c.Pixel(21, 5), kBlue);
  EXPECT_EQ(c.Pixel(22, 5), kWhite);
}

namespace {

bool SamePixels(const Canvas& a, const Canvas& b) {
  for (int y = 0; y < a.Height(); ++y)
    if (std::memcmp(a.Data() + y * a.Stride() / 4, b.Data() + y * b.Stride() / 4, size_t(a.Width()) * 4) != 0)
      return false;
  return true;
}

std::string TextsOf(const Canvas& c) {
  std::string s;
  for (const TextRun& r : c.Texts().Runs())
    s += std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.color) + "," + r.text + "\n";
  return s;
}

}  // namespace

// A solid fill redoes only what was drawn on its area since an earlier fill of that
// colour there. Random drawings made with and without that shortcut must give the same
// pixels and text, and a back buffer fed only with the changed rectangles must stay
// equal to the canvas, as the screen's back buffer is kept.
TEST(CanvasFills, RepeatedFillsChangeOnlyWhatWasDrawnSinceAndKeepTheBackBufferExact) {
  constexpr int kW = 200, kH = 150;
  Canvas fast(kW, kH), full(kW, kH), backBuffer(kW, kH);
  const Color colours[] = {kWhite, kRed, kBlue};
  const Rect areas[] = {{0, 0, kW, kH}, {6, 10, 190, 140}, {20, 30, 80, 60}, {-5, 100, 250, 170}, {50, 50, 51, 51}};
  const char* texts[] = {"KONFIG.", "DANE", "A", "  "};
  unsigned seed = 12345;
  auto next = [&](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int step = 0; step < 3000; ++step) {
    unsigned op = next(10);
    Rect a = areas[next(5)];
    Color colour = colours[next(3)];
    int x = int(next(kW - 60)), y = int(next(kH - 15));  // texts stay on the canvas
    std::string text = texts[next(4)];
    bool opaque = next(2) == 0;
    // The reference canvas forgets every earlier fill: each fill there redoes it all.
    full.MarkChanged({0, 0, kW, kH});
    for (Canvas* c : {&fast, &full}) {
      c->brush = {colour, BrushStyle::Solid};
      c->pen = {colour == kBlue ? kRed : kBlue, PenStyle::Solid, 1};
      c->font.color = kBlack;
      if (op < 5) {
        c->FillRect(a.x1, a.y1, a.x2, a.y2);
      } else if (op < 8) {
        if (!opaque) c->brush.style = BrushStyle::Clear;
        c->TextOut(x, y, text);
      } else if (op == 8) {
        c->MoveTo(x, y);
        c->LineTo(x + 30, y + 7);
      } else {
        c->SetPixel(x, y, colour);
      }
    }
    for (const Rect& changed : fast.TakeChangedRects()) backBuffer.CopyRect(changed.x1, changed.y1, fast, changed);
    ASSERT_TRUE(SamePixels(fast, full)) << "step " << step;
    ASSERT_EQ(TextsOf(fast), TextsOf(full)) << "step " << step;
    ASSERT_TRUE(SamePixels(fast, backBuffer)) << "step " << step;
    ASSERT_EQ(TextsOf(fast), TextsOf(backBuffer)) << "step " << step;
  }
}

TEST_F(CanvasTest, AFillOverWhatItLeftMarksNothingChanged) {
  c.FillRect(10, 10, 100, 100);
  c.TakeChangedRects();
  uint64_t before = c.Changes();
  c.FillRect(20, 20, 90, 90);
  EXPECT_EQ(c.Changes(), before);
  EXPECT_TRUE(c.TakeChangedRects().empty());
  c.brush.style = BrushStyle::Clear;
  c.TextOut(30, 30, "AB");
  c.TakeChangedRects();
  c.brush = {kRed, BrushStyle::Solid};
  c.FillRect(10, 10, 100, 100);  // only the text's box is filled again
  std::vector<Rect> changed = c.TakeChangedRects();
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(changed[0].x1, 30);
  EXPECT_EQ(changed[0].y1, 30);
  EXPECT_EQ(changed[0].x2, 46);
  EXPECT_EQ(changed[0].y2, 43);
  EXPECT_EQ(CountNot(kRed, {10, 10, 100, 100}), 0);
  EXPECT_TRUE(c.Texts().Runs().empty());
}
