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

TWorkSection& Work = WorkSection;

// A size typed in mm with one decimal, as a whole number of tenths: the rules compare
// these exactly, so a size equal to its limit is never taken as just over or under it.
long Tenths(double mm) { return std::lround(mm * 10); }

double Cube(double x) { return x * x * x; }
double Sq(double x) { return x * x; }

// Shows the form until its sizes meet the rule, with a beep before each repeat. The
// sizes come and go in cm; the form works in mm. False after Esc.
template <typename ShowForm, typename BreaksRule>
bool AskSizes(std::initializer_list<double*> sizes, ShowForm show, BreaksRule breaks) {
  // Each size the rule compares has to be listed, and once only: one left out would stay in cm
  // while the others are in mm.
  for (double* s : sizes) *s *= 10;
  for (;;) {
    show();
    // InputStatus comes from the form. Esc leaves before the rule is tested, so the sizes may then
    // break it; the conversion back to cm still runs.
    if (InputStatus == kInputAbandoned || !breaks()) break;
    Beep();
  }
  for (double* s : sizes) *s /= 10;
  return InputStatus != kInputAbandoned;
}

}  // namespace

// Thin-wall inertia about one axis: two webs of flat length p, two flanges of flat length q at p /
// 2 + rm, and corner arcs whose centroid lies 0.637 * rm (2 / pi) beyond the flat. Swapping p and
// q gives the other axis.
double RectTubeCornerInertia(double t, double p, double q, double rm, double arc) {
  return 2 * t * (Cube(p) / 12 + Sq(p / 2 + rm) * q + Sq(0.637 * rm + p / 2) * 2 * arc + 0.149 * Cube(rm));
}

