// 2-D drawing on a pixel surface: pen, brush, font, lines, shapes, arcs, flood fill,
// text and pixels, with a model of the text drawn on it; bitmaps are canvases too.
//
//   Canvas(w, h)                 a surface of w x h pixels, filled white
//   pen, brush, font             the drawing tools, set directly
//   MoveTo, LineTo               lines with the pen (the end pixel is not drawn)
//   FillRect                     a rectangle with the brush (right, bottom excluded)
//   Ellipse                      outline with the pen, inside with the brush
//   Arc                          counter-clockwise arc of the ellipse in a box
//   FloodFill                    fill with the brush up to a border colour
//   TextOut, TextWidth, TextHeight   Windows-1250 text, top left at (x, y)
//   TextFit                      how much of a text fits a width
//   Pixel, SetPixel              single pixels
//   CopyRect, StretchDraw        copy between canvases
//   Texts                        what text is where (for tests and snapshots)
//   Changes, TakeChangedRect(s)  what was drawn since the last look
//   ChangedSince                 what was drawn since a count of Changes
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace plat {

struct ScaledFace;

using Color = uint32_t;  // 0x00RRGGBB
constexpr Color Rgb(int r, int g, int b) { return (Color(r) << 16) | (Color(g) << 8) | Color(b); }
constexpr int RedOf(Color c) { return (c >> 16) & 0xFF; }
constexpr int GreenOf(Color c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(Color c) { return c & 0xFF; }

enum class PenStyle { Solid, Dot, DashDotDot, Dash };
// Hatches: Horizontal "-", BDiagonal "/", FDiagonal "\", DiagCross "x": 8 x 8 patterns
// aligned to the canvas origin, lines in the brush colour, the gaps left as they were.
enum class BrushStyle { Clear, Solid, Horizontal, BDiagonal, FDiagonal, DiagCross };

struct Pen {
  Color color = 0;
  PenStyle style = PenStyle::Solid;
  int width = 1;
};

struct Brush {
  Color color = Rgb(255, 255, 255);
  BrushStyle style = BrushStyle::Solid;
};

// A font by name and size. "Courier" is the fixed-pitch screen face: 8 pixels per
// character and 13 pixels high at 8 points. heightPx, when not 0, overrides the size
// (the rotated serif face is asked for 16 pixels high). escapement is in tenths of a
// degree: 900 writes upwards.
struct Font {
  std::string name = "Courier";
  int sizePt = 8;
  int heightPx = 0;
  bool bold = false;
  int escapement = 0;
  Color color = 0;
};

struct Rect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // x2, y2 exclusive
  bool Empty() const { return x2 <= x1 || y2 <= y1; }
};

// One run of text on the canvas as the text model keeps it: characters drawn with a
// fixed-pitch font are kept cell by cell, so a later fill or text over part of a run
// covers just those characters.
struct TextRun {
  int x = 0, y = 0;  // top left of the first character
  Color color = 0;
  bool vertical = false;
  std::string text;  // Windows-1250
};

class TextModel {
 public:
  // Visible runs, top to bottom then left to right; neighbouring cells of one colour
  // on one row form one run (blanks inside a run belong to it, blanks at its ends do
  // not).
  std::vector<TextRun> Runs() const;
  // The text of the row whose characters have their top at y: the cells from left to
  // right, gaps of whole cells written as blanks, without blanks at either end. Empty
  // when nothing is there.
  std::string RowText(int y) const;
  // The character of the cell whose box holds (x, y), or 0 when none does (a blank
  // cell counts as none; a run that is not split into cells gives its first byte).
  char CharAt(int x, int y, Color* color = nullptr) const;
  // True when some visible run holds s.
  bool Contains(const std::string& s) const;

  // Used by the canvas.
  // Fixed-pitch text: one cell of cellWidth x height per character, top left at (x, y).
  // A character replaces the cell at its position; a transparent blank replaces
  // nothing; opaque text first covers its box.
  void AddCells(int x, int y, int cellWidth, int height, Color color, bool opaque, const std::string& s);
  // Proportional or rotated text: one run in box that is never split.
  void AddRun(const Rect& box, Color color, bool vertical, bool opaque, const std::string& s);
  // A fill over r: the cells whose centre lies inside r are gone.
  void Cover(const Rect& r);
  // The cells whose centre lies inside r and for which covered(centreX, centreY,
  // colour) holds are gone.
  void CoverWhere(const Rect& r, const std::function<bool(int, int, Color)>& covered);
  // Copies the cells of src (another model) whose centre lies inside srcRect, moved
  // by (dx, dy).
  void CopyFrom(const TextModel& src, const Rect& srcRect, int dx, int dy);
  void Clear();

 private:
  // One character cell, or a whole run (run >= 0: its text in runTexts_).
  struct Cell {
    int x, w, h;
    Color color;
    int run;
    char ch;
    bool blank;  // a blank of fixed-pitch text: keeps a run together, shows nothing
    bool vertical;
  };
  void AppendText(const Cell& c, std::string& s) const;
  void Put(int y, const Cell& cell, bool weak);
  // Puts the cells (side by side, sorted) into row y, replacing those at their places.
  void PutAll(int y, const std::vector<Cell>& cells);
  void Forget(const Cell& c);
  int KeepRunText(const std::string& s);
  void CompactRunTexts();
  // Rows by the top of their cells; each row sorted by x.
  std::map<int, std::vector<Cell>> rows_;
  int maxW_ = 0, maxH_ = 0;
  std::vector<std::string> runTexts_;
  int liveRuns_ = 0;
};

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int Width() const;
  int Height() const;
  // Changes the size; the new area is white and the old picture is kept top left.
  void SetSize(int width, int height);

  Pen pen;
  Brush brush;
  Font font;

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  int PenX() const;
  int PenY() const;
  // Nothing when x2 <= x1 or y2 <= y1, or with the brush Clear.
  void FillRect(int x1, int y1, int x2, int y2);
  void Ellipse(int x1, int y1, int x2, int y2);
  // The arc of the ellipse in the box (x1, y1)-(x2, y2), counter-clockwise from the
  // ray towards (x3, y3) to the ray towards (x4, y4).
  void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // Fills with the brush from (x, y) outwards up to pixels of colour border.
  void FloodFill(int x, int y, Color border);
  // Text with its top left at (x, y) in font.color; with brush style Solid the cells
  // are first filled with the brush colour, otherwise the text is transparent. Rotated
  // text (escapement 900) turns about (x, y): it reads upwards from y and its top lies
  // at x.
  void TextOut(int x, int y, const std::string& s);
  int TextWidth(const std::string& s);
  int TextHeight(const std::string& s);
  // The number of leading characters of s whose TextWidth is at most width: s.size()
  // when all of s fits. Only the characters up to the first that does not fit are
  // looked at.
  size_t TextFit(const std::string& s, int width);

  Color Pixel(int x, int y) const;  // 0 outside the surface
  void SetPixel(int x, int y, Color c);

  // Copies src's rectangle sr onto this canvas at (dx, dy), pixels and text model.
  void CopyRect(int dx, int dy, const Canvas& src, const Rect& sr);
  // Scales all of src into the rectangle r.
  void StretchDraw(const Rect& r, const Canvas& src);

  TextModel& Texts();
  const TextModel& Texts() const;

  // A counter that grows with every drawing operation (a fill that changes nothing
  // does not count).
  uint64_t Changes() const;
  // True when nothing drawn since Changes() was `changes` reached r (on the canvas);
  // false when that is too long ago to tell.
  bool UntouchedSince(const Rect& r, uint64_t changes) const;
  // The bounding box on the canvas of everything drawn since Changes() was `changes`
  // (empty when nothing was); the whole canvas when that is too long ago to tell.
  Rect ChangedSince(uint64_t changes) const;
  // The bounding box of everything drawn since the last look, then forgets it.
  Rect TakeChangedRect();
  // The same as a few rectangles that do not overlap (at most 8): drawing in distant
  // places, such as a menu and the status line, gives one rectangle each.
  std::vector<Rect> TakeChangedRects();

  // Raw 32-bit pixels (0x??RRGGBB: the top byte is undefined), row by row; for the
  // backends and file writers. Whoever writes into them calls MarkChanged afterwards.
  const uint32_t* Data() const;
  uint32_t* Data();
  int Stride() const;  // in bytes
  void MarkChanged(const Rect& r);

  struct Impl;
  Impl* impl() const { return impl_.get(); }

 private:
  friend class Printer;
  // A canvas on PDF pages of width x height pixels of dpi dots per inch: vector text
  // and shapes; Pixel, SetPixel and FloodFill do nothing there. It measures text at
  // once and draws into a file between OpenPdf and ClosePdf (false when the file
  // cannot be written).
  Canvas(int width, int height, double dpi);
  bool OpenPdf(const std::string& path);
  void NewPdfPage();
  bool ClosePdf();
  // TextOut's opaque box (w wide from (x, y), turned with the font; box is where it
  // lies on the canvas) and glyphs: through cairo on a PDF page, else glyph by glyph.
  void DrawGlyphs(int x, int y, const std::string& s, const ScaledFace& f, int w, const Rect& box);

  std::unique_ptr<Impl> impl_;
};

}  // namespace plat
