// Welded and built-up section models asked by their plate sizes: the welded I, T and
// monosymmetric I, tubes, cruciform, box (also of two channels), plate, flat with rib.
#include "members/welded_models.h"

#include <algorithm>
#include <cmath>

#include "members/section_forms.h"
#include "members/section_model.h"
#include "members/section_rules.h"
#include "screen/graphics.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/sections.h"

namespace {

TWorkSection& W = WorkSection;

// A size typed in mm with one decimal, as a whole number of tenths: the rules compare
// these exactly, so a size equal to its limit is never taken as just over or under it.
long Tenths(double mm) { return std::lround(mm * 10); }

double Cube(double x) { return x * x * x; }
double Sq(double x) { return x * x; }

// Shows the form until its sizes meet the rule, with a beep before each repeat. The
// sizes come and go in cm; the form works in mm. False after Esc.
template <typename ShowForm, typename BreaksRule>
bool AskSizes(std::initializer_list<double*> sizes, ShowForm show, BreaksRule breaks) {
  for (double* s : sizes) *s *= 10;
  for (;;) {
    show();
    if (InputStatus == kInputAbandoned || !breaks()) break;
    Beep();
  }
  for (double* s : sizes) *s /= 10;
  return InputStatus != kInputAbandoned;
}

}  // namespace

double RectTubeCornerInertia(double t, double p, double q, double rm, double arc) {
  return 2 * t * (Cube(p) / 12 + Sq(p / 2 + rm) * q + Sq(0.637 * rm + p / 2) * 2 * arc + 0.149 * Cube(rm));
}

void BuildWeldedISection() {
  byte kind = (W.Type == 14 || W.Type == 18) ? W.Type : 13;
  bool ok;
  if (kind == 13) {
    W.Name = "h/bf/tf/tw";
    ok = AskSizes({&W.H, &W.Bf, &W.Tf, &W.Tw}, [] { InputBisymIDims(W.H, W.Bf, W.Tf, W.Tw); },
                  [] {
                    long h = Tenths(W.H), bf = Tenths(W.Bf), tf = Tenths(W.Tf), tw = Tenths(W.Tw);
                    return tf <= 0 || tw <= 0 || tw >= bf || h <= 2 * tf;
                  });
  } else if (kind == 14) {
    W.Name = "h/bf1/bf2/tf1/tf2/tw";
    ok = AskSizes({&W.H, &W.Bf, &W.Bf2, &W.Tw, &W.Tf, &W.Tf2},
                  [] { InputMonosymIDims(W.H, W.Bf, W.Bf2, W.Tw, W.Tf, W.Tf2); },
                  [] {
                    long h = Tenths(W.H), bf1 = Tenths(W.Bf), bf2 = Tenths(W.Bf2), tw = Tenths(W.Tw);
                    long tf1 = Tenths(W.Tf), tf2 = Tenths(W.Tf2);
                    return tf1 <= 0 || tf2 <= 0 || tw <= 0 || bf1 < bf2 || tw >= bf2 || h <= tf1 + tf2;
                  });
  } else {
    W.Name = "h/bf/tf/tw";
    ok = AskSizes({&W.H, &W.Bf, &W.Tf, &W.Tw}, [] { InputWeldedTeeDims(W.H, W.Bf, W.Tf, W.Tw); },
                  [] {
                    long h = Tenths(W.H), bf = Tenths(W.Bf), tf = Tenths(W.Tf), tw = Tenths(W.Tw);
                    return tf <= 0 || tw <= 0 || tw >= bf || h <= tf;
                  });
  }
  if (!ok) return;
  if (kind == 13) {
    W.Bf2 = W.Bf;
    W.Tf2 = W.Tf;
  } else if (kind == 18) {
    W.Bf2 = W.Tf2 = 0.00001;
  }
  W.R = 0;

  double h = W.H, bf1 = W.Bf, bf2 = W.Bf2, tf1 = W.Tf, tf2 = W.Tf2, tw = W.Tw;
  double hw = h - tf1 - tf2;
  W.Hw = hw;
  W.TwCheck = tw;
  bool firstGoverns = bf1 / tf1 > bf2 / tf2;
  W.BGov = firstGoverns ? bf1 : bf2;
  W.TGov = firstGoverns ? tf1 : tf2;
  W.FlangeSlope = 0;
  W.Av = W.Av2 = hw * tw;
  W.Af = W.Af2 = bf1 * tf1 + bf2 * tf2;
  W.A = W.Av + W.Af;
  double yc = (bf1 * tf1 * tf1 / 2 + bf2 * tf2 * (tf1 + hw + tf2 / 2) + tw * hw * (tf1 + hw / 2)) / W.A;
  W.Yc = yc;
  W.E = yc - tf1 / 2;
  W.Jx = bf1 * tf1 * Sq(W.E) + bf2 * tf2 * Sq(tf1 + hw + tf2 / 2 - yc) + tw * Cube(hw) / 12 +
         tw * hw * Sq(tf1 + hw / 2 - yc);
  W.Jy = W.Jy2 = tf1 * Cube(bf1) / 12 + tf2 * Cube(bf2) / 12;
  W.Wx1 = W.Jx / (h - yc);
  W.Wx2 = W.Jx / yc;
  W.Wy = 2 * W.Jy / bf1;
  W.JxWeb = tw * Cube(hw) / 12 + W.Av2 * Sq(yc - tf1 - hw / 2);

  bool tee = kind == 18;
  W.PartCount = tee ? 3 : 5;
  SetWorkPart(1, -tw / 2, W.E, -bf1 / 2, W.E, tf1);
  SetWorkPart(2, tw / 2, W.E, bf1 / 2, W.E, tf1);
  SetWorkPart(3, 0, yc - tf1, 0, yc + tf2 - h, tw, tee ? 2.0 : 1.0, tee ? 0 : 1.0);
  if (!tee) {
    double y2 = yc - h + tf2 / 2;
    SetWorkPart(4, -tw / 2, y2, -bf2 / 2, y2, tf2);
    SetWorkPart(5, tw / 2, y2, bf2 / 2, y2, tf2);
  }
  CalcPartLengthsAndTmax();
  InputStatus = kInputEntered;
}

