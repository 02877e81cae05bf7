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

#include "platform/headless/headless.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/main_window.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"

class ShellTest : public ::testing::Test {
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
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vel-mira-shell-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    oldDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    ReportFile.Name = "wyniki1.rob";
    ReportFile2.Name = "wyniki2.rob";
    ResultsName = "beznazwy";
    ResultsFile.Name = "beznazwy.wyn";
    CfgLeftMargin = CfgTopMargin = 0;
    CfgPageRows = 63;
    CfgPaging = 0;
    CalcNumber = 0;
    SavedCalcList.clear();
    CfgPolishLetters = 1;
    ApplyPolishLetters();
    Start("");
  }
  void TearDown() override {
    Form2 = nullptr;
    form_.reset();
    std::filesystem::current_path(oldDir_);
    std::filesystem::remove_all(dir_);
  }

  // A fresh main window whose waits are fed by `script` (the runner's key file format).
  void Start(const std::string& script) {
    Form2 = nullptr;
    form_.reset();
    std::vector<plat::headless::Item> items;
    std::string error;
    ASSERT_TRUE(plat::headless::ParseScript(script, &items, &error)) << error;
    plat::headless::Options options;
    options.items = items;
    options.outDir = dir_;
    plat::headless::UseHeadlessBackend(options);
    KeyCount = 0;
    ScreenSaveCount = 1;
    MouseButtonCount = 0;
    InputStatus = 0;
    MenuTitle.clear();
    form_ = std::make_unique<TForm2>();
    Form2 = form_.get();
    form_->Create();
    plat::headless::SetScreenForm(form_.get());
    form_->Show();
    BackgroundColor = ScreenCanvas().Pixel(50, 50);
    SetFillColor(7);
    SetTextStyle(6, 0, 0);
    beepsAtStart_ = plat::headless::Beeps();
  }

  int NewBeeps() const { return plat::headless::Beeps() - beepsAtStart_; }
  bool LogHas(const std::string& s) const {
    for (const std::string& l : plat::headless::Log())
      if (l.find(s) != std::string::npos) return true;
    return false;
  }
  // "PREFIX 1\n" .. "PREFIX n\n".
  static std::string NumberedLines(const std::string& prefix, int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += prefix + " " + std::to_string(i) + "\n";
    return s;
  }
  std::string dir_;
  std::filesystem::path oldDir_;
  std::unique_ptr<TForm2> form_;
  int beepsAtStart_ = 0;
};
