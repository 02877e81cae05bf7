// The description of a member lapped on element I.
#include "connections/lap_welded/lap_member_description.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "connections/lap_welded/lap_member_geometry.h"
#include "connections/common/member_side_views.h"
#include "members/section_drawing.h"
#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/main_screen.h"
#include "state/codes.h"
#include "state/joint.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"

namespace {

// Turns typed choices into the joint state of a member lapped on element I. DescribeRolledLapJoint
// fixes the order: each element's position number is mapped to a stored code, LapWallOfSection
// turns the code into the wall in the lap plane, and then come the sides, the angle, the end cut
// and the gusset plate. The later steps draw and set their limits from what the earlier ones left
// in the shared joint variables. Esc travels upwards as kInputAbandoned, and the first step that
// reports it ends the description.
double MmDown(double cm) { return std::floor(10 * cm + 1e-9); }
double MmUp(double cm) { return std::ceil(10 * cm - 1e-9); }

// How many positions element n offers (0: none, the position is fixed).
byte OfferedPositions(byte n) {
  const byte t = ElementSectionTypes[n];
  if (IsChannel(t)) return 3;
  if (t == kSecEqualAngle || t == kSecChannelBox) return 2;
  if (t == kSecUnequalAngle) return 4;
  // Flanges wider than SecB leave only stored position 1, for which LapWallOfSection takes the
  // flange as the wall.
  if (t == kSecWeldedBox) return SecBf[n] > SecB[n] ? 0 : 2;
  if (n == 2 && IsTee(t)) return ElementSectionTypes[1] == kSecCircularTube ? 0 : 2;
  return 0;
}

// The stored position of a fixed one, or of the number k typed.
byte StoredPosition(byte n, byte k) {
  const byte t = ElementSectionTypes[n];
  if (t == kSecPlate) return 2;
  if (OfferedPositions(n) == 0) return (n == 2 && IsTee(t)) ? 4 : 1;
  if (t == kSecUnequalAngle) {
    // Index 0 is unused, as k runs from 1 to 4. Odd codes put the bf leg in the lap plane, even
    // codes the h leg: typing 2 for element II stores 8, read later as width h with offset h/2 -
    // e2.
    static const byte kOfI[5] = {0, 1, 6, 5, 2}, kOfII[5] = {0, 3, 8, 7, 4};
    return n == 1 ? kOfI[k] : kOfII[k];
  }
  // Typed 1 and 2 become 3 and 4; for a tee, 4 selects the web and 3 leaves the flange as the
  // wall.
  if (n == 2 && (IsTee(t) || t == kSecEqualAngle)) return byte(k + 2);
  if (n == 2 && IsChannel(t) && k == 2) return 4;
  return k;
}

// The turn (quarter turns) of the section sketch of position k.
int SketchTurn(byte n, byte k) {
  const byte t = ElementSectionTypes[n];
  if (IsChannel(t) || IsBox(t)) return k;
  if (IsTee(t)) return k;
  if (t == kSecEqualAngle) return n == 1 ? (k == 1 ? 1 : 0) : (k == 1 ? 2 : 3);
  static const int kUnequal[5] = {0, 1, 2, 3, 0};
  return kUnequal[k];
}

// The sketches of the positions of element n and the number typed; false after Esc.
bool ChooseLapPosition(byte n, byte count) {
  OutTextColor(AccentColor, 175, 80, "ELEMENT " + std::string(n == 1 ? "I" : "II"));
  const byte t = ElementSectionTypes[n];
  for (byte k = 1; k <= count; ++k) {
    int x, y;
    if (count == 3) {
      x = 140 * k - 50, y = 250;
    } else {
      x = 218 * (k <= 2 ? k : k - 2) - 85;
      y = count == 2 ? 250 : (k <= 2 ? 125 : 300);
    }
    DrawSection(AccentColor, 1, n, count == 3 ? 0.6 : 0.9, 1, word(x), word(y), 90.0 * SketchTurn(n, k), 90, false);
    DrawMemberSideView(AccentColor, StoredPosition(n, k), n, count == 3 ? 0.6 : 0.9, 90, 0, x + 60, y + 60, 120, true,
                       false);
    OutTextColor(AccentColor, x - 20, y + 80, "TYP:" + std::to_string(k));
    if (IsChannel(t) || IsBox(t))
      OutTextColor(AccentColor, x - 60, y + 94, k == 2 ? W("POŁ. W PŁ. ŚRODN.") : W("POŁ. W PŁ. PASA"));
  }
  const byte k = InputLapTypeNumber(count);
  ClearWorkArea();
  if (InputStatus == kInputAbandoned) return false;
  LapPositionEntered[n] = k;
  LapChoice[n] = StoredPosition(n, k);
  return true;
}

// The position and the wall of element n; false after Esc.
bool DescribeElement(byte n) {
  LapPositionEntered[n] = 0;
  const byte count = OfferedPositions(n);
  if (count == 0)
    LapChoice[n] = StoredPosition(n, 1);
  else if (!ChooseLapPosition(n, count))
    return false;
  // LapChoice[n] must be set before the wall is read from it, and the wall must be read again
  // whenever the position changes.
  if (n == 1)
    LapWallOfSection(1, LapChoice[1], LapWallWidth, LapWallOffset, LapWallThickness);
  else
    LapWallOfSection(2, LapChoice[2], LapMemberWallWidth, LapMemberWallOffset, LapMemberWallThickness);
  return true;
}

// Element I upright at (x, y) with element II as bars against the outer faces of its wall
// in the lap plane: on one face (sides 1) or on both (sides 2). The webs of a box or of two
// channels and a flat plate stand upright, their faces left and right; every other wall
// lies across the section, its faces above and below.
void DrawLapSidesSketch(int x, int y, byte sides) {
  constexpr double kScale = 0.8;
  constexpr int kBar = 6, kOverhang = 12;
  DrawSection(AccentColor, 1, 1, kScale, 1, word(x), word(y), 0, 90, false);
  double r = 0;
  CalcProjectedDrawScale(1, 1, r, 90);
  const byte t = ElementSectionTypes[1];
  const bool upright = t == kSecPlate || (IsBox(t) && LapChoice[1] == 2);
  const double across = t == kSecPlate ? SecTw[1] : t == kSecWeldedBox ? std::max(SecB[1], SecBf[1]) : SecBf[1];
  const int face = RoundToInt(kScale * r * (upright ? across : SecH[1]) / 2) + 2;
  const int half = RoundToInt(kScale * r * LapWallWidth / 2) + kOverhang;
  // With sides 2 the loop runs for side 1 and then -1, otherwise for 1 alone. For -1 both a and b
  // are negative and change order, hence the min and max.
  for (int side = 1; side >= (sides == 2 ? -1 : 1); side -= 2) {
    const int a = side * face, b = side * (face + kBar);
    if (upright)
      BarColor(x + std::min(a, b), y - half, x + std::max(a, b), y + half, 14);
    else
      BarColor(x - half, y - std::max(a, b), x + half, y - std::min(a, b), 14);
  }
}

// CoverPlateType holds the number of lapped sides here, 1 or 2. After Esc it keeps the value
// DescribeRolledLapJoint set beforehand.
bool ChooseLapSides() {
  DrawLapSidesSketch(133, 250, 1);
  DrawLapSidesSketch(351, 250, 2);
  OutTextColor(AccentColor, 113, 330, "TYP:1");
  OutTextColor(AccentColor, 331, 330, "TYP:2");
  const byte k = InputLapTypeNumber(2);
  ClearWorkArea();
  if (InputStatus == kInputAbandoned) return false;
  CoverPlateType = k;
  return true;
}

bool ChooseLapEdgeOrientation() {
  if (JointAngle == 90) {
    LapEdgeOrientation = 1;
    return true;
  }
  double k1, k2;
  ConvertDrawingScale(0.5, k1, k2);
  // Element II reaches 80 pixels left and 90 right of x, element I at most some 110 to
  // either side: both sketches stay between x 10 and 430.
  for (int k = 1; k <= 2; ++k) {
    const int x = k == 1 ? 125 : 320, y = 250;
    DrawMemberSideView(AccentColor, LapChoice[2], 2, k2, 90, 0, x + 90, y, 160, true, false);
    DrawMemberSideView(AccentColor, LapChoice[1], 1, k1, k == 1 ? 90 : JointAngle, 360 - JointAngle, x, y + 20, 100,
                       true, false);
    OutTextColor(AccentColor, x - 20, y + 80, "TYP:" + std::to_string(k));
  }
  const byte k = InputLapTypeNumber(2);
  ClearWorkArea();
  if (InputStatus == kInputAbandoned) return false;
  LapEdgeOrientation = k;
  return true;
}

}  // namespace

