// The weakened end of the beam: formula (81) and section 1-1.
#include "calculations/girder_beam/weakened_section.h"

#include <algorithm>
#include <cmath>

#include "calculations/common/calc_frame.h"
#include "calculations/common/hole_clearance.h"
#include "platform/text_encoding.h"
#include "screen/main_screen.h"
#include "state/bolts.h"
#include "state/forces.h"
#include "state/girder_beam.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/steel.h"

// Av along the rows down to the notch, At across the columns to the beam end (the column
// pitch only with two columns); section 1-1 is the beam below the notch at the notch end,
// loaded by V at the lever arm b + dn (a single bolt: from the bolt, b + dn - a2).
bool CalcWeakenedSectionFactors(double V, double& u81, double& u11) {
  const double d0 = WebBoltDiameter + HoleClearance(WebBoltDiameter, HoleType);
  const byte nx = GirderBoltNx, ny = GirderBoltNy;
  const double h = SecH[2], tw = SecTw[2], tf = SecTf[2], fd = SteelFd[2], f = GirderNotchF;
  const double a = nx > 1 ? GirderBoltA : 0;
  const double Av = (h - f - GirderBoltC1 - (ny - 0.5) * d0) * tw;
  const double At = (a + GirderBoltA2 - (nx - 0.5) * d0) * tw;
  const double depth = h - tf - f;
  if (!(Av > 0 && At > 0 && depth > 0)) return false;
  u81 = LoadRatio(10 * V / (0.6 * Av + At / nx), fd);
  const double tau = 10 * V / (depth * tw);
  const double e1 = nx * ny == 1 ? GirderNotchB + GirderNotchD - GirderBoltA2 : GirderNotchB + GirderNotchD;
  const double sigma = 10 * V * e1 / ((h - f) * tw * (h - f) / 6);
  u11 = LoadRatio(std::sqrt(sigma * sigma + 3 * tau * tau), fd);
  return true;
}

void CheckWeakenedSection() {
  const std::string tooWeak = PlText(W("NIEDOSTATECZNA WYTRZYMAŁOŚĆ PRZ. OSŁABIONEGO!!"));
  double u81 = 0, u11 = 0;
  if (!CalcWeakenedSectionFactors(std::fabs(PlaneVy), u81, u11)) {
    UtilisationDesign = std::max(UtilisationDesign, 100.0);
    WriteReportLine(tooWeak);
    ShowMessageAndWait(10, 420, tooWeak, "", "");
    WriteReportLine("");
    return;
  }
  if (u81 > 1.005 || CfgFullOutput)
    WriteReportLine(PlText(W("Wsp. wykorzystania nośności wg (81)")) + FactorText(u81));
  UtilisationDesign = std::max(UtilisationDesign, u81);
  const double u = std::max(u81, u11);
  UtilisationDesign = std::max(UtilisationDesign, u);
  if (u > 1.005 || CfgFullOutput)
    WriteReportLine(PlText(W("Wsp. wykorzystania nośności prz. 1-1 (rys.15)")) + FactorText(u11));
  if (u > 1.005) {
    WriteReportLine(tooWeak);
    ShowMessageAndWait(10, 420, tooWeak, "", "");
  }
  WriteReportLine("");
}
