// Drawing primitives of a 16-colour screen on the main window's canvas: palette, pens,
// fill patterns, fonts, text, shapes, and the numeric helpers of the drawings.
#include "screen/graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/dialogs.h"
#include "screen/main_window.h"
#include "state/screen_vars.h"

namespace {

plat::Canvas& Cv() { return ScreenCanvas(); }

// Patterns 0..7 as brush styles; false for a pattern that leaves the brush as it is.
bool BrushStyleOfPattern(int pattern, plat::BrushStyle* style) {
  using plat::BrushStyle;
  static constexpr BrushStyle kStyles[8] = {BrushStyle::Clear,     BrushStyle::Solid,     BrushStyle::Horizontal,
                                            BrushStyle::BDiagonal, BrushStyle::BDiagonal, BrushStyle::FDiagonal,
                                            BrushStyle::FDiagonal, BrushStyle::DiagCross};
  if (pattern < 0 || pattern > 7) return false;
  *style = kStyles[pattern];
  return true;
}

void ApplyFillPattern(int pattern) {
  plat::BrushStyle style;
  if (BrushStyleOfPattern(pattern, &style)) Cv().brush.style = style;
  CurrentFillPattern = word(pattern);
}

// The font names of SetTextStyle, 1..6; 0 and above 6 keep the canvas font.
const char* const kFontNames[7] = {nullptr, "Small Font", "Times New Roman", "Small Fonts", "MS Sans Serif", "Arial",
                                   "Courier"};

}  // namespace

// Index 7, anything above 15 (and below 0) is the window background.
plat::Color PaletteColor(int index) {
  using plat::Rgb;
  static constexpr plat::Color kPalette[16] = {
      Rgb(0, 0, 0),       Rgb(0, 0, 127),   Rgb(0, 127, 0),   Rgb(0, 127, 127), Rgb(127, 0, 0),   Rgb(127, 0, 127),
      Rgb(127, 64, 64),   0,                Rgb(128, 128, 128), Rgb(0, 0, 255), Rgb(0, 255, 0),   Rgb(0, 255, 255),
      Rgb(255, 0, 0),     Rgb(255, 0, 255), Rgb(255, 255, 0), Rgb(255, 255, 255)};
  CurrentColorIndex = word(index);
  if (index < 0 || index > 15 || index == 7) return BackgroundColor;
  return kPalette[index];
}

void SetColor(int index) {
  plat::Color c = PaletteColor(index);
  Cv().pen.color = c;
  Cv().font.color = c;
}

void SetFillColor(int index) {
  Cv().brush.color = PaletteColor(index);
  FillColorIndex = index;
}

int GetFillColor() { return FillColorIndex; }

// Colour 0 is the background here, not black: FillColorIndex becomes 7.
void SetFillStyle(int pattern, int color) {
  ApplyFillPattern(pattern);
  if (color == 0) {
    FillColorIndex = 7;
    Cv().brush.color = BackgroundColor;
  } else {
    Cv().brush.color = PaletteColor(color);
    FillColorIndex = color;
  }
}

void SetFillPattern(int pattern) { ApplyFillPattern(pattern); }

void SetUserFillPattern() {}

void SetLineStyle(int style, int pattern, int thickness) {
  using plat::PenStyle;
  static constexpr PenStyle kStyles[4] = {PenStyle::Solid, PenStyle::Dot, PenStyle::DashDotDot, PenStyle::Dash};
  if (style >= 0 && style <= 3) Cv().pen.style = kStyles[style];
  Cv().pen.width = thickness;
}

// Text is always 8 points. Horizontal text after the rotated font is Courier, whatever
// font is asked for; the rotated font is 16 pixels of Times New Roman reading upwards.
void SetTextStyle(int font, int direction, int size) {
  if (size == 0 || size == 1) TextFontSize = 8;
  plat::Font& f = Cv().font;
  if (direction == 0) {
    FontName = (font >= 1 && font <= 6) ? kFontNames[font] : f.name;
    if (VerticalFontActive) FontName = "Courier";
    plat::Font horizontal;
    horizontal.name = FontName;
    horizontal.sizePt = TextFontSize;
    horizontal.color = f.color;
    f = horizontal;
    VerticalFontActive = false;
  } else if (direction == 1) {
    VerticalLogFont = plat::Font{};
    VerticalLogFont.name = "Times New Roman";
    VerticalLogFont.heightPx = 2 * TextFontSize;
    VerticalLogFont.sizePt = TextFontSize;
    VerticalLogFont.escapement = 900;
    VerticalLogFont.color = f.color;
    f = VerticalLogFont;
    VerticalFontActive = true;
  }
}

