// The weld geometry and sketch of a member lapped on element I.
#include "connections/lap_welded/lap_member_geometry.h"

#include <algorithm>
#include <cmath>

#include "connections/common/member_side_views.h"
#include "connections/common/weld_symbols.h"
#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/main_screen.h"
#include "screen/menu_engine.h"
#include "screen/menu_texts.h"
#include "state/codes.h"
#include "state/joint.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"
#include "state/welds.h"

namespace {

// Computes the outline of the lap welds in cm, draws it with both members at one scale and asks
// for the values that belong to it. InputLapWeldGeometry takes the walls, the angle and the end
// cut from the shared joint variables and stores the four corners, the reference point and the end
// of the gusset plate. Its mode then decides what follows: the angle input, the length of each
// weld, or the result with a possible correction of c. Mode 3 fills the weld lengths and centres
// that the higher modes draw, so it has to come before them.
struct TScreenXY {
  int x, y;
};

// The angle: kind 0 asks it at the reference point P, kind 1 draws its figure.
void InputBranchAngle(byte kind, TScreenXY P) {
  if (kind == 0) {
    SetColor(AccentColor);
    Arc(P.x, P.y, 120, 180, 170);
    OutTextColor(AccentColor, P.x - 150, P.y - 150, W("ß[st]"));
    OutTextColor(15, 10, P.y + 100, W("PODAJ KĄT ß[st]=        (od 20 do 160 [st])"));
    for (;;) {
      InputReal(JointAngle, 140, word(P.y + 100), 5, 1, false, false);
      if (InputStatus == kInputAbandoned || ProgramClosing) {
        JointAngle = 90;
        InputStatus = kInputAbandoned;
        return;
      }
      // These limits also keep the sine at 0.342 or more, and InputLapWeldGeometry divides by it.
      if (JointAngle >= 20 && JointAngle <= 160) return;
      Beep();
    }
  }
  double s, c;
  SinCosDeg(JointAngle, s, c);
  SetColor(AccentColor);
  Arc(390, 90, RoundToInt(180 - JointAngle), 180, 50);
  LineDotted(390, 90, 338, 90, AccentColor);
  LineDotted(390, 90, 390 - RoundToInt(50 * c), 90 - RoundToInt(50 * s), AccentColor);
  OutTextColor(AccentColor, 285, 45, FormatReal(JointAngle, 0, 1) + "[st]");
}

// The throat text of the welds: one decimal for 2.5 and 3.5 mm, else whole mm.
std::string ThroatMm() {
  const double a = 10 * WeldThroatNominal[1];
  const bool half = std::fabs(a - 2.5) < 1e-6 || std::fabs(a - 3.5) < 1e-6;
  return FormatReal(a, 0, half ? 1 : 0);
}

// The weld length of edge i in mode 3: its length l (<= the edge) and its shift towards
// the next corner. InputStatus 1 after Esc.
void InputWeldLength(int i, int j, double E) {
  OutTextField(0, 15, 1, 160, 430, std::to_string(i));
  const double lmax = std::floor(10 * E + 0.001);
  OutTextField(0, 15, 5, 263, 430, FormatInt(long(lmax)));
  LapWeldLength[i] = lmax / 10;
  if (ElementSectionTypes[1] == kSecCircularTube && (i == 1 || i == 3)) {
    LapWeldLength[i] = 0;
    return;
  }
  for (;;) {
    double l = 10 * LapWeldLength[i];
    do {
      InputReal(l, 210, 430, 4, 0, false, false);
      if (l > lmax) Beep();
    } while (l > lmax && !ProgramClosing);
    LapWeldLength[i] = l / 10;
    if (InputStatus == kInputAbandoned || ProgramClosing) {
      InputStatus = kInputAbandoned;
      return;
    }
    // Half of the unused edge, so that a shifted weld still ends within it: lmax 200 and l 150
    // allow 25 mm either way. A full or zero length leaves nothing to shift.
    const double d = std::floor((lmax - l) / 2);
    if (!(d > 0 && l > 0.5)) return;
    OutTextField(0, 15, 50, 8, 448,
                 "PRZES. SPOINY del l [mm]=       -" + FormatInt(long(d)) + "<= del l <=" + FormatInt(long(d)));
    double del = 0;
    do {
      InputReal(del, 210, 448, 4, 0, true, true);
      if (std::fabs(del) > d) Beep();
    } while (std::fabs(del) > d && !ProgramClosing);
    ClearArea(8, 444, 420, 458);
    if (InputStatus == kInputUp) continue;
    // The shift follows the unit vector from the centre to corner j, so a positive del moves the
    // weld towards the next corner.
    const double dx = LapCornerX[j] - LapWeldCentreX[i], dy = LapCornerY[j] - LapWeldCentreY[i];
    const double dist = std::hypot(dx, dy);
    if (dist > 0) LapWeldCentreX[i] += del / 10 * dx / dist, LapWeldCentreY[i] += del / 10 * dy / dist;
    InputStatus = kInputEntered;
    return;
  }
}

}  // namespace

