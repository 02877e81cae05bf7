// The block of the report that names one element: heading, section line, steel.
#pragma once
#include "state/types.h"

// Appends to ReportFile: an empty line, "ELEMENT I:" (n = 1) or "ELEMENT II:", the
// section line (the library name, or the symbol, name and plate sizes of a built-up
// section), the steel grade with " fd[MPa]=", and an empty line.
void WriteElementDescription(byte n);
