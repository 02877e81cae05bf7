// The weld drawing of element I: its section and the weld symbols of each weld group.
#include "connections/transverse_welded/element_weld_drawing.h"

#include <algorithm>
#include <string>

#include "connections/common/weld_symbols.h"
#include "members/section_drawing.h"
#include "members/section_geometry.h"
#include "screen/graphics.h"
#include "state/codes.h"
#include "state/joint.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/welds.h"

namespace {

// Element I's dimensions as the joint shows them (cm): across the view divided by f1,
// along it by f2.
struct TWeldDrawingDims {
  double H, Bf, Bf2, B, Tf, Tf2, Tw, D, T, R, L1;
};

TWeldDrawingDims ScaleWeldDrawingDims(double f1, double f2) {
  const byte t = ElementSectionTypes[1];
  const bool ribHeight = IsPlateRibbedI(t) || t >= kSecITeeRibTop;
  TWeldDrawingDims d;
  d.H = SecH[1] / f2;
  d.Bf = SecBf[1] / f1;
  d.Bf2 = SecBf2[1] / f1;
  d.B = SecB[1] / (ribHeight ? f2 : f1);
  d.Tf = SecTf[1] / f2;
  d.Tf2 = SecTf2[1] / f2;
  d.Tw = SecTw[1] / f1;
  d.D = SecD[1] / f1;
  d.T = SecT[1] / f1;
  d.R = SecR[1] / f1;
  d.L1 = SecParts[1][1][PartLength] / f1;
  return d;
}

double LineLength(byte i) { return WeldLines[i].Length; }

// One drawing: its scale, centre, feature points and the symbols of the groups shown.
class TWeldDrawing {
 public:
  const int X0, Y0;
  // Faces and feature points (pixels) and the shelves' x.
  int yT = 0, yTi = 0, yB = 0, yBi = 0, xWl = 0, xWr = 0, xFi = 0, xFo = 0, yW1 = 0, yW2 = 0;
  int xS2 = 0, xS1 = 0, xS1b = 0;

  TWeldDrawing(const TWeldDrawingDims& d, double s, int y0, bool showAll, byte colour)
      : X0(130), Y0(y0), d_(d), s_(s), showAll_(showAll), colour_(colour) {
    const byte t = ElementSectionTypes[1];
    const bool channel = IsChannel(t);
    yT = Y0 - P(d.H / 2);
    yTi = Y0 - RoundToInt((d.H / 2 - d.Tf) * s);
    // Mirrored from the rounded top values, so both halves stay equal to the pixel.
    yB = 2 * Y0 - yT;
    yBi = 2 * Y0 - yTi;
    xWl = X0 - P(d.Tw / 2);
    xWr = X0 + P(d.Tw / 2);
    // For boxes the side faces take the place of the web faces, so the web leaders touch the
    // outside.
    if (t == kSecWeldedBox) {
      xWl = X0 - P(d.B / 2);
      xWr = X0 + P(d.B / 2);
    } else if (t == kSecChannelBox) {
      xWl = X0 - P(d.Bf / 2);
      xWr = X0 + P(d.Bf / 2);
    } else if (channel) {
      // The web of a channel lies at the left edge: with Bf = 8, Tw = 1 and s = 10 its faces are
      // 40 and 30 pixels left of the centre.
      xWl = X0 - P(d.Bf / 2);
      xWr = X0 - RoundToInt((d.Bf / 2 - d.Tw) * s);
    }
    // The middle of the straight inner part of the flange, beyond the web and the fillet radius;
    // in a channel it is measured back from the flange tip.
    xFi = channel ? X0 + RoundToInt((d.Bf / 2 - d.L1 / 2) * s) : X0 + RoundToInt((d.Tw / 2 + d.R + d.L1 / 2) * s);
    // Close to the tip but still on the flange: for Bf = 18 and s = 10 the leader touches at 80
    // pixels, with the tip at 90.
    xFo = channel ? X0 + RoundToInt(2 * s * d.Bf / 5) : X0 + RoundToInt(4 * s * d.Bf / 9);
    yW1 = t > kSecChannelBox ? Y0 + P(d.H / 4) : Y0 - P(d.H / 8);
    yW2 = Y0 + P(d.H / 8);
    xS2 = xWl - 30;
    xS1 = xFi + 30;
    // The outer shelf stands 70 pixels past the inner one, or 20 past the touching point if that
    // lies further out. With xS1 = 200, xFo = 260 gives 270 and xFo = 280 gives 300.
    xS1b = xS1 + 70 <= xFo ? xFo + 20 : xS1 + 70;
    if (channel) {
      // Both web shelves stand right of the web, and the flange shelves move on so that their
      // labels keep clear of them.
      xS2 = xWr + 50;
      xS1 = std::max(xS2 + 80, xFi + 10);
      xS1b = xS1 + 80;
    } else if (IsBox(t)) {
      xS2 = X0 + P(d.Bf / 2) + 20;
      xS1 = xS2 + 100;
    } else if (t == kSecRolledICruciform || t == kSecWeldedICruciform) {
      xS2 = X0 + 110;
      // Both flange shelves share one column here, so DrawTee has to part them in height.
      xS1 = xS1b = X0 + 180;
    }
  }

