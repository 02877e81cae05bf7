// Number texts of fields and reports.
#pragma once
#include <string>

// value:width:decimals: the exact binary value rounded as printf rounds it, right-aligned
// in width (no padding when width is 0); a value that rounds to zero has no sign, and
// one that is not a finite number is written "***".
std::string FormatReal(double value, int width, int decimals);
// A whole number right-aligned in width.
std::string FormatInt(long value, int width = 0);