void ClearDevice() {
  plat::Canvas& c = Cv();
  plat::Brush saved = c.brush;
  c.brush = {BackgroundColor, plat::BrushStyle::Solid};
  c.FillRect(0, 0, c.Width(), c.Height());
  c.brush = saved;
  HideArrowIcons();
}

void Bar(int x1, int y1, int x2, int y2) { Cv().FillRect(x1, y1, x2, y2); }

// Leaves the fill colour set to the background; the fill pattern is kept.
void ClearArea(int x1, int y1, int x2, int y2) {
  word pattern = CurrentFillPattern;
  SetFillStyle(1, 0);
  Bar(x1, y1, x2, y2);
  SetFillPattern(pattern);
}

void ClearWorkArea() { ClearArea(6, 40, 437, 460); }

TScreenPiece KeepScreenPiece(int x1, int y1, int x2, int y2) {
  TScreenPiece piece{{x1, y1, x2 + 1, y2 + 1}, std::make_shared<plat::Canvas>(x2 + 1 - x1, y2 + 1 - y1)};
  piece.copy->CopyRect(0, 0, Cv(), piece.rect);
  return piece;
}

void PutBackScreenPiece(const TScreenPiece& piece) {
  const plat::Rect& r = piece.rect;
  Cv().CopyRect(r.x1, r.y1, *piece.copy, {0, 0, r.x2 - r.x1, r.y2 - r.y1});
}

// The top of the text lies 4 pixels above y; a negative y writes opaque on the
// background at row -y.
void OutTextXY(int x, int y, const std::string& s) {
  plat::Canvas& c = Cv();
  plat::Brush saved = c.brush;
  if (y >= 0) {
    c.brush.style = plat::BrushStyle::Clear;
    c.TextOut(x, y - 4, s);
  } else {
    c.brush = {BackgroundColor, plat::BrushStyle::Solid};
    c.TextOut(x, -y - 4, s);
  }
  c.brush = saved;
}

void OutTextColor(int color, int x, int y, const std::string& s) {
  word saved = CurrentColorIndex;
  SetColor(color);
  OutTextXY(x, y, s);
  SetColor(saved);
}

// Leaves brush, pen and font colours, FillColorIndex and the fill pattern as they were;
// CurrentColorIndex holds the text colour (7 for fg 0).
void OutTextField(int bg, int fg, int width, int x, int y, const std::string& s) {
  plat::Canvas& c = Cv();
  plat::Brush savedBrush = c.brush;
  plat::Color savedPen = c.pen.color, savedFont = c.font.color;
  int savedFill = FillColorIndex;
  word savedPattern = CurrentFillPattern;
  SetFillStyle(1, bg);
  Bar(x, y - 4, x + 8 * width, y + 10);
  SetColor(fg == 0 ? 7 : fg);
  OutTextXY(x, y, s);
  c.brush = savedBrush;
  c.pen.color = savedPen;
  c.font.color = savedFont;
  FillColorIndex = savedFill;
  CurrentFillPattern = savedPattern;
}

// With the rotated font the text reads upwards from y + width and ends at y.
void OutTextVertical(int x, int y, const std::string& s) {
  plat::Canvas& c = Cv();
  int w = c.TextWidth(s), h = c.TextHeight(s);
  plat::Brush saved = c.brush;
  c.brush.style = plat::BrushStyle::Clear;
  c.TextOut(x - h / 2, y + w, s);
  c.brush = saved;
}

void Line(int x1, int y1, int x2, int y2) {
  Cv().MoveTo(x1, y1);
  Cv().LineTo(x2, y2);
}

void MoveTo(int x, int y) { Cv().MoveTo(x, y); }

void LineTo(int x, int y) { Cv().LineTo(x, y); }

// Back to the start point, so the outline is closed.
void Rectangle(int x1, int y1, int x2, int y2) {
  plat::Canvas& c = Cv();
  c.MoveTo(x1, y1);
  c.LineTo(x2, y1);
  c.LineTo(x2, y2);
  c.LineTo(x1, y2);
  c.LineTo(x1, y1);
}

