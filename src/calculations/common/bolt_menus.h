// The two bolt menus of the bolted calculations: the kind of holes, the bolt class.
//
//   ChooseHoleType    "OTWORY:" menu; HoleType and its sentence in the report
//   ChooseBoltClass   "KLASA SRUBY:" menu; the class of the main bolt set
#pragma once

// HoleType := 1, then the menu at (20, 55). Item 1 or 2 (also left with Esc on it):
// HoleType := the item and its sentence into ReportFile; InputStatus 0 after Enter or a
// hot key, 10 after Esc. "WYJŚCIE": InputStatus 1, no sentence, HoleType stays 1. The
// caller ends its calculation when InputStatus is 10 or 1.
void ChooseHoleType();
// The class of the main bolt set (BoltClassIndex, BoltMenuIndex keeping the size, and
// BoltName such as "M20 10.9" or "M20  5.8"); the item under the bar is taken also
// after Esc, which leaves InputStatus 10.
void ChooseBoltClass();
