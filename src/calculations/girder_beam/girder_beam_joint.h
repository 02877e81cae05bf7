// The girder-to-beam joint calculation (kind 5): its own checks, the class advice, the
// geometry section of the report and the drawing. CalcGirderBeamJoint itself is declared
// with the other kinds in calculations/calculations.h.
//
//   CheckGirderBeamElementTypes      element I a doubly symmetric I, element II also a channel
//   CheckGirderBoltLayoutUnchanged   bolt diameter and wrench room as at definition
//   AssignStiffenerStrength          SteelFd[3] for the stiffener and element I's grade
//   ChooseGirderBoltClass            the class advice on the web bolt set
//   WriteGirderJointGeometry         "GEOMETRIA STYKU:" and the bolt layout lines
//   DrawGirderBeamSketch             the drawing routine of the calculation
#pragma once

// Both true when refused, after their message.
bool CheckGirderBeamElementTypes();
bool CheckGirderBoltLayoutUnchanged();
// The stiffener's strengths from element I's grade and StiffenerThickness, so that a
// grade changed after the joint was described counts. False when strengths to be typed
// by hand were abandoned.
bool AssignStiffenerStrength();
// The class menu on the web bolt set, opening on its class; writes back its class
// index, grid index (the size kept) and name.
// InputStatus 10 after Esc.
void ChooseGirderBoltClass();
void WriteGirderJointGeometry();
void DrawGirderBeamSketch();
