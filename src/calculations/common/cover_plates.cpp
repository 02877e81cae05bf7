// The cover-plate support of the lap joint calculations.
#include "calculations/common/cover_plates.h"

#include <algorithm>
#include <cmath>

#include "calculations/common/calc_frame.h"
#include "calculations/common/hole_clearance.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/forces.h"
#include "state/lap_welded.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"
#include "state/steel.h"

namespace {

double SignOf(double v) { return v < 0 ? -1 : 1; }

}  // namespace

double CalcChannelMxFactor(double V) {
  if (!IsChannel(ElementSectionTypes[1])) return 1.0;
  const double tw = SecTw[1];
  const double VR = 0.058 * SteelFd[1] * SecH[1] * tw;
  // The shear is compared by its magnitude: a negative shear loads the web as much.
  double f = 0.00001;
  if (std::fabs(V) < VR) {
    const double q = std::fabs(V) * SecE[1] * tw / (SecBf[1] * SecTf[1] * VR);
    f = 0.85 - q * q;
  }
  return f > 0.000001 ? 1 / f : 1000000;
}

void DistributeForcesToCoverPlates(byte part, double N, double Vy, double Mx, double Vx, double My, double k) {
  const byte t = ElementSectionTypes[1];
  const bool W = WebPlateWidth > 0 && WebPlateThickness > 0;
  const bool F = FlangePlateWidth > 0 && FlangePlateThickness > 0;
  const double h = SecH[1], bf = SecBf[1], tf = SecTf[1], tw = SecTw[1], fd = SteelFd[1];
  const double a = (h - tf) / 2, hw = h - 2 * tf, Af = bf * tf, A = SecA[1], Jx = SecJx[1], Jy = SecJy[1];
  if (t == kSecPlate) {
    PlaneN = N;
    PlaneVx = Vy;
    PlaneMy = Mx;
  } else if (IsDoublySymmetricI(t) || IsChannel(t) || IsBox(t)) {
    if (part == 1) {
      PlaneMy = My / 2;
      PlaneVx = Vx / 2;
    } else {
      PlaneVx = Vy;
    }
    double Mw, Nw;
    if (W == F) {
      Mw = Mx * k * (1 - 2 * Af * a * a / Jx);
      Nw = N * (1 - 2 * Af / A);
    } else if (W) {
      const double capM = 0.002 * fd * (Jx - 2 * Af * a * a) / hw;
      Mw = std::fabs(Mx * k) < capM ? Mx * k : SignOf(Mx) * capM;
      const double capN = 0.1 * fd * (A - 2 * Af);
      Nw = std::fabs(N) < capN ? N : SignOf(N) * capN;
      if (IsChannel(t)) Nw = N * (1 - 2 * Af / A);
    } else {
      Mw = SignOf(Mx) * std::max(std::fabs(Mx * k) - 0.002 * fd * Af * a, 0.0);
      Nw = SignOf(N) * std::max(std::fabs(N) - 0.2 * fd * Af, 0.0);
    }
    if (part == 1) {
      const double couple = (Mx * k - Mw) * 100 / (2 * a);
      PlaneN = (N - Nw) / 2 + (Mx * N > 0 ? couple : -couple);
      if (N == 0) PlaneN = std::fabs(couple);
    } else {
      PlaneN = Nw;
      PlaneMy = Mw;
    }
    if (IsChannel(t) && My != 0 && !(F && !W)) {
      const double e = CoverPlateType == 2 ? SecE[1] - tw / 2 : SecE[1];
      const double T = hw * tw * e * 100 * My / Jy;
      if (part == 1) {
        const double d = CoverPlateType == 2 ? (bf - tw) / 2 : bf / 2;
        PlaneN -= T / 2;
        PlaneMy -= T * d / 200;
      } else {
        PlaneN += T;
      }
    }
    if (IsChannel(t) && part == 1 && N != 0 && F && !W) PlaneMy += (bf / 2 - SecE[1]) * PlaneN / 100;
    if (IsBox(t)) {
      const double b = SecB[1];
      double T;
      if (W == F) {
        T = hw * tw * (b - tw) * 100 * My / (2 * Jy);
      } else if (W) {
        T = std::fabs(My) <= 0.001 * fd * hw * tw * (b - tw) ? 100 * My / (b - tw) : SignOf(My) * 0.1 * fd * hw * tw;
      } else {
        T = SignOf(My) * std::max(std::fabs(My) - 0.002 * fd * bf * bf * tf / 6, 0.0);
      }
      if (part == 1) {
        PlaneMy -= (b - tw) * T / 200;
      } else {
        PlaneN = PlaneN * T > 0 ? PlaneN / 2 + T : PlaneN / 2 - T;
        if (N == 0) PlaneN = std::fabs(T);
        PlaneMy /= 2;
        PlaneVx /= 2;
      }
    }
  }
  PlaneMx = 0;
  PlaneMs = 0;
}

