// Number texts of fields and reports.
#include "screen/format.h"

#include <cmath>
#include <cstdio>

std::string FormatReal(double value, int width, int decimals) {
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, value);
  std::string s = std::isfinite(value) ? buf : "***";
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  if (int(s.size()) < width) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string FormatInt(long value, int width) {
  std::string s = std::to_string(value);
  if (int(s.size()) < width) s.insert(0, width - s.size(), ' ');
  return s;
}
