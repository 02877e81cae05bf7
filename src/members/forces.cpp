// Internal forces of element I: the design-force and serviceability-force screens, the
// forces a section type cannot carry, and the forces field of the right-hand panel.
#include "members/forces.h"

#include <string>

#include "state/forces.h"
#include "members/member_view.h"
#include "members/section_drawing.h"
#include "members/section_geometry.h"
#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/main_screen.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"
#include "state/sections.h"

namespace {

// The six forces in the order of the input fields.
enum TForce { kN, kMx, kVy, kMy, kVx, kMs, kForceCount };

struct TForceField {
  int y;      // row of the text line and the field
  int textX;  // x of the text line
  std::string text;
};

const TForceField kForceFields[kForceCount] = {
    {65, 30, W(" N[kN]=        N<0 ŚCISKANIE, N>0 ROZCIĄGANIE ")},
    {85, 22, W("Mx[kNm]=        Mx>0 ŚCISKANIE DLA Y>0")},
    {105, 30, W("Vy[kN]=        Vy>0 ZWROT W KIERUNKU OSI Y")},
    {125, 22, W("My[kNm]=        My>0 ŚCISKANIE DLA X>0")},
    {145, 30, W("Vx[kN]=        Vx>0 ZWROT W KIERUNKU OSI X")},
    {165, 22, W("Ms[kNm]=        SKRĘCANIE - OŚ Z - Ms>0 PRAWOSKRĘTNE")},
};

using TAsked = bool[kForceCount];

// The forces element I's section type can carry.
void CarriedForces(TAsked& asked) {
  const byte type = ElementSectionTypes[1];
  for (int f = 0; f < kForceCount; ++f) asked[f] = true;
  if (IsAngle(type)) {
    for (int f = kMx; f < kForceCount; ++f) asked[f] = false;
  } else if (type == kSecPlate) {
    asked[kMy] = asked[kVx] = asked[kMs] = false;
  } else if (!IsClosed(type)) {
    asked[kMs] = false;
  }
}

// Element I upright with its side view, axes and force arrows, and the text line of
// every force asked (its arrow filled, the others outlined).
void DrawForceScreen(const TAsked& asked) {
  ClearWorkArea();
  int dx = 0, dy = 0;
  CalcCentroidOffsets(1, dx, dy, 1.0);
  DrawSectionUpright(1, 285, 350, 1.0, false);
  DrawMemberView(2, 1, 185, 1.0, 90, 0, 350, 75);
  DrawAxisCross(285 + dx, 350 + dy, 70, 70, 3, 0, 15);
  LineDashed(15, 350 + dy, 40, 350 + dy, 15);
  OutTextColor(15, 8, 346 + dy, "Z");

  const byte type = ElementSectionTypes[1];
  int v = dy, u = dx;
  if (IsTee(type))
    v = RoundToInt(SecDrawScale[1] * SecTf[1] / 2) - 50;
  if (IsChannel(type)) u = 3 - RoundToInt((SecBf[1] - SecTw[1] / 2) * 50 / SecH[1]);

  struct TArrow {
    TForce force;
    int x, y, direction;
    bool doubleHead;
    int labelX, labelY;
    const char* label;
  };
  const TArrow arrows[kForceCount] = {
      {kN, 70, 350 + dy, 2, false, 75, 338 + dy, "N"},
      {kVx, 405 + dx, 350 + v, 1, false, 383 + dx, 338 + v, "Vx"},
      {kMx, 410 + dx, 350 + dy, 2, true, 420 + dx, 338 + dy, "Mx"},
      {kVy, 285 + u, 225 + dy, 4, false, 263 + u, 235 + dy, "Vy"},
      {kMy, 285 + dx, 195 + dy, 4, true, 263 + dx, 205 + dy, "My"},
      {kMs, 40, 350 + dy, 2, true, 45, 338 + dy, "Ms"},
  };
  for (const TArrow& a : arrows) {
    DrawForceArrow(a.x, a.y, a.direction, AccentColor, asked[a.force], a.doubleHead);
    OutTextColor(AccentColor, a.labelX, a.labelY, a.label);
  }
  for (int f = 0; f < kForceCount; ++f)
    if (asked[f]) OutTextColor(AccentColor, kForceFields[f].textX, kForceFields[f].y, kForceFields[f].text);
}

bool AllForcesZero() {
  return ForceN == 0 && ForceMx == 0 && ForceMy == 0 && ForceVx == 0 && ForceVy == 0 && ForceMs == 0;
}

// A force as its panel text of at most 6 characters: one decimal, or a whole number
// when that does not fit, or an overflow mark; never a cut-off different number.
std::string ForcePanelText(double v) {
  std::string s = FormatReal(v, 0, 1);
  if (s.size() > 6) s = FormatReal(v, 0, 0);
  if (s.size() > 6) s = "******";
  return s;
}

void ShowZeroingNote(const std::string& text) { ShowMessageAndWait(12, 440, text, "", ""); }

}  // namespace

