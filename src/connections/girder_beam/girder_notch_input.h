// The notch of the beam end and the stiffener of the girder-to-beam joint: their least
// and default sizes and their input.
//
//   GirderNotchLimits   dmin and fmin from the girder, in whole mm
//   GirderNotchBMin     bmin for a given d, in whole mm
//   GirderNotchDefaults the notch the input starts from
//   InputGirderNotch    the dialogue of d, b, f and t with the drawing
#pragma once
#include "connections/girder_beam/girder_beam_drawings.h"

struct TGirderNotchLimits {
  int DMin, FMin;  // mm
};

// dmin = tw/2 and fmin = max(tf + r/3, 1.2 tf) of the girder, each rounded up to mm.
TGirderNotchLimits GirderNotchLimits();
// bf/2 - d of the girder rounded up to mm, for d in mm.
int GirderNotchBMin(int dMm);
// d = 2 dmin, b = bf/2 - tw/2, f = fmin, t = tw of the beam, each rounded up to mm; the
// stiffener drawn over bf/2, its room for the bolts bf/2 rounded up to mm.
TGirderNotch GirderNotchDefaults();

// Asks d, b, f and t on the notch drawn at (x, y), then the stiffener's strengths (part
// 3: SecTmax[3], SteelFd[3] from element I's grade) and shows its fd. Only a dialogue
// that ended normally stores the notch (GirderNotchD, B, F, StiffenerThickness and the
// stiffener's length and room) and leaves InputStatus 0; Esc in any field, also in t,
// or abandoned strengths leave the stored notch as it was and InputStatus 1.
void InputGirderNotch(int x, int y, double zoom);
