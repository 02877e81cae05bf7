// Fillet weld throat limits of PN-90/B-03200 for the plates a weld group joins.
#include "connections/common/weld_throat_limits.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/text_encoding.h"
#include "screen/format.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/sections.h"
#include "state/welds.h"

namespace {

// Throats compared in whole hundredths of a millimetre: 0.7 x 0.5 cm is 0.35 cm less a
// rounding error, and must still count as 3.5 mm.
long Hundredths(double cm) { return std::lround(cm * 1000); }

// The limit as shown: mm with one decimal up to 4 mm, else whole mm; and the value read
// back from that text, in cm.
double LimitText(double a, int decimals, std::string& text) {
  text = FormatReal(a * 10, 0, decimals);
  return std::strtod(text.c_str(), nullptr) / 10;
}

}  // namespace

double RoundWeldThroat(double a) {
  const long h = Hundredths(a);
  if (h < 275) return 0.25;
  if (h < 325) return 0.30;
  if (h <= 375) return 0.35;
  if (h < 410) return 0.40;
  return a;
}

void CalcWeldThroatLimits(byte g, double t1, double t2) {
  const double tmin = std::fmin(t1, t2), tmax = std::fmax(t1, t2);
  double amin = 0.2 * tmax;
  if (Hundredths(amin) < 250) amin = 0.25;
  if (Hundredths(amin) > 1000) amin = 1.0;
  double amax = 0.7 * tmin;
  if (Hundredths(amax) > 1600) amax = 1.6;
  if (ElementSectionTypes[1] == kSecCircularTube && ConnectionType == kKindTransverseWelded) amax = SecT[1];

  amin = RoundWeldThroat(amin);
  int minDecimals = Hundredths(amin) <= 400 ? 1 : 0;
  if (tmin == 0 || tmax == 0) {
    amin = 0;
    minDecimals = 1;
  }
  amax = RoundWeldThroat(amax);
  const int maxDecimals = Hundredths(amax) <= 400 ? 1 : 0;
  if (amin == 0) amax = 0;

  WeldThroatMin[g] = LimitText(amin, minDecimals, WeldThroatMinText[g]);
  WeldThroatMax[g] = LimitText(amax, maxDecimals, WeldThroatMaxText[g]);
  if (Hundredths(WeldThroatMax[g]) < Hundredths(WeldThroatMin[g]))
    WeldRuleWarning = W("ZALECENIA PN-90/B-03200 NIE SPEŁNIONE!");
}
