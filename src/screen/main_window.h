// The main window with the emulated 640 x 480 screen, its key mapping and mouse.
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
