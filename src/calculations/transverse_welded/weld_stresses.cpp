// Stresses at the weld ends of the transverse welded joint (shared by fillet and butt
// welds), and the fillet welds' reduced stresses, utilisation and report lines.
#include <cmath>

#include "calculations/common/calc_frame.h"
#include "calculations/common/weld_utilisation.h"
#include "calculations/transverse_welded/end_weld_work.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/transverse_welded.h"
#include "state/welds.h"

namespace {

constexpr double kNoThroat = 1e-6;  // cm: the design throat that stands for none

// A divisor that is exactly 0 becomes the section's value / 1e6 (or 1e-6 when that is
// 0 too), so that an impossible weld group gives huge stresses instead of a failure.
void GuardDivisor(double& value, double sectionValue) {
  if (value != 0) return;
  value = sectionValue / 1000000;
  if (value == 0) value = 1e-6;
}

bool InRange(int i, int first, int last) { return i >= first && i <= last; }

// The share of the shear Vx of flange weld i of an I with one T-rib.
double CalcRibbedShearShare(int i) {
  const double h0 = (SecH[1] - SecTf[1]) / 2, b = SecB[1];
  const double c = (h0 + b) / (Sq(h0 + b) + 3 * h0 * h0);
  const double ka = (4 * h0 + b) * c / 2 + 1, kb = 1 - (2 * h0 - b) * c / 2, kc = 1 - (h0 + b) * c;
  const bool rib30 = ElementSectionTypes[1] == kSecITeeRibBottom;
  if (InRange(i, 1, 4)) return rib30 ? ka : kb;
  if (InRange(i, 7, 10)) return rib30 ? kb : ka;
  if (InRange(i, 13, 16)) return kc;
  return 1;
}

// The shear of weld i of a tube from the shear forces and the torsion (k its factor):
// the larger of the two candidates, with its sign.
double TubeShear(int i, double tx, double ty, double torsion) {
  double a = 0, b = 0;
  if (InRange(i, 1, 4) || InRange(i, 14, 16)) a = -tx + torsion;
  if (InRange(i, 6, 12)) a = tx + torsion;
  if (InRange(i, 2, 8)) b = ty + torsion;
  if (InRange(i, 10, 16)) b = -ty + torsion;
  return std::fabs(a) < std::fabs(b) ? b : a;
}

// The factor of the torsional shear of butt-welded tubes, falling off across the
// section with the view factor; 1 for fillet welds.
double RectTubeTorsionFactor(const TEndWeldWork& w, int i) {
  static const int rAxis1[17] = {0, 2, 2, 3, 4, 5, 4, 3, 2, 2, 2, 3, 4, 5, 4, 3, 2};
  static const int rAxis2[17] = {0, 1, 3, 4, 5, 5, 5, 4, 3, 1, 3, 4, 5, 5, 5, 4, 3};
  if (WeldKind != 2) return 1;
  const TWeldLine* t = WeldTable;
  if (JointRotation == 1) {
    const int r = rAxis1[i];
    return std::fabs(1 - (std::fabs(t[r].X1) - t[1].X2) / (t[5].X1 - t[1].X2) * (1 - w.DirFactorX));
  }
  const int r = rAxis2[i];
  return std::fabs(1 - (std::fabs(t[r].Y1) - t[5].Y1) / (t[1].Y1 - t[5].Y1) * (1 - w.DirFactorY));
}

double CircularTubeTorsionFactor(const TEndWeldWork& w, int i) {
  if (WeldKind != 2) return 1;
  const TWeldLine* t = WeldTable;
  if (JointRotation == 1) return std::fabs(1 - std::fabs(t[i].X1) * (1 - w.DirFactorX) / t[5].X1);
  return std::fabs(1 - std::fabs(t[i].Y1) * (1 - w.DirFactorY) / t[1].Y1);
}

// The torsion of the open sections and the boxes, added to τ at both ends of weld i.
void AddTorsionShear(TEndWeldWork& w, double tsClosed) {
  const byte t = ElementSectionTypes[1];
  const double Ms = PlaneMs;
  auto add = [&](int first, int last, double d) {
    for (int i = first; i <= last && i <= WeldLineCount; ++i) w.TauTable[i][1] += d, w.TauTable[i][2] += d;
  };
  if (IsBox(t)) {
    add(1, 1, -tsClosed / w.TorsionT1);
    add(4, 4, tsClosed / w.TorsionT1);
    add(2, 2, tsClosed / w.TorsionT2);
    add(3, 3, -tsClosed / w.TorsionT2);
    return;
  }
  const bool withLever =
      InRange(t, kSecNormalI, kSecChannelE) || t == kSecWeldedI || InRange(t, kSecIPlateRibTop, kSecITeeRibBottom);
  if (!withLever) return;
  const double ht = (SecH[1] - SecTf[1]) / w.DirFactorY;
  double ts = 2000 * Ms / (ht * w.Avxs);
  if (InRange(t, kSecNormalI, kSecHEA) || t == kSecWeldedI || InRange(t, kSecIPlateRibTop, kSecIPlateRibBottom)) {
    add(1, 4, -ts);
    add(7, 10, ts);
  } else if (IsChannel(t)) {
    add(1, 2, -ts);
    add(5, 6, ts);
  } else if (t == kSecITeeRibTop || t == kSecITeeRibBottom) {
    const double c = (ht - SecB[1] / w.DirFactorY) / 3, d = SecB[1] / w.DirFactorY + c;
    ts = 3 * ts * ht * d / (2 * (Sq(ht - c) + d * d + c * c));
    const double s = t == kSecITeeRibTop ? 1 : -1;
    if (t == kSecITeeRibTop) {
      add(1, 4, -s * ts * c / d);
      add(7, 10, s * ts * (ht - c) / d);
    } else {
      add(7, 10, -s * ts * c / d);
      add(1, 4, s * ts * (ht - c) / d);
    }
    add(13, 16, -s * ts);
  } else if (t == kSecITeeRibsBoth) {
    const double d = 2 * SecB[1] / w.DirFactorY / ht + 1;
    ts = 4000 * Ms / (w.Avxs * ht * (d * d + 1));
    add(1, 4, -ts);
    add(7, 10, ts);
    add(13, 16, -ts * d);
    add(19, 22, ts * d);
  }
}

// σ := 0 at both ends of welds first..last.
void ZeroSigma(TEndWeldWork& w, int first, int last) {
  for (int i = first; i <= last; ++i) w.SigmaTable[i][1] = w.SigmaTable[i][2] = 0;
}

// The welds that lie outside the effective width carry no normal stress.
void ZeroSigmaOutsideBe(TEndWeldWork& w) {
  if (w.WebWeldsOutsideBe) ZeroSigma(w, 5, 6);
  switch (ElementSectionTypes[1]) {
    case kSecIPlateRibTop:
    case kSecITeeRibTop:
      if (w.RibWeldsAOutsideBe) ZeroSigma(w, 11, 12);
      break;
    case kSecIPlateRibsBoth:
      if (w.RibWeldsAOutsideBe) ZeroSigma(w, 11, 12);
      if (w.RibWeldsBOutsideBe) ZeroSigma(w, 13, 14);
      break;
    case kSecIPlateRibBottom:
    case kSecITeeRibBottom:
      if (w.RibWeldsBOutsideBe) ZeroSigma(w, 11, 12);
      break;
    case kSecITeeRibsBoth:
      if (w.RibWeldsAOutsideBe) ZeroSigma(w, 11, 12);
      if (w.RibWeldsBOutsideBe) ZeroSigma(w, 17, 18);
      break;
  }
}

// The fillet weld factors of the running calculation.
struct TFilletFactors {
  byte WeakerElement;
  double Kappa, ExecutionFactor;
};

double CalcFilletReducedStress(const TFilletFactors& f, double sigma, double tau) {
  return f.Kappa * std::sqrt(sigma * sigma / 2 + 3 * (tau * tau + sigma * sigma / 2)) / f.ExecutionFactor;
}

// Reduction of a channel's bending strength by (44) of PN-90/B-03200: four report
// lines, and PlaneMx multiplied.
void WriteChannelReduction44(const TEndWeldWork& w, const TFilletFactors& f) {
  const TWeldLine* t = WeldTable;
  const double yf = ((t[2].Y1 + t[2].Y2) / 2 + t[1].Y1) / 2;
  const double If = yf * yf * (t[1].Length + t[2].Length) * t[1].Value5;
  const double e = (SecBf[1] - SecTw[1] / 2) * If / (w.DirFactorX * w.Ixs);
  const double alpha = f.Kappa == 0.7 ? 0.8 : f.Kappa == 0.85 ? 0.7 : 0.6;
  const double VR = alpha * w.Avys * SteelFd[f.WeakerElement] / 10;
  const double q = Sq(PlaneVy * e * t[3].Value5 * w.DirFactorX / (VR * SecBf[1] * t[1].Value5));
  double D = 0.85 - q;
  if (std::fabs(PlaneVy) >= VR || !(D > 0)) D = 1e-6;
  const double multiplier = 1 / D;
  WriteReportLine(PlText(W("Dla ceownika przyjęto redukcję wytrzymałości wg (44) z PN-90/B-03200")));
  WriteReportLine(PlText(W("Vy działa w linii środkowej środnika")));
  WriteReportLine(PlText(W("sigma=Mx*y*mnożnik/Ixs gdzie mnożnik=1/[...] z (44)")));
  WriteReportLine("mnoznik=" + Num(multiplier, 3));
  PlaneMx *= multiplier;
}

// One row per weld: σ, τ and σr of its start point and (not for the circular tube) of
// its end point; a weld with a reduced stress above 9999 MPa gets a line instead.
void WriteFilletResultsTable(const TEndWeldWork& w, int pointsPerWeld) {
  WriteReportLine(PlText(W("WYNIKI OBLICZENIA NAPRĘŻEŃ:")));
  WriteReportLine("Nr     Pkt i (pocz.)                  Pkt j  (koniec)");
  WriteReportLine("spoiny sigma[MPa] tau[MPa] sig r[MPa] sigma[MPa] tau[MPa] sig r[MPa]");
  for (int i = 1; i <= WeldLineCount; ++i) {
    bool huge = false;
    for (int j = 1; j <= pointsPerWeld; ++j) huge = huge || WeldStressBuffer[i][j] > 9999;
    if (huge) {
      WriteReportLine(PlText(W("Naprężenia zredukowane > 9999 MPa!")));
      continue;
    }
    std::string row = FormatInt(i, 2);
    for (int j = 1; j <= pointsPerWeld; ++j)
      row += FormatReal(w.SigmaTable[i][j], 11, 1) + FormatReal(w.TauTable[i][j], 11, 1) +
             FormatReal(WeldStressBuffer[i][j], 11, 1);
    WriteReportLine(row);
  }
  if (pointsPerWeld == 2) WriteReportLine("");
}

}  // namespace

