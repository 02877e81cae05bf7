// The statics tool's flow: the member menu, the load menu, the stored data taken and
// given back, and the checks before a calculation.
#include "statics/small_statics.h"

#include "output/results_browser.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "screen/menu_engine.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/statics.h"
#include "statics/beam_calculation.h"
#include "statics/statics_menus.h"
#include "statics/statics_results.h"

namespace {

void TakeStoredLoads(byte axis, TStaticsWork& w) {
  for (int i = 1; i <= 9; ++i) {
    w.LoadP[i] = StaticsP[i][axis], w.LoadZP[i] = StaticsZP[i][axis];
    w.LoadM[i] = StaticsM[i][axis], w.LoadZM[i] = StaticsZM[i][axis];
    w.LoadQ1[i] = StaticsQ1[i][axis], w.LoadQ2[i] = StaticsQ2[i][axis];
    w.LoadZ1[i] = StaticsZ1[i][axis], w.LoadZ2[i] = StaticsZ2[i][axis];
  }
  w.LoadQ = StaticsQ[axis], w.LoadTrapQ1 = StaticsTrapQ1[axis], w.LoadTrapQ2 = StaticsTrapQ2[axis];
}

void StoreLoads(byte axis, const TStaticsWork& w) {
  for (int i = 1; i <= 9; ++i) {
    StaticsP[i][axis] = w.LoadP[i], StaticsZP[i][axis] = w.LoadZP[i];
    StaticsM[i][axis] = w.LoadM[i], StaticsZM[i][axis] = w.LoadZM[i];
    StaticsQ1[i][axis] = w.LoadQ1[i], StaticsQ2[i][axis] = w.LoadQ2[i];
    StaticsZ1[i][axis] = w.LoadZ1[i], StaticsZ2[i][axis] = w.LoadZ2[i];
  }
  StaticsQ[axis] = w.LoadQ, StaticsTrapQ1[axis] = w.LoadTrapQ1, StaticsTrapQ2[axis] = w.LoadTrapQ2;
  StaticsMemberKind[axis] = w.MemberKind;
}

bool EntryIsFull(byte entry, const TStaticsWork& w) {
  switch (entry) {
    case kLoadForce: return w.ForceNo >= 10;
    case kLoadMoment: return w.MomentNo >= 10;
    case kLoadPartial: return w.PartialNo >= 10;
    case kLoadUniform: return w.UniformNo >= 2;
    case kLoadTrapezoid: return w.TrapezoidNo >= 2;
    default: return false;
  }
}

// Hides the entries whose kind is full (the counters only grow, so an entry once
// hidden stays hidden) and numbers the visible ones in their order.
void MapLoadMenu(TStaticsWork& w) {
  byte n = 0;
  for (byte e = kLoadForce; e <= kLoadLeave; ++e)
    if (!EntryIsFull(e, w)) w.LoadMenuMap[++n] = e;
  w.VisibleItems = n;
  while (n < 7) w.LoadMenuMap[++n] = kLoadHidden;
}

// The load menu of new or corrected data; ends the tool when it returns.
void RunLoadMenu(byte memberChoice, TStaticsWork& w) {
  for (;;) {
    MapLoadMenu(w);
    ShowAxisAndMemberKind(true, w);
    if (w.LoadMenuPos > w.VisibleItems) w.LoadMenuPos = w.VisibleItems;
    SetMemberKindMenu();
    ChooseFromMenu(5, memberChoice, true, true, 30, 250, memberChoice);
    SetLoadMenu(w);
    ClearArea(0, 350, 400, 460);
    ChooseFromMenu(w.VisibleItems, w.LoadMenuPos, true, false, 90, 330, w.LoadMenuPos);
    if (InputStatus == kInputMenuEsc) return;
    const byte entry = w.LoadMenuMap[w.LoadMenuPos];
    if (entry == kLoadLeave) return;
    if (entry == kLoadResults) {
      FindLoadExtremes(w);
      RunStaticsCalculation(w);
      if (InputStatus == kInputMenuEsc || InputStatus == kInputAbandoned) return;
      continue;
    }
    ClearArea(0, 0, 450, 200);
    switch (entry) {
      case kLoadForce: InputPointForce(w), ++w.ForceNo; break;
      case kLoadMoment: InputPointMoment(w), ++w.MomentNo; break;
      case kLoadPartial: InputDistributedLoad(3, w), ++w.PartialNo; break;
      case kLoadUniform: InputDistributedLoad(1, w), ++w.UniformNo; break;
      case kLoadTrapezoid: InputDistributedLoad(2, w), ++w.TrapezoidNo; break;
    }
    if (InputStatus == kInputAbandoned) return;
  }
}

}  // namespace

