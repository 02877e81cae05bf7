// Drawing primitives of a 16-colour screen on the main window's canvas, and a few
// numeric helpers of the drawings.
#pragma once
#include <memory>
#include <string>

#include "platform/canvas.h"
#include "state/types.h"

plat::Color PaletteColor(int index);
void SetColor(int index);
void SetFillColor(int index);
int GetFillColor();
void SetFillStyle(int pattern, int color);
void SetFillPattern(int pattern);
void SetUserFillPattern();
void SetLineStyle(int style, int pattern, int thickness);
void SetTextStyle(int font, int direction, int size);
void ClearDevice();
void Bar(int x1, int y1, int x2, int y2);
void ClearArea(int x1, int y1, int x2, int y2);
void ClearWorkArea();
// A piece of the screen, pixels and texts, kept to be put back as it was: for a menu
// that stands over the title band or the panel.
struct TScreenPiece {
  plat::Rect rect;
  std::shared_ptr<plat::Canvas> copy;
};
// The box x1..x2, y1..y2 (inclusive).
TScreenPiece KeepScreenPiece(int x1, int y1, int x2, int y2);
void PutBackScreenPiece(const TScreenPiece& piece);
void OutTextXY(int x, int y, const std::string& s);
void OutTextColor(int color, int x, int y, const std::string& s);
void OutTextField(int bg, int fg, int width, int x, int y, const std::string& s);
void OutTextVertical(int x, int y, const std::string& s);
void Line(int x1, int y1, int x2, int y2);
void MoveTo(int x, int y);
void LineTo(int x, int y);
void Rectangle(int x1, int y1, int x2, int y2);
void Circle(int x, int y, int r);
void Ellipse(int x, int y, int startAngle, int endAngle, int xr, int yr);
void Arc(int x, int y, int startDeg, int endDeg, int r);
void FloodFill(int x, int y, int border);
void PutPixel(int x, int y, int color);
void Delay(int ms);
void Beep();
void ShowKeyHint(int x, int y, const std::string& s, int left, int up, int down, int right);
double IntPart(double x);
// x to the nearest whole number, an exact half to the even one, held within ±32767 (no
// pixel, mm or count of the program comes near): a damaged size gives a point far off
// the screen, not an undefined conversion or an overflowing sum; no number gives 0.
// Every conversion of a real to a pixel goes through it.
int RoundToInt(double x);
void SinCosDeg(double angleDeg, double& sinV, double& cosV);
