// Sections on a complete base I: cruciforms of two I-sections, I-sections with plate
// ribs or T-ribs on their flanges, and the two rib forms.
#include "members/stiffened_models.h"

#include <algorithm>
#include <cmath>

#include "members/section_library.h"
#include "members/section_model.h"
#include "members/section_rules.h"
#include "members/welded_models.h"
#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/main_screen.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"

namespace {

TWorkSection& Work = WorkSection;

double Sq(double x) { return x * x; }
double Cube(double x) { return x * x * x; }

// Copies part src to part dst moved by dy.
void CopyPartMoved(int src, int dst, double dy) {
  for (int f = PartX1; f <= PartWebAxis; ++f) Work.Parts[dst][f] = Work.Parts[src][f];
  Work.Parts[dst][PartY1] += dy;
  Work.Parts[dst][PartY2] += dy;
}

// Puts the parts about the section's centroid, which lies Yc above the base I's.
void MovePartsToCentroid() {
  for (int i = 1; i <= Work.PartCount; ++i) {
    Work.Parts[i][PartY1] -= Work.Yc;
    Work.Parts[i][PartY2] -= Work.Yc;
  }
}

void Text(int x, int y, const std::string& s) { OutTextColor(AccentColor, x, y, s); }

// A size in mm that its one-decimal field shows as 0.0; a field holding 0 and left with
// Esc, Up or Down keeps 1E-9, which is no rib either.
bool ShowsZero(double mm) { return std::lround(mm * 10) <= 0; }

// Lower and upper limits (mm) of the height of a T-rib cut from the base I.
void RibHeightLimits(double& lower, double& upper, std::string& rule) {
  double h = Work.H * 10, rootDepth = 2 * (Work.Tf + Work.R) * 10;
  double proportional = h / kRibFraction;
  if (proportional > rootDepth) {
    lower = proportional;
    rule = kRibProportionalRuleText;
  } else {
    lower = rootDepth;
    rule = kRibRootRuleText;
  }
  upper = h - lower;
}

// The rib frame, its thickness dimension and its height dimension above (s = -1 on the
// screen) or below (s = 1) the drawn base I.
void SketchPlateRib(int s, int w, int hh, int hr) {
  DrawAccentFrame(301 - w, 250 + s * hh, 299 + w, 250 + s * hr + (s < 0 ? 1 : -1));
  int yd = 250 + s * (hr + 15);
  DrawDimensionLines(300 - w, yd, 300 + w, 250 + s * hr, 1, AccentColor);
  LineSolid(300 + w, yd, 325 + w, yd, AccentColor);
  Text(310 + w, s < 0 ? 226 - hr : 256 + hr, "t");
  DrawDimensionText(300 + w, 250 + s * hh, 320 + w, 250 + s * hr, 2, AccentColor, "b");
}

}  // namespace

void PickBaseIForRibs() {
  if (Work.RibBaseKind <= kSecHEA)
    PickRolledSection(Work.RibBaseKind);
  else
    BuildWeldedISection();
}

void BuildCruciformOfISection() {
  double tw = Work.Tw;
  Work.A = 2 * Work.A - tw * tw;
  Work.Jy = Work.Jx;
  Work.Wy = Work.Wx1;
  Work.Jy2 = Work.JxWeb;
  Work.TGov = Work.TwCheck;
  Work.BGov = Work.Hw;
  Work.Af = Work.Av;
  Work.Af2 = Work.Av2;
  // The base I's flange half and web: c, a, yf of part 1, ye of part 3.
  double c = -Work.Parts[1][PartX1], a = -Work.Parts[1][PartX2], yf = Work.Parts[1][PartY1];
  double ye = Work.Parts[3][PartY1], tf = Work.Parts[1][PartT];
  Work.Parts[3][PartY2] = tw / 2;
  SetWorkPart(4, -yf, c, -yf, a, tf);
  SetWorkPart(5, -yf, -c, -yf, -a, tf);
  SetWorkPart(6, -ye, 0, -tw / 2, 0, tw, 1.0);
  SetWorkPart(7, yf, c, yf, a, tf);
  SetWorkPart(8, yf, -c, yf, -a, tf);
  SetWorkPart(9, ye, 0, tw / 2, 0, tw, 1.0);
  SetWorkPart(10, -c, -yf, -a, -yf, tf);
  SetWorkPart(11, c, -yf, a, -yf, tf);
  SetWorkPart(12, 0, -ye, 0, -tw / 2, tw, 1.0);
  Work.PartCount = 12;
  CalcPartLengthsAndTmax();
}