void BuildWeldedISection() {
  byte kind = (Work.Type == kSecWeldedMonoI || Work.Type == kSecWeldedTee) ? Work.Type : kSecWeldedI;
  bool ok;
  if (kind == kSecWeldedI) {
    Work.Name = "h/bf/tf/tw";
    ok = AskSizes({&Work.H, &Work.Bf, &Work.Tf, &Work.Tw}, [] { InputBisymIDims(Work.H, Work.Bf, Work.Tf, Work.Tw); },
                  [] {
                    long h = Tenths(Work.H), bf = Tenths(Work.Bf), tf = Tenths(Work.Tf), tw = Tenths(Work.Tw);
                    // A height of exactly two flanges is refused, since hw would be 0: h = 20.0
                    // and tf = 10.0 mm compare as 200 <= 200.
                    return tf <= 0 || tw <= 0 || tw >= bf || h <= 2 * tf;
                  });
  } else if (kind == kSecWeldedMonoI) {
    Work.Name = "h/bf1/bf2/tf1/tf2/tw";
    ok = AskSizes({&Work.H, &Work.Bf, &Work.Bf2, &Work.Tw, &Work.Tf, &Work.Tf2},
                  [] { InputMonosymIDims(Work.H, Work.Bf, Work.Bf2, Work.Tw, Work.Tf, Work.Tf2); },
                  [] {
                    long h = Tenths(Work.H), bf1 = Tenths(Work.Bf), bf2 = Tenths(Work.Bf2), tw = Tenths(Work.Tw);
                    long tf1 = Tenths(Work.Tf), tf2 = Tenths(Work.Tf2);
                    // The first flange may not be the narrower one; Wy further down relies on this
                    // by dividing by bf1 alone.
                    return tf1 <= 0 || tf2 <= 0 || tw <= 0 || bf1 < bf2 || tw >= bf2 || h <= tf1 + tf2;
                  });
  } else {
    Work.Name = "h/bf/tf/tw";
    ok = AskSizes(
        {&Work.H, &Work.Bf, &Work.Tf, &Work.Tw}, [] { InputWeldedTeeDims(Work.H, Work.Bf, Work.Tf, Work.Tw); },
        [] {
          long h = Tenths(Work.H), bf = Tenths(Work.Bf), tf = Tenths(Work.Tf), tw = Tenths(Work.Tw);
          return tf <= 0 || tw <= 0 || tw >= bf || h <= tf;
        });
  }
  if (!ok) return;
  if (kind == kSecWeldedI) {
    Work.Bf2 = Work.Bf;
    Work.Tf2 = Work.Tf;
  } else if (kind == kSecWeldedTee) {
    // The tee runs through the same formulas with a vanishing second flange. Zeros would leave bf2
    // / tf2 undefined; this way the ratio is 1 and the flange adds only 1e-10 to the area.
    Work.Bf2 = Work.Tf2 = 0.00001;
  }
  Work.R = 0;

  double h = Work.H, bf1 = Work.Bf, bf2 = Work.Bf2, tf1 = Work.Tf, tf2 = Work.Tf2, tw = Work.Tw;
  double hw = h - tf1 - tf2;
  Work.Hw = hw;
  Work.TwCheck = tw;
  bool firstGoverns = bf1 / tf1 > bf2 / tf2;
  Work.BGov = firstGoverns ? bf1 : bf2;
  Work.TGov = firstGoverns ? tf1 : tf2;
  Work.FlangeSlope = 0;
  Work.Av = Work.Av2 = hw * tw;
  Work.Af = Work.Af2 = bf1 * tf1 + bf2 * tf2;
  Work.A = Work.Av + Work.Af;
  // Measured down from the outer face of flange 1. With bf1 = 20, bf2 = 10, tf1 = tf2 = tw = 1 and
  // h = 22: hw = 20, A = 50 and yc = (10 + 215 + 220) / 50 = 8.9.
  double yc = (bf1 * tf1 * tf1 / 2 + bf2 * tf2 * (tf1 + hw + tf2 / 2) + tw * hw * (tf1 + hw / 2)) / Work.A;
  Work.Yc = yc;
  Work.E = yc - tf1 / 2;
  Work.Jx = bf1 * tf1 * Sq(Work.E) + bf2 * tf2 * Sq(tf1 + hw + tf2 / 2 - yc) + tw * Cube(hw) / 12 +
         tw * hw * Sq(tf1 + hw / 2 - yc);
  Work.Jy = Work.Jy2 = tf1 * Cube(bf1) / 12 + tf2 * Cube(bf2) / 12;
  // Wx1 belongs to the outer face of flange 2, h - yc away, and Wx2 to that of flange 1.
  Work.Wx1 = Work.Jx / (h - yc);
  Work.Wx2 = Work.Jx / yc;
  Work.Wy = 2 * Work.Jy / bf1;
  Work.JxWeb = tw * Cube(hw) / 12 + Work.Av2 * Sq(yc - tf1 - hw / 2);

  bool tee = kind == kSecWeldedTee;
  Work.PartCount = tee ? 3 : 5;
  // Part coordinates have the centroid as origin and y upwards; each flange is entered as two
  // halves that start at the web faces.
  SetWorkPart(1, -tw / 2, Work.E, -bf1 / 2, Work.E, tf1);
  SetWorkPart(2, tw / 2, Work.E, bf1 / 2, Work.E, tf1);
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
  Work.Name = "d/t";
  if (!AskSizes({&Work.D, &Work.T}, [] { InputCircularTubeDims(Work.D, Work.T); },
                [] {
                  long d = Tenths(Work.D), t = Tenths(Work.T);
                  // A wall of exactly half the diameter is allowed: di is then 0 and the formulas
                  // give a solid bar.
                  return d <= 0 || t <= 0 || 2 * t > d;
                }))
    return;
  double d = Work.D, t = Work.T, di = d - 2 * t;
  Work.A = M_PI * (d * d - di * di) / 4;
  Work.Jx = Work.Jy = M_PI * (Sq(d * d) - Sq(di * di)) / 64;
  Work.Wx1 = Work.Wx2 = Work.Wy = 2 * Work.Jx / d;
  Work.Av = Work.Av2 = Work.Af = Work.Af2 = 2 * t * (d - t);
  Work.JxWeb = Work.Jy2 = t * Cube(d - t) / 6;
  // No part record is written here, so the thickness is set directly and not through
  // CalcPartLengthsAndTmax.
  Work.Tmax = t;
  Work.PartCount = 1;
  InputStatus = kInputEntered;
}