void Circle(int x, int y, int r) { Cv().Ellipse(x - r, y - r, x + r, y + r); }

void Ellipse(int x, int y, int, int, int xr, int yr) { Cv().Ellipse(x - xr, y - yr, x + xr, y + yr); }

// The end points use 0.017453 radians per degree, as the drawings were laid out with.
void Arc(int x, int y, int startDeg, int endDeg, int r) {
  constexpr double k = 0.017453;
  int x3 = RoundToInt(x + r * std::cos(startDeg * k)), y3 = RoundToInt(y - r * std::sin(startDeg * k));
  int x4 = RoundToInt(x + r * std::cos(endDeg * k)), y4 = RoundToInt(y - r * std::sin(endDeg * k));
  Cv().Arc(x - r, y - r, x + r, y + r, x3, y3, x4, y4);
}

void FloodFill(int x, int y, int border) { Cv().FloodFill(x, y, PaletteColor(border)); }

void PutPixel(int x, int y, int color) { Cv().SetPixel(x, y, PaletteColor(color)); }

void Delay(int ms) { plat::SleepMs(ms); }

void Beep() { plat::Beep(); }

// The status-line hint in colour 4 (callers pass a negative y: opaque, and the 40
// blanks erase the previous hint), followed by the arrows whose flags are 1.
namespace {
// The key hint last drawn, and the canvas's change count right after it.
struct TShownKeyHint {
  const plat::Canvas* canvas = nullptr;
  int x = 0, y = 0;
  std::string text;
  plat::Font font;
  plat::Color background = 0;
  uint64_t drawnAt = 0;
};
bool SameFont(const plat::Font& a, const plat::Font& b) {
  return a.name == b.name && a.sizePt == b.sizePt && a.heightPx == b.heightPx && a.bold == b.bold &&
         a.escapement == b.escapement;
}
TShownKeyHint ShownKeyHint;
}  // namespace

// The same hint where nothing has been drawn since it was is not drawn again.
void ShowKeyHint(int x, int y, const std::string& s, int left, int up, int down, int right) {
  plat::Canvas& c = Cv();
  const std::string blanks(40, ' ');
  const int top = (y < 0 ? -y : y) - 4;
  const plat::Rect line{x, top, x + std::max(c.TextWidth(blanks), c.TextWidth(s)), top + c.TextHeight(blanks)};
  const TShownKeyHint& shown = ShownKeyHint;
  if (!(shown.canvas == &c && shown.x == x && shown.y == y && shown.text == s && SameFont(shown.font, c.font) &&
        shown.background == BackgroundColor && c.UntouchedSince(line, shown.drawnAt))) {
    plat::Color savedPen = c.pen.color, savedFont = c.font.color;
    word savedIndex = CurrentColorIndex;
    SetColor(4);
    OutTextXY(x, y, blanks);
    OutTextXY(x, y, s);
    c.pen.color = savedPen;
    c.font.color = savedFont;
    CurrentColorIndex = savedIndex;
    ShownKeyHint = {&c, x, y, s, c.font, BackgroundColor, c.Changes()};
  }
  HideArrowIcons();
  const int flags[5] = {0, left, up, down, right};
  int pos = x + c.TextWidth(s) + 5;
  for (int i = 1; i <= 4; ++i) {
    if (flags[i] != 1) continue;
    ShowArrowIcon(i, pos);
    pos += 18;
  }
}

double IntPart(double x) { return std::trunc(x); }

int RoundToInt(double x) {
  constexpr double kLimit = 32767;
  if (std::isnan(x)) return 0;
  return int(std::lrint(std::clamp(x, -kLimit, kLimit)));  // the default rounding mode: ties to even
}

// Exact at 0, 90, 180 and 270 degrees.
void SinCosDeg(double angleDeg, double& sinV, double& cosV) {
  if (angleDeg == 0) {
    sinV = 0, cosV = 1;
  } else if (angleDeg == 90) {
    sinV = 1, cosV = 0;
  } else if (angleDeg == 180) {
    sinV = 0, cosV = -1;
  } else if (angleDeg == 270) {
    sinV = -1, cosV = 0;
  } else {
    double a = M_PI * angleDeg / 180.0;
    sinV = std::sin(a);
    cosV = std::cos(a);
  }
}