void PrepareStressPoints(TEndWeldWork& w) {
  GuardDivisor(w.As, SecA[1]);
  GuardDivisor(w.Avxs, SecAv[1]);
  GuardDivisor(w.Avys, SecAf[1]);
  GuardDivisor(w.Ixs, SecJx[1]);
  GuardDivisor(w.Iys, SecJy[1]);
  // A closed outline whose weld group has no throat, or that encloses nothing, takes
  // the torsion on a tiny thickness and area instead of dividing 0 by 0.
  GuardDivisor(w.TorsionT1, 0);
  GuardDivisor(w.TorsionT2, 0);
  GuardDivisor(w.Fs, 0);
  w.InertiaDet = w.Ixs * w.Iys - w.Ixys * w.Ixys;
  GuardDivisor(w.InertiaDet, 0);
  w.HasWeldThroat = false;
  for (int i = 1; i <= WeldLineCount; ++i) {
    if (WeldTable[i].Value5 > 0)
      w.HasWeldThroat = true;
    else
      WeldTable[i].Value5 = kNoThroat;
  }
}

void CalcWeldEndStresses(TEndWeldWork& w) {
  const byte t = ElementSectionTypes[1];
  const double N = PlaneN, Vx = PlaneVx, Vy = PlaneVy, Mx = PlaneMx, My = PlaneMy, Ms = PlaneMs;
  w.WeldFd = SteelFd[1] < SteelFd[2] ? SteelFd[1] : SteelFd[2];
  UtilisationDesign = 0;
  for (int i = 0; i <= 22; ++i)
    for (int j = 0; j <= 2; ++j) w.SigmaTable[i][j] = w.TauTable[i][j] = 0;

  // Shares of the two flanges of a monosymmetric I in the shear Vx.
  double k1 = 0, k2 = 0, A1 = 1e-6, A2 = 1e-6;
  if (t == kSecWeldedMonoI) {
    const double h0 = SecH[1] - SecTf[1] / 2 - SecTf2[1] / 2, e = SecE[1];
    k1 = (h0 - e) / h0;
    k2 = e / h0;
    const TWeldLine* r = WeldTable;
    if (WeldKind == 2) {
      A1 = SecBf[1] * SecTf[1] / (w.DirFactorX * w.DirFactorY);
      A2 = SecBf2[1] * SecTf2[1] / (w.DirFactorX * w.DirFactorY);
    } else {
      A1 = (r[1].Length + r[3].Length) * 2 * r[1].Value5;
      A2 = (r[7].Length + r[9].Length) * 2 * r[7].Value5;
    }
    GuardDivisor(A1, 0);
    GuardDivisor(A2, 0);
  }

  const bool closed = IsClosed(t);
  double tx = 0, ty = 0, ts = 0;
  if (closed) tx = 10 * Vx / w.Avxs, ty = 10 * Vy / w.Avys, ts = 500 * Ms / w.Fs;

  if (t == kSecCircularTube) {
    for (int i = 1; i <= WeldLineCount; ++i) {
      const TWeldLine& r = WeldTable[i];
      w.SigmaTable[i][1] = 10 * N / w.As - 1000 * (Mx * r.Y1 / w.Ixs + My * r.X1 / w.Iys);
      w.TauTable[i][1] = TubeShear(i, tx, ty, CircularTubeTorsionFactor(w, i) * ts / w.TorsionT1);
    }
    return;
  }
  for (int i = 1; i <= WeldLineCount; ++i) {
    const TWeldLine& r = WeldTable[i];
    if (t == kSecRectangularTube) {
      const double tau = TubeShear(i, tx, ty, RectTubeTorsionFactor(w, i) * ts / w.TorsionT1);
      w.TauTable[i][1] = w.TauTable[i][2] = tau;
    }
    for (int j = 1; j <= 2; ++j) {
      const double x = j == 1 ? r.X1 : r.X2, y = j == 1 ? r.Y1 : r.Y2;
      w.SigmaTable[i][j] = 10 * N / w.As - 1000 * Mx * (y * w.Iys - x * w.Ixys) / w.InertiaDet -
                           1000 * My * (x * w.Ixs - y * w.Ixys) / w.InertiaDet;
      if (r.Value7 == 1.0) {
        double tau = 10 * Vx / w.Avxs;
        if (t == kSecWeldedMonoI && InRange(i, 1, 4)) tau = 10 * Vx * k1 / A1;
        if (t == kSecWeldedMonoI && InRange(i, 7, 10)) tau = 10 * Vx * k2 / A2;
        if (t == kSecITeeRibTop || t == kSecITeeRibBottom) tau *= CalcRibbedShearShare(i);
        w.TauTable[i][j] = tau;
      } else if (r.Value7 == 2.0) {
        w.TauTable[i][j] = 10 * Vy / w.Avys;
      }
    }
  }
  AddTorsionShear(w, ts);
  if (TransverseJointKind == 2 || TransverseJointKind == 3) ZeroSigmaOutsideBe(w);
  if (w.HasWeldThroat)
    for (int i = 1; i <= WeldLineCount; ++i)
      if (WeldTable[i].Value5 <= kNoThroat) ZeroSigma(w, i, i);
}

