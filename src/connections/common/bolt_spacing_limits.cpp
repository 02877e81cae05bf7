// Spacing limits of PN-90/B-03200 for bolts in plates, and the layout dimension labels.
#include "connections/common/bolt_spacing_limits.h"

#include <algorithm>
#include <cmath>

#include "screen/format.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"

double MaxBoltEdgeDistance(double t) {
  double e = std::min(12 * t, 15.0);
  if (ShelteredStructure == 0) e = std::min(e, 4 * t + 4);
  return e;
}

// Subtracting from L turns the smaller edge limit into the larger offset, hence max for min. With
// t = 1 and L = 20 the offset is 8 cm, or 12 cm when unsheltered.
double MinBoltOffsetFromEdge(double t, double L) {
  double m = std::max(L - 12 * t, L - 15);
  if (ShelteredStructure == 0) m = std::max(m, L - 4 * t - 4);
  return m;
}

double MaxBoltPitch(double t1, double t2) { return std::min(14 * std::min(t1, t2), 20.0); }

std::string FormatBoltCountLabel(byte n, const std::string& name, double value) {
  // For n = 3 and 7 cm this gives "210"; rounding follows the multiplication, so fractions of a mm
  // are not summed.
  if (name.empty()) return FormatInt(std::lrint(10 * n * value));
  return n > 1 ? FormatInt(n) + "x" + name : name;
}
