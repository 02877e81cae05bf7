// Connection kind 5, the girder-to-beam joint: its menu position, notch, bolt layout and copies.
#pragma once
#include "state/types.h"

extern byte GirderMenuItem;
extern double GirderNotchB, GirderNotchD, GirderNotchF;
extern double GirderDefBoltDiameter, GirderDefWrenchBoltDistance, GirderDefWrenchWallDistance;
extern double StiffenerThickness;
extern double GirderBoltC1, GirderBoltC, GirderBoltA1, GirderBoltA, GirderBoltA2;
extern byte GirderBoltNy, GirderBoltNx;
// Drawn length of the stiffener from the girder web axis; its room for the bolt columns
// (bf/2 rounded up to mm); the least distance of the top bolt below the beam top and
// the lowest admissible height of the top (or only) bolt above the beam bottom.
extern double GirderStiffenerLength, GirderStiffenerRoom, GirderBoltTopMin, GirderBoltHeightMin;