void BuildCircularTubeSection() {
  W.Name = "d/t";
  if (!AskSizes({&W.D, &W.T}, [] { InputCircularTubeDims(W.D, W.T); },
                [] {
                  long d = Tenths(W.D), t = Tenths(W.T);
                  return d <= 0 || t <= 0 || 2 * t > d;
                }))
    return;
  double d = W.D, t = W.T, di = d - 2 * t;
  W.A = M_PI * (d * d - di * di) / 4;
  W.Jx = W.Jy = M_PI * (Sq(d * d) - Sq(di * di)) / 64;
  W.Wx1 = W.Wx2 = W.Wy = 2 * W.Jx / d;
  W.Av = W.Av2 = W.Af = W.Af2 = 2 * t * (d - t);
  W.JxWeb = W.Jy2 = t * Cube(d - t) / 6;
  W.Tmax = t;
  W.PartCount = 1;
  InputStatus = kInputEntered;
}

void BuildCruciformSection() {
  W.Name = "h/t";
  if (!AskSizes({&W.H, &W.Tw}, [] { InputCruciformDims(W.H, W.Tw); },
                [] {
                  long h = Tenths(W.H), t = Tenths(W.Tw);
                  return t <= 0 || h <= t;
                }))
    return;
  W.R = 0;
  double h = W.H, t = W.Tw;
  W.A = 2 * h * t - t * t;
  W.Jx = W.Jy = t * Cube(h) / 12 + h * Cube(t) / 12;
  W.Wx1 = W.Wy = 2 * W.Jx / h;
  W.Av = W.Av2 = W.Af = W.Af2 = 0.9 * h * t;
  W.JxWeb = W.Jy2 = t * Cube(h) / 12;
  W.PartCount = 4;
  SetWorkPart(1, 0, t / 2, 0, h / 2, t);
  SetWorkPart(2, -t / 2, 0, -h / 2, 0, t);
  SetWorkPart(3, t / 2, 0, h / 2, 0, t);
  SetWorkPart(4, 0, -t / 2, 0, -h / 2, t);
  CalcPartLengthsAndTmax();
  InputStatus = kInputEntered;
}