void BuildCruciformSection() {
  Work.Name = "h/t";
  if (!AskSizes({&Work.H, &Work.Tw}, [] { InputCruciformDims(Work.H, Work.Tw); },
                [] {
                  long h = Tenths(Work.H), t = Tenths(Work.Tw);
                  return t <= 0 || h <= t;
                }))
    return;
  Work.R = 0;
  double h = Work.H, t = Work.Tw;
  // The crossing square lies in both plates, so one t * t is taken off.
  Work.A = 2 * h * t - t * t;
  Work.Jx = Work.Jy = t * Cube(h) / 12 + h * Cube(t) / 12;
  Work.Wx1 = Work.Wy = 2 * Work.Jx / h;
  Work.Av = Work.Av2 = Work.Af = Work.Af2 = 0.9 * h * t;
  Work.JxWeb = Work.Jy2 = t * Cube(h) / 12;
  Work.PartCount = 4;
  SetWorkPart(1, 0, t / 2, 0, h / 2, t);
  SetWorkPart(2, -t / 2, 0, -h / 2, 0, t);
  SetWorkPart(3, t / 2, 0, h / 2, 0, t);
  SetWorkPart(4, 0, -t / 2, 0, -h / 2, t);
  CalcPartLengthsAndTmax();
  InputStatus = kInputEntered;
}

void BuildRectTubeSection() {
  Work.Name = "h/b/t/r";
  if (!AskSizes({&Work.H, &Work.Bf, &Work.R, &Work.Tf}, [] { InputRectTubeDims(Work.H, Work.Bf, Work.R, Work.Tf); },
                [] {
                  long h = Tenths(Work.H), b = Tenths(Work.Bf), r = Tenths(Work.R), t = Tenths(Work.Tf);
                  // Keeps the flat lengths lh and lb positive, as lh equals h - 2 * t - 2 * r: h =
                  // 20, t = 1, r = 2 gives rm = 2.5 and lh = 14.
                  return t <= 0 || r <= 0 || h <= 2 * r + 2 * t || b <= 2 * r + 2 * t;
                }))
    return;
  double h = Work.H, b = Work.Bf, t = Work.Tf, r = Work.R;
  double rm = t / 2 + r, lh = h - t - 2 * rm, lb = b - t - 2 * rm, arc = M_PI * rm / 2;
  Work.A = 2 * t * (lh + lb + 2 * arc);
  Work.Jx = RectTubeCornerInertia(t, lh, lb, rm, arc);
  Work.Jy = RectTubeCornerInertia(t, lb, lh, rm, arc);
  Work.Wx1 = Work.Wx2 = Work.Jx / (h / 2);
  Work.Wy = Work.Jy / (b / 2);
  Work.Hw = h;
  Work.BGov = b;
  Work.TwCheck = Work.TGov = t;
  Work.Av = Work.Av2 = 2 * t * (h - t);
  Work.Af = Work.Af2 = 2 * t * (b - t);
  Work.JxWeb = t * Cube(h - t) / 6;
  Work.Jy2 = t * Cube(b - t) / 6;
  Work.Tmax = t;
  Work.PartCount = 4;
  SetWorkPart(1, -b / 2, h / 2 - t / 2, b / 2, h / 2 - t / 2, t, 1.0, 2.0);
  SetWorkPart(2, t / 2 - b / 2, h / 2, t / 2 - b / 2, -h / 2, t, 1.0, 1.0);
  SetWorkPart(3, b / 2 - t / 2, h / 2, b / 2 - t / 2, -h / 2, t, 1.0, 1.0);
  SetWorkPart(4, -b / 2, t / 2 - h / 2, b / 2, t / 2 - h / 2, t, 1.0, 2.0);
  // Lengths are the full outer sizes, b for the horizontal parts 1 and 4 and h for 2 and 3,
  // written here in place of a call to CalcPartLengthsAndTmax.
  for (int i = 1; i <= 4; ++i) Work.Parts[i][PartLength] = Work.Parts[i][PartWebAxis] == 2.0 ? b : h;
  InputStatus = kInputEntered;
}