  int P(double x) const { return RoundToInt(s_ * x); }
  int Mirror(int x) const { return 2 * X0 - x; }
  // A drawing with showAll includes groups that have no throat yet; otherwise a throat of 0 hides
  // the group.
  bool Shown(byte g) const { return showAll_ || WeldThroatNominal[g] > 0; }

  // A leader with the fillet sign and the group's label and weld length (cm) on its shelf.
  void Fillet(byte orientation, byte g, int wx, int wy, int sx, int sy, double length) const {
    DrawWeldLeader(orientation, colour_, 'p', wx, wy, sx, sy);
    DrawWeldLabel(colour_, 'p', Label(g), length, wx, sx, sy);
  }
  // A further leader to a shelf drawn already.
  void Leader(byte orientation, int wx, int wy, int sx, int sy) const {
    DrawWeldLeader(orientation, colour_, 'b', wx, wy, sx, sy);
  }
  void AllRound(int wx, int wy, int sx, int sy) const {
    DrawWeldLeader(1, colour_, 'o', wx, wy, sx, sy);
    DrawWeldLabel(colour_, 'o', Label(1), 0, wx, sx, sy);
  }

  // The web welds of an I to one shelf, "p" from the left face and "b" from the right.
  void IWebWelds(int shelfY, double length) const {
    if (!Shown(2)) return;
    Fillet(1, 2, xWl, yW1, xS2, shelfY, length);
    Leader(1, xWr, yW2, xS2, shelfY);
  }
  // The inner flange welds of an I, top and bottom, to the shelf (xS1, Y0).
  void IInnerFlangeWelds() const {
    // The four inner welds share one label, so only one call writes the length and the others add
    // leaders. The group test is left to the callers.
    Fillet(2, 1, xFi, yTi, xS1, Y0, LineLength(3));
    Leader(2, Mirror(xFi), yTi, xS1, Y0);
    Leader(2, xFi, yBi, xS1, Y0);
    Leader(2, Mirror(xFi), yBi, xS1, Y0);
  }

  void DrawI() const {
    IWebWelds(Y0, LineLength(5));
    if (!Shown(1)) return;
    IInnerFlangeWelds();
    Fillet(2, 1, xFo, yT, xS1b, Y0, 2 * LineLength(1));
    Leader(2, xFo, yB, xS1b, Y0);
  }

  void DrawChannel() const {
    if (Shown(2)) {
      // The two web faces of a channel have different weld lengths, so each gets its own label, on
      // shelves 20 pixels apart.
      Fillet(1, 2, xWl, yW1, xS2, Y0 - 10, LineLength(3));
      Fillet(1, 2, xWr, yW2, xS2, Y0 + 10, LineLength(4));
    }
    if (!Shown(1)) return;
    Fillet(2, 1, xFi, yTi, xS1, Y0, LineLength(2));
    Fillet(2, 1, xFo, yT, xS1b, Y0, LineLength(1));
    Leader(2, xFi, yBi, xS1, Y0);
    Leader(2, xFo, yB, xS1b, Y0);
  }

