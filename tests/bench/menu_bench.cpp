// Keys per second through the menu engine on the headless backend: Down, Up, Enter
// cycles on a column menu of 25 items.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "screen/main_window.h"
#include "screen/menu_engine.h"
#include "state/menus.h"
#include "state/screen_vars.h"

namespace {

constexpr int kCyclesPerBatch = 1000;

// A fresh main window whose waits are fed by a script of `cycles` Down, Up, Enter.
std::unique_ptr<TForm2> StartWindow(int cycles) {
  std::string script;
  for (int i = 0; i < cycles; ++i) script += "key Down\nkey Up\nkey Enter\n";
  plat::headless::Options options;
  std::string error;
  if (!plat::headless::ParseScript(script, &options.items, &error)) return nullptr;
  options.outDir = (std::filesystem::temp_directory_path() / "vel-mira-bench").string();
  std::filesystem::create_directories(options.outDir);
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

void BM_MenuKeys(benchmark::State& state) {
  for (int k = 1; k <= 25; ++k) MenuItems[k] = "POZYCJA MENU " + std::to_string(k);
  int64_t keys = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TForm2> form = StartWindow(kCyclesPerBatch);
    if (!form) {
      state.SkipWithError("the key script does not parse");
      break;
    }
    state.ResumeTiming();
    byte choice = 7;
    for (int i = 0; i < kCyclesPerBatch; ++i) ChooseFromMenu(25, choice, false, false, 20, 60, choice);
    state.PauseTiming();
    if (choice != 7 || ProgramClosing) state.SkipWithError("the menu did not take the keys");
    Form2 = nullptr;
    form.reset();
    state.ResumeTiming();
    keys += 3 * kCyclesPerBatch;
  }
  state.counters["keys_per_second"] = benchmark::Counter(double(keys), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MenuKeys)->Unit(benchmark::kMillisecond);

}  // namespace
