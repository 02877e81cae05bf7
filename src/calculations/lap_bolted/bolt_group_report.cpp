// The bolt group sections of the cover-plate and stiffener joint report: the layout,
// the group centres, the group resistances, the utilisation and the group forces.
#include <cmath>
#include <cstdlib>

#include "calculations/common/calc_frame.h"
#include "calculations/lap_bolted/cover_plate_calc.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/lap_bolted.h"
#include "state/lap_welded.h"
#include "state/report.h"
#include "state/sections.h"

namespace {

// Turns the bolt layout into the working values of TCoverPlateCalc and wraps the formulas of
// bolt_group_geometry in report lines. WriteBoltLayout has to run first, because
// CalcBoltGroupResistances reads the inner row distance it leaves in c. Each resistance call
// replaces c.Group, which the caller then hands to WriteBoltUtilisation with the forces at the
// group centre. Full output adds lines but changes no value.
std::string Int(long n) { return std::to_string(n); }
std::string Mm(double cm) { return Num(10 * cm, 0); }

}  // namespace

void WriteBoltLayout(TCoverPlateCalc& c) {
  WriteReportLine(PlText(c.IsStiffener ? W("ROZMIESZCZENIE ŚRUB WZGLĘDEM ŻEBRA:")
                                       : W("ROZMIESZCZENIE ŚRUB WZGLĘDEM NAKŁADEK:")));
  // A group with one row, or without a plate, keeps these zeros.
  c.A3 = c.A3f = c.Inner = 0;
  if (WebPlateThickness > 0) {
    WriteReportLine((c.IsStiffener ? std::string(9, ' ') : PlText(W("Środnik: "))) + WebBoltName +
                    "  nx=" + Int(WebBoltNx) + " ny=" + Int(WebBoltNy));
    if (WebBoltNy > 1) {
      // WebBoltDist1 is half the distance between the outer rows: 10.5 cm and 4 rows give 21 / 3 =
      // 7 cm, and the line reads 3 x a3[mm]=210, the span of all gaps. One row would divide by 0.
      c.A3 = 2 * WebBoltDist1 / (WebBoltNy - 1);
      WriteReportLine(std::string(9, ' ') + Int(WebBoltNy - 1) + " x a3[mm]=" + Mm(2 * WebBoltDist1));
    }
    std::string line = "         a1[mm]=" + Mm(WebBoltDist3);
    if (WebBoltNx > 1) line += " " + Int(WebBoltNx - 1) + " x a[mm]=" + Mm((WebBoltNx - 1) * WebBoltDist2);
    WriteReportLine(line + " a4[mm]=" + Mm(WebBoltDist4));
  }
  if (FlangePlateThickness > 0) {
    // Gaps between rows on one side of the web. A channel has all its rows on one side, so 3 rows
    // give 2 gaps; an I-section splits them, so 4 rows give 4 / 2 - 1 = 1.
    const int rows = IsChannel(ElementSectionTypes[1]) ? FlangeBoltNy - 1 : FlangeBoltNy / 2 - 1;
    const double span = std::fabs(FlangeBoltDist1 - FlangeBoltDist2);
    if (rows > 0) c.A3f = span / rows;
    // With one row on each side of the web the outer row is also the inner one.
    c.Inner = FlangeBoltNy > 2 ? FlangeBoltDist2 : FlangeBoltDist1;
    WriteReportLine("Pas: " + FlangeBoltName + "  nx=" + Int(FlangeBoltNx) + " ny=" + Int(FlangeBoltNy));
    std::string line = "     a2[mm]=" + Num(IntPart(10 * (SecBf[1] / 2 - FlangeBoltDist1)), 0);
    if (c.A3f > 0) line += " " + Int(rows) + " x a3[mm]=" + Num(10 * span, 1);
    WriteReportLine(line);
    line = "     a1[mm]=" + Mm(FlangeBoltDist6);
    if (FlangeBoltNx > 1) line += " " + Int(FlangeBoltNx - 1) + " x a[mm]=" + Mm((FlangeBoltNx - 1) * FlangeBoltDist5);
    WriteReportLine(line + " a4[mm]=" + Mm(FlangeBoltDist7));
    WriteReportLine("");
  }
}

