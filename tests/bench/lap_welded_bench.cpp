// One calculation of the lap welded joint with its full report: welded cover plates on an
// IPE 300 under N, Mx and Vy, and a flat bar lapped two-sided on a flat bar under N. The
// key script leaves the after-calculation menu with "W", so nothing is drawn.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "bench_window.h"
#include "calculations/calculations.h"
#include "connections/common/shared_menu_items.h"
#include "members/section_geometry.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/joint.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/welds.h"

namespace {

constexpr int kCalculations = 2000;

void SetSlot(byte n, byte type, double h, double bf, double tf, double tw) {
  ElementSectionTypes[n] = type;
  SecH[n] = h, SecBf[n] = bf, SecTf[n] = tf, SecTw[n] = tw;
  SecD[n] = SecB[n] = SecBf2[n] = SecTf2[n] = SecT[n] = SecR[n] = 0;
  SecDrawScale[n] = 100 / (h > bf ? h : bf);
  SecDefined[n] = 1;
}

void SetCommon() {
  for (int i = 1; i <= 3; ++i) SteelFd[i] = 215, SteelRe[i] = 235, SteelRm[i] = 375;
  SteelGradeName[1] = SteelGradeName[2] = "St3S";
  SteelMissing[1] = SteelMissing[2] = 0;
  ConnectionType = kKindLapWelded;
  WeldExecutionMode = 3;
  JointAngle = 90;
  CfgFullOutput = 1;
  CfgUtilisationLimit = 1.0;
  ForceN = ForceVx = ForceVy = ForceMx = ForceMy = ForceMs = 0;
}

// Web plates 200 x 8 (a pair, 320 mm) and flange plates 120 x 12 (400 mm) with their far
// transverse weld, a1 5 mm, a2 6 mm; N 250 kN, Mx 80 kNm, Vy 100 kN.
void SetCoverPlates() {
  SetCommon();
  SetSlot(1, kSecIPE, 30, 15, 1.07, 0.71);
  SecName[1] = "IPE 300";
  SecR[1] = 1.5, SecA[1] = 53.8, SecJx[1] = 8356, SecJy[1] = 604;
  ElementSectionTypes[2] = kSecCoverPlates;
  SecDefined[2] = 1;
  CoverPlateType = 2;
  WebPlateThickness = 0.8, WebPlateWidth = 20, LapLengthAw = 32;
  FlangePlateThickness = 1.2, FlangePlateWidth = 12, LapLengthAf = 40, LapGapL1 = 1;
  SteelMissing[3] = 0, SteelGradeUsed[3] = SteelGradeIndex[2], SecTmaxUsed[3] = FlangePlateThickness;
  CoverTransverseWeldFlange = 1, CoverTransverseWeldWeb = 0;
  WeldThroatNominal[1] = 0.5, WeldThroatNominal[2] = 0.6;
  ForceN = 250, ForceMx = 80, ForceVy = 100;
  Type2DefThroat1 = 0.5, Type2DefThroat2 = 0.6, Type2DefCoverPlateType = 2;
  Type2DefWebPlateWidth = 20, Type2DefWebPlateThickness = 0.8, Type2DefLengthAw = 32;
  Type2DefFlangePlateWidth = 12, Type2DefFlangePlateThickness = 1.2, Type2DefLengthAf = 40, Type2DefGapL1 = 1;
  Type2DefTransverseWeldFlange = 1, Type2DefTransverseWeldWeb = 0;
  Type2DefAngle = 90;
  Type2DefArrangement = kType2CoverPlates;
  CopySectionRecord(4);
}

// Flat bar 160 x 12 on a flat bar 100 x 10, welded all round with 5 mm welds, c 20 mm.
void SetLappedFlatBar() {
  SetCommon();
  SetSlot(1, kSecPlate, 10, 0, 0, 1.0);
  SetSlot(2, kSecPlate, 16, 0, 0, 1.2);
  SecName[1] = SecName[2] = "PLASKOWNIK";
  LapChoice[1] = LapChoice[2] = 2;
  LapPositionEntered[1] = LapPositionEntered[2] = 0;
  LapWallWidth = 10, LapWallOffset = 0, LapWallThickness = 1;
  LapMemberWallWidth = 16, LapMemberWallOffset = 0, LapMemberWallThickness = 1.2;
  LapEdgeOrientation = 1, CoverPlateType = 2, LapDimC = 2, GussetPlateWidth = GussetPlateThickness = 0;
  const double X[5] = {0, -5, 5, 5, -5}, Y[5] = {0, -6, -6, 8, 8};
  for (int i = 1; i <= 4; ++i) {
    const int j = i % 4 + 1;
    LapCornerX[i] = X[i], LapCornerY[i] = Y[i];
    LapWeldCentreX[i] = (X[i] + X[j]) / 2, LapWeldCentreY[i] = (Y[i] + Y[j]) / 2;
    LapWeldLength[i] = std::hypot(X[j] - X[i], Y[j] - Y[i]);
  }
  LapRefPointX = LapRefPointY = 0;
  WeldThroatNominal[1] = 0.5, WeldThroatNominal[2] = 0;
  ForceN = 200;
  Type2DefThroat1 = 0.5, Type2DefAngle = 90, Type2DefLapChoice[1] = Type2DefLapChoice[2] = 2;
  Type2DefArrangement = kType2LappedMember, Type2DefCoverPlateType = 2;
  Type2DefDimC = 2, Type2DefGussetWidth = Type2DefGussetThickness = 0, Type2DefEdgeOrientation = 1;
  CopySectionRecord(4);
  StoreElementIIInSlot(8);
}

void RunCalculations(benchmark::State& state, void (*setJoint)()) {
  std::string script;
  for (int i = 0; i < kCalculations; ++i) script += "key W\n";
  RunCalculationBenchmark(state, "k2", script, setJoint, [] { CalcLapWeldedJoint(); });
}

void BM_LapWeldedCoverPlates(benchmark::State& state) { RunCalculations(state, SetCoverPlates); }
void BM_LapWeldedFlatBar(benchmark::State& state) { RunCalculations(state, SetLappedFlatBar); }

BENCHMARK(BM_LapWeldedCoverPlates)->Unit(benchmark::kMicrosecond)->Iterations(kCalculations);
BENCHMARK(BM_LapWeldedFlatBar)->Unit(benchmark::kMicrosecond)->Iterations(kCalculations);

}  // namespace