byte InputLapTypeNumber(byte count) {
  RectangleSolid(180, 432, 256, 452, 15, 1);
  OutTextColor(AccentColor, 185, 440, "TYP:  >0");
  double v = 1;
  for (;;) {
    InputReal(v, 220, 440, 1, 0, false, false);
    if (InputStatus == kInputAbandoned || ProgramClosing) {
      InputStatus = kInputAbandoned;
      return 1;
    }
    const long k = std::lround(v);
    if (k >= 1 && k <= count) return byte(k);
    Beep();
  }
}

void LapWallOfSection(byte n, byte pos, double& width, double& offset, double& thickness) {
  const byte t = ElementSectionTypes[n];
  const double h = SecH[n], bf = SecBf[n], tf = SecTf[n], tw = SecTw[n], e = SecE[n], e2 = SecE2[n], yc = SecYc[n];
  // The flange is the answer unless a branch below replaces it, so a box in position 1 passes
  // through with offset 0.
  width = bf, thickness = tf, offset = 0;
  if (IsChannel(t)) {
    if (pos == 2 || pos == 4) width = h, thickness = tw;
    // Position 3 mirrors position 1: bf 8 and e 2.2 give offsets of 1.8 and -1.8.
    if (pos == 1) offset = bf / 2 - e;
    if (pos == 3) offset = -(bf / 2 - e);
  } else if (IsTee(t) && pos == 4) {
    width = h, thickness = tw, offset = -h / 2 + yc;
  } else if (IsAngle(t)) {
    thickness = SecT[n];
    // Odd positions take the leg bf and even ones the leg h; 5 to 8 reverse the sign that the
    // offset has in 1 to 4.
    switch (pos) {
      case 1: case 3: width = bf, offset = bf / 2 - yc; break;
      case 2: case 4: width = h, offset = -(h / 2 - e2); break;
      case 5: case 7: width = bf, offset = -(bf / 2 - yc); break;
      default: width = h, offset = h / 2 - e2;
    }
  } else if (t == kSecCircularTube) {
    width = SecD[n], thickness = SecT[n];
  } else if (IsBox(t) && pos == 2) {
    width = bf < SecB[n] ? h - 2 * tf : h, thickness = tw;
  } else if (t == kSecPlate) {
    width = h, thickness = tw;
  }
}

