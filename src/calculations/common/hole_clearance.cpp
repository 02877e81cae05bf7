// The clearance of a bolt hole over the bolt diameter.
#include "calculations/common/hole_clearance.h"

double HoleClearance(double d, byte holeType) {
  const double c = d <= 1.4 ? 0.1 : d <= 2.4 ? 0.2 : 0.3;
  return holeType == 2 ? 2 * c : c;
}
