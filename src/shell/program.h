// The program: its two windows and its start (the about window's OK runs the work).
#pragma once

// Creates the about window and the main window and runs the application until the
// about window is closed. The platform backend must be chosen first.
void StartProgram();
