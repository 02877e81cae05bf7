// The bolt layout of the girder-to-beam joint: its limits from PN-90/B-03200, the bolt
// counts chosen from sketches and the spacings entered within the limits.
//
//   TGirderBoltLimits       the working limits of one layout input
//   CalcGirderBoltLimits    least distances, edge and pitch limits, the starting layout
//   CheckGirderBoltSize     the bolt counts the beam and stiffener allow
//   InputGirderBoltCounts   bolts in a column (RZ) and columns (SZ)
//   CentreGirderBoltColumn  a column kept within the largest pitch, centred in its room
//   InputGirderBoltSpacings a2, a, a1 and c1 or c
//
// Every routine works on the layout passed to it; the data menu stores it only when the
// whole input has ended normally. Lengths in cm on whole mm: a largest value rounded
// down, a least one up, so the input never admits more than the standard allows.
#pragma once
#include "connections/girder_beam/girder_beam_drawings.h"

struct TGirderBoltLimits {
  double Pe, Ps, Pp;  // largest edge distance in the beam web and the stiffener, largest pitch
  int NyMin, NyMax, NxMax;
};

// The least a1, a2, a, c1 and the free spread c of a column, the top and height limits
// of the bolts, Pe and Ps; sheltered drops the edge rule for unsheltered structures.
void CalcGirderBoltLimits(bool sheltered, TGirderBoltLayout& layout, TGirderBoltLimits& limits);
// Pp and the count limits. Refuses with InputStatus 1 and "ZA DUŻE ŚRUBY!!" when not
// one bolt fits the depth, and with "ZA DUŻE ŚRUBY W STOSUNKU DO GRUBOŚCI ŚCIANKI!!"
// when the pitch limit is below the least pitch, no column fits the stiffener or the
// edge and pitch limits ask more bolts than fit.
void CheckGirderBoltSize(const TGirderNotch& notch, const TGirderBoltLayout& layout, TGirderBoltLimits& limits);
// InputStatus 1 when left with Esc.
void InputGirderBoltCounts(TGirderBoltLayout& layout, TGirderBoltLimits& limits);
void CentreGirderBoltColumn(const TGirderBoltLimits& limits, TGirderBoltLayout& layout);
// InputStatus 0 with the spacings stored in layout, 1 after Esc (layout unchanged).
void InputGirderBoltSpacings(const TGirderNotch& notch, const TGirderBoltLimits& limits, TGirderBoltLayout& layout);
