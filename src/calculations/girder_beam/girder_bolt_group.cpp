// Bolts of the girder-to-beam joint: single-bolt resistances, the group under V·e.
#include "calculations/girder_beam/girder_bolt_group.h"

#include <algorithm>
#include <cmath>

#include "calculations/common/bolt_resistances.h"
#include "calculations/common/calc_frame.h"
#include "calculations/girder_beam/weakened_section.h"
#include "platform/text_encoding.h"
#include "state/bolts.h"
#include "state/forces.h"
#include "state/girder_beam.h"
#include "state/lap_bolted.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/steel.h"

void WriteGirderBoltResistances(TGirderCalc& calc) {
  CalcBoltResistances(WebBoltClassIndex, WebBoltShearPlane, WebBoltDiameter, calc.SRv, calc.SRt);
  CalcGirderBearingResistance(calc);
  // Both SRv and SRb must be known by now; the weaker one is the resistance of a bolt in the
  // design pass of categories A and B.
  calc.SRvv = std::min(calc.SRv, calc.SRb);
  if (BoltCategory != 3 && CfgFullOutput) {
    WriteReportLine(PlText(W("NA ŚCINANIE I DOCISK:")));
    WriteReportLine("SRv[kN]=" + Num(calc.SRv, 1) + " SRb[kN]=" + Num(calc.SRb, 1) +
                    "  min(SRb,SRv) SRvv[kN]=" + Num(calc.SRvv, 1));
  }
  if (BoltCategory != 1) {
    calc.SlipFactor = HoleType == 2 ? 0.85 : 1.0;
    // For example, slip factor 0.85, friction 0.3 and SRt 100 kN give SRs = 25.5 kN. In category A
    // SRs stays 0 and is not used.
    calc.SRs = calc.SlipFactor * FrictionCoefficient * calc.SRt;
    if (CfgFullOutput) WriteReportLine(PlText(W("NA POŚLIZG: SRs[kN]=")) + Num(calc.SRs, 2));
  }
}

// The edge distance in element II runs from the top bolt (h - f - c1 - c below the
// notch) and counts at most as a2; the end distance in the stiffener is a1.
void CalcGirderBearingResistance(TGirderCalc& calc) {
  const double d = WebBoltDiameter;
  const byte nx = GirderBoltNx, ny = GirderBoltNy;
  const double e = std::min(SecH[2] - GirderNotchF - GirderBoltC1 - GirderBoltC, GirderBoltA2);
  double alphaE = e / d;
  double alphaS = GirderBoltA1 / d;
  if (nx * ny > 1) {
    // p is the smallest centre distance: three rows over c = 14 cm have a pitch of 7, which
    // governs over a = 8. With d = 2 the pitch term is then 3.5 - 0.75 = 2.75.
    double p;
    if (ny > 1)
      p = nx > 1 ? std::min(GirderBoltC / (ny - 1), GirderBoltA) : GirderBoltC / (ny - 1);
    else
      p = GirderBoltA;
    const double alphaP = p / d - 0.75;
    alphaE = std::min(alphaE, alphaP);
    alphaS = std::min(alphaS, alphaP);
  }
  alphaE = LimitBearingAlpha(alphaE);
  alphaS = LimitBearingAlpha(alphaS);
  // The bolt bears on both the beam web and the stiffener, and the weaker of the two decides.
  // Dividing by 10 converts MPa times cm2 to kN.
  calc.SRb = std::min(alphaE * SteelFd[2] * d * SecTw[2] / 10, alphaS * SteelFd[3] * d * StiffenerThickness / 10);
  if (WebBoltShearPlane == 2) calc.SRb *= 0.7;
}

double GirderBoltEccentricity() {
  // A single bolt gets no moment; CheckWeakenedSection shortens its lever arm for that case
  // instead.
  if (GirderBoltNx * GirderBoltNy <= 1) return 0;
  const double a = GirderBoltNx > 1 ? GirderBoltA : 0;
  return GirderNotchD + GirderBoltA2 + a / 2;
}

