// Decimal numbers read from the start of a text.
#include "screen/number_text.h"

#include <charconv>
#include <string>

namespace {

size_t SkipBlanksAndSign(std::string_view s, bool& negative) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  return i;
}

size_t SkipDigits(std::string_view s, size_t i) {
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
  return i;
}

}  // namespace

size_t ScanDecimal(std::string_view s, double& value) {
  bool negative;
  size_t start = SkipBlanksAndSign(s, negative);
  size_t intEnd = SkipDigits(s, start);
  size_t end = intEnd;
  size_t fracStart = intEnd, fracEnd = intEnd;
  if (end < s.size() && s[end] == '.') {
    fracStart = end + 1;
    fracEnd = SkipDigits(s, fracStart);
    end = fracEnd;
  } else if (intEnd == start) {
    return 0;
  }
  // The digits as "int.frac" with a zero for an empty part, which from_chars reads exactly.
  std::string text(intEnd > start ? s.substr(start, intEnd - start) : "0");
  text += '.';
  text += fracEnd > fracStart ? std::string(s.substr(fracStart, fracEnd - fracStart)) : "0";
  double v = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed);
  if (ec != std::errc()) return 0;
  value = (negative && v != 0) ? -v : v;
  return end;
}

size_t ScanWholeNumber(std::string_view s, long& value) {
  bool negative;
  size_t start = SkipBlanksAndSign(s, negative);
  size_t end = SkipDigits(s, start);
  if (end == start) return 0;
  long v = 0;
  auto [ptr, ec] = std::from_chars(s.data() + start, s.data() + end, v);
  if (ec != std::errc()) return 0;
  value = negative ? -v : v;
  return end;
}
