// Keys per second through the menu engine on the headless backend, on a column menu of
// 25 items: Down, Up, Enter cycles (each Enter ends the menu, which is run again), and
// Down, Up moves within one run.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_window.h"
#include "platform/headless/headless.h"
#include "screen/main_window.h"
#include "screen/menu_engine.h"
#include "state/menus.h"
#include "state/screen_vars.h"

namespace {

// Both benchmarks size the key script and the timed work by this constant, so the keys supplied
// and the keys consumed stay equal.
constexpr int kCyclesPerBatch = 1000;

// A fresh main window whose waits are fed by `script`.
std::unique_ptr<TForm2> StartWindow(const std::string& script) {
  // The process id keeps concurrent runs apart. Within one process each call reuses the same
  // directory, which create_directories accepts.
  const std::string dir =
      (std::filesystem::temp_directory_path() / ("vel-mira-bench-" + std::to_string(getpid()))).string();
  std::filesystem::create_directories(dir);
  return StartBenchWindow(script, dir);
}

std::string Repeat(const std::string& keys, int times) {
  std::string script;
  for (int i = 0; i < times; ++i) script += keys;
  return script;
}

void FillItems() {
  for (int k = 1; k <= 25; ++k) MenuItems[k] = "POZYCJA MENU " + std::to_string(k);
}

void BM_MenuKeys(benchmark::State& state) {
  FillItems();
  int64_t keys = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // Three keys for each menu run: 1000 cycles give 3000 keys and 1000 Enters, one for each
    // ChooseFromMenu call below.
    std::unique_ptr<TForm2> form = StartWindow(Repeat("key Down\nkey Up\nkey Enter\n", kCyclesPerBatch));
    if (!form) {
      state.SkipWithError("the key script does not parse");
      break;
    }
    state.ResumeTiming();
    // Down goes from 7 to 8 and Up back to 7, so Enter returns the value that the next run starts
    // from.
    byte choice = 7;
    for (int i = 0; i < kCyclesPerBatch; ++i) ChooseFromMenu(25, choice, false, false, 20, 60, choice);
    state.PauseTiming();
    // Checked with the timer stopped. A closing program makes menus return at once, which would
    // count keys that were not handled.
    if (choice != 7 || ProgramClosing) state.SkipWithError("the menu did not take the keys");
    Form2 = nullptr;
    form.reset();
    // The next iteration opens with PauseTiming, which needs a running timer.
    state.ResumeTiming();
    keys += 3 * kCyclesPerBatch;
  }
  state.counters["keys_per_second"] = benchmark::Counter(double(keys), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MenuKeys)->Unit(benchmark::kMillisecond);

void BM_MenuMoves(benchmark::State& state) {
  FillItems();
  int64_t keys = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // The single Enter comes last, so all 2000 moves fall within one menu run.
    std::unique_ptr<TForm2> form = StartWindow(Repeat("key Down\nkey Up\n", kCyclesPerBatch) + "key Enter\n");
    if (!form) {
      state.SkipWithError("the key script does not parse");
      break;
    }
    state.ResumeTiming();
    byte choice = 7;
    ChooseFromMenu(25, choice, false, false, 20, 60, choice);
    state.PauseTiming();
    if (choice != 7 || ProgramClosing) state.SkipWithError("the menu did not take the keys");
    Form2 = nullptr;
    form.reset();
    state.ResumeTiming();
    // 2 x 1000 moves plus the closing Enter make 2001 keys per iteration.
    keys += 2 * kCyclesPerBatch + 1;
  }
  state.counters["keys_per_second"] = benchmark::Counter(double(keys), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MenuMoves)->Unit(benchmark::kMillisecond);

}  // namespace
