// What the welded kinds share: the strength factors of fillet welds and the closing
// utilisation line of their reports.
#include "calculations/common/weld_utilisation.h"

#include "calculations/common/calc_frame.h"
#include "platform/text_encoding.h"
#include "screen/main_screen.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/steel.h"
#include "state/welds.h"

// The limits are inclusive and tested in rising order: 255 gives 0.7 and 256 gives 0.85. The 0 is
// a marker that ChooseFilletKappa tests for.
double FilletKappaFor(double re) {
  if (re <= 255) return 0.7;
  if (re <= 355) return 0.85;
  if (re <= 460) return 1.0;
  return 0;
}

bool ChooseFilletKappa(byte element, double& kappa) {
  const double k = FilletKappaFor(SteelRe[element]);
  if (k == 0) {
    ShowMessageAndWait(20, 200, "Re min>460MPa, WSP. kapa poza PN-90", "", "");
    InputStatus = kInputAbandoned;
    return false;
  }
  kappa = k;
  return true;
}

double WeldExecutionFactor() {
  switch (WeldExecutionMode) {
    case 4: return 0.8;
    case 5: return 0.9;
    case 6: return 0.7;
    default: return 1.0;
  }
}

void WriteWeldUtilisation() {
  // Made finite before the comparison below, since a NaN compares false and would suppress the
  // exceed line.
  const double u = FiniteOrHuge(UtilisationDesign);
  WriteReportLine(PlText(W("WYKORZYSTANIE WYTRZYMAŁOŚCI")) + FactorText(u));
  // The factor 1.005 leaves a small tolerance: with a limit of 1.0, 1.004 passes and 1.006 prints
  // the line.
  if (u > 1.005 * CfgUtilisationLimit) WriteReportLine(PlText(W("WYTRZYMAŁOŚĆ SPOINY PRZEKROCZONA!!")));
}