void BuildRectTubeSection() {
  W.Name = "h/b/t/r";
  if (!AskSizes({&W.H, &W.Bf, &W.R, &W.Tf}, [] { InputRectTubeDims(W.H, W.Bf, W.R, W.Tf); },
                [] {
                  long h = Tenths(W.H), b = Tenths(W.Bf), r = Tenths(W.R), t = Tenths(W.Tf);
                  return t <= 0 || r <= 0 || h <= 2 * r + 2 * t || b <= 2 * r + 2 * t;
                }))
    return;
  double h = W.H, b = W.Bf, t = W.Tf, r = W.R;
  double rm = t / 2 + r, lh = h - t - 2 * rm, lb = b - t - 2 * rm, arc = M_PI * rm / 2;
  W.A = 2 * t * (lh + lb + 2 * arc);
  W.Jx = RectTubeCornerInertia(t, lh, lb, rm, arc);
  W.Jy = RectTubeCornerInertia(t, lb, lh, rm, arc);
  W.Wx1 = W.Wx2 = W.Jx / (h / 2);
  W.Wy = W.Jy / (b / 2);
  W.Hw = h;
  W.BGov = b;
  W.TwCheck = W.TGov = t;
  W.Av = W.Av2 = 2 * t * (h - t);
  W.Af = W.Af2 = 2 * t * (b - t);
  W.JxWeb = t * Cube(h - t) / 6;
  W.Jy2 = t * Cube(b - t) / 6;
  W.Tmax = t;
  W.PartCount = 4;
  SetWorkPart(1, -b / 2, h / 2 - t / 2, b / 2, h / 2 - t / 2, t, 1.0, 2.0);
  SetWorkPart(2, t / 2 - b / 2, h / 2, t / 2 - b / 2, -h / 2, t, 1.0, 1.0);
  SetWorkPart(3, b / 2 - t / 2, h / 2, b / 2 - t / 2, -h / 2, t, 1.0, 1.0);
  SetWorkPart(4, -b / 2, t / 2 - h / 2, b / 2, t / 2 - h / 2, t, 1.0, 2.0);
  for (int i = 1; i <= 4; ++i) W.Parts[i][PartLength] = W.Parts[i][PartWebAxis] == 2.0 ? b : h;
  InputStatus = kInputEntered;
}

void BuildBoxSection() {
  if (W.Type == 19) {
    W.Name = "h/bf/b/tf/tw";
    if (!AskSizes({&W.H, &W.Bf, &W.B, &W.Tf, &W.Tw}, [] { InputBoxDims(W.H, W.Bf, W.B, W.Tf, W.Tw); },
                  [] {
                    long h = Tenths(W.H), bf = Tenths(W.Bf), b = Tenths(W.B), tf = Tenths(W.Tf),
                         tw = Tenths(W.Tw);
                    return tf <= 0 || tw <= 0 || h <= 2 * tf || bf <= 2 * tw || b <= 2 * tw ||
                           b > bf + 2 * tw || b < bf - long(kBoxOutstandFactor) * tf;
                  }))
      return;
    W.R = 0;
    double h = W.H, bf = W.Bf, b = W.B, tf = W.Tf, tw = W.Tw, hw = h - 2 * tf;
    W.A = 2 * (tw * hw + tf * bf);
    W.Jx = Sq(h - tf) * bf * tf / 2 + tw * Cube(hw) / 6;
    W.Jy = Sq(b - tw) * hw * tw / 2 + tf * Cube(bf) / 6;
    W.Hw = hw;
  } else {
    // Two channels of the chosen row standing flange tip to flange tip.
    double bf = W.Bf;
    W.Bf = W.B = 2 * bf;
    W.Jx = 2 * W.Jx;
    W.Jy = 2 * (W.Jy + W.A * Sq(bf - W.E));
    W.A = 2 * W.A;
    W.Hw = W.H;
  }
  double h = W.H, Bf = W.Bf, tf = W.Tf, tw = W.Tw, R = W.R;
  W.Wx1 = W.Wx2 = W.Jx / (h / 2);
  W.Wy = W.Jy / (Bf / 2);
  W.BGov = Bf;
  W.TwCheck = tw;
  W.TGov = tf;
  W.Av = W.Av2 = 2 * W.Hw * tw;
  W.Af = W.Af2 = 2 * Bf * tf;
  W.JxWeb = tw * Cube(W.Hw) / 6;
  W.Jy2 = tf * Cube(Bf) / 6;
  double xw = (W.B - 2 * tw - 2 * R) / 2, yw = (h - 2 * tf - 2 * R) / 2;
  W.PartCount = 4;
  SetWorkPart(1, -xw, tf / 2 + yw + R, xw, tf / 2 + yw + R, tf, 1.0, 2.0);
  SetWorkPart(2, -xw - tw / 2 - R, yw, -xw - tw / 2 - R, -yw, tw, 1.0, 1.0);
  SetWorkPart(3, tw / 2 + xw + R, yw, tw / 2 + xw + R, -yw, tw, 1.0, 1.0);
  SetWorkPart(4, -xw, -yw - tf / 2 - R, xw, -yw - tf / 2 - R, tf, 1.0, 2.0);
  CalcPartLengthsAndTmax();
  InputStatus = kInputEntered;
}

