// The main screen: frame, title band, right-hand panel, status line and message box.
#pragma once
#include <string>

#include "state/types.h"

void DrawMainScreen();
// Yellow box with up to three lines above "NACIŚNIJ JAKIŚ KLAWISZ"; line1 lowest.
// One beep, waits for a key, clears the box.
void ShowMessageAndWait(word x, word y, const std::string& line1, const std::string& line2,
                        const std::string& line3);
void ShowConnectionName();
void ShowUtilisation();
void ShowSavedCalcList();
void WriteJobNumberLine();
void WriteElementNameLine();
void ClearAroundPoint();
