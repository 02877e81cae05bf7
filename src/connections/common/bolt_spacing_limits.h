// Spacing limits of PN-90/B-03200 for bolts in plates, and the dimension labels of the
// bolt layout drawings of the lap bolted and girder-to-beam joints.
//
//   MaxBoltEdgeDistance     largest distance from a bolt to the edge of a part
//   MinBoltOffsetFromEdge   smallest offset of the outermost bolt from a centre line
//   MaxBoltPitch            largest pitch of bolts through two parts
//   FormatBoltCountLabel    "3xa", "a1" or a total in whole mm
//
// Thicknesses, distances and results in cm. The edge rules read ShelteredStructure: an
// unsheltered structure (0) also keeps the edge distance within 4 t + 4 cm.
#pragma once
#include <string>

#include "state/types.h"

// min(12 t, 15 cm), and for an unsheltered structure also at most 4 t + 4 cm.
double MaxBoltEdgeDistance(double t);
// For a part of thickness t whose edge lies L from a centre line: L less
// MaxBoltEdgeDistance(t). May be negative (any position is close enough to the edge).
double MinBoltOffsetFromEdge(double t, double L);
// min(14 x min(t1, t2), 20 cm).
double MaxBoltPitch(double t1, double t2);
// With a name: the name, preceded by n and "x" when n > 1. Without one: n x value (cm)
// as whole mm.
std::string FormatBoltCountLabel(byte n, const std::string& name, double value);