void BuildBoxSection() {
  if (Work.Type == kSecWeldedBox) {
    Work.Name = "h/bf/b/tf/tw";
    if (!AskSizes(
            {&Work.H, &Work.Bf, &Work.B, &Work.Tf, &Work.Tw},
            [] { InputBoxDims(Work.H, Work.Bf, Work.B, Work.Tf, Work.Tw); },
            [] {
              long h = Tenths(Work.H), bf = Tenths(Work.Bf), b = Tenths(Work.B), tf = Tenths(Work.Tf),
                   tw = Tenths(Work.Tw);
              // The width b is taken over the webs. Its upper limit puts the inner web faces at
              // the flange edges at most; its lower one holds each flange outstand (bf - b) / 2 to
              // half of kBoxOutstandFactor * tf.
              return tf <= 0 || tw <= 0 || h <= 2 * tf || bf <= 2 * tw || b <= 2 * tw || b > bf + 2 * tw ||
                     b < bf - long(kBoxOutstandFactor) * tf;
            }))
      return;
    Work.R = 0;
    double h = Work.H, bf = Work.Bf, b = Work.B, tf = Work.Tf, tw = Work.Tw, hw = h - 2 * tf;
    Work.A = 2 * (tw * hw + tf * bf);
    Work.Jx = Sq(h - tf) * bf * tf / 2 + tw * Cube(hw) / 6;
    Work.Jy = Sq(b - tw) * hw * tw / 2 + tf * Cube(bf) / 6;
    Work.Hw = hw;
  } else {
    // Two channels of the chosen row standing flange tip to flange tip.
    double bf = Work.Bf;
    // Needs a channel model just built: sizes and inertias are doubled in place, so a second call
    // would double them again.
    Work.Bf = Work.B = 2 * bf;
    Work.Jx = 2 * Work.Jx;
    // Has to precede the doubling of A, as the shift term uses the area of one channel; bf - E is
    // the distance from its centroid to the joint, 7 for bf = 10 and E = 3.
    Work.Jy = 2 * (Work.Jy + Work.A * Sq(bf - Work.E));
    Work.A = 2 * Work.A;
    Work.Hw = Work.H;
  }
  double h = Work.H, Bf = Work.Bf, tf = Work.Tf, tw = Work.Tw, R = Work.R;
  Work.Wx1 = Work.Wx2 = Work.Jx / (h / 2);
  Work.Wy = Work.Jy / (Bf / 2);
  Work.BGov = Bf;
  Work.TwCheck = tw;
  Work.TGov = tf;
  Work.Av = Work.Av2 = 2 * Work.Hw * tw;
  Work.Af = Work.Af2 = 2 * Bf * tf;
  Work.JxWeb = tw * Cube(Work.Hw) / 6;
  Work.Jy2 = tf * Cube(Bf) / 6;
  // Half the clear width and height between the corner fillets; R is 0 for the welded box. With h
  // = 20, tf = 1 and R = 0, yw is 9 and the top plate's axis lies at 9.5.
  double xw = (Work.B - 2 * tw - 2 * R) / 2, yw = (h - 2 * tf - 2 * R) / 2;
  Work.PartCount = 4;
  SetWorkPart(1, -xw, tf / 2 + yw + R, xw, tf / 2 + yw + R, tf, 1.0, 2.0);
  SetWorkPart(2, -xw - tw / 2 - R, yw, -xw - tw / 2 - R, -yw, tw, 1.0, 1.0);
  SetWorkPart(3, tw / 2 + xw + R, yw, tw / 2 + xw + R, -yw, tw, 1.0, 1.0);
  SetWorkPart(4, -xw, -yw - tf / 2 - R, xw, -yw - tf / 2 - R, tf, 1.0, 2.0);
  CalcPartLengthsAndTmax();
  InputStatus = kInputEntered;
}

