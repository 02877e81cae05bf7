// Dimension forms of the built-up sections: each clears the work area, draws its sketch
// with dimension letters, its labels and rule line, and reads its fields in mm.
#include "members/section_forms.h"

#include "members/section_rules.h"
#include "screen/drawing_kit.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"

namespace {

struct TFormField {
  double* value;
  int y;
  int width;
};

void Text(int x, int y, const std::string& s) { OutTextColor(AccentColor, x, y, s); }

// Reads the fields at column x in order: Up goes back (not from the first field), Esc
// ends at once. After the last field the form pauses 200 ms; InputStatus 1 after Esc.
void RunFormFields(int x, const TFormField* fields, int count) {
  int i = 0;
  while (i < count) {
    const TFormField& f = fields[i];
    InputReal(*f.value, word(x), word(f.y), byte(f.width), 1, false, i > 0);
    if (InputStatus == kInputAbandoned) {
      if (i == count - 1) Delay(200);
      return;
    }
    i += InputStatus == kInputUp ? -1 : 1;
  }
  Delay(200);
}

void DrawWeldedIFormLabels() {
  DrawDimensionText(265, 180, 360, 316, 2, AccentColor, "h");
  Text(280, 185, "tf");
  Text(12, 166, "h [mm]=");
  Text(12, 181, "bf[mm]=");
  Text(12, 211, "tf[mm]=");
  Text(12, 226, "tw[mm]=");
}

void DrawWebThicknessMark() {
  DrawDimensionLines(265, 276, 255, 296, 1, AccentColor);
  LineSolid(235, 276, 255, 276, AccentColor);
  Text(235, 266, "tw");
}

void DrawFlangeSketch() {
  word saved = CurrentColorIndex;
  SetColor(AccentColor);
  Line(300, 180, 300, 196);
  DrawTick(300, 180);
  DrawTick(300, 196);
  SetColor(saved);
  DrawAccentFrame(180, 180, 340, 196);
}

void DrawTubeCorner(int x, int y, int start) {
  word saved = CurrentColorIndex;
  SetColor(AccentColor);
  SetLineStyle(0, 0, 3);
  Arc(x, y, start, start + 90, 30);
  Arc(x, y, start, start + 90, 20);
  SetColor(saved);
}

}  // namespace

void InputPlateDims(double& b, double& t) {
  ClearWorkArea();
  DrawAccentFrame(250, 146, 270, 306);
  DrawDimensionLines(250, 321, 270, 306, 1, AccentColor);
  DrawDimensionText(270, 146, 330, 306, 2, AccentColor, "b");
  DrawAxisCross(260, 226, 33, 85, 3, 0, AccentColor);
  Text(258, 311, "t");
  Text(12, 211, "b[mm]=");
  Text(12, 226, "t[mm]=");
  Text(12, 196, "b>t");
  const TFormField fields[] = {{&b, 211, 6}, {&t, 226, 5}};
  RunFormFields(60, fields, 2);
}

void InputWeldedTeeDims(double& h, double& bf, double& tf, double& tw) {
  ClearWorkArea();
  DrawAxisCross(260, 226, 70, 68, 3, 0, AccentColor);
  DrawDimensionText(180, 166, 340, 180, 1, AccentColor, "bf");
  DrawFlangeSketch();
  DrawAccentFrame(255, 196, 265, 316);
  DrawWeldedIFormLabels();
  DrawWebThicknessMark();
  Text(12, 196, "h>tf  bf>tw");
  const TFormField fields[] = {{&h, 166, 6}, {&bf, 181, 6}, {&tf, 211, 5}, {&tw, 226, 5}};
  RunFormFields(68, fields, 4);
}

