// One calculation of the bolted cover-plate joint (kind 4: IPE 300, web and flange cover
// plates, Vy and Mx) and of the beam on a stiffener (kind 6, Vy), each with its full
// report written. The key script answers the hole menu with Enter and leaves the
// after-calculation menu with "W", so nothing is drawn. The drawings of kind 4 (the web
// and the flange plate groups) are timed on their own, with the joint's layout and with
// the largest layout its data menu takes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_window.h"
#include "calculations/calculations.h"
#include "calculations/lap_bolted/cover_plate_calc.h"
#include "connections/lap_bolted/lap_bolt_fit.h"
#include "platform/headless/headless.h"
#include "screen/main_window.h"
#include "state/bolts.h"
#include "state/forces.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"
#include "state/steel.h"

namespace {

constexpr int kCalculations = 2000;


void SetSlot(int n) {
  SecH[n] = SecD[n] = 30;
  SecBf[n] = SecBf2[n] = 15;
  SecTf[n] = SecTf2[n] = SecT[n] = 1.07;
  SecTw[n] = 0.71;
  SecR[n] = 1.5;
  ElementSectionTypes[n] = 2;
}

// IPE 300 with two web plates 8 x 248 (M20 5.8, 2 x 3) and, for kind 4, flange plates
// 10 x 150 (M16 5.8, 3 x 2); the definition copies taken as a completed input leaves them.
void SetJoint(bool stiffener) {
  SetSlot(1);
  SetSlot(6);
  SecName[1] = "IPE 300";
  SecA[1] = 53.8, SecJx[1] = 8360, SecJy[1] = 604;
  SecDefined[1] = SecDefined[2] = 1;
  ElementSectionTypes[2] = 200;
  SteelGradeName[1] = SteelGradeName[2] = "St3S";
  for (int i = 1; i <= 3; ++i) SteelFd[i] = 215, SteelRe[i] = 235, SteelRm[i] = 375, SteelMissing[i] = 0;
  ForceN = ForceVx = ForceMy = ForceMs = 0;
  ForceVy = 60;
  ForceMx = stiffener ? 0 : 50;
  BoltCategory = 1, BoltsPrestressed = 2, ShelteredStructure = 0;
  ConnectionType = stiffener ? 6 : 4;
  CoverPlateType = stiffener ? 1 : 2;
  WebPlateThickness = stiffener ? 1.0 : 0.8;
  WebPlateWidth = stiffener ? 20 : 24.8;
  FlangePlateThickness = stiffener ? 0 : 1.0;
  FlangePlateWidth = stiffener ? 0 : 15;
  SteelGradeUsed[3] = SteelGradeIndex[2], SecTmaxUsed[3] = FlangePlateThickness;
  StiffenerT1 = stiffener ? 1.5 : 0;
  StiffenerL1 = stiffener ? 0.75 : 0;
  LapGapL1 = stiffener ? 1.5 : 0.8;
  LapLengthAw = 13.8 + LapGapL1 - 0.8, LapLengthAf = stiffener ? 0 : 15.8;
  WebBoltDiameter = 2.0, WebBoltClassIndex = 5, WebBoltMenuIndex = 35, WebBoltShearPlane = 1;
  WebBoltName = "M20  5.8", WebWrenchBoltDistance = 5.0, WebWrenchWallDistance = 2.5;
  WebBoltNx = 2, WebBoltNy = 3, WebBoltDist1 = 7, WebBoltDist2 = 7, WebBoltDist3 = WebBoltDist4 = 3;
  FlangeBoltDiameter = 1.6, FlangeBoltClassIndex = 5, FlangeBoltMenuIndex = 25, FlangeBoltShearPlane = 1;
  FlangeBoltName = "M16  5.8", FlangeWrenchBoltDistance = 4.0, FlangeWrenchWallDistance = 2.5;
  FlangeBoltNx = 3, FlangeBoltNy = 2, FlangeBoltDist1 = 5, FlangeBoltDist2 = 3.855;
  FlangeBoltDist5 = 6, FlangeBoltDist6 = FlangeBoltDist7 = 3;
  LapDefCoverPlateType = CoverPlateType;
  LapDefWebPlateThickness = WebPlateThickness, LapDefWebPlateWidth = WebPlateWidth;
  LapDefFlangePlateThickness = FlangePlateThickness, LapDefFlangePlateWidth = FlangePlateWidth;
  LapDefLengthAw = LapLengthAw, LapDefLengthAf = LapLengthAf, LapDefGapL1 = LapGapL1;
  LapDefStiffenerT1 = StiffenerT1, LapDefStiffenerL1 = StiffenerL1;
  LapDefWebBoltDiameter = WebBoltDiameter, LapDefWebWrenchBoltDistance = WebWrenchBoltDistance;
  LapDefWebWrenchWallDistance = WebWrenchWallDistance;
  LapDefFlangeBoltDiameter = FlangeBoltDiameter, LapDefFlangeWrenchBoltDistance = FlangeWrenchBoltDistance;
  LapDefFlangeWrenchWallDistance = FlangeWrenchWallDistance;
  CfgFullOutput = 1;
  CfgUtilisationLimit = 1.0;
}

void RunCalculations(benchmark::State& state, bool stiffener) {
  std::string script;
  for (int i = 0; i < kCalculations; ++i) script += "key Enter\nkey W\n";
  RunCalculationBenchmark(state, "k46", script, [stiffener] { SetJoint(stiffener); },
                          [stiffener] { CalcBoltedCoverPlateJoint(stiffener); });
}

void BM_CoverPlateCalculation(benchmark::State& state) { RunCalculations(state, false); }
void BM_StiffenerCalculation(benchmark::State& state) { RunCalculations(state, true); }

BENCHMARK(BM_CoverPlateCalculation)->Unit(benchmark::kMicrosecond)->Iterations(kCalculations);
BENCHMARK(BM_StiffenerCalculation)->Unit(benchmark::kMicrosecond)->Iterations(kCalculations);

// The largest layout the data menu takes for the kind 4 joint: 99 rows in both groups,
// as many bolts in a cross row as fit, at the least spacings.
void SetLargestLayout() {
  TBoltLayoutDraft web, flange;
  double half = 0, outer = 0, inner = 0;
  int nMin = 1, nMax = 1, kMin = 1, kMax = 1;
  CheckWebBoltFit(web, half, nMax, nMin);
  WebBoltNx = 99, WebBoltNy = byte(nMax);
  WebBoltDist1 = half, WebBoltDist2 = web.Dist[2], WebBoltDist3 = web.Dist[3], WebBoltDist4 = web.Dist[4];
  CheckFlangeBoltFit(flange, outer, inner, kMin, kMax);
  FlangeBoltNx = 99, FlangeBoltNy = byte(LapFlangeBoltsMirrored() ? 2 * kMax : kMax);
  FlangeBoltDist1 = outer, FlangeBoltDist2 = inner, FlangeBoltDist3 = flange.Dist[3];
  FlangeBoltDist4 = flange.Dist[4], FlangeBoltDist5 = flange.Dist[5];
  FlangeBoltDist6 = flange.Dist[6], FlangeBoltDist7 = flange.Dist[7];
}

// Both drawings of kind 4 once per iteration: Arg 0 the joint's layout (2 x 3 web and
// 3 x 2 flange bolts), Arg 1 the largest layout; the number of bolts drawn as a counter.
void BM_CoverPlateDrawing(benchmark::State& state) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vel-mira-bench-k4draw-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto form = StartBenchWindow("", dir.string());
  SetJoint(false);
  SecDrawScale[1] = 100.0 / SecH[1];  // an I-section is drawn at 100 pixels for its depth
  if (state.range(0) == 1) SetLargestLayout();
  state.counters["bolts"] = WebBoltNx * WebBoltNy + FlangeBoltNx * FlangeBoltNy;
  for (auto _ : state) {
    DrawWebPlateBoltSketch();
    DrawFlangePlateBoltSketch();
  }
  form.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_CoverPlateDrawing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
