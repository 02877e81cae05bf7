// What the end-plate bolt layouts of every family share: the passes, the pitch, the
// screen texts, the type box and the distance form.
//
//   TLayoutMode                  input, display, or a calculation's draw-only run
//   EndPlateBoltPitch            p, from the bolt diameter and the wrench distance
//   EndPlateDimensionColour      the colour of the layout dimensions
//   WriteEndPlateBoltText        "ŚRUBY M20  5.8 KAT. D ..." at (210, 45)
//   WriteEndPlateSizeText        "MINIM. WYMIARY BL. CZOŁOWEJ[mm]: ..." at (20, 440)
//   AskLayoutTypeNumber          the "TYP:" box and its field
//   TDistanceField, RunDistanceForm   the distance input of a layout
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "state/types.h"

// Input and Display are the passes of the data menu; Draw is the display pass run again
// by a calculation: it draws the same picture, stores nothing and shows no message.
enum class TLayoutMode { Input, Display, Draw };

// The pitch p in cm: 2.5 d rounded up to whole centimetres, or the wrench distance
// between bolts when that is larger.
double EndPlateBoltPitch();
// sin of the joint angle.
double JointSine();
int EndPlateDimensionColour();
void WriteEndPlateBoltText();
// The smallest plate: widthMm x heightMm x the thickness of element II.
void WriteEndPlateSizeText(double widthMm, double heightMm);
// x truncated to a whole number, not thrown off by the last bits of a computed value.
int TruncateWhole(double x);

// The type box: a white bar from (x1, y1) to (x2, y2), the label at (labelX, y) and a
// number field of `width` cells at (fieldX, y), asked again with a beep until accepted
// holds. Returns false after Esc (InputStatus 1), the value untouched.
struct TTypeBox {
  int x1, y1, x2, y2, labelX, fieldX, y;
  std::string label;
  byte width;
  bool allowMinus;
};
bool AskLayoutTypeNumber(const TTypeBox& box, int& value, const std::function<bool(int)>& accepted);

// One field of a distance form: set up when it becomes active, from the values before it.
struct TDistanceField {
  std::string label;  // written at x 300 before the first field is asked
  // Start value and accepted range; hint ("" for none) is written at x 388 on activation.
  std::function<void(double& start, double& lo, double& hi, std::string& hint)> setup;
  // After the field is accepted: -1 to go on, else the field to return to (after its
  // message).
  std::function<int()> check;
  double value = 0;
};
// The fields at fieldX, rows from y 70 in steps of 20, 4 cells, whole mm. Out-of-range
// values beep and are asked again; Up returns to the field before; Esc ends the form at
// once. Returns true when the last field was accepted (after 200 ms), with the values
// in the fields; false after Esc (InputStatus 1).
bool RunDistanceForm(std::vector<TDistanceField>& fields, int fieldX);
// "(+" amount ")" or "(-" amount ")".
std::string GrowHint(double amount);
std::string ShrinkHint(double amount);
