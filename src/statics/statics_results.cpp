// The results screen of the statics tool: the load scheme, the results menu, the table
// of entered values and the text output into the working report file.
#include "statics/statics_results.h"

#include <cmath>
#include <fstream>
#include <string>

#include "output/report_lines.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "screen/menu_engine.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/statics.h"
#include "statics/small_statics.h"
#include "statics/statics_drawings.h"
#include "statics/statics_menus.h"

namespace {

// A value with a blank in front when it shows no minus sign.
std::string Signed(double value, int decimals) {
  const std::string s = FormatReal(value, 1, decimals);
  return s[0] == '-' ? s : " " + s;
}

const std::string& KindName(const TStaticsWork& w) { return w.MemberKind == 1 ? W("BELKA") : W("WSPORNIK"); }
const char* AxisName(const TStaticsWork& w) { return w.Axis == 1 ? "X" : "Y"; }

void DrawLoadScheme(const TStaticsWork& w) {
  ShowStaticsStatusLine(false);
  ShowAxisAndMemberKind(true, w);
  DrawDiagramBaseLine(20, 160, 400, "P, M, q", 0.5);
  for (int i = 0; i <= StaticsLastPoint; i += 2)
    if (w.PointQ[i] != 0) DrawDiagramOrdinate(20, 160, AccentColor, 0, w.LoadScale, 0.5, 1, i * w.Dz, w.PointQ[i], w);
  OutTextColor(AccentColor, 428, 120, "q min[kN/m]=" + Signed(w.PointQMin, 1));
  OutTextColor(AccentColor, 428, 140, "q max[kN/m]=" + Signed(w.PointQMax, 1));
  for (int i = 1; i <= 9; ++i)
    if (w.LoadM[i] != 0) DrawMomentSymbol(20, 160, 1, w.LoadZM[i], w.LoadM[i], w);
  for (int i = 1; i <= 9; ++i)
    if (w.LoadP[i] != 0) DrawPointForceSymbol(20, 160, 1, w.LoadZP[i], w.LoadP[i], w);
}

// The common start of the two diagram screens.
void StartDiagramScreen(TStaticsView& view) {
  if (CfgDrawingToFile) SetFillColor(15);
  view.DiagramColour = GetFillColor() == 15 ? 12 : 15;
  ShowCursorKeysHint();
  OutTextColor(AccentColor, 10, 450, std::string(37, ' ') + ",F1->LP, F2->SCHOWEK");
}

// One diagram of the internal forces with its zero line, ordinates at the even points.
void DrawForceDiagram(word y0, const double* values, double scale, double offset, const TStaticsView& view,
                      const TStaticsWork& w) {
  DrawDiagramBaseLine(20, y0, 400, "", offset);
  for (int i = 0; i <= StaticsLastPoint; i += 2)
    if (values[i] != 0) DrawDiagramOrdinate(20, y0, view.DiagramColour, 0, scale, offset, 1, i * w.Dz, values[i], w);
}

void ShowInternalForces(TStaticsView& view, const TStaticsWork& w) {
  StartDiagramScreen(view);
  DrawForceDiagram(290, w.PointV, view.VScale, view.VOffset, view, w);
  OutTextColor(AccentColor, 428, 250, " V min[kN]=" + Signed(w.PointVMin, 2));
  OutTextColor(AccentColor, 428, 270, " V max[kN]=" + Signed(w.PointVMax, 2));
  DrawForceDiagram(440, w.PointM, view.MScale, view.MOffset, view, w);
  OutTextColor(AccentColor, 428, 400, "M min[kNm]=" + Signed(w.PointMMin, 2));
  OutTextColor(AccentColor, 428, 420, "M max[kNm]=" + Signed(w.PointMMax, 2));
  OutTextColor(AccentColor, 428, 290, "     V[kN]=");
  OutTextColor(AccentColor, 428, 350, "      z[m]=");
  OutTextColor(AccentColor, 428, 440, "    M[kNm]=");
  view.ViewKind = 1;
  ShowDiagramScreen(view, w);
}

// The deflection is shown downward positive.
void ShowDeflection(TStaticsView& view, const TStaticsWork& w) {
  StartDiagramScreen(view);
  DrawDiagramBaseLine(20, 365, 400, "w", view.WOffset);
  for (int i = 0; i <= StaticsLastPoint; i += 2)
    DrawDiagramOrdinate(20, 365, view.DiagramColour, 1, view.WScale, view.WOffset, 1, i * w.Dz, w.PointW[i], w);
  OutTextColor(AccentColor, 428, 400, "w max[m]=" + Signed(-w.PointWMin, 3));
  OutTextColor(AccentColor, 428, 420, "w min[m]=" + Signed(-w.PointWMax, 3));
  OutTextColor(AccentColor, 428, 380, "    z[m]=");
  OutTextColor(AccentColor, 428, 440, "    w[m]=");
  view.ViewKind = 2;
  ShowDiagramScreen(view, w);
}

void ShowEnteredValues(const TStaticsWork& w) {
  ClearArea(0, 165, 640, 455);
  OutTextColor(AccentColor, 10, 215, W("WARTOŚCI LICZBOWE L,P,M,q"));
  OutTextColor(AccentColor, 10, 230, "L[m]=" + FormatReal(StaticsSpan, 1, 3));
  static const char* const rows[] = {"P[kN]   =", "zP[m]   =", "M[kNm]  =", "zM[m]   =",
                                     "q1[kN/m]=", "q2[kN/m]=", "z1[m]   =", "z2[m]   ="};
  for (int r = 0; r < 8; ++r) OutTextColor(AccentColor, 10, 245 + 15 * r, rows[r]);
  for (int i = 1; i <= 9; ++i) {
    if (w.LoadP[i] != 0) WriteValueAt(245, 2, w.LoadP[i], i), WriteValueAt(260, 3, w.LoadZP[i], i);
    if (w.LoadM[i] != 0) WriteValueAt(275, 3, w.LoadM[i], i), WriteValueAt(290, 3, w.LoadZM[i], i);
    if (w.LoadQ1[i] != 0 || w.LoadQ2[i] != 0) {
      WriteValueAt(305, 2, w.LoadQ1[i], i), WriteValueAt(320, 2, w.LoadQ2[i], i);
      WriteValueAt(335, 3, w.LoadZ1[i], i), WriteValueAt(350, 3, w.LoadZ2[i], i);
    }
  }
  if (w.LoadTrapQ1 != 0 || w.LoadTrapQ2 != 0) {
    OutTextColor(AccentColor, 10, 365, "z1=0 q1[kN/m]=" + Signed(w.LoadTrapQ1, 2));
    OutTextColor(AccentColor, 10, 380, "z2=L q2[kN/m]=" + Signed(w.LoadTrapQ2, 2));
  }
  if (w.LoadQ != 0) OutTextColor(AccentColor, 10, 395, "z1=0 z2=L q[kN/m]=" + Signed(w.LoadQ, 2));
  ShowMessageAndWait(20, 420, "", "", "");
}

void WriteLine(std::ostream& out, const std::string& line) { out << line << '\n'; }

// Partial loads first..last as four lines, when the first of them is a load.
void WritePartialLoads(std::ostream& out, int first, int last, const TStaticsWork& w) {
  auto isLoad = [&](int i) { return w.LoadQ1[i] != 0 || w.LoadQ2[i] != 0; };
  if (!isLoad(first)) return;
  std::string q1 = "q1[kN/m]=", q2 = "q2[kN/m]=", z1 = "z1[m]   =", z2 = "z2[m]   =";
  for (int i = first; i <= last; ++i) {
    if (!isLoad(i)) continue;
    q1 += FormatReal(w.LoadQ1[i], 10, 2), q2 += FormatReal(w.LoadQ2[i], 10, 2);
    z1 += FormatReal(w.LoadZ1[i], 10, 3), z2 += FormatReal(w.LoadZ2[i], 10, 3);
  }
  for (const std::string* line : {&q1, &q2, &z1, &z2}) WriteLine(out, *line);
}

// Item 4: rewrites the working report file with the blocks chosen in its menu, which
// is left with its last item or Esc (false). A file that cannot be written is named in
// a message.
bool RunTextOutput(const TStaticsView& view, const TStaticsWork& w) {
  std::fstream& out = ReportFile.Stream;
  bool written = OpenReportForWriting(out, ReportFile.Name);
  byte choice = 1;
  while (written) {
    SetTextOutputMenu();
    ChooseFromMenu(4, choice, true, false, 80, 325, choice);
    if (InputStatus == kInputMenuEsc || choice == 4) break;
    WriteStaticsBlock(out, choice, view, w);
  }
  const bool leftWithEsc = InputStatus == kInputMenuEsc;
  written = CloseReportForWriting(out, ReportFile.Name) && written;
  ReportMissing = !written;
  if (!written) ShowMessageAndWait(80, 440, W("BŁĄD ZAPISU PLIKU ") + ReportFile.Name + "!", "", "");
  return !leftWithEsc;
}

}  // namespace