void CalcWebBoltGroupOffset(TCoverPlateCalc& c) {
  // A gap of 0.5, a4 of 4 and 3 columns at 7 cm give -(0.5 + 4 + 7) = -11.5 cm.
  c.E = -(LapGapL1 + WebBoltDist4 + (WebBoltNx - 1) * WebBoltDist2 / 2);
}

void CalcFlangeBoltGroupOffset(TCoverPlateCalc& c) {
  c.Ex = -(LapGapL1 + FlangeBoltDist7 + (FlangeBoltNx - 1) * FlangeBoltDist5 / 2);
  c.Ey = 0;
  if (IsChannel(ElementSectionTypes[1])) {
    // -1 for CoverPlateType 1 and +1 for 2; rows at 3 and 7 cm with type 1 give Ey = -5 cm. Rows
    // on both sides of a web balance, so there Ey stays 0.
    const double side = 2 * CoverPlateType - 3;
    c.Ey = FlangeBoltNy == 1 ? side * FlangeBoltDist1 : side * (FlangeBoltDist1 + FlangeBoltDist2) / 2;
  }
}

double WriteLongJointFactor(byte n, bool writeDetails, double a, double d) {
  const double eta = LongJointFactor(n, a, d);
  if (CfgFullOutput && writeDetails) WriteReportLine("wg (78) eta=" + Num(eta, 2));
  return eta;
}

void CalcBoltGroupResistances(TCoverPlateCalc& c, byte nx, byte ny, bool flangeOfISection, double a, double a3,
                              double d, double SRN, double SRV, bool writeDetails) {
  // The returned factor is dropped, as CalcGroupResistances works it out again from the same nx, a
  // and d.
  WriteLongJointFactor(nx, writeDetails, a, d);
  c.Group = CalcGroupResistances(nx, ny, flangeOfISection, a, a3, c.Inner, d, SRN, SRV);
  // c.Group is already filled, so short output loses lines but no results.
  if (!CfgFullOutput) return;
  if (writeDetails)
    WriteReportLine(PlText(W("Io śrub=suma r x r [cm2]=")) + Num(c.Group.Io, 2) + " r max[cm]=" +
                    Num(c.Group.RMax, 1));
  WriteReportLine("NR[kN]=" + Num(c.Group.NR, 1) + " VR przylg.[kN]=" + Num(c.Group.VR, 1) +
                  " MR przylg.[kN]=" + Num(c.Group.MR, 1));
}

double WriteBoltUtilisation(const TBoltGroupResults& results, byte nx, byte ny, double N, double V, double M) {
  const double u = BoltGroupUtilisation(results, nx, ny, N, V, M);
  WriteReportLine(PlText(W("Wsp. wykorzystania wytrzymałosci")) + FactorText(u));
  return u;
}

void WriteBoltGroupForces(const TCoverPlateCalc& c, const std::string& label, double N, double V, double M,
                          double M0) {
  WriteReportLine("");
  WriteReportLine(PlText(W("SIŁY WEWNĘTRZNE ")) + label + ":");
  const std::string head = PlText(W("W S.C. śrub: "));
  if (c.IsStiffener)
    WriteReportLine(head + "Vprzylg[kN]=" + Num(V, 2) + " Mprzylg[kNm]=" + Num(M, 2));
  else
    WriteReportLine(head + "N[kN]=" + Num(N, 2) + " Vprzylg[kN]=" + Num(V, 2) + " Mprzylg[kNm]=" + Num(M, 2));
  if (CfgFullOutput && !c.IsStiffener)
    WriteReportLine(PlText(W("W płaszcz. symetrii połączenia: Mprzylg[kNm]=")) + Num(M0, 2));
}
