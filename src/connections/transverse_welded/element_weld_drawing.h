// The weld drawing of element I in the transverse welded joint: its cross-section as it
// meets element II, with a weld symbol at the fillet welds of each weld group.
//
//   WeldDrawingView        the view of element I in the joint drawings of kind 1
//   DrawSectionWithWelds   element I and the symbols of its weld groups
#pragma once
#include "state/types.h"

// mode is the section's fill pattern (1 in the weld input, 11 in the calculation's
// drawing). showAll draws every group labelled "a1".."a3"; else only the groups with a
// throat, labelled with WeldThroatText. rebuildWeldLines rebuilds WeldLines, whose
// lengths the symbols print. Clears the work area first.
void DrawSectionWithWelds(byte mode, bool showAll, bool rebuildWeldLines);

// The direction factors f1, f2 of the joint, the pixels per cm s of element I drawn with
// factor 2.0, and the y of its centre: 330, moved so that a rib stays in the picture.
void WeldDrawingView(double& f1, double& f2, double& s, int& y0);