void BuildPlateSection() {
  W.Name = "b/t";
  if (!AskSizes({&W.H, &W.Tw}, [] { InputPlateDims(W.H, W.Tw); },
                [] {
                  long b = Tenths(W.H), t = Tenths(W.Tw);
                  return t <= 0 || b <= t;
                }))
    return;
  W.R = 0;
  double b = W.H, t = W.Tw;
  W.A = b * t;
  W.Jx = W.JxWeb = t * Cube(b) / 12;
  W.Wx1 = 2 * W.Jx / b;
  W.Jy = W.Jy2 = b * Cube(t) / 12;
  W.Wy = 2 * W.Jy / t;
  W.Av = W.Av2 = W.Af = W.Af2 = 0.9 * b * t;
  W.Tmax = t;
  W.PartCount = 1;
  InputStatus = kInputEntered;
}

void BuildFlatWithRibSection() {
  W.Name = "h/b/t";
  if (!AskSizes({&W.Tw, &W.B, &W.H}, [] { InputFlatWithRibDims(W.Tw, W.B, W.H); },
                [] {
                  long t = Tenths(W.Tw), b = Tenths(W.B), h = Tenths(W.H);
                  return t <= 0 || b <= t || h < 2 * b + t;
                }))
    return;
  W.R = 0;
  double t = W.Tw, b = W.B, h = W.H;
  W.A = (2 * b + h) * t;
  W.Jx = 2 * b * Cube(t) / 12 + t * Cube(h) / 12;
  W.Jy = (h - t) * Cube(t) / 12 + t * Cube(2 * b + t) / 12;
  W.Wx1 = 2 * W.Jx / h;
  W.Wy = 2 * W.Jy / (2 * b + t);
  W.Av = W.Av2 = W.Af2 = 0.9 * h * t;
  W.Af = 0.9 * (2 * b + t) * t;
  W.JxWeb = t * Cube(h) / 12;
  W.Jy2 = t * Cube(2 * b + t) / 12;
  W.PartCount = 4;
  SetWorkPart(1, 0, t / 2, 0, h / 2, t);
  SetWorkPart(2, -t / 2, 0, -t / 2 - b, 0, t);
  SetWorkPart(3, t / 2, 0, t / 2 + b, 0, t);
  SetWorkPart(4, 0, -t / 2, 0, -h / 2, t);
  CalcPartLengthsAndTmax();
  InputStatus = kInputEntered;
}

void BuildSectionOfPlates(byte type) {
  switch (type) {
    case 13: case 14: case 18: BuildWeldedISection(); break;
    case 15: BuildCircularTubeSection(); break;
    case 16: BuildCruciformSection(); break;
    case 17: BuildRectTubeSection(); break;
    case 19: BuildBoxSection(); break;
    case 23: BuildPlateSection(); break;
    case 27: BuildFlatWithRibSection(); break;
  }
}