  // Tees, and the cruciforms with their shelves shifted by e.
  void DrawTee(int e) const {
    // For tees e is 0 and the shelves differ only in x. For cruciforms e = 10 puts them 30 below
    // the centre, and 10 and 20 above it.
    IWebWelds(Y0 + 3 * e, LineLength(4));
    if (!Shown(1)) return;
    Leader(2, Mirror(xFi), yTi, xS1, Y0 - e);
    Fillet(2, 1, xFi, yTi, xS1, Y0 - e, LineLength(2));
    Fillet(2, 1, xFo, yT, xS1b, Y0 - 2 * e, LineLength(1));
  }

  void DrawMonosymmetricI() const {
    IWebWelds(Y0, LineLength(5));
    // All flange labels stand in one column, 30 pixels apart, from 45 above the centre to 45
    // below.
    const int x = xS1b - 40;
    if (Shown(1)) {
      Fillet(2, 1, xFo, yT, x, Y0 - 45, 2 * LineLength(1));
      Fillet(2, 1, xFi, yTi, x, Y0 - 15, LineLength(3));
      Leader(2, Mirror(xFi), yTi, x, Y0 - 15);
    }
    if (Shown(3)) {
      // The lower flange has its own width and thickness, so its points are worked out here; yBi
      // assumes the upper thickness.
      const int xi = X0 + P(d_.Bf2 / 4), yi = Y0 + RoundToInt((d_.H / 2 - d_.Tf2) * s_);
      Fillet(2, 3, xi, yi, x, Y0 + 15, LineLength(9));
      Leader(2, Mirror(xi), yi, x, Y0 + 15);
      Fillet(2, 3, X0 + RoundToInt(2 * s_ * d_.Bf2 / 5), Y0 + P(d_.H / 2), x, Y0 + 45, 2 * LineLength(7));
    }
  }

  void DrawBox() const {
    if (Shown(2)) {
      // The shelf stands right of the box, so the leader from the left face runs across the
      // section.
      Fillet(1, 2, xWl, yW1, xS2, Y0, LineLength(2));
      Leader(1, xWr, yW2, xS2, Y0);
    }
    if (Shown(1)) {
      Fillet(2, 1, X0, yT, xS1, Y0, LineLength(1));
      Leader(2, X0, yB, xS1, Y0);
    }
  }

  // The flange face of an I without a rib: upper (the top face) or lower.
  void PlainFlangeFace(bool upper) const {
    if (!Shown(1)) return;
    const int xR = X0 + P(d_.Bf / 2), yF = upper ? yT : yB, in = upper ? 10 : -10;
    // An unribbed face gets one label with twice the line length. With a rib in the middle each
    // half has its own leader and the single length.
    Fillet(2, 1, xFo, yF, xR + 10, yF + in, 2 * LineLength(upper ? 1 : 7));
  }

  // The rib of an I with plate ribs on one side.
  void PlateRibSide(bool upper, byte ribLine) const {
    const int xR = X0 + P(d_.Bf / 2), yF = upper ? yT : yB;
    const int out = upper ? -1 : 1;  // the direction away from the centre
    // The free end of the rib: an upper flange face at y = 200 and a rib 50 pixels high give 150,
    // a lower one at 400 gives 450.
    const int yR = yF + out * P(d_.B);
    if (Shown(1)) {
      const double length = LineLength(upper ? 1 : 7);
      Fillet(2, 1, xFo, yF, xR + 80, yF - out * 30, length);
      Fillet(2, 1, Mirror(xFo), yF, Mirror(xFo) + 10, yR + out * (upper ? 5 : 15), length);
    }
    if (Shown(3)) {
      // The two flanks are touched at opposite ends, the left near the free end and the right near
      // the flange, which keeps the leaders apart.
      Fillet(1, 3, X0 - P(d_.T / 2), yR - out * 3, xR + 10, yF + out * 10, LineLength(ribLine));
      Leader(1, X0 + P(d_.T / 2), yF + out * 3, xR + 10, yF + out * 10);
    }
  }

