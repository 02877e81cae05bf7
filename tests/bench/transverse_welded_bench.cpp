// One calculation of the transverse welded joint with its report written: IPE 300 on a
// 20 mm end plate, fillet welds, N, Mx and Vy, the full report with its tables. The
// headless window is closing, so the after-calculation menu returns at once on
// "WYJŚCIE" and nothing is drawn.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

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

std::unique_ptr<TForm2> StartClosingWindow(const std::string& dir) {
  plat::headless::Options options;
  options.outDir = dir;
  plat::headless::UseHeadlessBackend(options);
  Form2 = nullptr;
  auto form = std::make_unique<TForm2>();
  Form2 = form.get();
  form->Create();
  plat::headless::SetScreenForm(form.get());
  form->Show();
  KeyCount = 0;
  ScreenSaveCount = 1;
  ProgramClosing = 1;
  return form;
}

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
  SteelFd[1] = 215, SteelRe[1] = 235, SteelFd[2] = 205, SteelRe[2] = 225;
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
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("vel-mira-bench-k1-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  auto form = StartClosingWindow(dir.string());
  ReportFile.Name = "wyniki1.rob";
  SetIpe300Joint();
  for (auto _ : state) {
    AfterCalcChoice = 3;
    CalcWeldedEndJoint();
  }
  std::ifstream in(ReportFile.Name, std::ios::binary);
  const std::string report((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (report.find("KONIEC OBLICZENIA:") == std::string::npos)
    state.SkipWithError(("no whole report written: " + report).c_str());
  form.reset();
  std::filesystem::current_path(old);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TransverseWeldedCalculation)->Unit(benchmark::kMicrosecond);

}  // namespace
