// Section models of welded and built-up sections asked by their plate sizes (types 13
// to 19, 23, 27) and the box of two rolled channels (type 20), on WorkSection.
// Each builder with a form re-asks (with a beep) until the sizes meet its rule;
// InputStatus 1 after Esc in the form (nothing to store), otherwise 0.
#pragma once
#include "state/types.h"

void BuildWeldedISection();  // 13, 14, 18 and the welded base I, by WorkSection.Type
void BuildCircularTubeSection();
void BuildCruciformSection();
void BuildRectTubeSection();
void BuildBoxSection();  // 19 asked; 20 from the channel model already built
void BuildPlateSection();
void BuildFlatWithRibSection();
// The builder of type 13 to 19, 23 or 27 (the types asked by their plate sizes).
void BuildSectionOfPlates(byte type);
double RectTubeCornerInertia(double t, double p, double q, double rm, double arc);
