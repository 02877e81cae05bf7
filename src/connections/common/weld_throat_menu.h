// The menu of fillet weld throats a1..a3 and the web weld length l2 of a square I-joint.
//
//   BuildWeldThroatMenu   the 17 throats of each of n groups and "KONIEC"
//   ChooseWeldThroats     the throat menu: each choice sets one group's throat
//   InputWebWeldLength    l2 of the web welds when the flanges carry no fillet welds
#pragma once
#include "state/types.h"

// Items (g-1)*17+1 .. g*17 set group g to 0, 2.5, 3, 3.5, 4 .. 16 mm; item 17*n+1 "KONIEC".
void BuildWeldThroatMenu(byte n);
// Runs the menu for WeldGroupCount groups until "KONIEC" or Esc (which applies the item
// under the cursor). Writes WeldThroatNominal[g] and WeldThroatText[g] and shows the
// text at (x, y + 35 g). InputStatus 10 when left with Esc, else 0.
void ChooseWeldThroats(int x, int y);
// For a doubly symmetric I at exactly 90 degrees with a1 = 0 and a2 > 0: asks l2
// (mm, 0 < l2 <= the full web weld) into WebWeldLength and makes weld lines 5 and 6 that
// long, centred on the axis. Else does nothing. InputStatus as the field left it.
void InputWebWeldLength();
