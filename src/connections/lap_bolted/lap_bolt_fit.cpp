// Fit checks of the bolt groups of the lap bolted joints.
#include "connections/lap_bolted/lap_bolt_fit.h"

#include <algorithm>
#include <cmath>

#include "connections/common/bolt_spacing_limits.h"
#include "platform/text_encoding.h"
#include "screen/main_screen.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/sections.h"

namespace {

// Decides from plate and section sizes, bolt diameter and wrench clearances whether a bolt group
// can be placed and which counts suit one cross row. Both checks write limits into the caller's
// draft as they go and stop at the first one that cannot be met, so after false the draft is only
// partly filled. Offsets are in cm from the centre line of the flange or web.
bool RefuseFit(const std::string& cause) {
  ShowMessageAndWait(10, 200, cause, W("POŁĄCZENIE NIE JEST MOŻLIWE,"), "");
  InputStatus = 1;
  return false;
}

}  // namespace

bool LapFlangeBoltsMirrored() {
  return IsDoublySymmetricI(ElementSectionTypes[1]);
}

bool CheckFlangeBoltFit(TBoltLayoutDraft& draft, double& outer, double& inner, int& kMin, int& kMax) {
  if (ElementSectionTypes[1] == kSecPlate) return true;
  const std::string thin = W("ZA CIENKI PAS!");
  const double d = FlangeBoltDiameter, tfn = FlangePlateThickness, bfn = FlangePlateWidth;
  const double tf = SecTf[1], bf = SecBf[1], tw = SecTw[1], r = SecR[1];
  const bool mirrored = LapFlangeBoltsMirrored();
  outer = bfn / 2 - 1.5 * d;
  const double p = std::max(2.5 * d, FlangeWrenchBoltDistance);
  draft.Dist[5] = p;
  draft.Dist[6] = 1.5 * d;
  if (MaxBoltEdgeDistance(tfn) < 1.5 * d) return RefuseFit(thin);
  // The wrench part makes twice (end distance + l1) at least the wrench spacing: 7 cm with l1 0.5
  // gives 3.
  draft.Dist[7] = std::max(1.5 * d, FlangeWrenchBoltDistance / 2 - LapGapL1);
  if (draft.Dist[7] > MaxBoltEdgeDistance(tf)) return RefuseFit(thin);
  const double P = MaxBoltPitch(tf, tfn);
  if (P < p) return RefuseFit(thin);
  outer = std::min(outer, bf / 2 - 1.5 * d);
  const double wall = mirrored ? tw / 2 : -bf / 2 + tw;
  inner = std::max(wall + r + 1.25 * d, wall + FlangeWrenchWallDistance);
  if (inner > outer) return RefuseFit(W("ZA DUŻA ŚREDNICA ŚRUBY!"));
  draft.Dist[3] = std::max(MinBoltOffsetFromEdge(tfn, std::min(bf, bfn) / 2), MinBoltOffsetFromEdge(tf, bf / 2));
  draft.Dist[4] = mirrored ? P / 2 : -MinBoltOffsetFromEdge(tfn, bfn / 2);
  if (draft.Dist[4] < inner || outer < draft.Dist[3]) return RefuseFit(thin);
  // The row must reach from Dist[4] or nearer out to Dist[3] in steps of at most P: 13, 4 and 8 cm
  // give ceil(9 / 8) + 1 = 3.
  kMin = draft.Dist[3] > draft.Dist[4] ? static_cast<int>(std::ceil((draft.Dist[3] - draft.Dist[4]) / P)) + 1 : 1;
  kMax = outer - inner > p ? static_cast<int>(std::floor((outer - inner) / p)) + 1 : 1;
  if (kMax < kMin) return RefuseFit(thin);
  draft.Dist[1] = outer;
  draft.Dist[2] = inner;
  return true;
}

bool CheckWebBoltFit(TBoltLayoutDraft& draft, double& halfSpread, int& nMax, int& nMin) {
  const std::string thin = W("ZA CIENKI ŚRODNIK!");
  const double d = WebBoltDiameter, twn = WebPlateThickness, bwn = WebPlateWidth;
  const double hI = SecH[1], tf = SecTf[1], tw = SecTw[1], r = SecR[1];
  const bool flat = ElementSectionTypes[1] == kSecPlate;
  double h = bwn / 2 - 1.5 * d;
  if (flat) h = std::min(h, hI / 2 - 1.5 * d);
  const double p = std::max(2.5 * d, WebWrenchBoltDistance);
  draft.Dist[2] = p;
  draft.Dist[3] = 1.5 * d;
  if (1.5 * d > MaxBoltEdgeDistance(twn)) return RefuseFit(thin);
  draft.Dist[4] = std::max(1.5 * d, WebWrenchBoltDistance / 2 - LapGapL1);
  if (draft.Dist[4] > MaxBoltEdgeDistance(tw)) return RefuseFit(thin);
  const double P = MaxBoltPitch(tw, twn);
  if (p > P) return RefuseFit(thin);
  // On a profile the flange, the wrench clearance and the fillet r also narrow the room.
  if (!flat) h = std::min({h, hI / 2 - tf - WebWrenchWallDistance, hI / 2 - tf - r - 1.25 * d});
  if (h < 0) return RefuseFit(W("ZA DUŻA ŚREDNICA ŚRUBY!"));
  const double m = MinBoltOffsetFromEdge(twn, std::min(hI, bwn) / 2);
  if (m > h) return RefuseFit(thin);
  // The outermost bolts must stand at least m from the axis: m 5 and P 8 give ceil(10 / 8) + 1 =
  // 3.
  nMin = m > 0 ? static_cast<int>(std::ceil(2 * m / P)) + 1 : 1;
  nMax = h > p / 2 ? static_cast<int>(std::floor(2 * h / p)) + 1 : 1;
  if (nMax < nMin) return RefuseFit(thin);
  draft.Dist[1] = h;
  halfSpread = h;
  return true;
}
