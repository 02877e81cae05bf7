// The section model of elements I and II: the working copy of a section choice, the
// four rolled section models, plate-part lengths, storing and the drawing scale.
//
//   LoadElementSection(n)     working copy := element n, properties and parts cleared
//   CopyWalRowToFrame         library row -> dimensions of a rolled I or channel
//   Build...Model             rolled I, channel, tee, angle models of the library row
//   CalcPartLengthsAndTmax    part lengths and the greatest wall thickness
//   StoreElementSection(n)    element n := working copy (type code written first)
//   CalcSectionDrawScale(t)   100 / the largest outer dimension of the working copy as type t
#pragma once
#include "state/types.h"

void LoadElementSection(byte n);
void CopyWalRowToFrame();
void BuildRolledIModel();
void BuildChannelModel();
void BuildRolledTeeModel();
void BuildAngleModel();
void CalcPartLengthsAndTmax();
// The whole model of a rolled type from the library row in the working copy.
void BuildRolledModel(byte type);
// Writes slot n, the properties of element n, SecDefined[n] := 1 and SecDrawScale[n].
void StoreElementSection(byte n);
double CalcSectionDrawScale(byte type);
// Sets part i of the working copy: its centre line, thickness, Kind and WebAxis.
void SetWorkPart(int i, double x1, double y1, double x2, double y2, double t, double kind = 2.0,
                 double webAxis = 0);
