// Composite drawing routines: styled lines and rectangles, bars, axis crosses,
// dimensions, labels, force arrows, value tags, bolt marks and support bands.
#pragma once
#include <string>

void LineSolid(int x1, int y1, int x2, int y2, int colour);
void LineThick(int x1, int y1, int x2, int y2, int colour);
void LineDotted(int x1, int y1, int x2, int y2, int colour);
void LineDashed(int x1, int y1, int x2, int y2, int colour);
void RectangleSolid(int x1, int y1, int x2, int y2, int colour, int thickness);
void RectangleDashed(int x1, int y1, int x2, int y2, int colour, int thickness);
void DrawAccentFrame(int x1, int y1, int x2, int y2);
void BarColor(int x1, int y1, int x2, int y2, int colour);
void DrawTick(int x, int y);
void DrawAxisCross(int x, int y, int halfX, int halfY, int labels, int orientation, int colour);
void DrawDimensionLines(int x1, int y1, int x2, int q, int mode, int colour);
void DrawDimensionText(int x1, int y1, int x2, int q, int mode, int colour, const std::string& s);
void DrawSideText(int x1, int y1, int x2, int y2, int mode, const std::string& s);
void DrawHeightMark(int x, int y1, int x2, int y2, const std::string& s);
void DrawForceArrow(int x, int y, int direction, int colour, bool fill, bool doubleHead);
void DrawValueTag(int px, int py, int qx, double value, int qy, int colour);
void DrawBoltMark(int x, int y, double d, double scale);
void DrawHatchedBand(int x, int y, int kind, int colour);
