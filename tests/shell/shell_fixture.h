// A main window on the headless backend in a fresh working directory of its own, which
// also takes the backend's output (printed PDFs, clipboard images, snaps).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "platform/headless/headless.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/main_window.h"
#include "screen/screen_fixture.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/start_values.h"
#include "support/scenario.h"

class ShellTest : public ScreenTest {
 public:
  // The output of a command run in the working directory.
  static std::string Run(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
      char buf[4096];
      size_t n;
      while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
      pclose(p);
    }
    return out;
  }

  static void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string Read(const std::string& path) { return ReadFileBytes(path); }

 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vel-mira-shell-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    oldDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    SetStartValues();
    // The configuration as the default "konfig.prn" gives it.
    CfgPageRows = 63;
    CfgPolishLetters = 1;
    ApplyPolishLetters();
    Start("");
  }
  void TearDown() override {
    ScreenTest::TearDown();
    ExpectReportsShowNumbersOnly(dir_);
    std::filesystem::current_path(oldDir_);
    std::filesystem::remove_all(dir_);
  }

  // A fresh main window whose waits are fed by `script`, its output going to the working
  // directory, with the screen set up as the program's start-up leaves it.
  void Start(const std::string& script) {
    ScreenTest::Start(script, dir_);
    BackgroundColor = ScreenCanvas().Pixel(50, 50);
    SetFillColor(7);
    SetTextStyle(6, 0, 0);
    beepsAtStart_ = plat::headless::Beeps();
  }

  // "PREFIX 1\n" .. "PREFIX n\n".
  static std::string NumberedLines(const std::string& prefix, int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += prefix + " " + std::to_string(i) + "\n";
    return s;
  }
  std::string dir_;
  std::filesystem::path oldDir_;
};
