// The browser of the working report and the redraw of the whole main screen.
#pragma once

// Without a current report (none, or ReportMissing): a beep and "BRAK WYNIKÓW!".
void BrowseResults();
// Draws the main screen and the whole panel from the shared state; asks for nothing.
void RedrawMainScreen();
