// The about window: the program's main window for the whole run; its OK button starts
// the work in the main window and returns only when the program ends.
#pragma once
#include "platform/window.h"

class TForm1 : public plat::Form {
 public:
  static constexpr int kBitBtn1 = 1;  // the OK button (Enter or Space press it too)

  // The picture of a steel connection, the product name, the version and the OK button.
  void FormCreate();
  // The whole program: start-up, the main loop and the end (main_loop.cpp).
  void BitBtn1Click();

  void OnCreate() override { FormCreate(); }
  void OnButtonClick(int id) override {
    if (id == kBitBtn1) BitBtn1Click();
  }
};

extern TForm1* Form1;
