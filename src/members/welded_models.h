// Section models of welded and built-up sections asked by their plate sizes and the
// box of two rolled channels, on WorkSection.
// Each builder with a form re-asks (with a beep) until the sizes meet its rule;
// InputStatus 1 after Esc in the form (nothing to store), otherwise 0.
#pragma once
#include "state/types.h"

void BuildWeldedISection();  // welded I, monosymmetric I, welded tee and the welded base I, by WorkSection.Type
void BuildCircularTubeSection();
void BuildCruciformSection();
void BuildRectTubeSection();
void BuildBoxSection();  // the welded box asked; the box of channels from the channel model already built
void BuildPlateSection();
void BuildFlatWithRibSection();
// The builder of the types asked by their plate sizes.
void BuildSectionOfPlates(byte type);
double RectTubeCornerInertia(double t, double p, double q, double rm, double arc);
