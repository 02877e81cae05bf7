// What the end-plate bolt layouts of every family share: the pitch, the screen texts,
// the type box and the distance form.
#include "connections/end_plate/end_plate_layout_common.h"

#include <cmath>

#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"

// Holds the calculations, screen texts and input loops that the end-plate layouts share. A layout
// takes its pitch from here, then asks for a type number or runs a distance form. Both input loops
// read the outcome of InputReal from the shared InputStatus, which still tells the caller how the
// input ended. Accepted numbers go back through references, and storing them is left to the
// layout.
double EndPlateBoltPitch() {
  // Rounded up, so that the pitch is never below 2.5 d.
  return std::max(double(RoundUpAway(2.5 * BoltDiameter)), WrenchBoltDistance);
}

// Layouts divide heights by this sine to project them on to the plate, so it must not be 0; at 90
// degrees it is 1.
double JointSine() {
  double s, c;
  SinCosDeg(JointAngle, s, c);
  return s;
}

int EndPlateDimensionColour() { return GetFillColor() == 15 ? 12 : 15; }

void WriteEndPlateBoltText() {
  std::string category;
  if (BoltCategory == 1) {
    category = " KAT. D";
    if (BoltsPrestressed == 1) category += std::string(" SPR") + PlCapE + PlCapZDot + ".";
  } else {
    category = BoltCategory == 2 ? " KAT. E" : " KAT. F";
  }
  OutTextColor(AccentColor, 210, 45, W("ŚRUBY ") + BoltName + category);
}

void WriteEndPlateSizeText(double widthMm, double heightMm) {
  OutTextColor(AccentColor, 20, 440,
               W("MINIM. WYMIARY BL. CZOŁOWEJ[mm]: ") + FormatInt(RoundToInt(widthMm)) + "X" +
                   FormatInt(RoundToInt(heightMm)) + "X" + FormatReal(10 * SecT[2], 0, 1));
}

// Within the tolerance the nearest whole number wins: 57.9999999999 gives 58, but 57.6 gives 57.
int TruncateWhole(double x) {
  const double r = std::round(x);
  return RoundToInt(std::fabs(x - r) <= 1e-9 * std::max(1.0, std::fabs(x)) ? r : std::trunc(x));
}

bool AskLayoutTypeNumber(const TTypeBox& box, int& value, const std::function<bool(int)>& accepted) {
  BarColor(box.x1, box.y1, box.x2, box.y2, 15);
  OutTextColor(AccentColor, box.labelX, box.y, box.label);
  double v = value;
  for (;;) {
    InputReal(v, box.fieldX, box.y, box.width, 0, box.allowMinus, false);
    if (InputStatus == kInputAbandoned) return false;
    if (accepted(RoundToInt(v))) break;
    Beep();
  }
  value = RoundToInt(v);
  return true;
}

std::string GrowHint(double amount) { return "(+" + FormatInt(RoundToInt(amount)) + ")"; }

std::string ShrinkHint(double amount) { return "(-" + FormatInt(RoundToInt(amount)) + ")"; }

bool RunDistanceForm(std::vector<TDistanceField>& fields, int fieldX) {
  const int n = int(fields.size());
  for (int i = 0; i < n; ++i) OutTextColor(AccentColor, 300, 70 + 20 * i, fields[i].label);
  int i = 0;
  while (i < n) {
    TDistanceField& f = fields[i];
    const int y = 70 + 20 * i;
    double lo = 0, hi = 0;
    std::string hint;
    // Setup runs at each activation and overwrites f.value, so coming back to a field starts it
    // afresh, with limits that follow the earlier fields.
    f.setup(f.value, lo, hi, hint);
    if (!hint.empty()) {
      ClearArea(388, y - 4, 436, y + 10);  // a hint written before may have been longer
      OutTextColor(AccentColor, 388, y, hint);
    }
    for (;;) {
      InputReal(f.value, fieldX, y, 4, 0, false, i > 0);
      // The range binds entered values only; Up and Esc leave the loop whatever the field holds.
      if (InputStatus != kInputEntered || (f.value >= lo && f.value <= hi)) break;
      Beep();
    }
    if (InputStatus == kInputAbandoned) return false;
    if (InputStatus == kInputUp) {
      // There is no lower bound here: field 0 must not yield Up, which is why it passes false for
      // i > 0.
      --i;
      continue;
    }
    const int back = f.check ? f.check() : -1;
    i = back >= 0 ? back : i + 1;
  }
  Delay(200);
  return true;
}