void InputMonosymIDims(double& h, double& bf1, double& bf2, double& tw, double& tf1, double& tf2) {
  ClearWorkArea();
  DrawAxisCross(260, 236, 70, 75, 3, 0, AccentColor);
  DrawDimensionText(180, 166, 340, 180, 1, AccentColor, "bf1");
  DrawFlangeSketch();
  DrawAccentFrame(255, 196, 265, 300);
  DrawAccentFrame(200, 300, 320, 316);
  DrawDimensionText(200, 333, 320, 316, 1, AccentColor, "bf2");
  LineSolid(300, 316, 300, 300, AccentColor);
  word saved = CurrentColorIndex;
  SetColor(AccentColor);
  DrawTick(300, 316);
  DrawTick(300, 300);
  SetColor(saved);
  DrawDimensionText(265, 180, 360, 316, 2, AccentColor, "h");
  DrawDimensionLines(255, 261, 265, 296, 1, AccentColor);
  LineSolid(235, 261, 255, 261, AccentColor);
  Text(271, 305, "tf2");
  Text(235, 251, "tw");
  Text(272, 185, "tf1");
  Text(12, 166, "h  [mm]=");
  Text(12, 181, "bf1[mm]=");
  Text(12, 196, "bf2[mm]=");
  Text(12, 226, "tw [mm]=");
  Text(12, 241, "tf1[mm]=");
  Text(12, 256, "tf2[mm]=");
  Text(12, 211, "h>tf1+tf2  bf1>=bf2 bf2>tw");
  const TFormField fields[] = {{&h, 166, 6},  {&bf1, 181, 6}, {&bf2, 196, 6},
                               {&tw, 226, 5}, {&tf1, 241, 5}, {&tf2, 256, 5}};
  RunFormFields(76, fields, 6);
}

void InputBisymIDims(double& h, double& bf, double& tf, double& tw) {
  ClearWorkArea();
  DrawAxisCross(260, 248, 70, 88, 3, 0, AccentColor);
  DrawDimensionText(180, 166, 340, 180, 1, AccentColor, "bf");
  DrawFlangeSketch();
  DrawAccentFrame(255, 196, 265, 300);
  DrawAccentFrame(180, 300, 340, 316);
  DrawWeldedIFormLabels();
  DrawWebThicknessMark();
  Text(12, 196, "h>2tf  bf>tw");
  const TFormField fields[] = {{&h, 166, 6}, {&bf, 181, 6}, {&tf, 211, 5}, {&tw, 226, 5}};
  RunFormFields(68, fields, 4);
}

void InputBoxDims(double& h, double& bf, double& b, double& tf, double& tw) {
  ClearWorkArea();
  DrawAxisCross(260, 248, 80, 88, 3, 0, AccentColor);
  DrawFlangeSketch();
  DrawWeldedIFormLabels();
  DrawAccentFrame(185, 196, 195, 300);
  DrawAccentFrame(325, 196, 335, 300);
  DrawAccentFrame(180, 300, 340, 316);
  DrawDimensionText(180, 166, 340, 180, 1, AccentColor, "bf");
  DrawDimensionText(185, 216, 335, 231, 1, AccentColor, "b");
  DrawDimensionLines(185, 276, 195, 281, 1, AccentColor);
  LineSolid(195, 276, 210, 276, AccentColor);
  Text(200, 266, "tw");
  Text(12, 196, "b [mm]=");
  Text(12, 126, kBoxRuleText);
  const TFormField fields[] = {{&h, 166, 6}, {&bf, 181, 6}, {&b, 196, 6}, {&tf, 211, 5}, {&tw, 226, 5}};
  RunFormFields(68, fields, 5);
}