void InputInternalForces() {
  TAsked asked;
  CarriedForces(asked);
  DrawForceScreen(asked);
  double* const vars[kForceCount] = {&ForceN, &ForceMx, &ForceVy, &ForceMy, &ForceVx, &ForceMs};
  int fields[kForceCount], count = 0;
  for (int f = 0; f < kForceCount; ++f)
    if (asked[f]) fields[count++] = f;

  bool escaped = false;
  for (int i = 0; i < count;) {
    const int f = fields[i];
    InputReal(*vars[f], 88, kForceFields[f].y, 6, 1, true, i > 0);
    if (InputStatus == kInputAbandoned) {
      escaped = true;
      break;
    }
    i += InputStatus == kInputUp ? -1 : 1;
  }
  if (!escaped) Delay(300);
  ZeroForcesBySectionType();
  ClearWorkArea();
  if (AllForcesZero()) ShowMessageAndWait(20, 200, W("BRAK SIŁ WEWNĘTRZNYCH!"), "", "");
}

void ZeroForcesBySectionType() {
  const byte type = ElementSectionTypes[1];
  if (IsAngle(type)) {
    if (ForceMx != 0 || ForceVx != 0 || ForceMy != 0 || ForceVy != 0 || ForceMs != 0)
      ShowZeroingNote(W("Z ZAŁOŻENIA Mx=0, Vx=0, My=0, Vy=0, Ms=0"));
    ForceMx = ForceVx = ForceMy = ForceVy = ForceMs = 0;
  }
  if (type == kSecPlate) {
    if (ForceVx != 0 || ForceMy != 0 || ForceMs != 0) ShowZeroingNote(W("Z ZAŁOŻENIA Vx=0, My=0, Ms=0"));
    ForceVx = ForceMy = ForceMs = 0;
  }
  if (!IsClosed(type)) {
    if (ForceMs != 0) ShowZeroingNote(W("Z ZAŁOŻENIA Ms=0"));
    ForceMs = 0;
  }
  ShowForcesPanel();
}

void ShowForcesPanel() {
  // ForcesPanelTexts in the order N, Mx, My, Vx, Vy, Ms; the panel rows N, Mx, Vx, My, Vy, Ms.
  const double values[7] = {0, ForceN, ForceMx, ForceMy, ForceVx, ForceVy, ForceMs};
  for (int i = 1; i <= 6; ++i) ForcesPanelTexts[i] = ForcePanelText(values[i]);
  struct TRow {
    const char* label;
    int text;
  };
  const TRow rows[6] = {{"  N[kN]=", 1}, {"Mx[kNm]=", 2}, {" Vx[kN]=", 4},
                        {"My[kNm]=", 3}, {" Vy[kN]=", 5}, {"Ms[kNm]=", 6}};
  for (int r = 0; r < 6; ++r)
    OutTextField(0, AccentColor, 20, 450, 300 + 15 * r, rows[r].label + ForcesPanelTexts[rows[r].text]);
}