void WriteValueAt(word y, byte decimals, double value, int column) {
  const double size = std::fabs(value);
  if (size > 9999.9)
    decimals = 0;
  else if (size > 999.99)
    decimals = 1;
  else if (size > 99.999)
    decimals = 2;
  const std::string text = FormatReal(value, 1, decimals);
  OutTextColor(15, 28 + 62 * column - (text[0] == '-' ? 8 : 0), y, text);
}

void WriteLoadList(std::ostream& out, byte first, byte last, byte kind, const TStaticsWork& w) {
  const double* values = kind == 1 ? w.LoadP : w.LoadM;
  const double* positions = kind == 1 ? w.LoadZP : w.LoadZM;
  if (values[first] == 0) return;
  std::string valueLine = kind == 1 ? "P[kN]   =" : "M[kNm]  =", positionLine = kind == 1 ? "zP[m]   =" : "zM[m]   =";
  for (int i = first; i <= last; ++i) {
    if (values[i] == 0) continue;
    valueLine += FormatReal(values[i], 10, 1);
    positionLine += FormatReal(positions[i], 10, 3);
  }
  WriteLine(out, valueLine);
  WriteLine(out, positionLine);
}

void WriteStaticsBlock(std::ostream& out, byte block, const TStaticsView& view, const TStaticsWork& w) {
  const word p = view.CursorNew;
  const std::string head = W("MAŁA STATYKA, ") + KindName(w);
  WriteLine(out, "");
  if (block == 1) {
    WriteLine(out, head + " OS " + AxisName(w) + W(" - WARTOŚCI LICZBOWE SIŁ WEWN.:"));
    WriteLine(out, "z[m]=" + FormatReal(p * w.Dz, 1, 3) + " V[kN]=" + FormatReal(w.PointV[p], 1, 1) +
                       " M[kNm]=" + FormatReal(w.PointM[p], 1, 2));
  } else if (block == 2) {
    WriteLine(out, head + " OS " + AxisName(w) + W(" - WARTOŚCI LICZB. UGIĘCIA.:"));
    WriteLine(out, "z[m]=" + FormatReal(p * w.Dz, 1, 3) + " ugiecie w[m]=" + FormatReal(-w.PointW[p], 1, 3) +
                       " I[cm4]=" + FormatReal(w.J, 1, 2));
  } else {
    WriteLine(out, head + "- OS " + AxisName(w) + W(" - WARTOŚCI LICZBOWE OBCIĄŻENIA (DANE):"));
    WriteLine(out, W("DŁUGOŚĆ L[m]=") + FormatReal(StaticsSpan, 1, 3));
    WriteLoadList(out, 1, 5, 1, w);
    WriteLoadList(out, 6, 9, 1, w);
    WriteLoadList(out, 1, 5, 2, w);
    WriteLoadList(out, 6, 9, 2, w);
    WritePartialLoads(out, 1, 5, w);
    WritePartialLoads(out, 6, 9, w);
    if (w.LoadTrapQ1 != 0 || w.LoadTrapQ2 != 0)
      WriteLine(out, "z1=0 q1[kN/m]=" + FormatReal(w.LoadTrapQ1, 1, 2) + " z2=L q2[kN/m]=" + FormatReal(w.LoadTrapQ2, 1, 2));
    if (w.LoadQ != 0) WriteLine(out, "z1=0 z2=L q[kN/m]=" + FormatReal(w.LoadQ, 1, 2));
  }
  WriteLine(out, "");
}

