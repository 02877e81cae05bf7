// The main window with the emulated 640 x 480 screen, its key mapping and mouse.
//
//   TForm2               the window: fixed size, back buffer, keys, clicks, close question
//   Form2, ScreenCanvas  the main window and the canvas every primitive draws on
//   HideArrowIcons       the four status-line arrows back home and hidden
//   ShowArrowIcon        one arrow shown at a left edge
#pragma once
#include "platform/window.h"

class TForm2 : public plat::Form {
 public:
  void FormCreate();
  void FormResize();
  bool FormCloseQuery();
  void FormKeyDown(uint16_t key, plat::ShiftState shift);
  void FormMouseDown(int button, int x, int y);
  void FormPaint();

  void OnCreate() override { FormCreate(); }
  void OnResize() override { FormResize(); }
  bool OnCloseQuery() override { return FormCloseQuery(); }
  void OnKeyDown(uint16_t key, plat::ShiftState shift) override { FormKeyDown(key, shift); }
  void OnMouseDown(int button, int x, int y) override { FormMouseDown(button, x, y); }
  void OnPaint() override { FormPaint(); }
};

extern TForm2* Form2;
// The canvas every primitive draws on: the main window's client area.
plat::Canvas& ScreenCanvas();

// The arrow icons Image1 to Image4 of the status line: 1 left, 2 up, 3 down, 4 right.
// They lie above the canvas, so they never reach the back buffer or screen images.
constexpr int kArrowIconTop = 463;
constexpr int kArrowIconHomeLeft[5] = {0, 528, 552, 576, 600};
// Moves all four icons back to their home lefts and hides them.
void HideArrowIcons();
// Shows icon i (1..4) with its left edge at x.
void ShowArrowIcon(int i, int x);
