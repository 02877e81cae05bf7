// Drawings of the girder-to-beam joint in side view: the girder section, the notched
// beam end with the stiffener, and the bolts on the beam web.
//
//   TGirderNotch, TGirderBoltLayout     a notch and a bolt layout as one value each
//   CurrentGirderNotch, CurrentGirderBoltLayout   the values stored for the joint
//   DrawGirderNotch, DrawGirderBolts    draw a given notch and layout
//   DrawGirderBeamNotch                 the stored notch, or (mode 0) the notch input
//   DrawGirderBeamBoltLayout            the stored layout
//
// Modes: 0 input (names on the dimensions; bolts only), 1 the outline only for the
// notch, bolts with named dimensions; 2 dimensions in mm and, for the bolts, the caption.
// (x, y) is the centre of the girder section in pixels; the scale is zoom x
// SecDrawScale[1] pixels per cm. Lengths in cm.
#pragma once
#include "state/types.h"

struct TGirderNotch {
  double D, B, F, T;        // d, b, f of the notch and the stiffener thickness t
  double StiffenerLength;   // drawn length of the stiffener from the girder web axis
  double StiffenerRoom;     // bf/2 rounded up to mm: the room for the bolt columns
};

struct TGirderBoltLayout {
  byte Nx, Ny;              // columns (1 or 2) and bolts in a column
  double A1, A, A2, C1, C;  // C the spread of a column, 0 for one bolt
  double TopMin, HeightMin;
};

TGirderNotch CurrentGirderNotch();
TGirderBoltLayout CurrentGirderBoltLayout();

void DrawGirderNotch(const TGirderNotch& notch, int x, int y, byte mode, double zoom);
void DrawGirderBolts(const TGirderNotch& notch, const TGirderBoltLayout& bolts, int x, int y, byte mode,
                     double zoom);
// Mode 0 runs the notch input (InputGirderNotch) at (x, y); other modes only draw.
void DrawGirderBeamNotch(int x, int y, byte mode, double zoom);
void DrawGirderBeamBoltLayout(int x, int y, byte mode, double zoom);