// The sum runs over the upper half of the rows with their mirror rows; the columns of a
// two-column group stand at ±a/2.
void CalcGirderBoltPolarMoment(TGirderCalc& calc) {
  // Category B runs the group check twice on the same layout; the second pass reuses these values
  // and does not print the line again.
  if (calc.PolarMomentDone) return;
  const byte nx = GirderBoltNx, ny = GirderBoltNy;
  const double a = GirderBoltA;
  const double s = ny > 1 ? GirderBoltC / (ny - 1) : 0;
  const int half = (ny + 1) / 2;
  const bool odd = ny % 2 == 1;
  double io = 0;
  for (int i = 1; i <= half; i++) {
    // Heights are measured from the group's centre: at a pitch of 7 cm, three rows give 0 and 7,
    // four rows give 3.5 and 10.5.
    const double y = odd ? (i - 1) * s : (i - 1) * s + s / 2;
    if (nx == 1) {
      // Doubling adds the mirror row; the middle row of an odd count has y = 0, so it adds
      // nothing. Four rows at 7 cm give 2 * (12.25 + 110.25) = 245 cm2.
      io += 2 * y * y;
    } else {
      const double k = odd && i == 1 ? 2 : 4;  // the middle row of an odd count holds two bolts
      io += k * (0.25 * a * a + y * y);
    }
  }
  calc.Io = io;
  calc.XMax = nx == 1 ? 0 : a / 2;
  calc.YMax = odd ? (half - 1) * s : (half - 1) * s + s / 2;
  calc.RMax = std::sqrt(calc.XMax * calc.XMax + calc.YMax * calc.YMax);
  if (CfgFullOutput)
    WriteReportLine(PlText(W("Io śrub=suma r x r [cm2]=")) + Num(calc.Io, 2) + " r max[cm]=" + Num(calc.RMax, 1));
  calc.PolarMomentDone = true;
}

void CalcGirderBoltGroupResistance(TGirderCalc& calc, double R) {
  calc.VR = GirderBoltNx * GirderBoltNy * R;
  CalcGirderBoltPolarMoment(calc);
  // The factor 0.01 turns kN cm into kNm. A single bolt has RMax = 0, so it is kept out of the
  // division.
  calc.MR = GirderBoltNx * GirderBoltNy > 1 ? 0.01 * R * calc.Io / calc.RMax : 0;
  if (CfgFullOutput) WriteReportLine("VR[kN]=" + Num(calc.VR, 1) + "  MR[kN]=" + Num(calc.MR, 1));
}

void WriteGirderBoltUtilisation(TGirderCalc& calc, double& U, double R, double V, double M) {
  CalcGirderBoltGroupResistance(calc, R);
  // A single bolt comes through here, its eccentricity being 0, and so avoids dividing by its zero
  // Io.
  if (std::fabs(M) < 0.000001) {
    U = LoadRatio(std::fabs(V), calc.VR);
  } else {
    const int n = GirderBoltNx * GirderBoltNy;
    const double hM = std::fabs(M * calc.YMax) * 100 / calc.Io;
    // The corner bolt is the worst, as its share of V and the vertical part of the moment add up.
    // One column of four at 7 cm with V = 100 and M = 5 gives 25 vertical and 21.4 horizontal,
    // together 32.9 kN; with R = 80 that is 0.41.
    const double vV = std::fabs(V) / n + std::fabs(M * calc.XMax) * 100 / calc.Io;
    U = LoadRatio(std::sqrt(hM * hM + vV * vV), R);
  }
  WriteReportLine(PlText(W("Wsp. wykorzystania wytrzymałosci śrub")) + FactorText(U));
}

void WriteGirderBoltForces(const std::string& label, double V, double M) {
  WriteReportLine("");
  WriteReportLine(PlText(W("SIŁY WEWNĘTRZNE ")) + label + ":");
  WriteReportLine(PlText(W("W S.C ŚRUB Vy[kN]=")) + Num(V, 2) + " Mx[kNm]=" + Num(M, 2));
}

// The design pass ends with the weakened end (which may raise UtilisationDesign) and its
// overall factor; category B adds the slip check under the characteristic shear.
void CalcGirderBoltGroup(TGirderCalc& calc) {
  PlaneVy = ForceVy;
  const double e = GirderBoltEccentricity();
  PlaneMx = PlaneVy * e / 100;
  WriteGirderBoltForces("OBLICZENIOWE", PlaneVy, PlaneMx);
  if (CfgFullOutput) WriteReportLine(PlText(W("Mimośród e[mm]=")) + Num(10 * e, 1));
  const double designR = BoltCategory == 3 ? calc.SRs : calc.SRvv;
  WriteGirderBoltUtilisation(calc, UtilisationDesign, designR, PlaneVy, PlaneMx);
  // The bolts' own factor is kept before CheckWeakenedSection can raise UtilisationDesign. That
  // check reads PlaneVy, which must still hold the design shear.
  BoltUtilisation = UtilisationDesign;
  CheckWeakenedSection();
  WriteReportLine(PlText(W("Wsp. wykorzystania wytrzymałosci")) + FactorText(UtilisationDesign));
  ShowCalcResult();
  if (BoltCategory != 2) return;
  // PlaneMx now holds the characteristic moment, while PlaneVy keeps the design shear.
  PlaneMx = CharVy * e / 100;
  WriteGirderBoltForces("CHARAKTERYSTYCZNE", CharVy, PlaneMx);
  WriteGirderBoltUtilisation(calc, UtilisationCharacteristic, calc.SRs, CharVy, PlaneMx);
  // The slip factor joins the overall factor only after the report line above was written, so the
  // result is shown again.
  UtilisationDesign = std::max(UtilisationDesign, UtilisationCharacteristic);
  ShowCalcResult();
}
