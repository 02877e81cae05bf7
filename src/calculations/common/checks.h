// Checks before a calculation: element II ready, the steel strengths settled, sections
// and cover plates unchanged since the connection was defined, weld throats unchanged.
//
// Each check shows its own message (ShowMessageAndWait) when it refuses and changes no
// program variable; the caller shows nothing more and ends its calculation. Mind the
// sense of the results: the two section checks return true when nothing changed, the
// others true when they refuse.
#pragma once
#include "state/types.h"

// Element II is the flange of a doubly symmetric I or of a box (the transverse welded
// joint on a flange), not an end plate.
bool IsFlangeElementIIType(byte t);
// True (refused) when element II has no section or no steel grade, or all six design
// forces are exactly 0.
bool CheckElementIIReady();
// True (refused) when a steel part the calculation reads has no strengths settled for
// it (SteelMissing, or a strength of 0): element I, element II and, with flangePlates,
// the flange cover plates, whose strengths must also be those of element II's grade at
// the plates' thickness (the third part may hold the stiffener of the girder joint).
bool CheckSteelStrengthsMissing(bool flangePlates);
// True when element I still equals its copy in `slot` (3 kind 1, 4 kind 2, 5 kind 3,
// 6 kinds 4 and 6, 10 kind 5). The refusal text follows ConnectionType. For kind 1 with
// element II a flange, element II must also be an I-section or a box equal to slot 7.
bool CheckSectionsUnchanged(byte slot);
// True when element II still equals its copy in `slot` (7, 8, 9, 11).
bool CheckElementIISectionUnchanged(byte slot);
// True (refused) when the saved copies hold no cover plates, or any current value of
// the cover plates differs from its saved copy.
bool CheckCoverPlatesDefined(byte savedCoverPlateType, double savedWebPlateWidth, double savedFlangePlateWidth,
                             double savedWebPlateThickness, double savedFlangePlateThickness, double savedLengthAw,
                             double savedLengthAf, double savedGapL1);
// True (refused) when a saved throat above 0 differs from WeldThroatNominal of its group.
bool CheckWeldThroatsUnchanged(double a1, double a2, double a3);
