// The drawing of a calculation: numbered, printed, copied and saved as screen images.
#pragma once

void ShowConnectionDrawing();
void SetDrawingOutputMenu();
void OutputScreenImage(int number, bool print, int mode);