void BuildIWithRibsSection() {
  double h = Work.H, b = Work.B, t = Work.T;
  if (Work.Type == kSecIPlateRibsBoth) {
    Work.Hw = h + 2 * b;
    Work.Yc = 0;
    double d = t * Cube(b) / 6 + b * t * Sq(h + b) / 2;
    Work.Jx += d;
    Work.JxWeb += d;
    Work.Wx1 = Work.Wx2 = Work.Jx / (h / 2 + b);
    Work.A += 2 * b * t;
    Work.Av += 1.8 * b * t;
  } else {
    Work.Hw = h + b;
    double yc = (b / 2 + h / 2) * b * t / (b * t + Work.A);
    double e2 = (b / 2 + h / 2) - yc;
    double d = t * Cube(b) / 12 + b * t * e2 * e2;
    Work.Jx = yc * yc * Work.A + Work.Jx + d;
    Work.JxWeb = yc * yc * Work.Av + Work.JxWeb + d;
    Work.Wx1 = Work.Jx / (h / 2 + yc);
    Work.Wx2 = Work.Jx / (h / 2 + b - yc);
    Work.A += b * t;
    Work.Av += 0.9 * b * t;
    Work.Yc = Work.Type == kSecIPlateRibTop ? yc : -yc;
  }
  Work.Av2 = Work.Av;
  int part = 6;
  if (Work.Type != kSecIPlateRibBottom) SetWorkPart(part++, 0, h / 2, 0, h / 2 + b, t, 2.0, 1.0);
  if (Work.Type != kSecIPlateRibTop) SetWorkPart(part++, 0, -h / 2, 0, -h / 2 - b, t, 2.0, 1.0);
  Work.PartCount = byte(part - 1);
  MovePartsToCentroid();
  CalcPartLengthsAndTmax();
}

void BuildIWithRibsTSection() {
  double h = Work.H, b = Work.B, bf = Work.Bf, tf = Work.Tf, tw = Work.Tw, r = Work.R, al = Work.FlangeSlope;
  double At = Work.A / 2 - (h / 2 - b) * tw;
  double g = b - tf - bf * al / 1.5 - 0.2234 * r;
  double S = g * 0.4292 * r * r + Sq(b - tf) * tw / 2 + (b - tf / 2) * bf * tf;
  double c = S / At;
  double JT = 0.015 * Sq(r * r) + Cube(b - tf) * tw / 12 + bf * Cube(tf) / 12 + bf * tf * Sq(b - tf / 2 - c) +
              (b - tf) * tw * Sq(c - (b - tf) / 2) + 0.4292 * r * r * Sq(g - c);
  double stem = r <= 0 ? (b - tf) * tw : b * tw;
  if (Work.Type == kSecITeeRibsBoth) {
    Work.Hw = h + 2 * b;
    Work.Yc = 0;
    Work.Jx = 2 * (Sq(h / 2 + c) * At + JT) + Work.Jx;
    Work.Jy = (2 * b - h) * Cube(tw) / 12 + 2 * Work.Jy;
    Work.Wx1 = Work.Wx2 = Work.Jx / (h / 2 + b);
    Work.Wy = 2 * Work.Wy;
    Work.A = 2 * At + Work.A;
    Work.Av += 2 * stem;
    Work.Af = 2 * Work.Af;
    Work.JxWeb = 2 * tw * Cube(b) / 12 + Work.JxWeb + 2 * tw * b * Sq(h / 2 + b / 2);
    Work.Jy2 = 2 * Work.Jy2;
  } else {
    Work.Hw = h + b;
    double yc = (h / 2 + c) * At / (Work.A + At);
    double e2 = (h / 2 + c) - yc;
    Work.Jx = yc * yc * Work.A + Work.Jx + e2 * e2 * At + JT;
    Work.Jy = (b - h / 2) * Cube(tw) / 12 + 1.5 * Work.Jy;
    Work.Wx1 = Work.Jx / (h / 2 + yc);
    Work.Wx2 = Work.Jx / (h / 2 + b - yc);
    Work.Wy = 1.5 * Work.Wy;
    Work.JxWeb = tw * Cube(b) / 12 + yc * yc * Work.Av + Work.JxWeb + tw * b * Sq(h / 2 + b / 2 - yc);
    Work.A += At;
    Work.Jy2 = 1.5 * Work.Jy2;
    Work.Av += stem;
    Work.Af = 1.5 * Work.Af;
    Work.Yc = Work.Type == kSecITeeRibTop ? yc : -yc;
  }
  Work.Av2 = Work.Av;
  Work.Af2 = Work.Af;
  // Per rib its web, then its flange halves: copies of the base flange on that side.
  double ye = Work.Parts[3][PartY1];
  bool top = Work.Type != kSecITeeRibBottom, bottom = Work.Type != kSecITeeRibTop;
  int web = 6, flange = top && bottom ? 8 : 7;
  for (int s : {1, -1}) {
    if ((s > 0 && !top) || (s < 0 && !bottom)) continue;
    SetWorkPart(web++, 0, s * h / 2, 0, s * (ye + b), tw, 2.0, 1.0);
    for (int half : {s > 0 ? 1 : 4, s > 0 ? 2 : 5}) {
      CopyPartMoved(half, flange, s * b);
      Work.Parts[flange++][PartWebAxis] = 1.0;
    }
  }
  Work.PartCount = byte(flange - 1);
  MovePartsToCentroid();
  CalcPartLengthsAndTmax();
}

