// Items that recur in the data menus of the connection kinds: the steel of element II,
// element II as an end plate, the weld execution conditions and the snapshot of element II.
//
//   ChooseSteelGradeElementII       the grade of element II and its strengths
//   InputEndPlateThickness       element II := an end plate of a typed thickness
//   ReassessElementIIStrength    element II's strengths again for a new SecTmax[2]
//   SetWeldExecutionTexts        WeldExecutionText and WeldExecutionText2 of a mode
//   ChooseWeldExecution          one pass of the execution menu
//   RunWeldExecutionMenu         the passes of the execution menu that the data menus run
//   StoreElementIIInSlot         section slot k := element II
#pragma once
#include "state/types.h"

// Refuses with "BRAK OKREŚLONEGO PRZEKROJU ELEMENTU II!" when element II has no section
// (InputStatus 1). Else the grade menu and the strengths of element II; InputStatus 10
// when the grade menu was left with Esc, else 0.
void ChooseSteelGradeElementII();
// Asks t (mm, shown as above 0). Enter or Up: element II becomes a plate (kSecEndPlate) of
// that thickness, with its caption and its strengths reassessed; InputStatus 0 or 3.
// Esc: element II stays as it was; InputStatus 1.
void InputEndPlateThickness();
// With a grade of element II settled for another thickness, the strengths are assigned
// again for SecTmax[2] and fd shown; left with Esc, element II's steel counts as missing
// and the next thickness asks again. Without a grade, SecTmaxUsed[2] := SecTmax[2].
void ReassessElementIIStrength();
void SetWeldExecutionTexts(byte mode);
// count 8 (kind 1: modes 1..7 and "KONIEC") or 7 (kind 2: modes 1..6 and "KONIEC");
// y the row above the first item. InputStatus as the menu left it.
void ChooseWeldExecution(byte count, byte& choice, int y);
// Passes of ChooseWeldExecution until "KONIEC" or Esc; each choice of a mode becomes
// WeldExecutionMode with its texts. The factor fields are cleared at the end.
// InputStatus 10 after Esc, else 0.
void RunWeldExecutionMenu(byte count, int y);
// Type code and dimensions of slot 2 with SecTmax (not SecTmaxUsed) into slot k.
void StoreElementIIInSlot(byte k);
