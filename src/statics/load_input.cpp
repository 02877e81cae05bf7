// The input screens of the statics tool: the span, a point force or moment, and the
// uniform, trapezoidal and partial distributed loads.
#include <functional>

#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/statics.h"
#include "statics/small_statics.h"
#include "statics/statics_drawings.h"

namespace {

// One number field asked again with a beep while `refused` holds, until the program is
// closing. A field left with Up goes back unchecked; the way forward checks it again.
void AskReal(double& value, word x, word y, byte width, bool allowMinus, bool allowUp,
             const std::function<bool()>& refused) {
  for (;;) {
    InputReal(value, x, y, width, 2, allowMinus, allowUp);
    if (InputStatus == kInputUp || !refused() || ProgramClosing) return;
    Beep();
  }
}

bool Never() { return false; }

// The force and the moment screens differ only in their symbol, colour and fields.
void InputPointLoad(bool moment, TStaticsWork& w) {
  const int n = moment ? w.MomentNo : w.ForceNo;
  double offset;
  DrawBeamScheme(true, w);
  if (moment) {
    CalcDiagramScale(2, w.MomentScale, offset, 1, 0);
    DrawDimensionLines(30, 95, 190, 70, 1, 14);
    DrawMomentSymbol(30, 130, 1, 4.0, 1.0, w);
  } else {
    CalcDiagramScale(2, w.ForceScale, offset, 1, 0);
    DrawPointForceSymbol(30, 130, 1, 4.0, 1.0, w);
    DrawDimensionLines(30, 95, 190, 70, 1, 14);
  }
  w.LabelText = FormatInt(n) + ":";
  OutTextColor(14, 75, 80, w.LabelText + " z[m]=");
  const byte valueColour = moment ? 9 : AccentColor;
  OutTextColor(valueColour, 150, 35, "(+)");
  OutTextColor(valueColour, 200, 35, w.LabelText + (moment ? " M[kNm]=" : " P[kN]="));
  double& z = moment ? w.LoadZM[n] : w.LoadZP[n];
  double& value = moment ? w.LoadM[n] : w.LoadP[n];
  for (;;) {
    AskReal(z, 140, 80, 5, false, false, [&] { return z > StaticsSpan; });
    if (InputStatus == kInputAbandoned) return;
    AskReal(value, moment ? 282 : 275, 35, 6, true, true, [&] { return value == 0; });
    if (InputStatus != kInputUp) return;
  }
}

}  // namespace

void InputSpanLength(TStaticsWork& w) {
  DrawBeamScheme(false, w);
  OutTextColor(14, 110, 80, "L[m]=");
  DrawDimensionLines(30, 100, 230, 70, 1, 14);
  AskReal(StaticsSpan, 152, 80, 5, false, false, [] { return StaticsSpan <= 0; });
}

void InputPointForce(TStaticsWork& w) { InputPointLoad(false, w); }

void InputPointMoment(TStaticsWork& w) { InputPointLoad(true, w); }

void InputDistributedLoad(byte kind, TStaticsWork& w) {
  const bool partial = kind == 3;
  const int n = w.PartialNo;
  double offset;
  DrawBeamScheme(true, w);
  CalcDiagramScale(0, w.BeamScale, offset, StaticsSpan, 0);
  CalcDiagramScale(2, w.LoadScale, offset, 1, 0);
  if (partial) {
    w.LabelText = FormatInt(n) + ": ";
    OutTextColor(14, 35, 80, w.LabelText + "z1[m]=");
    OutTextColor(14, 35, 107, w.LabelText + "z2[m]=");
    DrawDimensionLines(30, 95, 160, 70, 1, 14);
    DrawDimensionLines(30, 120, 210, 70, 1, 14);
  }
  // The load picture: 200 px of member, one sample per pixel, an ordinate at every other.
  for (int i = partial ? 130 : 0; i <= (partial ? 180 : 200); i += 2) {
    const double h = kind == 1 ? 1 : kind == 2 ? 0.2 + 0.004 * i : 1.65 - i / 200.0;
    DrawDiagramOrdinate(30, 130, AccentColor, 0, w.LoadScale, 0.5, 1, i * w.Dz, h, w);
  }
  DrawDownArrow(180, 55);
  if (kind != 1) OutTextColor(AccentColor, 120, 10, "(+)");
  if (partial) {
    OutTextColor(AccentColor, 30, 25, w.LabelText + "q1[kN/m]=");
    OutTextColor(AccentColor, 220, 25, w.LabelText + "q2[kN/m]=");
  } else if (kind == 2) {
    OutTextColor(AccentColor, 30, 25, "q1[kN/m]=");
    OutTextColor(AccentColor, 235, 25, "q2[kN/m]=");
  } else {
    OutTextColor(AccentColor, 235, 35, "(+)");
    OutTextColor(AccentColor, 260, 35, "q[kN/m]=");
  }

  if (kind == 1) {
    AskReal(w.LoadQ, 327, 35, 6, true, false, Never);
    return;
  }
  if (kind == 2) {
    for (;;) {
      AskReal(w.LoadTrapQ1, 104, 25, 6, true, false, Never);
      if (InputStatus == kInputAbandoned) return;
      AskReal(w.LoadTrapQ2, 307, 25, 6, true, true, Never);
      if (InputStatus != kInputUp) return;
    }
  }
  // Partial load: z1, z2, q1, q2, Up going back one field.
  double &z1 = w.LoadZ1[n], &z2 = w.LoadZ2[n], &q1 = w.LoadQ1[n], &q2 = w.LoadQ2[n];
  int field = 1;
  while (field <= 4) {
    switch (field) {
      case 1: AskReal(z1, 110, 80, 5, false, false, [&] { return z1 > StaticsSpan; }); break;
      case 2: AskReal(z2, 110, 107, 5, false, true, [&] { return z2 > StaticsSpan || z2 < z1; }); break;
      case 3: AskReal(q1, 128, 25, 6, true, true, Never); break;
      case 4: AskReal(q2, 317, 25, 6, true, true, Never); break;
    }
    if (InputStatus == kInputAbandoned) return;
    if (InputStatus == kInputUp) {
      --field;
    } else if (field == 4 && q1 == 0 && q2 == 0 && !ProgramClosing) {
      Beep();
      field = 3;
    } else {
      ++field;
    }
  }
}
