// The working state of one run of the statics tool and the view of its diagram screens.
#pragma once
#include <string>

#include "state/types.h"

// Calculation points 0..StaticsLastPoint along the member, StaticsSpan / 400 apart.
constexpr word StaticsLastPoint = 400;

struct TStaticsWork {
  byte Axis = 1;        // 1 X, 2 Y
  byte MemberKind = 1;  // 1 simply supported beam, 2 cantilever fixed at z = 0
  double J = 0;         // cm4, of element I about the axis
  double Dz = 0;        // m, distance of neighbouring points

  // The working copy of the loads of one axis, slots 1..9 (0 marks an empty slot).
  double LoadP[10] = {}, LoadZP[10] = {}, LoadM[10] = {}, LoadZM[10] = {};
  double LoadQ1[10] = {}, LoadQ2[10] = {}, LoadZ1[10] = {}, LoadZ2[10] = {};
  double LoadQ = 0, LoadTrapQ1 = 0, LoadTrapQ2 = 0;

  // The load menu: the number of the next load of each kind, the visible entries.
  byte ForceNo = 1, MomentNo = 1, PartialNo = 1, UniformNo = 1, TrapezoidNo = 1;
  byte VisibleItems = 7;
  byte LoadMenuMap[8] = {};  // entry of each visible position; 10 marks a hidden entry
  byte LoadMenuPos = 1;
  std::string LabelText;

  // Load line (kN/m), shear (kN), moment (kNm), deflection (m, upward) at the points.
  double PointQ[StaticsLastPoint + 1] = {}, PointV[StaticsLastPoint + 1] = {};
  double PointM[StaticsLastPoint + 1] = {}, PointW[StaticsLastPoint + 1] = {};
  double PointQMin = 0, PointQMax = 0, PointVMin = 0, PointVMax = 0;
  double PointMMin = 0, PointMMax = 0, PointWMin = 0, PointWMax = 0;
  // Extremes of the entered point forces and moments, for the size of their symbols.
  double LoadPMin = 0, LoadPMax = 0, LoadMMin = 0, LoadMMax = 0;
  // Simple-span reactions (kN, upward) of the load being added.
  double ReactionA = 0, ReactionB = 0;

  // Drawing scales: px per m along the member, px per unit of a load symbol.
  double BeamScale = 0, LoadScale = 0, ForceScale = 0, MomentScale = 0;
};

// What the diagram screen shows; owned by the results screen.
struct TStaticsView {
  byte ViewKind = 1;  // 1 shear and moment, 2 deflection
  byte DiagramColour = 15;
  double VScale = 0, VOffset = 0, MScale = 0, MOffset = 0, WScale = 0, WOffset = 0;
  word CursorOld = 0, CursorNew = 0;
};
