// The program's start: start values, the files it begins with, the program directory.
#pragma once

// SetStartValues, then empties "wyniki2.rob" and reads (or creates) "konfig.prn". Leaves
// InputStatus 0, or 1 when "wyniki2.rob" or "konfig.prn" cannot be written (a message
// has been shown).
void InitProgram();
// ProgramDir := the first word of line 2 of "vel-mira.bat" up to its last "\" or "/";
// empty when the file, the line or a separator is missing.
void ReadProgramDir();