// The plate-rib form: rib height b (proposed h/4) and thickness t (the element's). Esc
// keeps what the fields hold, except that a size of 0 falls back: b to h/6 after Esc in
// t, to its proposal after Esc in b; t to its proposal.
void InputRibDims() {
  double S = SecDrawScale[1];
  int hh = RoundToInt(0.75 * S * Work.H), hr = RoundToInt(1.2 * S * Work.H);
  int w = std::max(4, RoundToInt(0.75 * S * Work.Tw));
  word saved = CurrentColorIndex;
  LineSolid(300 - w, 250, 300 + w, 250, 15);
  SetColor(15);
  DrawTick(300 - w, 250);
  DrawTick(300 + w, 250);
  SetColor(saved);
  LineSolid(300 + w, 250, 340 + w, 250, 15);
  OutTextColor(15, 310 + w, 241, FormatReal(Work.Tw * 10, 0, 1));
  if (Work.Type != kSecIPlateRibBottom) SketchPlateRib(-1, w, hh, hr);
  if (Work.Type != kSecIPlateRibTop) SketchPlateRib(1, w, hh, hr);
  Text(20, 210, W("WYMIARY ŻEBRA:"));
  Text(20, 230, "b[mm]=          b>0");
  Text(20, 250, "t[mm]=          t>0 ");

  double proposedB = Work.B * 10, proposedT = Work.T * 10;
  double b = proposedB, t = proposedT;
  bool onB = true;
  for (;;) {
    if (onB) {
      InputReal(b, 70, 230, 6, 1, false, false);
      if (InputStatus == kInputAbandoned) break;
      onB = false;
      continue;
    }
    InputReal(t, 70, 250, 5, 1, false, true);
    if (InputStatus == kInputAbandoned) break;
    onB = true;
    if (InputStatus == kInputUp) continue;
    bool ok = !ShowsZero(b) && !ShowsZero(t);
    if (!ok) Beep();
    Delay(200);
    if (ok) break;
  }
  if (InputStatus == kInputAbandoned) {
    if (ShowsZero(b)) b = onB ? proposedB : Work.H * 10 / 6;
    if (ShowsZero(t)) t = proposedT;
  }
  Work.B = b / 10;
  Work.T = t / 10;
}

// The T-rib form: rib height b within the limits it shows. Esc keeps a b within them,
// or else the proposal moved into them.
bool InputRibDimsOnRolledI() {
  double lowerMm, upperMm;
  std::string rule;
  RibHeightLimits(lowerMm, upperMm, rule);
  // The limits in tenths of a mm, as shown: a b equal to a shown limit is accepted.
  long lower = std::lround(lowerMm * 10), upper = std::lround(upperMm * 10);
  if (lower > upper) {
    ShowMessageAndWait(10, 200, W("NA ŻEBRO Z TEOWNIKA !!"), W("PRZEKRÓJ ZA NISKI"), "");
    InputStatus = kInputAbandoned;
    return false;
  }
  double S = SecDrawScale[1];
  int w = RoundToInt(0.75 * S * Work.Bf), hh = RoundToInt(0.75 * S * Work.H), ht = RoundToInt(1.125 * S * Work.H);
  if (Work.Type != kSecITeeRibBottom) DrawDimensionText(305 - w, 250 - hh, 290 - w, 250 - ht, 2, AccentColor, "b");
  if (Work.Type != kSecITeeRibTop) DrawDimensionText(305 - w, 250 + hh, 290 - w, 250 + ht, 2, AccentColor, "b");
  Text(20, 60, W("WYMIARY ŻEBRA:"));
  Text(20, 80, rule + "   " + FormatReal(lower / 10.0, 0, 1) + "<= b <=" + FormatReal(upper / 10.0, 0, 1));
  Text(20, 100, "b[mm]=");
  auto within = [&](double mm) { return std::lround(mm * 10) >= lower && std::lround(mm * 10) <= upper; };
  double proposed = Work.B * 10, b = proposed;
  for (;;) {
    InputReal(b, 70, 100, 6, 1, false, false);
    if (InputStatus == kInputAbandoned) {
      if (!within(b)) b = std::clamp(proposed, lower / 10.0, upper / 10.0);
      break;
    }
    bool ok = within(b);
    if (!ok) Beep();
    Delay(200);
    if (ok) break;
  }
  Work.B = b / 10;
  return true;
}
