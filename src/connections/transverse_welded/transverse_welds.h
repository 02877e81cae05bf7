// The welds between element I and element II of the transverse welded joint: fillet
// welds with a throat per weld group, or full-penetration butt welds, and the record of
// what they were defined for.
//
//   SetWeldGroupsOfElementI   WeldGroupCount by element I's section type
//   InputFilletWelds          limits, the throat menu, l2, the drawing, the definition
//   SetButtWelds              butt welds: the drawing, the definition, throats 0
//   DrawButtWeldJoint         element I with "PEŁNA SPOINA CZOŁOWA!" and the joint sketch
#pragma once
#include "state/types.h"

// WeldGroupCount := 1, 2 or 3 and the throats of the groups the section lacks := 0.
void SetWeldGroupsOfElementI();
// Leaves InputStatus as the throat menu and the web weld length left it (10: the throat
// menu left with Esc). Writes the throats, their texts and limits, WeldRuleWarning,
// WebWeldLength, the weld lines, slot 3 and the definition record (WeldDefAngle,
// WeldDefRotation, WeldDefKind 1, WeldDefThroat).
void InputFilletWelds();
// The throats := 0, slot 3 and the definition record (WeldDefKind 2). InputStatus stays.
void SetButtWelds();
// With rebuildWeldLines 1 the weld lines of element I are rebuilt.
void DrawButtWeldJoint(byte rebuildWeldLines);
