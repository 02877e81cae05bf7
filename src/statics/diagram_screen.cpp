// The diagram screen of the statics tool: the cursor along the member, its values, the
// design forces of element I it sets, and the screen sent to the printer or clipboard.
#include <algorithm>
#include <cmath>

#include "output/drawing_output.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/keyboard.h"
#include "state/forces.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/statics.h"
#include "statics/statics_drawings.h"

namespace {

constexpr byte kBackground = 7;

// A value with a blank before it when it shows no minus sign, padded on the right so
// that a shorter value covers all of the one before it.
std::string CursorValueText(double value, int decimals) {
  std::string s = FormatReal(value, 1, decimals);
  if (s[0] != '-') s.insert(0, " ");
  s.resize(std::max<size_t>(s.size(), 12), ' ');
  return s;
}

// z at the cursor, padded to the length of the span's text, so that "9.975" after
// "10.000" leaves no digit behind.
std::string CursorZText(double z) {
  std::string s = FormatReal(z, 1, 3);
  s.resize(std::max(s.size(), FormatReal(StaticsSpan, 1, 3).size()), ' ');
  return s;
}

// F1 (mode 1, printer) and F2 (mode 2, clipboard): the screen without its status line
// as image 999; in file mode a key is waited for.
void OutputDiagramScreen(byte mode, const TStaticsView& view) {
  ClearStatusLine();
  SaveScreenToBuffer();
  ScreenSaveCount = 0;
  if (CfgDrawingToFile) {
    OutputScreenImage(999, false, mode);
    WaitForKey();
  } else {
    OutputScreenImage(999, true, mode);
  }
  OutTextColor(view.DiagramColour, 10, 467, W("WYJŚCIE - Esc"));
}

}  // namespace

void ClearStatusLine() { ClearArea(0, 455, 640, 480); }

void ShowCursorKeysHint() {
  ClearArea(0, 165, 640, 480);
  OutTextColor(3, 10, 450, W("Esc - WYJŚCIE, Enter - ZATWIERDZANIE"));
  ShowKeyHint(10, -467, W("ZMIANA WSPOLRZĘDNEJ z: Page Up/Down Home End"), 1, 0, 0, 1);
}

void PlotDiagram(const TStaticsView& view, const TStaticsWork& w) {
  const word oldP = view.CursorOld, newP = view.CursorNew;
  const double zOld = oldP * w.Dz, zNew = newP * w.Dz;
  if (view.ViewKind == 1) {
    // The diagrams have their ordinates at the even points only: at an odd point the
    // cursor's line is wiped with the background.
    const byte restore = oldP % 2 == 0 ? view.DiagramColour : kBackground;
    DrawDiagramOrdinate(20, 290, restore, 0, view.VScale, view.VOffset, 1, zOld, w.PointV[oldP], w);
    DrawDiagramOrdinate(20, 440, restore, 0, view.MScale, view.MOffset, 1, zOld, w.PointM[oldP], w);
    DrawDiagramOrdinate(20, 290, 10, 0, view.VScale, view.VOffset, 1, zNew, w.PointV[newP], w);
    DrawDiagramOrdinate(20, 440, 10, 0, view.MScale, view.MOffset, 1, zNew, w.PointM[newP], w);
    const double V = w.PointV[newP], M = w.PointM[newP];
    OutTextOnBar(AccentColor, 0, 518, 290, CursorValueText(V, 2));
    OutTextOnBar(10, AccentColor, 526, 350, CursorZText(zNew));
    OutTextOnBar(AccentColor, 0, 518, 440, CursorValueText(M, 2));
    if (w.Axis == 1) {
      ForceMx = M;
      ForceVy = std::fabs(V);
    } else {
      ForceMy = M;
      ForceVx = std::fabs(V);
    }
  } else {
    // The deflection line is made of points: the cursor's line is wiped with the
    // background and the point drawn again.
    DrawDiagramOrdinate(20, 365, kBackground, 0, view.WScale, view.WOffset, 1, zOld, w.PointW[oldP], w);
    DrawDiagramOrdinate(20, 365, view.DiagramColour, 1, view.WScale, view.WOffset, 1, zOld, w.PointW[oldP], w);
    DrawDiagramOrdinate(20, 365, 10, 2, view.WScale, view.WOffset, 1, zNew, w.PointW[newP], w);
    OutTextOnBar(10, AccentColor, 508, 380, CursorZText(zNew));
    OutTextOnBar(AccentColor, 0, 502, 440, CursorValueText(-w.PointW[newP], 3));
  }
}

void ShowDiagramScreen(TStaticsView& view, const TStaticsWork& w) {
  word p = view.CursorOld;
  view.CursorNew = p;
  PlotDiagram(view, w);
  for (;;) {
    const byte key = ReadKey();
    if (key == kKeyEnter || key == kKeyEsc) {
      view.CursorNew = view.CursorOld = p;
      SetFillColor(7);
      return;
    }
    if (key == kKeyExtended) {
      switch (ReadKey()) {
        case kKeyHome:
          if (p == 0) Beep();
          p = 0;
          break;
        case kKeyEnd:
          if (p == StaticsLastPoint) Beep();
          p = StaticsLastPoint;
          break;
        case kKeyLeft:
          if (p == 0) Beep(); else --p;
          break;
        case kKeyRight:
          if (p == StaticsLastPoint) Beep(); else ++p;
          break;
        case kKeyPgUp:
          if (p == StaticsLastPoint) Beep();
          p = p + 20 <= StaticsLastPoint ? p + 20 : StaticsLastPoint;
          break;
        case kKeyPgDn:
          if (p == 0) Beep();
          p = p >= 20 ? p - 20 : 0;
          break;
        case kKeyF1: OutputDiagramScreen(1, view); break;
        case kKeyF2: OutputDiagramScreen(2, view); break;
        default: Beep(); continue;
      }
    }
    view.CursorNew = p;
    PlotDiagram(view, w);
    view.CursorOld = p;
  }
}
