// The program: its two windows and its start (the about window's OK runs the work).
#pragma once

// Creates the about window and the main window and runs the application until the
// about window is closed. The platform backend must be chosen first. SIGXFSZ is
// ignored from here on: a write past the file-size limit fails with EFBIG.
void StartProgram();