void BuildPlateSection() {
  Work.Name = "b/t";
  if (!AskSizes({&Work.H, &Work.Tw}, [] { InputPlateDims(Work.H, Work.Tw); },
                [] {
                  long b = Tenths(Work.H), t = Tenths(Work.Tw);
                  // The width b, kept in H, has to exceed t, which makes Jx the larger inertia.
                  return t <= 0 || b <= t;
                }))
    return;
  Work.R = 0;
  double b = Work.H, t = Work.Tw;
  Work.A = b * t;
  Work.Jx = Work.JxWeb = t * Cube(b) / 12;
  Work.Wx1 = 2 * Work.Jx / b;
  Work.Jy = Work.Jy2 = b * Cube(t) / 12;
  Work.Wy = 2 * Work.Jy / t;
  Work.Av = Work.Av2 = Work.Af = Work.Af2 = 0.9 * b * t;
  Work.Tmax = t;
  Work.PartCount = 1;
  InputStatus = kInputEntered;
}

void BuildFlatWithRibSection() {
  Work.Name = "h/b/t";
  if (!AskSizes({&Work.Tw, &Work.B, &Work.H}, [] { InputFlatWithRibDims(Work.Tw, Work.B, Work.H); },
                [] {
                  long t = Tenths(Work.Tw), b = Tenths(Work.B), h = Tenths(Work.H);
                  // Keeps the flat at least as long as the span over both ribs.
                  return t <= 0 || b <= t || h < 2 * b + t;
                }))
    return;
  Work.R = 0;
  double t = Work.Tw, b = Work.B, h = Work.H;
  Work.A = (2 * b + h) * t;
  Work.Jx = 2 * b * Cube(t) / 12 + t * Cube(h) / 12;
  // The crossing belongs here to the strip through both ribs, so the flat counts with h - t only;
  // in Jx it belongs to the flat.
  Work.Jy = (h - t) * Cube(t) / 12 + t * Cube(2 * b + t) / 12;
  Work.Wx1 = 2 * Work.Jx / h;
  Work.Wy = 2 * Work.Jy / (2 * b + t);
  Work.Av = Work.Av2 = Work.Af2 = 0.9 * h * t;
  Work.Af = 0.9 * (2 * b + t) * t;
  Work.JxWeb = t * Cube(h) / 12;
  Work.Jy2 = t * Cube(2 * b + t) / 12;
  Work.PartCount = 4;
  SetWorkPart(1, 0, t / 2, 0, h / 2, t);
  SetWorkPart(2, -t / 2, 0, -t / 2 - b, 0, t);
  SetWorkPart(3, t / 2, 0, t / 2 + b, 0, t);
  SetWorkPart(4, 0, -t / 2, 0, -h / 2, t);
  CalcPartLengthsAndTmax();
  InputStatus = kInputEntered;
}

void BuildSectionOfPlates(byte type) {
  // A type with no case leaves WorkSection and InputStatus as they were. The box of channels is
  // absent because BuildBoxSection expects its channel model to be built already.
  switch (type) {
    case kSecWeldedI: case kSecWeldedMonoI: case kSecWeldedTee: BuildWeldedISection(); break;
    case kSecCircularTube: BuildCircularTubeSection(); break;
    case kSecWeldedCruciform: BuildCruciformSection(); break;
    case kSecRectangularTube: BuildRectTubeSection(); break;
    case kSecWeldedBox: BuildBoxSection(); break;
    case kSecPlate: BuildPlateSection(); break;
    case kSecFlatBarRib: BuildFlatWithRibSection(); break;
  }
}
