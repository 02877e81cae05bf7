// A main window on the headless backend for the screen tests, with a key script.
#pragma once
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless/headless.h"
#include "screen/graphics.h"
#include "screen/main_window.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/start_values.h"
#include "support/scenario.h"

class ScreenTest : public ::testing::Test {
 protected:
  // Every test starts from the program's start values.
  void SetUp() override {
    SetStartValues();
    Start("");
  }
  void TearDown() override {
    screen_.reset();
    form_ = nullptr;
    for (const TTextFile* f : {&ReportFile, &ReportFile2, &ResultsFile}) ExpectReportShowsNumbersOnly(f->Name);
    ExpectReportsShowNumbersOnly(OutDir());
    std::error_code ignored;
    std::filesystem::remove_all(OutDir(), ignored);
  }
  static std::string OutDir() {
    return (std::filesystem::temp_directory_path() / ("vel-mira-screen-tests-" + std::to_string(getpid()))).string();
  }

  // Starts a fresh main window whose waits are fed by `script` (the runner's key file
  // format), its output going to outDir; the program state of the screen starts anew.
  void Start(const std::string& script, const std::string& outDir = OutDir()) {
    screen_.reset();
    std::filesystem::create_directories(outDir);
    KeyCount = 0;
    ScreenSaveCount = 1;
    MouseButtonCount = 0;
    ClickedButton = 0;
    InputStatus = 0;
    FillColorIndex = 0;
    TextFontSize = 8;
    VerticalFontActive = false;
    MenuTitle.clear();
    screen_ = std::make_unique<HeadlessScreen>(script, outDir);
    form_ = &screen_->Window();
    beepsAtStart_ = plat::headless::Beeps();
  }

  int NewBeeps() const { return plat::headless::Beeps() - beepsAtStart_; }
  plat::Canvas& Screen() { return ScreenCanvas(); }
  // A palette colour, leaving CurrentColorIndex as it is.
  plat::Color Pal(int index) {
    word saved = CurrentColorIndex;
    plat::Color c = PaletteColor(index);
    CurrentColorIndex = saved;
    return c;
  }
  plat::Color Px(int x, int y) { return ScreenCanvas().Pixel(x, y); }
  // Pixels of colour c in the box x1..x2, y1..y2 (inclusive).
  int CountPixels(int x1, int y1, int x2, int y2, plat::Color c) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) n += Px(x, y) == c;
    return n;
  }
  std::string RowText(int top) { return ScreenCanvas().Texts().RowText(top); }

  std::unique_ptr<HeadlessScreen> screen_;
  TForm2* form_ = nullptr;
  int beepsAtStart_ = 0;
};
