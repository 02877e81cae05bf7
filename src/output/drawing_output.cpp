// The drawing of a calculation: drawn through the calculation's hook, numbered, saved
// as screen images and printed or copied to the clipboard.
#include "output/drawing_output.h"

#include <string>

#include "output/results_browser.h"
#include "output/screen_images.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/keyboard.h"
#include "screen/menu_engine.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/report.h"

namespace {

void RunDrawingHook() {
  // A null hook draws nothing.
  if (DrawingHook) DrawingHook();
}

void ClearTopAndStatusStrips() {
  ClearArea(1, 1, 640, 35);
  ClearArea(1, 464, 640, 480);
}

}  // namespace

void SetDrawingOutputMenu() {
  DrawingOutputChoice = 1;
  MenuItems[1] = " YSUNEK - WYDRUK";
  MenuHotMarks[1] = "R";
  MenuHotKeys[1] = 'R';
  MenuItems[2] = "RYSUNEK -  CHOWEK";
  MenuHotMarks[2] = "          S";
  MenuHotKeys[2] = 'S';
  MenuItems[3] = W(" YJŚCIE");
  MenuHotMarks[3] = "W";
  MenuHotKeys[3] = 'W';
  ChooseFromMenu(3, DrawingOutputChoice, true, false, 3, 25, DrawingOutputChoice);
  Delay(300);
  ClearArea(1, 1, 640, 35);
}

void ShowConnectionDrawing() {
  // This fill colour stays in force until it is set to 7 before the main screen is redrawn.
  if (CfgDrawingToFile) SetFillColor(15);
  ClearTopAndStatusStrips();
  // A first drawing to look at while choosing; for output it is drawn again on a cleared area,
  // this time with the numbers.
  RunDrawingHook();
  SetDrawingOutputMenu();
  const byte choice = DrawingOutputChoice;
  if (choice == 1 || choice == 2) {
    // Printing and the clipboard both use up a number; leaving by the third item does not.
    ++DrawingNumber;
    DrawingNumberText = std::to_string(DrawingNumber);
    if (InputStatus == kInputEntered) {
      ClearWorkArea();
      RunDrawingHook();
      OutTextColor(AccentColor, 20, 45, "NR OBL.:" + CalcNumberText);
      OutTextColor(AccentColor, 20, 60, "NR RYSUNKU:");
      // A number typed by hand changes only the text on the drawing; DrawingNumber still goes to
      // OutputScreenImage.
      if (CfgAutoNumbering)
        OutTextColor(AccentColor, 110, 60, DrawingNumberText);
      else
        InputText(DrawingNumberText, 110, 60, 10, false);
      if (CfgDrawingToFile) {
        // In file mode print is false, and the drawing stays on screen until a key is pressed.
        OutputScreenImage(DrawingNumber, false, choice);
        WaitForKey();
      } else {
        OutputScreenImage(DrawingNumber, true, choice);
      }
    }
  }
  SetFillColor(7);
  ClearTopAndStatusStrips();
  RedrawMainScreen();
}

// The argument order changes here: mode goes first and print last.
void OutputScreenImage(int number, bool print, int mode) { SaveScreenImage(mode, number, print); }
