// The main window on the headless backend for the benchmarks, its waits fed by a key
// script, and the run of a calculation benchmark around it.
#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "platform/headless/headless.h"
#include "screen/main_window.h"
#include "state/report.h"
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

// Times `calculate` once per iteration in a fresh working directory of its own, on a
// main window fed with `script`, after `setJoint`; the benchmark fails when the last
// report written is not whole.
inline void RunCalculationBenchmark(benchmark::State& state, const std::string& name, const std::string& script,
                                    const std::function<void()>& setJoint, const std::function<void()>& calculate) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vel-mira-bench-" + name + "-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  auto form = StartBenchWindow(script, dir.string());
  ReportFile.Name = "wyniki1.rob";
  setJoint();
  for (auto _ : state) calculate();
  std::ifstream in(ReportFile.Name, std::ios::binary);
  const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (report.find("KONIEC OBLICZENIA:") == std::string::npos)
    state.SkipWithError(("no whole report written: " + report).c_str());
  form.reset();
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);
}
