// The notch and stiffener input of the girder-to-beam joint.
#include "connections/girder_beam/girder_notch_input.h"

#include <algorithm>
#include <functional>

#include "members/section_geometry.h"
#include "members/steel_grades.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/main_screen.h"
#include "state/girder_beam.h"
#include "state/menus.h"
#include "state/screen_vars.h"
#include "state/sections.h"
#include "state/steel.h"

namespace {

double UpToMm(double cm) { return RoundUpAway(10 * cm) / 10.0; }

// One whole-mm field asked again with a beep while `refused` holds, until the program is
// closing, when a refused value ends the input as Esc does. Up goes back unchecked.
void AskMm(double& mm, word x, word y, byte width, bool allowUp, const std::function<bool()>& refused) {
  for (;;) {
    InputReal(mm, x, y, width, 0, false, allowUp);
    if (InputStatus != 0 || !refused()) return;
    if (ProgramClosing) {
      InputStatus = 1;
      return;
    }
    Beep();
  }
}

}  // namespace

TGirderNotchLimits GirderNotchLimits() {
  const double tf = SecTf[1], tw = SecTw[1], r = SecR[1];
  return {RoundUpAway(10 * tw / 2), RoundUpAway(10 * std::max(tf + r / 3, 1.2 * tf))};
}

int GirderNotchBMin(int dMm) { return RoundUpAway(10 * SecBf[1] / 2 - dMm); }

TGirderNotch GirderNotchDefaults() {
  const TGirderNotchLimits lim = GirderNotchLimits();
  const double bf = SecBf[1];
  return {2 * lim.DMin / 10.0, UpToMm(bf / 2 - SecTw[1] / 2), lim.FMin / 10.0, UpToMm(SecTw[2]), bf / 2,
          UpToMm(bf / 2)};
}

void InputGirderNotch(int x, int y, double zoom) {
  TGirderNotch notch = GirderNotchDefaults();
  const TGirderNotchLimits lim = GirderNotchLimits();
  DrawGirderNotch(notch, x, y, 0, zoom);
  OutTextColor(15, 34, 50, "d[mm]=     >= " + FormatInt(lim.DMin));
  OutTextColor(15, 34, 65, "b[mm]=     >= ");
  OutTextColor(15, 34, 80, "f[mm]=     >= " + FormatInt(lim.FMin));
  OutTextColor(15, 210, 50, W("GRUBOŚĆ ŻEBRA t[mm]=    >0"));
  double d = 10 * notch.D, b = 10 * notch.B, f = 10 * notch.F, t = 10 * notch.T;
  int field = 1;
  while (field <= 4) {
    switch (field) {
      case 1: AskMm(d, 84, 50, 2, false, [&] { return d < lim.DMin; }); break;
      case 2: {
        const int bMin = GirderNotchBMin(RoundToInt(d));
        OutTextField(0, 15, 4, 145, 65, FormatInt(bMin));
        AskMm(b, 84, 65, 3, true, [&] { return b < bMin; });
        break;
      }
      case 3: AskMm(f, 84, 80, 3, true, [&] { return f < lim.FMin; }); break;
      case 4: AskMm(t, 372, 50, 3, true, [&] { return t <= 0; }); break;
    }
    if (InputStatus == 1 && field < 4) return;
    if (InputStatus == 1) break;  // Esc in t still shows the stiffener's strength
    field += InputStatus == 3 ? -1 : 1;
  }
  const bool abandoned = InputStatus == 1;
  SecTmax[3] = t / 10;
  const bool strengths = AssignSteelGrade(3);
  OutTextColor(15, 226, 65, W("DLA ŻEBRA fd[MPa]=") + FormatReal(SteelFd[3], 1, 1));
  ShowMessageAndWait(10, 420, "", "", "");
  if (abandoned || !strengths) {
    InputStatus = 1;
    return;
  }
  GirderNotchD = d / 10;
  GirderNotchB = b / 10;
  GirderNotchF = f / 10;
  StiffenerThickness = t / 10;
  GirderStiffenerLength = notch.StiffenerLength;
  GirderStiffenerRoom = notch.StiffenerRoom;
  InputStatus = 0;
}
