// Fit checks of the bolt groups of the lap bolted joints: whether any layout of a group
// fits its cover plates and element I under the spacing rules, and how many bolts can
// stand in one cross row.
//
//   TBoltLayoutDraft     a group's counts and distances while they are entered
//   CheckFlangeBoltFit   the flange cover plate group
//   CheckWebBoltFit      the web cover plate (or stiffener) group
//
// Both work on a draft, never on the stored layout: a refused or abandoned input leaves
// the stored counts and distances as they were.
#pragma once
#include "state/types.h"

// Nx, Ny and Dist[1..7] in the roles of FlangeBoltNx, FlangeBoltNy, FlangeBoltDist1 ..
// FlangeBoltDist7, or Dist[1..4] in those of WebBoltDist1 .. WebBoltDist4 (cm).
struct TBoltLayoutDraft {
  byte Nx = 0, Ny = 0;
  double Dist[8] = {};
};

// Fills the draft's smallest pitch (5), end distances (6, 7) and the limits of the cross
// row (3, 4, and 1, 2 = outer, inner); kMin..kMax bolts on one side of the web (I-sections)
// or in the cross row (channels). A refusal shows its two lines at (10, 200), leaves
// InputStatus 1 and returns false. A flat element I has no flange group: true.
bool CheckFlangeBoltFit(TBoltLayoutDraft& draft, double& outer, double& inner, int& kMin, int& kMax);
// Fills the draft's smallest pitch (2), end distances (3, 4) and the largest half spread
// (1 = halfSpread); nMin..nMax bolts in a cross row. Refusals as above.
bool CheckWebBoltFit(TBoltLayoutDraft& draft, double& halfSpread, int& nMax, int& nMin);

// Element I a doubly symmetric I: flange bolts stand on both sides of the web.
bool LapFlangeBoltsMirrored();
