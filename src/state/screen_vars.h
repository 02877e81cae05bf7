// Variables of the main window, the key queue and the drawing primitives.
#pragma once
#include <memory>

#include "platform/canvas.h"
#include "state/menus.h"
#include "state/types.h"

// Key queue: KeyBuf[0] the key code, [1] always 0; a pair is read [1] first.
extern int KeyCount;
extern byte KeyBuf[2];
extern byte ProgramClosing;
extern std::unique_ptr<plat::Canvas> ScreenBitmap;
extern int ScreenSaveCount;
// Clickable rectangles registered by the menu engine, one per item, 1-based.
extern int MouseButtonRects[4][kMenuMaxItems + 1];
extern int MouseButtonCount;
extern int ClickedButton;
extern int FixedFormWidth, FixedFormHeight;
extern plat::Color BackgroundColor;

extern word CurrentColorIndex;
extern word CurrentFillPattern;
extern int FillColorIndex;
extern int TextFontSize;
extern std::string FontName;
extern bool VerticalFontActive;
extern plat::Font VerticalLogFont;
