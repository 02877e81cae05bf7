// The bolt utilisation block of the drawings of the bolted lap and girder-to-beam joints.
#include "calculations/common/bolt_utilisation_block.h"

#include <cmath>
#include <string>

#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "state/bolts.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/report.h"
#include "state/screen_vars.h"

namespace {

std::string FactorText(double u, double limit) {
  return std::isfinite(u) && u < limit ? FormatReal(u, 1, 2) : ">10";
}

}  // namespace

void DrawBoltUtilisationBlock() {
  OutTextColor(AccentColor, 260, 60, W("WSP. WYK. WYTRZ ŚRUB:"));
  OutTextColor(AccentColor, 300, 75, "OBLICZ.=" + FactorText(BoltUtilisation, 10.0001));
  if (BoltCategory == 2) OutTextColor(AccentColor, 300, 90, "CHARAK.=" + FactorText(UtilisationCharacteristic, 10.005));
}
