// Resistances of the web and flange bolts of the cover-plate and stiffener joints, and
// the checks of one flange's cover-plate bolts.
#include <algorithm>
#include <cmath>
#include <utility>

#include "calculations/common/bolt_resistances.h"
#include "calculations/common/calc_frame.h"
#include "calculations/common/cover_plates.h"
#include "calculations/lap_bolted/cover_plate_calc.h"
#include "platform/text_encoding.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/steel.h"

namespace {

void WriteFull(const std::string& line) {
  if (CfgFullOutput) WriteReportLine(line);
}

// SRv, SRbV, SRvvV lines of categories A and B.
void WriteBearingAcross(const TPlateBoltResistances& r) {
  WriteFull("SRv[kN]=" + Num(r.SRv, 1));
  WriteFull(PlText(W("Dla siły V przylgowe:     SRb[kN]=")) + Num(r.SRbV, 1));
  WriteFull("        minimum(SRb,SRv) SRvv[kN]=" + Num(r.SRvvV, 1));
}

void WriteBearingAlong(const TPlateBoltResistances& r, bool stiffener) {
  WriteFull(PlText(stiffener ? W("Dla siły Mprzylg.:    SRb[kN]=") : W("Dla siły N:           SRb[kN]=")) +
            Num(r.SRbN, 1));
  WriteFull("    minimum(SRb,SRv) SRvv[kN]=" + Num(r.SRvvN, 1));
}

// Categories B and C: the hole factor and the slip resistance of `planes` faying surfaces.
void CalcSlipResistance(TCoverPlateCalc& c, TPlateBoltResistances& r, double planes) {
  c.AlphaS = HoleType == 2 ? 0.85 : 1.0;
  r.SRs = c.AlphaS * FrictionCoefficient * r.SRt * planes;
  WriteFull("SRs[kN]=" + Num(r.SRs, 2));
}

}  // namespace

void WriteWebBoltResistances(TCoverPlateCalc& c) {
  TPlateBoltResistances& r = c.Web;
  const double d = WebBoltDiameter, m = CoverPlateType;
  CalcBoltResistances(WebBoltClassIndex, WebBoltShearPlane, d, r.SRv, r.SRt);
  if (BoltCategory <= 2) {
    r.SRv *= m;
    const double alpha3 = WebBoltNy > 1 ? c.A3 / d - 0.75 : 3.0;
    const double alphaPlate = LimitBearingAlpha(std::min((WebPlateWidth / 2 - WebBoltDist1) / d, alpha3));
    const double alphaEdge = ElementSectionTypes[1] == kSecPlate ? (SecH[1] / 2 - WebBoltDist1) / d : 3.0;
    const double alphaWeb = LimitBearingAlpha(std::min(alphaEdge, alpha3));
    r.SRbV = std::min(alphaPlate * SteelFd[2] * d * WebPlateThickness * m / 10, alphaWeb * SteelFd[1] * d * SecTw[1] / 10);
    if (WebBoltShearPlane == 2) r.SRbV *= 0.7;
    r.SRvvV = std::min(r.SRv, r.SRbV);
    WriteBearingAcross(r);
    r.SRbN = CalcBoltBearingResistance(0, WebBoltNx, WebBoltDist3, WebBoltDist2, WebBoltDist4, SecTw[1],
                                       WebPlateThickness, d, WebBoltShearPlane);
    r.SRvvN = std::min(r.SRv, r.SRbN);
    WriteBearingAlong(r, c.IsStiffener);
  }
  if (BoltCategory >= 2) CalcSlipResistance(c, r, m);
}

void WriteFlangeBoltResistances(TCoverPlateCalc& c) {
  TPlateBoltResistances& r = c.Flange;
  const double d = FlangeBoltDiameter, D1 = FlangeBoltDist1, D2 = FlangeBoltDist2;
  const byte ny = FlangeBoltNy;
  CalcBoltResistances(FlangeBoltClassIndex, FlangeBoltShearPlane, d, r.SRv, r.SRt);
  if (BoltCategory <= 2) {
    const double edgePlate = (FlangePlateWidth / 2 - D1) / d, edgeElement = (SecBf[1] / 2 - D1) / d;
    double across, rows, edgePlate2;
    if (IsChannel(ElementSectionTypes[1])) {
      across = 3.0;
      rows = ny > 1 ? std::fabs(D1 - D2) / (ny - 1) / d - 0.75 : 3.0;
      edgePlate2 = (FlangePlateWidth / 2 + (ny > 1 ? D2 : D1)) / d;
    } else {
      rows = ny > 2 ? std::fabs(D1 - D2) / (ny / 2 - 1) / d - 0.75 : 3.0;
      across = 2 * (ny > 2 ? D2 : D1) / d - 0.75;
      edgePlate2 = 3.0;
    }
    const double alphaPlate = LimitBearingAlpha(std::min({rows, across, edgePlate, edgePlate2}));
    const double alphaElement = LimitBearingAlpha(std::min(rows, edgeElement));
    r.SRbV = std::min(alphaPlate * SteelFd[3] * d * FlangePlateThickness / 10,
                      alphaElement * SteelFd[1] * d * SecTf[1] / 10);
    if (FlangeBoltShearPlane == 2) r.SRbV *= 0.7;
    r.SRvvV = std::min(r.SRv, r.SRbV);
    WriteBearingAcross(r);
    r.SRbN = CalcBoltBearingResistance(1, FlangeBoltNx, FlangeBoltDist6, FlangeBoltDist5, FlangeBoltDist7, SecTf[1],
                                       FlangePlateThickness, d, FlangeBoltShearPlane);
    r.SRvvN = std::min(r.SRv, r.SRbN);
    WriteBearingAlong(r, false);
  }
  if (BoltCategory >= 2) CalcSlipResistance(c, r, 1);
}