  // The rib of an I with tee ribs on one side.
  void TeeRibSide(bool upper, byte ribFlangeLine) const {
    const int xR = X0 + P(d_.Bf / 2), yF = upper ? yT : yB;
    const int out = upper ? -1 : 1;
    const int yR = yF + out * P(d_.B);
    const int beyondR = yR + out * (upper ? 5 : 15);
    if (Shown(1)) {
      Fillet(2, 1, xFo, yR, xR + 10, yR - out * 30, 2 * LineLength(ribFlangeLine));
      // The rib carries a flange at its far end, drawn with the thickness of the element's own
      // flange; this is its face towards the element.
      const int yRibInner = yF + out * RoundToInt((d_.B - d_.Tf) * s_);
      Fillet(2, 1, xFi, yRibInner, xS2, beyondR, LineLength(3));
      Leader(2, Mirror(xFi), yRibInner, xS2, beyondR);
      const int yShelf = upper ? Y0 - 20 : Y0 + 20;
      const double length = LineLength(upper ? 1 : 7);
      // The flange face is split by the stem of the rib, so each side gets its own leader and
      // label.
      Fillet(2, 1, Mirror(xFi) - 5, yF, Mirror(xFi) - 10, yShelf, length);
      Fillet(2, 1, xFo, yF, xS1, yShelf, length);
    }
    if (Shown(2)) {
      const int yStem = upper ? yR + 30 : yR - 20;
      // The stem belongs to the web group. The leaders touch it 5 and 15 pixels out from the
      // flange, so they do not meet at one height.
      Fillet(1, 2, xWl, yF + out * 5, xS2, yStem, LineLength(11));
      Leader(1, xWr, yF + out * 15, xS2, yStem);
    }
  }

  void DrawRibbedI(bool teeRib) const {
    const byte t = ElementSectionTypes[1];
    const bool both = t == kSecIPlateRibsBoth || t == kSecITeeRibsBoth;
    const bool top = both || t == kSecIPlateRibTop || t == kSecITeeRibTop;
    const bool bottom = both || t == kSecIPlateRibBottom || t == kSecITeeRibBottom;
    IWebWelds(Y0, LineLength(5));
    if (Shown(1)) IInnerFlangeWelds();
    // A side without a rib still has its outer flange weld, so exactly one of the two drawings
    // applies to each side.
    if (!top) PlainFlangeFace(true);
    if (!bottom) PlainFlangeFace(false);
    if (teeRib) {
      if (top) TeeRibSide(true, 13);
      if (bottom) TeeRibSide(false, both ? 19 : 13);
    } else {
      if (top) PlateRibSide(true, 11);
      // The same shift for plate ribs: 13 after an upper rib, 11 without one.
      if (bottom) PlateRibSide(false, both ? 13 : 11);
    }
  }

  // One all-round weld: anchor (xA, Y0 + eA), shelf (X0 + dA, Y0 + eA + 20).
  void DrawOneGroup() const {
    if (!Shown(1)) return;
    // The default touches the right web face. The cases below replace it where the outline has no
    // web there.
    int xA = X0 + P(d_.Tw / 2), dA = 130, eA = 0;
    switch (ElementSectionTypes[1]) {
      case kSecEqualAngle:
      case kSecUnequalAngle:
        // The inner face of the upright leg of the angle, with the shelf at the centre line and
        // not 130 pixels to the right.
        xA = X0 - RoundToInt((d_.Bf / 2 - d_.T) * s_);
        dA = 0;
        break;
      case kSecCircularTube: xA = X0 + P(d_.D / 2); break;
      case kSecWeldedCruciform:
      // Moves the touching point below the centre, clear of the horizontal arm, by half its
      // thickness and a quarter of the height.
      case kSecFlatBarRib: eA = RoundToInt((d_.Tw / 2 + d_.H / 4) * s_); break;
      case kSecRectangularTube: xA = X0 + P(d_.Bf / 2); break;
      default: break;
    }
    AllRound(xA, Y0 + eA, X0 + dA, Y0 + eA + 20);
  }

