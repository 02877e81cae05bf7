// The main screen: frame, title band, right-hand panel, status line and message box.
//
//   DrawMainScreen        the layout and the panel's labels (no values)
//   ShowMessageAndWait    the yellow message box; the system's one channel for refusals
//   ShowConnectionName    the panel's connection field, from ConnectionType
//   ShowUtilisation       the panel's utilisation field, from UtilisationDesign
//   ShowSavedCalcList     the panel's list of appended calculations
//   WriteJobNumberLine, WriteElementNameLine   the top lines of a report
//   ClearAroundPoint      clears the small drawing in the middle of the work area
#pragma once
#include <string>

#include "state/types.h"

void DrawMainScreen();
// Up to three lines above "NACIŚNIJ JAKIŚ KLAWISZ", line1 lowest; empty lines are not
// drawn. One beep, waits for a key (none while the program is closing), clears the
// box. Leaves InputStatus alone: the caller abandons its step and sets it.
void ShowMessageAndWait(word x, word y, const std::string& line1, const std::string& line2,
                        const std::string& line3);
// Fills the connection-type menu rows for the present element I (MenuItems, MenuHotMarks).
void ShowConnectionName();
// Clears NewResultFlag after blinking "!!!" for a new result above the limit. A factor
// that is not a number shows as ">10"; while UtilisationPending the field is blank.
void ShowUtilisation();
void ShowSavedCalcList();
// Each writes its line into the open ReportFile, or nothing when its text is empty.
void WriteJobNumberLine();
void WriteElementNameLine();
void ClearAroundPoint();