namespace {

// The group forces of one flange at the centre of its bolt group: M0, then the torsion
// pair and the eccentricities added, the shear's on the side of the gap where it adds to
// the rest (the offset across the flange is the same on both sides). PlaneN and otherN
// are the axial forces of the two flanges; the one whose bolts `results` find loaded
// more is taken (a channel under My can load the flange against N's sign more), and the
// other is returned.
double MoveFlangeForcesToGroupCentre(TCoverPlateCalc& c, double sign, const TBoltGroupResults& results, double otherN) {
  c.M0 = PlaneMy;
  PlaneVx += sign * FlangeForceA;
  auto moment = [&](double N) { return SpliceGroupMoment(c.M0 + N * c.Ey / 100, PlaneVx * c.Ex / 100); };
  auto u = [&](double N) { return BoltGroupUtilisation(results, FlangeBoltNx, FlangeBoltNy, N, PlaneVx, moment(N)); };
  if (u(otherN) > u(PlaneN)) std::swap(PlaneN, otherN);
  PlaneMy = moment(PlaneN);
  return otherN;
}

}  // namespace

void CalcFlangePlateBolts(TCoverPlateCalc& c, bool bottom) {
  const double sign = bottom ? -1 : 1;
  if (bottom) {
    DistributeForcesToCoverPlates(1, ForceN, ForceVy, ForceMx, ForceVx, ForceMy, c.Factor);
    CalcFlangeForcePair(ForceMs);
  }
  const TBoltGroupResults& design = BoltCategory == 3 ? c.FlangeSlip : c.FlangeBearing;
  const double otherN = MoveFlangeForcesToGroupCentre(
      c, sign, design, OppositeFlangeForce(ForceN, ForceVy, ForceMx, ForceVx, ForceMy, c.Factor));
  WriteBoltGroupForces(c, "OBLICZENIOWE", PlaneN, PlaneVx, PlaneMy, c.M0);
  WriteFull("x sil f[mm]=" + Num(10 * c.Ey, 1) + " y sil f[mm]=" + Num(10 * c.Ex, 1));
  WriteReportLine(PlText(W("WYTRZYMAŁOŚĆ OBLICZENIOWA:")));
  const double u = WriteBoltUtilisation(design, FlangeBoltNx, FlangeBoltNy, PlaneN, PlaneVx, PlaneMy);
  BoltUtilisation = bottom ? std::max(BoltUtilisation, u) : u;
  UtilisationDesign = std::max(UtilisationDesign, u);
  CheckFlangePlatesStrength(FlangeBoltNx, FlangeBoltNy, FlangePlateWidth, FlangePlateThickness, FlangeBoltDiameter,
                            FlangeBoltDist7, c.M0, otherN, HoleType);
  ShowCalcResult();
  if (BoltCategory != 2) return;
  DistributeForcesToCoverPlates(1, CharN, CharVy, CharMx, CharVx, CharMy, c.CharFactor);
  CalcFlangeForcePair(CharMs);
  MoveFlangeForcesToGroupCentre(c, sign, c.FlangeSlip,
                                OppositeFlangeForce(CharN, CharVy, CharMx, CharVx, CharMy, c.CharFactor));
  WriteBoltGroupForces(c, "CHARAKTERYSTYCZNE", PlaneN, PlaneVx, PlaneMy, c.M0);
  WriteReportLine(PlText(W("WYTRZYMAŁOŚĆ CHARAKTERYSTYCZNA:")));
  UtilisationCharacteristic = WriteBoltUtilisation(c.FlangeSlip, FlangeBoltNx, FlangeBoltNy, PlaneN, PlaneVx, PlaneMy);
  UtilisationDesign = std::max(UtilisationDesign, UtilisationCharacteristic);
  ShowCalcResult();
}
