// Variables of the main window, the key queue and the drawing primitives.
#include "state/screen_vars.h"

int KeyCount = 0;
byte KeyBuf[2] = {0, 0};
byte ProgramClosing = 0;
std::unique_ptr<plat::Canvas> ScreenBitmap;
int ScreenSaveCount = 1;
int MouseButtonRects[4][kMenuMaxItems + 1] = {};
int MouseButtonCount = 0;
int ClickedButton = 0;
int FixedFormWidth = 655, FixedFormHeight = 525;
plat::Color BackgroundColor = plat::Rgb(212, 208, 200);

word CurrentColorIndex = 0;
word CurrentFillPattern = 0;
int FillColorIndex = 0;
int TextFontSize = 8;
std::string FontName = "Courier";
bool VerticalFontActive = false;
plat::Font VerticalLogFont;