void CalcFlangeForcePair(double M) {
  const byte t = ElementSectionTypes[1];
  const double h = SecH[1], b = SecB[1];
  FlangeForceA = FlangeForceB = 0;
  if (IsDoublySymmetricI(t) || IsChannel(t)) {
    FlangeForceA = -M * 100 / h;
  } else if (IsBox(t)) {
    if (FlangePlateThickness == 0) {
      FlangeForceB = M * 100 / b;
    } else if (WebPlateThickness == 0) {
      FlangeForceA = -M * 100 / h;
    } else {
      FlangeForceA = -M * 50 / h;
      FlangeForceB = M * 50 / b;
    }
  }
}

void CheckCoverPlateOrRibStrength(bool isRib, byte nx, byte ny, double width, double thickness, double d, double e,
                                  double M, byte steel, byte holeType) {
  const double c = HoleClearance(d, holeType);
  double A = width * thickness, dA = (d + c) * ny * thickness;
  if (steel == 2) {
    A *= CoverPlateType;
    dA *= CoverPlateType;
  }
  const double An = A - dA;
  const double r0 = holeType == 2 ? An / A : 1;
  const double Rm = SteelRm[steel], Re = SteelRe[steel];
  const double Ae = std::min(0.8 * An * Rm / Re, A);
  const double rt = Ae / A;
  const double psi = std::min(0.8 * Rm * (0.9 * A - dA) / (0.9 * Re * A), 1.0);
  // A plate whose gross, net or shear section is 0 or below carries nothing.
  const bool noSection = !(A > 0 && An > 0 && psi > 0);
  const double sM = 6000 * (M - (e + LapGapL1) * PlaneVx / 100) / (A * width);
  double sN = 10 * PlaneN / A;
  if (BoltCategory == 3 && nx > 0) sN *= 1 - 0.4 / nx;
  const double r = sN > 0 ? rt : r0;
  const double s1 = sN / r + sM, s2 = sN / r - sM;
  const double tau = 10 * PlaneVx / (0.9 * A * psi);
  const double red = std::max(std::sqrt(s1 * s1 + 3 * tau * tau), std::sqrt(s2 * s2 + 3 * tau * tau));
  const double u = LoadRatio(red, noSection ? 0 : SteelFd[steel]);
  UtilisationDesign = std::max(UtilisationDesign, u);
  if (u > 1)
    ShowMessageAndWait(10, 200, isRib ? W("NIEDOSTATECZNA WYTRZYMAŁOŚĆ ŻEBRA!!") : W("NIEDOSTATECZNA WYTRZYMAŁOŚĆ NAKŁADKI!!"),
                       "", "");
  WriteReportLine(PlText(isRib ? W("Wsp. wykorzystania nośności żebra") : W("Wsp. wykorzystania nośności nakładki")) +
                  FactorText(u));
  WriteReportLine("");
}

void DrawCoverPlateSizeLabel(bool plain, byte rowOffset, double a, double b) {
  const std::string av = FormatReal(10 * a, 1, 0), bv = FormatReal(10 * b, 1, 0);
  if (plain) {
    OutTextColor(AccentColor, 10, 430 + rowOffset, "a x b = " + av + " x " + bv);
    return;
  }
  const std::string letter = rowOffset == 0 ? "f" : "w";
  OutTextColor(AccentColor, 10, 430 + rowOffset, "a" + letter + " x b" + letter + "n = " + av + " x " + bv);
}