 private:
  // With showAll the label names the group, as in a2; otherwise it shows the chosen throat.
  std::string Label(byte g) const { return showAll_ ? "a" + std::to_string(g) : WeldThroatText[g]; }

  TWeldDrawingDims d_;
  double s_;
  bool showAll_;
  byte colour_;
};

}  // namespace

void WeldDrawingView(double& f1, double& f2, double& s, int& y0) {
  double r = 1;
  f1 = f2 = 1;
  CalcAngleFactors(JointRotation, f1, f2, JointAngle);
  CalcProjectedDrawScale(1, JointRotation, r, JointAngle);
  // The 2 matches the 2.0 passed to DrawSection, so symbols and section share one scale.
  s = 2 * r;
  const byte t = ElementSectionTypes[1];
  // Half the height of the rib in pixels. A rib on one side shifts the centre by it to keep the
  // whole figure in place: s = 10 and a 6 cm rib give 30, so y0 is 360 for an upper rib and 300
  // for a lower one.
  const int k = RoundToInt(s * SecB[1] / (2 * f2));
  y0 = 330;
  if (t == kSecIPlateRibTop || t == kSecITeeRibTop) y0 += k;
  if (t == kSecIPlateRibBottom || t == kSecITeeRibBottom) y0 -= k;
}

void DrawSectionWithWelds(byte mode, bool showAll, bool rebuildWeldLines) {
  // Avoids drawing the symbols in the fill colour, where they would not show.
  const byte colour = byte(GetFillColor() == 15 ? 12 : 15);
  ClearWorkArea();
  double f1, f2, s;
  int y0;
  WeldDrawingView(f1, f2, s, y0);
  const byte t = ElementSectionTypes[1];
  const TWeldDrawing w(ScaleWeldDrawingDims(f1, f2), s, y0, showAll, colour);
  // Runs before the symbols, because it receives rebuildWeldLines and their labels read the
  // lengths from WeldLines. The centre 130, y0 must equal that of TWeldDrawing, or the leaders
  // miss the section.
  DrawSection(AccentColor, mode, 1, 2.0, JointRotation, 130, word(y0), 0, JointAngle, rebuildWeldLines);

  switch (t) {
    case kSecNormalI: case kSecIPE: case kSecHEB: case kSecHEA: case kSecWeldedI: w.DrawI(); break;
    case kSecChannel: case kSecChannelE: w.DrawChannel(); break;
    case kSecTeeNormalI: case kSecTeeIPE: case kSecTeeHEB: case kSecTallTee: case kSecWeldedTee: w.DrawTee(0); break;
    case kSecWeldedMonoI: w.DrawMonosymmetricI(); break;
    case kSecWeldedBox: case kSecChannelBox: w.DrawBox(); break;
    case kSecRolledICruciform:
    case kSecWeldedICruciform:
      // An eighth of the height as drawn is the step between the shelves.
      w.DrawTee(w.P(SecH[1] / f2 / 8));
      OutTextColor(AccentColor, 14, w.yT - 15, "IDENT. SPOINY WE WSZYSTKICH RAMIONACH");
      break;
    case kSecIPlateRibTop: case kSecIPlateRibsBoth: case kSecIPlateRibBottom: w.DrawRibbedI(false); break;
    case kSecITeeRibTop: case kSecITeeRibsBoth: case kSecITeeRibBottom: w.DrawRibbedI(true); break;
    // Types without a case get a single all-round weld of group 1.
    default: w.DrawOneGroup(); break;
  }
}