void ShowStaticsStatusLine(bool statusStripOnly) {
  if (statusStripOnly)
    ClearArea(0, 455, 640, 480);
  else
    ClearArea(0, 0, 640, 480);
  OutTextColor(3, 10, 467, W("ZATWIERDZANIE - Enter  WYJŚCIE - Esc"));
}

void ShowAxisAndMemberKind(bool withKind, const TStaticsWork& w) {
  OutTextColor(AccentColor, 540, 40, w.Axis == 1 ? W("OŚ X") : W("OŚ Y"));
  if (withKind) OutTextColor(AccentColor, 540, 55, w.MemberKind == 1 ? "BELKA" : "WSPORNIK");
}

void RunStaticsCalculation(TStaticsWork& w) {
  if (StaticsSpan <= 0.001) {
    OutTextColor(15, 100, 180, "BRAK DANYCH!!");
    ShowMessageAndWait(100, 200, "", "", "");
    InputStatus = kInputAbandoned;
    return;
  }
  // The deflection divides by J.
  if (!(w.J > 0)) {
    ShowMessageAndWait(100, 200, w.Axis == 1 ? W("WZGLĘDEM OSI X JEST RÓWNY 0!") : W("WZGLĘDEM OSI Y JEST RÓWNY 0!"),
                       W("MOMENT BEZWŁADNOŚCI ELEMENTU I"), "");
    InputStatus = kInputAbandoned;
    return;
  }
  // The span is common to both axes and may have been shortened after the loads of
  // this axis were entered.
  const std::string misplaced = FindMisplacedLoad(w);
  if (!misplaced.empty()) {
    ShowMessageAndWait(100, 200, "POPRAW DANE!", misplaced, W("ZŁE POŁOŻENIE OBCIĄŻENIA:"));
    InputStatus = kInputAbandoned;
    return;
  }
  CalcBeam(w);
  ShowStaticsResults(w);
  ShowStaticsStatusLine(false);
}

void SmallStatics(byte axis) {
  // A fresh working state: every load, point value and extreme starts at 0.
  TStaticsWork w;
  w.Axis = axis;
  w.J = axis == 1 ? SecJx[1] : SecJy[1];
  w.MemberKind = StaticsMemberKind[axis];
  ShowStaticsStatusLine(false);
  ShowAxisAndMemberKind(false, w);
  SetMemberKindMenu();
  byte choice = 1;
  ChooseFromMenu(5, 1, true, false, 30, 250, choice);
  const bool taken = InputStatus != kInputMenuEsc && choice != 5;
  if (taken) {
    if (choice <= 2) w.MemberKind = choice;
    if (choice >= 3) TakeStoredLoads(axis, w);
    if (choice != 3) InputSpanLength(w);
    if (choice == 3 || InputStatus != kInputAbandoned) {
      w.Dz = StaticsSpan / StaticsLastPoint;
      if (choice == 3) {
        FindLoadExtremes(w);
        RunStaticsCalculation(w);
      } else {
        RunLoadMenu(choice, w);
      }
    }
  }
  InputStatus = kInputEntered;
  if (taken) StoreLoads(axis, w);
  ShowStaticsStatusLine(false);
  RedrawMainScreen();
}
