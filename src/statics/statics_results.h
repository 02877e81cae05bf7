// The results screen of the statics tool: the load scheme, the results menu, the table
// of entered values and the text output into the working report file.
//
//   ShowStaticsResults    the results screen after a calculation
//   WriteValueAt          one value of the table of entered values
//   WriteLoadList         the two lines of a group of point loads in the text output
//   WriteStaticsBlock     one block of the text output
#pragma once
#include <ostream>

#include "state/types.h"
#include "statics/statics_work.h"

// Returns with InputStatus 10 after Esc in one of its menus, else 0. Keeps the cursor
// point in StaticsCursorPoint at every choice of its menu.
void ShowStaticsResults(TStaticsWork& work);
// In column 1..9 of the table.
void WriteValueAt(word y, byte decimals, double value, int column);
// kind 1 forces, 2 moments; nothing when the first load of the group is 0.
void WriteLoadList(std::ostream& out, byte first, byte last, byte kind, const TStaticsWork& work);
// Block 1 the internal forces and 2 the deflection at the cursor point CursorNew, 3 the
// load data; Windows-1250 lines, each ended by "\n".
void WriteStaticsBlock(std::ostream& out, byte block, const TStaticsView& view, const TStaticsWork& work);
