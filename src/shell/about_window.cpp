// The about window: a drawn picture of a bolted end-plate connection, the product
// name, the version and the OK button.
#include "shell/about_window.h"

#include <cstdlib>

#include "platform/canvas.h"
#include "platform/text_encoding.h"

TForm1* Form1 = nullptr;

namespace {

using plat::Canvas;
using plat::Color;
using plat::Rgb;

constexpr int kWidth = 492, kHeight = 476;
constexpr Color kButtonFace = Rgb(212, 208, 200);
constexpr Color kSteel = Rgb(150, 158, 168), kSteelDark = Rgb(112, 120, 130), kSteelLight = Rgb(196, 204, 212);
constexpr Color kEdge = Rgb(40, 44, 52), kNut = Rgb(84, 88, 96), kWeld = Rgb(92, 70, 48);

// A filled rectangle (right and bottom excluded) with a one-pixel outline inside it.
void Box(Canvas& c, int x1, int y1, int x2, int y2, Color fill, Color edge) {
  c.brush = {fill, plat::BrushStyle::Solid};
  c.FillRect(x1, y1, x2, y2);
  c.brush = {edge, plat::BrushStyle::Solid};
  c.FillRect(x1, y1, x2, y1 + 1);
  c.FillRect(x1, y2 - 1, x2, y2);
  c.FillRect(x1, y1, x1 + 1, y2);
  c.FillRect(x2 - 1, y1, x2, y2);
}

void Line(Canvas& c, int x1, int y1, int x2, int y2, Color colour, plat::PenStyle style = plat::PenStyle::Solid) {
  c.pen = {colour, style, 1};
  c.MoveTo(x1, y1);
  c.LineTo(x2, y2);
}

// A fillet weld seen from the side: the right triangle with its right angle at (x, y)
// and legs of dx and dy pixels (their signs give the directions).
void FilletWeld(Canvas& c, int x, int y, int dx, int dy) {
  c.brush = {kWeld, plat::BrushStyle::Solid};
  int rows = std::abs(dy);
  for (int i = 0; i < rows; ++i) {
    int len = std::abs(dx) * (rows - i) / rows;
    int row = y + (dy > 0 ? i : -i - 1);
    int from = dx > 0 ? x : x - len;
    c.FillRect(from, row, from + len, row + 1);
  }
}

// A bolt through the column flange and the end plate at height y: its head inside the
// column, the hidden shank, the nut and the bolt end on the beam side.
void Bolt(Canvas& c, int y) {
  Line(c, 98, y - 3, 122, y - 3, kEdge, plat::PenStyle::Dash);
  Line(c, 98, y + 3, 122, y + 3, kEdge, plat::PenStyle::Dash);
  Box(c, 90, y - 7, 98, y + 8, kNut, kEdge);
  Box(c, 122, y - 7, 131, y + 8, kNut, kEdge);
  Line(c, 125, y - 6, 125, y + 7, kSteelLight);
  Line(c, 128, y - 6, 128, y + 7, kSteelLight);
  Box(c, 131, y - 4, 136, y + 5, kSteelLight, kEdge);
}

// A cyan sky, a column with stiffeners, an extended end plate welded to an I-beam and
// bolted to the column flange.
void DrawConnectionPicture(Canvas& c) {
  for (int y = 0; y < kHeight; ++y) {
    int t = y * 255 / kHeight;
    c.brush = {Rgb(150 - 150 * t / 255, 232 - 62 * t / 255, 242 - 42 * t / 255), plat::BrushStyle::Solid};
    c.FillRect(0, y, kWidth, y + 1);
  }
  // The column: web between two flanges, a cap plate, stiffeners level with the beam flanges.
  Box(c, 24, 176, 117, 183, kSteelLight, kEdge);
  Box(c, 41, 182, 99, kHeight, kSteelDark, kEdge);
  Box(c, 30, 182, 42, kHeight, kSteel, kEdge);
  Box(c, 98, 182, 110, kHeight, kSteel, kEdge);
  Line(c, 31, 183, 31, kHeight, kSteelLight);
  Line(c, 99, 183, 99, kHeight, kSteelLight);
  Box(c, 41, 214, 99, 226, kSteel, kEdge);
  Box(c, 41, 294, 99, 306, kSteel, kEdge);
  // The beam, cut off by a break line on the right.
  Box(c, 121, 225, 471, 295, kSteelDark, kEdge);
  Box(c, 121, 214, 471, 226, kSteel, kEdge);
  Box(c, 121, 294, 471, 306, kSteel, kEdge);
  Line(c, 122, 215, 470, 215, kSteelLight);
  Line(c, 122, 295, 470, 295, kSteelLight);
  const int breakLine[][2] = {{470, 206}, {470, 248}, {460, 256}, {480, 264}, {470, 272}, {470, 314}};
  for (int i = 0; i + 1 < 6; ++i)
    Line(c, breakLine[i][0], breakLine[i][1], breakLine[i + 1][0], breakLine[i + 1][1], kEdge);
  // The end plate and its welds to the beam flanges and web.
  Box(c, 110, 186, 122, 334, kSteelLight, kEdge);
  FilletWeld(c, 122, 214, 7, -7);
  FilletWeld(c, 122, 226, 7, 7);
  FilletWeld(c, 122, 294, 7, -7);
  FilletWeld(c, 122, 306, 7, 7);
  c.brush = {kWeld, plat::BrushStyle::Solid};
  c.FillRect(122, 233, 125, 287);
  for (int y : {198, 244, 276, 322}) Bolt(c, y);
}

// A frame bevel: a shadow line with a highlight line one pixel below and right of it.
void DrawBevel(Canvas& c, int x, int y, int w, int h) {
  auto outline = [&](int x1, int y1, int x2, int y2, Color colour) {
    Line(c, x1, y1, x2, y1, colour);
    Line(c, x2, y1, x2, y2, colour);
    Line(c, x2, y2, x1, y2, colour);
    Line(c, x1, y2, x1, y1, colour);
  };
  outline(x, y, x + w - 2, y + h - 2, Rgb(128, 128, 128));
  outline(x + 1, y + 1, x + w - 1, y + h - 1, Rgb(255, 255, 255));
}

}  // namespace

void TForm1::FormCreate() {
  SetCaption(W("Projektowanie połączeń konstrukcji stalowych"));
  SetColor(kButtonFace);
  SetClientSize(kWidth, kHeight);
  Canvas& c = GetCanvas();
  DrawConnectionPicture(c);
  DrawBevel(c, 50, 25, 400, 150);

  c.font = plat::Font{};
  c.font.name = "Times New Roman";
  c.font.heightPx = 48;
  c.font.bold = true;
  c.font.color = Rgb(128, 0, 0);
  c.brush.style = plat::BrushStyle::Clear;
  c.TextOut(244, 35, "VEL-MIRA");

  c.font.heightPx = 19;
  c.font.bold = false;
  c.font.color = Rgb(0, 0, 0);
  c.brush = {kButtonFace, plat::BrushStyle::Solid};
  c.TextOut(140, 348, "Wersja: 4.0.7.5");

  AddButton(kBitBtn1, 407, 441, 75, 25, "OK");
}
