// Connection kind 5, the girder-to-beam joint: its menu position, notch, bolt layout and copies.
#pragma once
#include "state/types.h"

extern byte GirderMenuItem;
extern double GirderNotchB, GirderNotchD, GirderNotchF;
extern double GirderDefBoltDiameter, GirderDefWrenchBoltDistance, GirderDefWrenchWallDistance;
extern double StiffenerThickness;
extern double GirderBoltC1, GirderBoltC, GirderBoltA1, GirderBoltA, GirderBoltA2;
extern byte GirderBoltNy, GirderBoltNx;
