// Decimal numbers read from the start of a text: the number fields and the
// configuration file read them the same way.
#pragma once
#include <cstddef>
#include <string_view>

// Reads blanks (spaces or tabs), an optional sign, digits with an optional "." and decimals (a lone "."
// reads as 0) from the start of s. Returns how many characters the number took, or 0
// when s does not start with one; a minus zero is read as 0.
size_t ScanDecimal(std::string_view s, double& value);
// Reads blanks, an optional sign and digits from the start of s. Returns how many
// characters they took, or 0 when there are no digits or the value does not fit.
size_t ScanWholeNumber(std::string_view s, long& value);
