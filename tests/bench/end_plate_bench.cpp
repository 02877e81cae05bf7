// One calculation of the end-plate bolted joint (kind 3: IPE 300 on a 20 mm end plate,
// M20 8.8 preloaded, category D, layout -3 with six bolts, Mx and Vy) with its full
// report written. The key script answers the thickness message with Enter and leaves
// the after-calculation menu with "W", so nothing is drawn.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_window.h"
#include "calculations/calculations.h"
#include "members/section_geometry.h"
#include "state/bolts.h"
#include "state/end_plate.h"
#include "state/forces.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/start_values.h"
#include "state/steel.h"
#include "state/welds.h"

namespace {

constexpr int kCalculations = 2000;

// The joint as its data menu leaves it, with the copies of its definition.
void SetJoint() {
  SetStartValues();
  ElementSectionTypes[1] = 2;
  SecH[1] = 30, SecBf[1] = 15, SecTf[1] = 1.07, SecTw[1] = 0.71, SecR[1] = 1.5;
  SecName[1] = "IPE 300";
  SecDefined[1] = SecDefined[2] = SecRolled[1] = 1;
  ElementSectionTypes[2] = 100;
  SecT[2] = 2.0;
  SteelGradeName[1] = SteelGradeName[2] = "St3";
  SteelMissing[1] = SteelMissing[2] = 0;
  SteelFd[1] = 215, SteelRe[1] = 235, SteelRm[1] = 375;
  SteelFd[2] = 205, SteelRe[2] = 225, SteelRm[2] = 375;
  WeldThroatNominal[1] = 0.5, WeldThroatNominal[2] = 0.4;
  BoltDiameter = 2.0, BoltClassIndex = 8, BoltMenuIndex = 38, BoltName = "M20  8.8";
  BoltShearPlane = 1, BoltsPrestressed = 1, BoltCategory = 1;
  ConnectionType = 3;
  EndPlateLayoutType = -3;
  EndPlateRowDistances[1] = 78;
  EndPlateColDistances[1] = 208, EndPlateColDistances[2] = 81;
  EndPlateHalfWidth = 7.5;
  EndPlateHeightPart1 = 15 + 0.5 * std::sqrt(2.0), EndPlateHeightPart2 = 21.5;
  ForceMx = 60, ForceVy = 120;
  CopySectionRecord(5);
  ElementSectionTypes[9] = 100, SecT[9] = 2.0, SecH[9] = SecH[2];
  EndPlateLayoutAngle = JointAngle, EndPlateLayoutBoltD = BoltDiameter;
  EndPlateDefThroat1 = 0.5, EndPlateDefThroat2 = 0.4;
  EndPlateLayoutFamily = kEndPlateFamilyI;
}

void BM_EndPlateCalculation(benchmark::State& state) {
  std::string script;
  for (int i = 0; i < kCalculations; ++i) script += "key Enter\nkey W\n";
  RunCalculationBenchmark(state, "k3", script, SetJoint, [] { CalcEndPlateBoltedJoint(); });
}

BENCHMARK(BM_EndPlateCalculation)->Unit(benchmark::kMicrosecond)->Iterations(kCalculations);

}  // namespace