void ShowStaticsResults(TStaticsWork& w) {
  TStaticsView view;
  view.CursorOld = view.CursorNew = StaticsCursorPoint;
  double offset;
  CalcDiagramScale(0, w.BeamScale, offset, StaticsSpan, 0);
  CalcDiagramScale(2, w.LoadScale, offset, w.PointQMax, w.PointQMin);
  CalcDiagramScale(2, w.ForceScale, offset, w.LoadPMax, w.LoadPMin);
  CalcDiagramScale(2, w.MomentScale, offset, w.LoadMMax, w.LoadMMin);
  CalcDiagramScale(1, view.MScale, view.MOffset, w.PointMMax, w.PointMMin);
  CalcDiagramScale(1, view.VScale, view.VOffset, w.PointVMax, w.PointVMin);
  CalcDiagramScale(1, view.WScale, view.WOffset, w.PointWMax, w.PointWMin);
  DrawLoadScheme(w);
  for (;;) {
    ClearArea(0, 165, 640, 455);
    ShowStaticsStatusLine(true);
    SetResultsMenu();
    byte choice = 1;
    ChooseFromMenu(5, 1, true, false, 10, 250, choice);
    if (InputStatus == kInputMenuEsc) return;
    StaticsCursorPoint = view.CursorNew;
    switch (choice) {
      case 1: ShowInternalForces(view, w); break;
      case 2: ShowDeflection(view, w); break;
      case 3: ShowEnteredValues(w); break;
      case 4:
        if (!RunTextOutput(view, w)) {
          InputStatus = kInputMenuEsc;
          return;
        }
        break;
      default: InputStatus = kInputEntered; return;
    }
  }
}