void InputGussetPlate(byte seed) {
  const double B1 = LapWallWidth, B2 = LapMemberWallWidth;
  const bool plate2 = ElementSectionTypes[2] == kSecPlate, tube1 = ElementSectionTypes[1] == kSecCircularTube;
  double s, co;
  SinCosDeg(JointAngle, s, co);
  double zoom = 0;
  byte choice = seed;
  double least = 0, m = 0;
  bool negative = false;
  std::string range;
  if (LapEdgeOrientation == 1) {
    // Room in mm left on element II by the square end, which rises by |co| * B1 across its width:
    // B1 8 cm, B2 10 cm and 60 degrees give 10 * (10 - 4) = 60. Below 0 the end is taller than the
    // wall.
    m = std::trunc(10 * (B2 - std::fabs(co) * B1) + 1e-9);
    // Only a flat bar is refused, because it is not offered a gusset plate that could make up the
    // missing width.
    if (m < 0.5 && plate2) {
      InputLapWeldGeometry(220, 300, 0, zoom, choice, 0, 0, 1.0);
      ShowMessageAndWait(10, 60, "DANE POZA ZAKRESEM PROGRAMU!", "", "");
      InputStatus = kInputAbandoned;
      return;
    }
    range = plate2 ? FormatInt(long(m)) + "> c >= 0" : "c >= 0";
  }
  InputLapWeldGeometry(220, 300, 2, zoom, choice, plate2 ? 0 : B2, 1.0, 1.0);
  // A skew end may stand out past the edge of element II by a quarter of B1, so B1 10 cm gives a
  // least c of -25 mm. On a tube, SecTf + SecR of element II is the limit instead.
  if (LapEdgeOrientation == 2 || tube1) {
    least = tube1 ? MmUp(SecTf[2] + SecR[2]) : std::trunc(-10 * B1 / 4);
    m = MmDown(B2), negative = true;
    range = "c >= " + FormatInt(long(least));
  }
  if (IsTee(ElementSectionTypes[2]) && LapChoice[2] == 4) {
    least = MmUp(SecTf[2] + SecR[2]);
    m = MmDown(B2), negative = true;
    range = "c >= " + FormatInt(long(least));
  }
  OutTextColor(15, 10, 386, "PODAJ c[mm]=         " + range);
  if (!plate2) OutTextColor(15, 10, 402, W("PODAJ GRUB. BL. WĘZŁOWEJ t[mm]=      t=0 BEZ BLACHY "));
  double c = least;
  // The fields run c, t, b, and Up goes back one field. A flat bar ends after c, and t = 0 ends
  // before b.
  for (int field = 1; field <= 3 && !ProgramClosing;) {
    if (field == 1) {
      for (;;) {
        InputReal(c, 108, 386, 3, 0, negative, false);
        // m limits c only for a flat bar; with other sections a gusset plate can take up a larger
        // c.
        const bool bad = c < least || (plate2 && c > m);
        if (!bad || ProgramClosing) break;
        Beep();
      }
      if (plate2 && c == m) Beep();
      LapDimC = c / 10;
      if (InputStatus == kInputAbandoned) return;
      if (plate2) {
        GussetPlateThickness = 0, GussetPlateWidth = 0;
        return;
      }
      field = 2;
    } else if (field == 2) {
      double t = 10 * LapMemberWallThickness;
      InputReal(t, 260, 402, 4, 1, false, true);
      GussetPlateThickness = t / 10;
      if (InputStatus == kInputAbandoned) return;
      if (InputStatus == kInputUp) { field = 1; continue; }
      if (GussetPlateThickness == 0) {
        GussetPlateWidth = 0;
        return;
      }
      field = 3;
    } else {
      const double mm2 = 10 * B2;
      double bLeast = 0, b = mm2;
      // With m below 0 the higher corner of the end lies -m above element II even at c = 0, and
      // the plate must cover that and c: m -20 and c 5 mm need b of at least 25. The proposal is
      // raised when B2 is less.
      if (m < 0) {
        bLeast = std::ceil(10 * LapDimC - m - 1e-9);
        b = std::max(b, bLeast);
      } else {
        bLeast = std::max(std::ceil(10 * LapDimC - mm2 - 1e-9), 0.0);
      }
      OutTextColor(15, 10, 418, "PODAJ b[mm]=        >=" + FormatInt(long(bLeast)));
      for (;;) {
        InputReal(b, 108, 418, 6, 1, false, true);
        // Up leaves the field even with b below its limit, so that the user can go back and change
        // t or c.
        if (InputStatus == kInputUp || b >= bLeast || ProgramClosing) break;
        Beep();
      }
      GussetPlateWidth = b / 10;
      if (InputStatus == kInputUp) { field = 2; continue; }
      return;
    }
  }
}

void DescribeRolledLapJoint() {
  InputStatus = kInputEntered;
  if (!DescribeElement(1) || !DescribeElement(2)) return;
  CoverPlateType = 1;
  const byte t1 = ElementSectionTypes[1];
  if (t1 == kSecCircularTube) {
    CoverPlateType = 2;
  } else if (IsDoublySymmetricI(t1) || IsBox(t1) || t1 == kSecPlate ||
             (IsChannel(t1) && LapChoice[1] != 2)) {
    if (!ChooseLapSides()) return;
  }
  // Only the starting value of the angle field; after Esc InputBranchAngle leaves 90 here.
  JointAngle = 60;
  double zoom = 0;
  byte choice = 2;
  InputLapWeldGeometry(220, 300, 1, zoom, choice, 0, 1.0, 1.0);
  ClearWorkArea();
  if (InputStatus == kInputAbandoned) return;
  // Must follow the angle input, because mode 1 sets LapEdgeOrientation to 2 for its own sketch
  // and would overwrite the choice.
  if (!ChooseLapEdgeOrientation()) return;
  InputGussetPlate(2);
  ClearWorkArea();
}
