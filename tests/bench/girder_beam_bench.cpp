// Time of one girder-to-beam calculation with its report on the headless backend: IPE
// 200 on an IPE 300 girder, one column of two M20 bolts, in category A (hole menu and
// after-calculation menu keyed) and in category B with the characteristic pass (the
// service-force form as well). The joint drawing is never chosen. The service-force form
// of category B draws element I's section as every input screen of forces does; it runs
// inside the calculation, so it is timed on its own as well, to show its share.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../calculations/girder_beam/girder_beam_support.h"
#include "bench_window.h"
#include "calculations/calculations.h"
#include "members/forces.h"
#include "platform/headless/headless.h"
#include "screen/main_window.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/start_values.h"

namespace {

constexpr int kCalculationsPerBatch = 200;
// Category A: the hole menu, the after-calculation menu. Category B: the service-force
// form (Vy, the divisor, the key after the values) first.
const char* const kKeysOfOneCalculation[] = {"", "key Enter\nkey W\n",
                                             "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey W\n"};

void PutJoint(byte category) {
  PutIpe200OnIpe300(category == 2 ? 8 : 5);
  BoltCategory = category, BoltsPrestressed = category == 2 ? 1 : 2, FrictionCoefficient = 0.5;
  CfgFullOutput = 1;
}

// Runs `body` kCalculationsPerBatch times per iteration on a fresh window fed by the keys
// of one run repeated, with the joint of the category given.
template <typename Body>
void RunGirderBatches(benchmark::State& state, byte category, const char* keysOfOneRun, Body body) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vel-mira-bench-girder-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path oldDir = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  SetStartValues();
  ReportFile.Name = "wyniki1.rob";
  std::string script;
  for (int i = 0; i < kCalculationsPerBatch; ++i) script += keysOfOneRun;
  int64_t done = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TForm2> form = StartBenchWindow(script, dir.string());
    if (!form) {
      state.SkipWithError("the key script does not parse");
      break;
    }
    PutJoint(category);
    state.ResumeTiming();
    for (int i = 0; i < kCalculationsPerBatch; ++i) body();
    done += kCalculationsPerBatch;
    state.PauseTiming();
    form.reset();
    state.ResumeTiming();
  }
  state.counters["per_calculation_us"] =
      benchmark::Counter(double(done), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  std::filesystem::current_path(oldDir);
  std::filesystem::remove_all(dir);
}

void BM_GirderBeamCalculation(benchmark::State& state) {
  const byte category = byte(state.range(0));
  RunGirderBatches(state, category, kKeysOfOneCalculation[category], [] { CalcGirderBeamJoint(); });
}
BENCHMARK(BM_GirderBeamCalculation)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The service-force form of category B alone: Vy, the divisor, the key after the values.
void BM_GirderServiceForceForm(benchmark::State& state) {
  RunGirderBatches(state, 2, "key Enter\nkey Enter\nkey Enter\n", [] { InputServiceForces(5); });
}
BENCHMARK(BM_GirderServiceForceForm)->Unit(benchmark::kMillisecond);

}  // namespace