void CalcFilletWeldStresses(TEndWeldWork& w) {
  PrepareStressPoints(w);
  TFilletFactors f;
  f.WeakerElement = SteelFd[1] <= SteelFd[2] ? 1 : 2;
  if (!ChooseFilletKappa(f.WeakerElement, f.Kappa)) return;
  f.ExecutionFactor = WeldExecutionFactor();
  const byte t = ElementSectionTypes[1];
  if (IsChannel(t) && PlaneMx != 0) WriteChannelReduction44(w, f);
  const int points = t == kSecCircularTube ? 1 : 2;
  CalcWeldEndStresses(w);
  for (int i = 1; i <= WeldLineCount; ++i) {
    for (int j = 1; j <= points; ++j) {
      const double sr = FiniteOrHuge(CalcFilletReducedStress(f, w.SigmaTable[i][j], w.TauTable[i][j]));
      WeldStressBuffer[i][j] = sr;
      const double u = LoadRatio(sr, w.WeldFd);
      if (u > UtilisationDesign) UtilisationDesign = u;
    }
  }
  WriteReportLine("");
  if (CfgFullOutput) WriteFilletResultsTable(w, points);
  if (IsAngle(t) && JointAngle == 90) {
    const double sm = 10 * PlaneN / w.As;
    WriteReportLine(PlText(W("sigma średnie=N/As[MPa]=")) + Num(sm, 1));
    WriteReportLine(PlText(W("     sig r średnie[MPa]=")) + Num(CalcFilletReducedStress(f, sm, 0), 1));
    WriteReportLine("");
  }
  WriteWeldUtilisation();
}
