// Screen images as files, on the clipboard and on paper; text printed in pages.
#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"

void SaveScreenImage(int mode, int number, bool print);
void PrintBitmap(const plat::Canvas& bitmap, bool keepAspect, bool noDialog);
// Returns the number of pages printed, 0 when the print dialog was cancelled. A line
// wider than the page is told in a dialog and printed up to the paper's edge.
int PrintTextLines(const std::vector<std::string>& lines, const plat::Font& font, bool noDialog,
                   int left, int right, int top, int bottom);