void InputRectTubeDims(double& h, double& b, double& r, double& t) {
  ClearWorkArea();
  DrawAxisCross(260, 278, 100, 88, 3, 0, AccentColor);
  const int walls[8][4] = {{200, 198, 320, 198}, {200, 207, 320, 207}, {200, 349, 320, 349},
                           {200, 358, 320, 358}, {170, 227, 170, 328}, {180, 227, 180, 328},
                           {349, 227, 349, 328}, {339, 227, 339, 328}};
  for (const auto& w : walls) LineThick(w[0], w[1], w[2], w[3], AccentColor);
  DrawTubeCorner(320, 227, 0);
  DrawTubeCorner(320, 328, 270);
  DrawTubeCorner(200, 328, 180);
  DrawTubeCorner(200, 227, 90);
  DrawDimensionText(170, 163, 350, 236, 1, AccentColor, "b");
  DrawDimensionText(300, 198, 385, 358, 2, AccentColor, "h");
  DrawDimensionLines(170, 306, 180, 286, 1, AccentColor);
  LineSolid(180, 306, 200, 306, AccentColor);
  LineSolid(320, 227, 338, 221, AccentColor);
  Text(190, 296, "t");
  Text(320, 216, "r");
  Text(12, 196, "h[mm]=");
  Text(12, 211, "b[mm]=");
  Text(12, 226, "r[mm]=");
  Text(12, 256, "t[mm]=");
  Text(12, 241, "h>2t+2r  b>2t+2r");
  const TFormField fields[] = {{&h, 196, 6}, {&b, 211, 6}, {&r, 226, 6}, {&t, 256, 5}};
  RunFormFields(60, fields, 4);
}

void InputCruciformDims(double& h, double& t) {
  ClearWorkArea();
  DrawAxisCross(260, 248, 80, 75, 3, 0, AccentColor);
  DrawAccentFrame(255, 181, 265, 243);
  DrawAccentFrame(185, 243, 335, 253);
  DrawAccentFrame(255, 253, 265, 315);
  DrawDimensionText(265, 181, 370, 315, 2, AccentColor, "h");
  DrawDimensionLines(255, 226, 265, 236, 1, AccentColor);
  LineSolid(230, 226, 255, 226, AccentColor);
  Text(235, 216, "t");
  Text(12, 166, "h[mm]=");
  Text(12, 196, "t[mm]=");
  Text(12, 181, "t<h");
  const TFormField fields[] = {{&h, 166, 6}, {&t, 196, 5}};
  RunFormFields(60, fields, 2);
}

void InputFlatWithRibDims(double& t, double& b, double& h) {
  ClearWorkArea();
  DrawAxisCross(260, 248, 80, 103, 3, 0, AccentColor);
  DrawAccentFrame(255, 150, 265, 346);
  DrawAccentFrame(195, 243, 255, 253);
  DrawAccentFrame(265, 243, 325, 253);
  DrawDimensionText(265, 150, 370, 346, 2, AccentColor, "h");
  DrawDimensionLines(255, 120, 265, 236, 1, AccentColor);
  DrawDimensionText(265, 273, 325, 253, 1, AccentColor, "b");
  LineSolid(230, 120, 255, 120, AccentColor);
  Text(235, 110, "t");
  Text(12, 166, "t[mm]=");
  Text(12, 181, "b[mm]=");
  Text(12, 196, "h[mm]=");
  Text(12, 211, "t>0 b>t h>=2b+t");
  const TFormField fields[] = {{&t, 166, 5}, {&b, 181, 6}, {&h, 196, 6}};
  RunFormFields(60, fields, 3);
}

void InputCircularTubeDims(double& d, double& t) {
  ClearWorkArea();
  word saved = CurrentColorIndex;
  SetColor(AccentColor);
  SetLineStyle(0, 0, 3);
  word savedPattern = CurrentFillPattern;
  SetFillPattern(0);  // two rings, not discs
  Circle(260, 286, 100);
  Circle(260, 286, 90);
  SetFillPattern(savedPattern);
  DrawAxisCross(260, 286, 115, 120, 3, 0, AccentColor);
  LineSolid(350, 226, 350, 286, AccentColor);
  LineSolid(340, 226, 380, 226, AccentColor);
  SetColor(AccentColor);
  DrawTick(350, 226);
  DrawTick(360, 226);
  DrawDimensionText(160, 146, 360, 286, 1, AccentColor, "d");
  Text(372, 216, "t");
  Text(12, 206, "d[mm]=");
  Text(12, 236, "t[mm]=");
  Text(12, 221, "t<d/2");
  const TFormField fields[] = {{&d, 206, 6}, {&t, 236, 5}};
  RunFormFields(60, fields, 2);
  SetColor(saved);
}
