// The data section of the transverse welded joint's report: the two elements, the weld
// execution and throats, the weld geometry, the weld group and the effective width.
#include <cmath>

#include "calculations/common/calc_frame.h"
#include "calculations/common/checks.h"
#include "calculations/common/element_description.h"
#include "calculations/transverse_welded/end_weld_work.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/joint.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/transverse_welded.h"
#include "state/welds.h"

namespace {

// Ten times the value (cm to mm), one decimal, no leading blanks; or in a field.
std::string Mm(double cm) { return Num(10 * cm, 1); }
std::string MmField(double cm, int width) { return FormatReal(10 * cm, width, 1); }

// The direction is a whole number kept in a double: the fillet table gets exactly 0, 1 or 2 from
// GroupAndDirection, so comparing with == is sound. 0 prints as a blank, which keeps the column
// width.
std::string ShearLetter(double group) { return group == 1.0 ? "x" : group == 2.0 ? "y" : " "; }

void WriteElementIILines() {
  WriteReportLine("ELEMENT II:");
  // Built for every kind but printed only for kinds 2 and 3; an end plate shows just its
  // thickness, and any other kind gets no dimension line at all.
  const std::string flange = " bf[mm]=" + Mm(SecBf[2]) + " tf[mm]=" + Mm(SecTf[2]) + " tw[mm]=" + Mm(SecTw[2]);
  switch (TransverseJointKind) {
    case 1: WriteReportLine(PlText(W("BLACHA CZOŁOWA t[mm]=")) + Mm(SecT[2])); break;
    case 2: WriteReportLine("DWUT. BIS. " + flange); break;
    case 3: WriteReportLine(PlText(W("PRZEKRÓJ S.  b[mm]=")) + Mm(SecB[2]) + flange); break;
  }
  WriteReportLine(SteelGradeName[2] + " fd[MPa]=" + Num(SteelFd[2], 1));
  WriteReportLine("");
}

void WriteFilletWeldPart(const TEndWeldWork& w) {
  // ThroatFactorFor returns 1.0 in mode 3, so the design throat equals the nominal one. The text
  // must be replaced before the next line prints it.
  if (WeldExecutionMode == 3) WeldExecutionText2 = "a=a nom";
  WriteReportLine(WeldExecutionText + WeldExecutionText2);
  WriteReportLine(PlText(W("GRUBOŚCI NOMINALNE SPOIN (patrz rysunek):")));
  std::string throats;
  // These are nominal throats, and a group without one is left out: 0.4 cm in group 1 alone gives
  // " a1[mm]=4.0". The table further down shows the design throats instead.
  for (int g = 1; g <= 3; ++g)
    if (w.Throat[g] > 0) throats += " a" + std::to_string(g) + "[mm]=" + Mm(w.Throat[g]);
  WriteReportLine(throats);
  if (!CfgFullOutput) return;
  // Only with these two kinds can the effective width shorten a weld, so only they get the extra
  // column with the effective length.
  const bool flange2 = TransverseJointKind == 2 || TransverseJointKind == 3;
  WriteReportLine(PlText(W("TABLICA GEOMETRII SPOIN (WIELKOŚCI OBLICZENIOWE):")));
  WriteReportLine(PlText(W("Nr x pocz. y pocz.  x kon.  y kon.  a obl.   l   środnik")) + (flange2 ? " lsig" : ""));
  WriteReportLine(std::string("sp.   [mm]    [mm]    [mm]    [mm]    [mm]   [mm]") + (flange2 ? "        [mm]" : ""));
  for (int i = 1; i <= WeldLineCount; ++i) {
    const TWeldLine& r = WeldTable[i];
    std::string row = FormatInt(i, 2);
    // By now CalcWeldGroupInertia has moved the table, so the coordinates count from the weld
    // centroid. Value5 is the design throat.
    for (double v : {r.X1, r.Y1, r.X2, r.Y2, r.Value5}) row += "  " + MmField(v, 6);
    // The full length comes from WeldLines, which keeps the welds as defined; r.Length in the last
    // column is the length left in the working table after TrimWeldTableToWidth.
    if (ElementSectionTypes[1] != kSecRectangularTube) row += " " + MmField(WeldLines[i].Length, 6);
    row += "   " + ShearLetter(r.Value7);
    if (flange2) row += "  " + MmField(r.Length, 6);
    WriteReportLine(row);
  }
}

void WriteButtWeldPart() {
  // Modes below 3 never get here, since CalcButtWeldJoint refuses them before the data section is
  // written.
  if (WeldExecutionMode == 3) WeldExecutionText2.clear();
  WriteReportLine(WeldExecutionText + WeldExecutionText2);
  if (!CfgFullOutput) return;
  WriteReportLine(PlText(W("WSPÓŁRZĘDNE PUNKTÓW OBLICZANIA NAPRĘŻEŃ (patrz rys.):")));
  WriteReportLine("Nr punktu   x     y    srodnik ");
  WriteReportLine("           [mm]  [mm]");
  for (int i = 1; i <= WeldLineCount; ++i) {
    const TWeldLine& r = WeldTable[i];
    // Each record yields two stress points, its start and its end, numbered in sequence: record 3
    // gives points 5 and 6. Both carry the letter of the same weld.
    WriteReportLine(FormatInt(2 * i - 1, 5) + MmField(r.X1, 8) + MmField(r.Y1, 8) + "     " + ShearLetter(r.Value7));
    WriteReportLine(FormatInt(2 * i, 5) + MmField(r.X2, 8) + MmField(r.Y2, 8) + "     " + ShearLetter(r.Value7));
  }
  WriteReportLine("");
}

void WriteWeldGroupLines(const TEndWeldWork& w) {
  const byte t1 = ElementSectionTypes[1];
  std::string line = "As[cm2]=" + Num(w.As, 1);
  // For an angle with butt welds the second moments are left out and the line holds the area
  // alone, plus Fs if there is one.
  if (!(WeldKind == 2 && IsAngle(t1))) {
    line += " Ixs[cm4]=" + Num(w.Ixs, 1);
    // The product of inertia of a symmetric group can miss zero by a rounding remainder; the limit
    // keeps such a value out of the report.
    if (std::fabs(w.Ixys) > 0.001) line += " Ixys[cm4]=" + Num(w.Ixys, 1);
    line += " Iys[cm4]=" + Num(w.Iys, 1);
  }
  // CalcWeldGroupTorsionConstants leaves Fs at 0 for open sections, so this prints for the tubes
  // and boxes only.
  if (w.Fs > 0) line += " Fs[cm2]=" + Num(w.Fs, 2);
  WriteReportLine(line);
  WriteReportLine("Avxs[cm2]=" + Num(w.Avxs, 1) + " Avys[cm2]=" + Num(w.Avys, 1));
  WriteReportLine("Delx[cm]=" + Num(WeldCentroidDx, 2) + " Dely[cm]=" + Num(WeldCentroidDy, 2));
  WriteReportLine("");
}

void WriteEffectiveWidthLines(const TEndWeldWork& w) {
  // CalcEffectiveWidthTab19 sets this flag earlier in the same calculation. With a stiffened
  // flange the note replaces all the width lines.
  if (ElementIIStiffened) {
    WriteReportLine(PlText(W("Założono usztywnienie el. II żebrami")));
    return;
  }
  const byte t1 = ElementSectionTypes[1], t2 = ElementSectionTypes[2];
  if (JointRotation != 2 || !IsFlangeElementIIType(t2)) return;
  // The zone is given as |x| on one side of the axis, so 20 stands for two sides times 10 mm per
  // cm: xbmin 0.5 and xbmax 5 cm give 20 * 4.5 = 90.0 mm.
  if (IsILike(t1))
    WriteReportLine("bf[mm]=" + Mm(SecBf[1]) + " be(c)[mm]=" + Num(20 * (w.xbmax_c - w.xbmin_c), 1) +
                    " be(t)[mm]=" + Num(20 * (w.xbmax_t - w.xbmin_t), 1));
  if (w.xbmin_t > 0) WriteReportLine("xbmin_t[mm]=" + Mm(w.xbmin_t) + " xbmin_c[mm]=" + Mm(w.xbmin_c));
  WriteReportLine("xbmax_t[mm]=" + Mm(w.xbmax_t) + " xbmax_c[mm]=" + Mm(w.xbmax_c));
}

}  // namespace

// Also sets WeldExecutionText2 for the workshop weld: "a=a nom" with fillet welds,
// empty with butt welds; it stays so after the calculation.
void WriteEndWeldData(const TEndWeldWork& w) {
  WriteElementDescription(1);
  WriteElementIILines();
  // A circular tube has no usable lines to list, as its table records hold start points only. It
  // gets the single throat line below instead, and with butt welds not even that, because the
  // nominal throats are then 0.
  if (ElementSectionTypes[1] != kSecCircularTube) {
    if (WeldKind == 2)
      WriteButtWeldPart();
    else
      WriteFilletWeldPart(w);
  }
  WriteReportLine("");
  if (ElementSectionTypes[1] == kSecCircularTube && WeldKind != 2)
    WriteReportLine(PlText(W("GRUBOŚĆ NOMINALNA SPOINY a[mm]=")) + Mm(w.Throat[1]));
  // Reads the finished results from w and the centroid globals, so the group's properties,
  // including any trimming to the effective width, must be complete before this function is
  // called.
  WriteWeldGroupLines(w);
  if (TransverseJointKind == 2 || TransverseJointKind == 3) WriteEffectiveWidthLines(w);
}
