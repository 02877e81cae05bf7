// The length rules of PN-90/B-03200 6.3.2.2 c) for the fillet welds of lap joints.
//
//   LeastLapWeldLength   the larger of 10 a and 40 mm
//   CheckLapWeldLengths  the flange cover-plate welds (group 2) or the welds around the
//                        overlap of a lapped member (any other group)
#pragma once
#include "state/types.h"

double LeastLapWeldLength(double a);
// InputStatus 0 when the welds pass, 1 after a refusal shown in the message box. Writes
// LapWeldLength[2] := af - l1 for the flange cover plates. A missing longitudinal weld of
// an overlap is only noted ("BRAK SPOINY PODŁUŻNEJ!").
void CheckLapWeldLengths(byte group);