// Chooses k1 and k2 so that k1 * SecDrawScale[1] equals k2 * SecDrawScale[2], which draws both
// members at the same pixels per cm. The member with the smaller SecDrawScale gets value itself:
// with scales 10 and 5 and value 1, k1 is 0.5 and k2 is 1.
void ConvertDrawingScale(double value, double& k1, double& k2) {
  if (SecDrawScale[1] > SecDrawScale[2]) {
    k1 = value * SecDrawScale[2] / SecDrawScale[1];
    k2 = value;
  } else {
    k1 = value;
    k2 = value * SecDrawScale[1] / SecDrawScale[2];
  }
}

// b is the gusset width and c the edge distance, both in cm, and f scales the sketch. Mode 0 only
// draws, 1 asks the angle, 2 letters c and b, 3 asks the weld lengths, 4 shows them with "a1", 5
// and 6 show the values, and 7 leaves out the weld labels. Only mode 5 waits for the user; choice
// comes back as 2 unless c is found too small there.
void InputLapWeldGeometry(int x, int y, byte mode, double& zoom, byte& choice, double b, double c, double f) {
  const byte c15 = GetFillColor() == 15 ? 12 : 15;
  if (mode == 1) LapEdgeOrientation = 2;
  choice = 2;
  const double beta = JointAngle;
  double s, k;
  SinCosDeg(beta, s, k);
  // The outline is worked out for the acute case only; angles above 90 are mirrored further down.
  k = std::fabs(k);
  if (s > 0.9999) s = 1;
  if (k > 0.9999) k = 1;
  const double B1 = LapWallWidth, E1 = LapWallOffset, B2 = LapMemberWallWidth, E2 = LapMemberWallOffset;
  const bool square = LapEdgeOrientation == 1;
  double k1, k2;
  ConvertDrawingScale(f, k1, k2);
  zoom = k1 * SecDrawScale[1];
  // The wider wall is enlarged to 100 pixels when it would be smaller: B1 10 cm at 5 pixels per cm
  // gives z = 2. zoom, k1 and k2 must all take the same factor, or outline and members drift
  // apart.
  double z = 1;
  if (B1 >= B2 && B1 > b && B1 * zoom < 100)
    z = 100 / (B1 * zoom);
  else if (B2 > B1 && B2 * zoom <= 100)
    z = 100 / (B2 * zoom);
  if (b > B2 && B2 * zoom > 100) z = z * B2 / b;
  zoom *= z, k1 *= z, k2 *= z;

  const double Y1 = -B2 / 2 + (c > 0 ? c : 0);
  // Y is measured upwards from the mid-line of element II's wall. A square end rises by B1 * k: 10
  // cm at 60 degrees puts corner 2 5 cm above corner 1.
  const double Y2 = square ? Y1 + B1 * k : Y1;
  const double Y4 = B2 / 2 + b, Y3 = Y4;
  const double L = Y4 - Y1 - (square ? B1 * k / 2 : 0);
  const double limit = 200 * f * s / zoom - k * B1 / 2;
  if (L > limit && L > 0) zoom *= limit / L, k1 *= limit / L, k2 *= limit / L;
  const double shift = c < 0 ? c * k / s : 0;
  double X1, X2;
  if (square) {
    X1 = -(B1 / 2) * s, X2 = -X1;
  } else {
    X1 = -(B1 / 2) / s + shift, X2 = X1 + B1 / s;
  }
  const double X4 = -(L * k / s + B1 / (2 * s)) + shift, X3 = X4 + B1 / s;
  const double X[5] = {0, X1, X2, X3, X4}, Y[5] = {0, Y1, Y2, Y3, Y4};
  // Corners 1 and 2 are the end of element I, 3 and 4 lie on the upper edge of element II or of
  // its plate. Edge i runs from corner i to the next, so 2 and 4 are the sides of element I.
  for (int i = 1; i <= 4; ++i) LapCornerX[i] = X[i], LapCornerY[i] = Y[i];
  LapRefPointX = ((Y1 + Y2) / 2 - E2) * k / s;
  LapRefPointY = E2;
  LapSketchEndX = LapCornerX[4];
  if (mode == 5 && LapWeldLength[4] > 0) {
    const double ex = LapCornerX[4] - LapWeldCentreX[4];
    const double edge = std::hypot(LapCornerX[4] - LapCornerX[1], LapCornerY[4] - LapCornerY[1]);
    if (edge > 0) {
      const double end = LapWeldCentreX[4] + ex * LapWeldLength[4] / edge - std::sqrt(2.0) * WeldThroatNominal[1] * s;
      LapSketchEndX = std::min(end, LapCornerX[4]);
    }
  }
  int x0 = x;
  // Moves the sketch so that corner 4 stays between x 10 and 430: x 220, zoom 20 and X4 -12 would
  // give -20, so x0 becomes 250.
  if (beta <= 90 && x + zoom * X4 < 10) x0 = RoundToInt(10 - zoom * X4);
  if (beta > 90 && x - zoom * X4 > 430) x0 = RoundToInt(zoom * X4 + 430);
  const int y0 = y;
  if (beta > 90) {
    for (int i = 1; i <= 4; ++i) LapCornerX[i] = -LapCornerX[i];
    LapRefPointX = -LapRefPointX;
    LapSketchEndX = -LapSketchEndX;
  }
  // Until here the point was measured from the middle of the end. It is added after the mirroring,
  // because the corners it uses are mirrored too.
  LapRefPointX = (LapCornerX[1] + LapCornerX[2]) / 2 + LapRefPointX + E1 / s;
  auto sx = [&](double v) { return x0 + RoundToInt(zoom * v); };
  auto sy = [&](double v) { return y0 - RoundToInt(zoom * v); };

  // The gusset plate under the members, the members, the gusset's hidden edges over them.
  const int gx1 = sx(LapSketchEndX), gx2 = sx(LapCornerX[2]) + 120;
  const int gy1 = RoundToInt(y0 - zoom * B2 / 2), gy2 = RoundToInt(y0 - zoom * (B2 / 2 + b));
  if (b > 0) RectangleSolid(gx1, gy1, gx2, gy2, AccentColor, 1);
  DrawMemberSideView(AccentColor, LapChoice[2], 2, k2, 90, 0, x0 + RoundToInt(180 * f), y0, RoundToInt(360 * f), true,
                     false);
  const int p = square ? RoundToInt(zoom * (-Y1 - B1 * k / 2)) : RoundToInt(zoom * (B2 / 2 - c));
  DrawMemberSideView(AccentColor, LapChoice[1], 1, k1, square ? 90 : beta, 360 - beta, x0, y0 + p,
                     RoundToInt(200 * f), true, false);
  if (b > 0) RectangleDashed(gx1, gy1, gx2, gy2, AccentColor, 1);
  const TScreenXY P{sx(LapRefPointX), sy(LapRefPointY)};
  BarColor(P.x - 2, P.y - 2, P.x + 2, P.y + 2, AccentColor);

  if (mode == 2 || mode >= 5) {
    const std::string cText = mode == 2 ? "c" : FormatReal(10 * c, 0, 0);
    const std::string bText = mode == 2 ? "b" : FormatReal(10 * b, 0, 0);
    if (mode != 7) {
      if (cText != "0") {
        DrawHeightMark(90, RoundToInt(y0 + zoom * B2 / 2), 90, RoundToInt(y0 + zoom * (B2 / 2 - c)), cText);
        LineSolid(90, RoundToInt(y0 + zoom * (B2 / 2 - c)), sx(LapCornerX[1]), RoundToInt(y0 + zoom * (B2 / 2 - c)),
                  c15);
      }
      if (b > 0) DrawDimensionText(gx2 + 5, gy1, gx2 + 5, gy2, 2, c15, bText);
    }
    if (mode >= 5 && b > 0) {
      const double dist = std::ceil(10 * std::fabs(LapRefPointX - LapSketchEndX) - 1e-9);
      const int yd = std::max(gy2 - 100, 60);
      DrawDimensionText(std::min(P.x, gx1), yd, std::max(P.x, gx1), gy2, 1, c15, FormatReal(dist, 0, 0));
    }
  }
  WeldThroatText[1] = (mode == 3 || mode == 4) ? "a1" : ThroatMm();
  if (mode == 3) OutTextColor(15, 8, 430, W("PODAJ DŁUG.SPOINY l [mm]=     <=     (l=0 BRAK SPOINY)"));
  if (mode == 5) {
    double r = 0;
    const double a1 = WeldThroatNominal[1];
    // The leg of a fillet weld with throat a1 is sqrt(2) * a1, and c should leave room for it.
    // With a1 5 mm at 60 degrees the square cut needs 7.07 * 0.866 = 6.12, shown as 7; the skew
    // cut needs 8.
    if (square && std::sqrt(2.0) * a1 * s > c) r = std::ceil(10 * std::sqrt(2.0) * a1 * s - 1e-9);
    if (!square && std::sqrt(2.0) * a1 > std::fabs(c)) r = std::ceil(10 * std::sqrt(2.0) * a1 - 1e-9);
    if (r > 0) {
      const std::string rt = FormatReal(r, 0, 0);
      OutTextColor(c15, 10, 45, square ? W("ZALECANA WARTOŚĆ c[mm]>=") + rt : W("ZALECANA WARTOŚĆ c[mm]>=|") + rt + "|");
      choice = 1;
    }
  }
  if (mode >= 3) {
    const bool right = beta <= 90;
    const int dxs[5] = {0, right ? 30 : -30, right ? 5 : -30, right ? 5 : -30, right ? -30 : 30};
    const int dys[5] = {0, 20, -20, -50, 20};
    const byte styles[5] = {0, 2, 1, 2, 1};
    for (int i = 1; i <= 4; ++i) {
      const int j = i % 4 + 1;
      // Mode 3 puts each centre back to the middle of its edge, so an earlier shift is lost; the
      // higher modes draw the stored centres.
      if (mode == 3) LapWeldCentreX[i] = (LapCornerX[i] + LapCornerX[j]) / 2, LapWeldCentreY[i] = (LapCornerY[i] + LapCornerY[j]) / 2;
      double E = std::hypot(LapCornerX[j] - LapCornerX[i], LapCornerY[j] - LapCornerY[i]);
      if (ElementSectionTypes[1] == kSecCircularTube && (i == 1 || i == 3)) E = 0;
      if (mode == 3) LapWeldLength[i] = E;
      auto drawWeld = [&]() {
        int X1s, X2s, Y1s, Y2s;
        EdgePointsToScreen(x0, y0, byte(i), zoom, X1s, X2s, Y1s, Y2s);
        if (E > 0 && LapWeldLength[i] > 0) LineThick(X1s, Y1s, X2s, Y2s, AccentColor);
        const double shown = mode == 3 ? E : LapWeldLength[i];
        if (mode == 7 || !(shown > 0)) return;
        const int wx = sx(LapWeldCentreX[i]), wy = sy(LapWeldCentreY[i]);
        const int shelfY = std::min(wy + dys[i], 440);
        DrawWeldLeader(styles[i], c15, 'p', wx, wy, wx + dxs[i], shelfY);
        DrawWeldLabel(c15, 'p', WeldThroatText[1], shown, wx, wx + dxs[i], shelfY);
      };
      drawWeld();
      if (mode == 3) {
        // After Esc the edges not yet reached keep their earlier lengths and centres.
        InputWeldLength(i, j, E);
        if (InputStatus == kInputAbandoned) return;
      }
    }
  }
  // The corners stored above belong to the angle held on entry, so a newly typed angle takes
  // effect only with the next call.
  if (mode == 1) InputBranchAngle(0, P);
  if (mode >= 5) InputBranchAngle(1, P);
  if (mode == 5 || mode == 6)
    OutTextColor(c15, 200, 400, CoverPlateType == 1 ? W("POŁĄCZENIE JEDNOSTRONNE") : W("POŁĄCZENIE DWUSTRONNE"));
  if (mode != 5) return;
  if (choice == 1) {
    // The bar stands over the title band, the main bar and the panel's top: what lay
    // under its two items (x 400 to 604, rows 29 to 41) is put back when it ends.
    const TScreenPiece under = KeepScreenPiece(396, 27, 604, 44);
    MenuTitle = W("KOREKTA ODL. c");
    SetHotLetterRow(1, "ZMIANA c", 'Z');
    SetHotLetterRow(2, W("WYJŚCIE"), 'W');
    ChooseFromMenu(2, choice, true, false, 400, 20, choice);
    MenuTitle.clear();
    PutBackScreenPiece(under);
  } else {
    ShowMessageAndWait(10, 420, "", "", "");
  }
}
