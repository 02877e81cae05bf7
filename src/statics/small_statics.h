// The beam statics tool: its entry, flow, menus and the input of the span and loads.
//
//   SmallStatics             the tool for axis 1 X or 2 Y (the data menu's entry)
//   ShowStaticsStatusLine    clears the screen (or its status strip), shows the keys
//   ShowAxisAndMemberKind    "OŚ X" / "OŚ Y" and "BELKA" / "WSPORNIK" at the right
//   RunStaticsCalculation    checks the data, calculates, shows the results
//   InputSpanLength, InputPointForce, InputPointMoment, InputDistributedLoad
//                            the input screens of the span and of one load each
#pragma once
#include "state/types.h"
#include "statics/statics_work.h"

// Reads the loads, member kind and span of the axis from the stored statics data and
// writes them back when the tool ends (not when it is left from its first menu).
// May leave design forces of element I (diagram cursor) and a new "wyniki1.rob".
// Leaves InputStatus 0 and the main screen redrawn.
void SmallStatics(byte axis);

void ShowStaticsStatusLine(bool statusStripOnly);
void ShowAxisAndMemberKind(bool withKind, const TStaticsWork& work);
// Refuses, with its message and InputStatus 1, a span of at most 0.001 m, an element I
// without a second moment about the axis and a load that lies off the member;
// otherwise leaves InputStatus as the results screen left it (10 after Esc).
void RunStaticsCalculation(TStaticsWork& work);

// Each leaves InputStatus as its last field was left (1 after Esc). A value out of its
// range beeps and is asked again, until the program is closing.
void InputSpanLength(TStaticsWork& work);
void InputPointForce(TStaticsWork& work);
void InputPointMoment(TStaticsWork& work);
// kind 1 uniform, 2 trapezoid, 3 partial load number PartialNo.
void InputDistributedLoad(byte kind, TStaticsWork& work);
