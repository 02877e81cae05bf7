// One calculation of the transverse welded joint with its report written: IPE 300 on a
// 20 mm end plate, fillet welds, N, Mx and Vy, the full report with its tables. The
// headless window is closing, so the after-calculation menu returns at once on
// "WYJŚCIE" and nothing is drawn.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "bench_window.h"
#include "calculations/calculations.h"
#include "members/section_drawing.h"
#include "members/section_geometry.h"
#include "members/section_model.h"
#include "platform/headless/headless.h"
#include "screen/main_window.h"
#include "state/forces.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/transverse_welded.h"
#include "state/welds.h"

namespace {

void SetIpe300Joint() {
  LoadElementSection(1);
  WorkSection.Type = 2;
  WorkSection.PartCount = 5;
  const double row[] = {0, 30, 15, 0.71, 1.07, 1.5, 0, 53.8, 8360, 604};
  for (double& v : WorkSection.WalValues) v = 0;
  for (int i = 1; i <= 9; ++i) WorkSection.WalValues[i] = row[i];
  BuildRolledModel(2);
  ElementSectionTypes[1] = 2;
  StoreElementSection(1);
  SecName[1] = "IPE300";
  SecDefined[1] = SecDefined[2] = 1;
  SteelGradeName[1] = SteelGradeName[2] = "St3";
  SteelFd[1] = 215, SteelRe[1] = 235, SteelRm[1] = 375, SteelFd[2] = 205, SteelRe[2] = 225, SteelRm[2] = 375;
  SteelMissing[1] = SteelMissing[2] = 0;
  ElementSectionTypes[2] = 100;
  SecT[2] = 2.0;
  ForceN = 100, ForceMx = 50, ForceVy = 80;
  ConnectionType = TransverseJointKind = WeldKind = 1;
  WeldExecutionMode = 3;
  WeldExecutionText = "SPOINA WARSZTATOWA ";
  JointAngle = 90, JointRotation = 2;
  WeldThroatNominal[1] = 0.6, WeldThroatNominal[2] = 0.4, WeldThroatNominal[3] = 0;
  DrawSection(AccentColor, 1, 1, 1.0, 2, 130, 250, 0, 90, true);
  CopySectionRecord(3);
  ElementSectionTypes[7] = 100;
  SecT[7] = 2.0;
  SecH[7] = SecH[2];
  WeldDefRotation = 2, WeldDefAngle = 90, WeldDefKind = 1;
  for (int g = 1; g <= 3; ++g) WeldDefThroat[g] = WeldThroatNominal[g];
  CfgFullOutput = 1;
  CfgUtilisationLimit = 1.0;
}

void BM_TransverseWeldedCalculation(benchmark::State& state) {
  // The program closing, the after-calculation menu is left at once.
  auto setJoint = [] {
    ProgramClosing = 1;
    SetIpe300Joint();
  };
  RunCalculationBenchmark(state, "k1", "", setJoint, [] {
    AfterCalcChoice = 3;
    CalcWeldedEndJoint();
  });
}
BENCHMARK(BM_TransverseWeldedCalculation)->Unit(benchmark::kMicrosecond);

}  // namespace
