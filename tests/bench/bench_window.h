// The main window on the headless backend for the benchmarks, its waits fed by a key
// script.
#pragma once
#include <memory>
#include <string>

#include "platform/headless/headless.h"
#include "screen/main_window.h"
#include "state/screen_vars.h"

// A fresh main window whose waits are fed by `script` (the runner's key file format),
// its output going to outDir; nullptr when the script does not parse.
inline std::unique_ptr<TForm2> StartBenchWindow(const std::string& script, const std::string& outDir) {
  plat::headless::Options options;
  std::string error;
  if (!plat::headless::ParseScript(script, &options.items, &error)) return nullptr;
  options.outDir = outDir;
  plat::headless::UseHeadlessBackend(options);
  Form2 = nullptr;
  auto form = std::make_unique<TForm2>();
  Form2 = form.get();
  form->Create();
  plat::headless::SetScreenForm(form.get());
  form->Show();
  KeyCount = 0;
  ScreenSaveCount = 1;
  return form;
}