// The serviceability forces start from the design forces and the factor from 1.3. A
// factor of 1 or more left with Esc is used as it stands; one below 1 (an emptied field
// holds 1E-9), left with Esc, with Up, or while the program is closing, gives way to the
// proposed 1.3, so the forces are never divided by what an emptied field holds.
void InputServiceForces(byte kind) {
  constexpr double kProposedDivisor = 1.3;
  TAsked asked;
  for (int f = 0; f < kForceCount; ++f) asked[f] = false;
  if (kind == kKindGirderBeam) {
    asked[kVy] = true;
  } else if (kind == kKindEndPlate || ElementSectionTypes[1] == kSecPlate) {
    asked[kN] = asked[kMx] = asked[kVy] = true;
  } else {
    asked[kN] = asked[kMx] = asked[kVy] = asked[kMy] = asked[kVx] = true;
    asked[kMs] = IsClosed(ElementSectionTypes[1]);
  }
  DrawForceScreen(asked);
  OutTextColor(AccentColor, 30, 45, W("SIŁY WEWNĘTRZNE W EL.I DLA STANU GRANICZN.II:"));
  OutTextColor(AccentColor, 14, 185, W("mnożnik=1/      W mnożniku=1/liczba  liczba>=1"));

  auto startOver = [] {
    CharN = ForceN;
    CharMx = ForceMx;
    CharVy = ForceVy;
    CharMy = ForceMy;
    CharVx = ForceVx;
    CharMs = ForceMs;
    ServiceForceDivisor = kProposedDivisor;
  };
  startOver();
  double* const vars[kForceCount] = {&CharN, &CharMx, &CharVy, &CharMy, &CharVx, &CharMs};
  int fields[kForceCount], count = 0;
  for (int f = 0; f < kForceCount; ++f)
    if (asked[f]) fields[count++] = f;

  bool escaped = false;
  int i = 0;  // 0..count-1 the force fields, count the factor
  while (i <= count) {
    if (i < count) {
      const int f = fields[i];
      InputReal(*vars[f], 88, kForceFields[f].y, 6, 1, true, i > 0);
      if (InputStatus == kInputAbandoned) {
        escaped = true;
        break;
      }
      if (InputStatus == kInputUp && f == kMx) {
        startOver();
        i = 0;
      } else {
        i += InputStatus == kInputUp ? -1 : 1;
      }
      continue;
    }
    InputReal(ServiceForceDivisor, 100, 185, 4, 2, false, true);
    if (InputStatus == kInputAbandoned) {
      escaped = true;
      break;
    }
    if (InputStatus == kInputUp)
      i = count - 1;
    else if (ServiceForceDivisor >= 1)
      break;
  }
  if (!escaped) Delay(300);
  if (!(ServiceForceDivisor >= 1)) ServiceForceDivisor = kProposedDivisor;

  for (double* v : vars) *v /= ServiceForceDivisor;
  ServiceForceDivisor = 1.0;
  ClearWorkArea();
  if (CharN == 0 && CharMx == 0 && CharVy == 0 && CharMy == 0 && CharVx == 0 && CharMs == 0) {
    ShowMessageAndWait(20, 200, W("BRAK SIŁ WEWNĘTRZNYCH STANU GRANICZNEGO II!"), "", "");
  } else {
    const char* labels[kForceCount] = {"  N[kN]=", "Mx[kNm]=", " Vy[kN]=", "My[kNm]=", " Vx[kN]=", "Ms[kNm]="};
    for (int f = 0; f < kForceCount; ++f)
      OutTextColor(AccentColor, 30, kForceFields[f].y, labels[f] + FormatReal(*vars[f], 0, 1));
    OutTextColor(AccentColor, 30, 185, W("mnożnik=1"));
    ShowMessageAndWait(20, 200, "", "", "");
    ClearWorkArea();
  }
  bool refused = false;
  if (kind == kKindEndPlate && (CharMx * ForceMx < 0 || CharN * ForceN < 0 || CharVy * ForceVy < 0)) {
    ShowMessageAndWait(20, 200, W("NIEDOPUSZCZALNE RÓŻNE ZNAKI SIŁ ST. GRAN. I i II!"), "", "");
    refused = true;
  }
  InputStatus = escaped || refused ? kInputAbandoned : kInputEntered;
}
