// The section choice of element I or II: the section-type menu of each context, the
// channel-kind and base-I sub-menus, and the passes that assemble and store a section.
#include "members/section_choice.h"

#include <iterator>

#include "members/section_drawing.h"
#include "members/section_library.h"
#include "members/section_model.h"
#include "members/stiffened_models.h"
#include "members/welded_models.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/menu_engine.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/sections.h"

namespace {

TWorkSection& Work = WorkSection;

const std::string kRolledItems[kSecUnequalAngle + 1] = {"",
                                      "I Ip        *",
                                      "IPE         *",
                                      "HEB         *",
                                      "HEA         *",
                                      "[ [p        *",
                                      "[E          *",
                                      "1/2 I Ip    *",
                                      "1/2IPE      *",
                                      "1/2HEB      *",
                                      "TEOWNIK WYS.*",
                                      W("KĄTOWNIK R.   *"),
                                      W("KĄTOWNIK NIER.*")};

const std::string kWeldedItems[kSecITeeRibBottom - kSecUnequalAngle + 1] = {
    "",          "I BISYMETR.   $", "I SYMETR.     $", "RURA KOLISTA  $", W("KRZYŻOWY      $"),
    "RURA PROSTOK. $", "TEOWNIK       $", "PRZ. SKRZYNK. $", "PRZ. Z [] WAL.$", W("KRZYŻ.- I WAL.$"),
    W("KRZYŻ.- I SPA.$"), W("BLACHA/PŁASKOW."), W("I BISYM.+ŻG.  $"), W("I BISYM.+ŻGD. $"), W("I BISYM.+ŻD.  $"),
    W("PŁASKOW.+Ż.   $"), W("I BIS.+ŻG. T  $"), W("I BIS.+ŻGD.T  $"), W("I BIS.+ŻD. T  $")};

// The section-type menu of a context: title, items with their type codes, position.
struct TTypeMenu {
  std::string title;
  byte count = 0;
  std::string items[19];
  byte types[19] = {};
  word x = 20, y = 115;
};

void AddItem(TTypeMenu& m, const std::string& text, byte type) {
  ++m.count;
  m.items[m.count] = text;
  m.types[m.count] = type;
}

void AddRolledItem(TTypeMenu& m, byte type) { AddItem(m, kRolledItems[type], type); }

void AddRolledItems(TTypeMenu& m, int last) {
  for (int i = kSecNormalI; i <= last; ++i) AddRolledItem(m, byte(i));
}

void AddWeldedItem(TTypeMenu& m, byte type) { AddItem(m, kWeldedItems[type - kSecUnequalAngle], type); }

TTypeMenu TypeMenuOfContext(byte context) {
  TTypeMenu m;
  switch (context) {
    case 1: case 2:
      m.title = context == 1 ? "ELEMENT I: * - WALCOWANY" : "ELEMENT II:";
      AddRolledItems(m, kSecUnequalAngle);
      break;
    case 3:
      m.title = "ELEMENT II:";
      AddRolledItems(m, kSecHEA);
      AddWeldedItem(m, kSecWeldedI);
      m.y = 145;
      break;
    case 4:
      m.title = "ELEMENT II";
      AddWeldedItem(m, kSecWeldedBox);
      AddWeldedItem(m, kSecChannelBox);
      m.y = 145;
      break;
    case 5:
      m.title = "ELEMENT I: $ - SPAWANY";
      for (byte t = kSecWeldedI; t <= kSecITeeRibBottom; ++t) AddWeldedItem(m, t);
      break;
    case 6:
      m.title = "ELEMENT II";
      AddRolledItems(m, kSecUnequalAngle);
      for (byte t : {kSecWeldedI, kSecWeldedTee, kSecWeldedBox, kSecChannelBox, kSecPlate}) AddWeldedItem(m, t);
      m.y = 145;
      break;
    case 7:
      m.title = "ELEMENT II";
      for (byte t = kSecTeeNormalI; t <= kSecTallTee; ++t) AddRolledItem(m, t);
      AddWeldedItem(m, kSecWeldedTee);
      m.y = 135;
      break;
    case 8:
      m.title = "ELEMENT II:";
      AddRolledItems(m, kSecChannelE);
      AddWeldedItem(m, kSecWeldedI);
      m.y = 145;
      break;
  }
  return m;
}

void SetMenuShift(byte context) {
  Work.MenuShiftX = 0;
  Work.MenuShiftY = 100;
  if (context == 4) {
    Work.MenuShiftX = 190;
    Work.MenuShiftY = 170;
  } else if (context == 6 || context == 7) {
    Work.MenuShiftX = 190;
    Work.MenuShiftY = 70;
  }
}

// Runs (or, drawOnly, redraws) the type menu; item receives the choice.
void RunTypeMenu(const TTypeMenu& m, byte& item, bool drawOnly) {
  MenuTitle = m.title;
  for (int i = 1; i <= m.count; ++i) MenuItems[i] = m.items[i];
  ChooseFromMenu(m.count, item, false, drawOnly, m.x, m.y, item);
}

// A sub-menu of rolled families (items of the rolled list, and the welded I when
// withWeldedI); item receives the choice.
void RunFamilyMenu(int first, int last, bool withWeldedI, word x, word y, byte& item) {
  int n = 0;
  for (int i = first; i <= last; ++i) MenuItems[++n] = kRolledItems[i];
  if (withWeldedI) MenuItems[++n] = "I BISYMETR. $";
  ChooseFromMenu(byte(n), item, false, false, x, y, item);
}

// Element n as it was before the choice, put back when the choice stores nothing.
struct TElementBackup {
  byte type, channelKind, baseIKind, walRow, partCount, defined, rolled;
  double D, H, B, Bf, Bf2, Tf, Tf2, Tw, T, R, Tmax, TmaxUsed;
  double E, E2, Yc, FlangeSlope, TeeCol7, Hw, TwCheck, BGov, TGov, A, Av, Av2, Af, Af2;
  double Jx, JxWeb, Jy, Jy2, Wx1, Wx2, Wy, DrawScale;
  std::string name;
  double parts[13][9];
};

template <typename T>
void Keep(T& element, T& kept, bool take) {
  if (take)
    kept = element;
  else
    element = kept;
}

// Takes element n into the backup, or puts the backup back into element n.
void KeepElement(byte n, TElementBackup& b, bool take) {
  Keep(ElementSectionTypes[n], b.type, take);
  Keep(SecChannelKind[n], b.channelKind, take);
  Keep(SecBaseIKind[n], b.baseIKind, take);
  Keep(SecWalRow[n], b.walRow, take);
  Keep(SecPartCount[n], b.partCount, take);
  Keep(SecDefined[n], b.defined, take);
  Keep(SecRolled[n], b.rolled, take);
  double* element[] = {&SecD[n],    &SecH[n],     &SecB[n],      &SecBf[n],     &SecBf2[n],
                       &SecTf[n],   &SecTf2[n],   &SecTw[n],     &SecT[n],      &SecR[n],
                       &SecTmax[n], &SecTmaxUsed[n], &SecE[n],   &SecE2[n],     &SecYc[n],
                       &SecFlangeSlope[n], &SecTeeCol7[n], &SecHw[n], &SecTwCheck[n], &SecBGov[n],
                       &SecTGov[n], &SecA[n],     &SecAv[n],     &SecAv2[n],    &SecAf[n],
                       &SecAf2[n],  &SecJx[n],    &SecJxWeb[n],  &SecJy[n],     &SecJy2[n],
                       &SecWx1[n],  &SecWx2[n],   &SecWy[n],     &SecDrawScale[n]};
  double* kept[] = {&b.D,    &b.H,      &b.B,       &b.Bf,    &b.Bf2,  &b.Tf,      &b.Tf2,
                    &b.Tw,   &b.T,      &b.R,       &b.Tmax,  &b.TmaxUsed, &b.E,   &b.E2,
                    &b.Yc,   &b.FlangeSlope, &b.TeeCol7, &b.Hw, &b.TwCheck, &b.BGov, &b.TGov,
                    &b.A,    &b.Av,     &b.Av2,     &b.Af,    &b.Af2,  &b.Jx,      &b.JxWeb,
                    &b.Jy,   &b.Jy2,    &b.Wx1,     &b.Wx2,   &b.Wy,   &b.DrawScale};
  static_assert(std::size(element) == std::size(kept));
  for (size_t i = 0; i < std::size(element); ++i) Keep(*element[i], *kept[i], take);
  Keep(SecName[n], b.name, take);
  for (int i = 1; i <= 12; ++i)
    for (int f = PartX1; f <= PartWebAxis; ++f) Keep(SecParts[n][i][f], b.parts[i][f], take);
}

// After Esc in the library list of a base section the type menu is drawn again (drawn
// only, item highlighted) and its family menu is asked anew.
void RedrawTypeMenu(const TTypeMenu& m, byte item) {
  byte shown = item;
  RunTypeMenu(m, shown, true);
}

}  // namespace

void ChooseSection(byte n, byte context) {
  TTypeMenu menu = TypeMenuOfContext(context);
  Work.Name.clear();
  Work.RibBaseKind = kSecNormalI;
  TElementBackup backup;
  bool backupTaken = false;
  byte type = 0;

  for (;;) {  // one pass
    InputStatus = kInputEntered;
    LoadElementSection(n);
    for (double& v : Work.WalValues) v = 0;
    SetMenuShift(context);
    byte item = ElementSectionTypes[n];
    if (context == 5) item = item > kSecUnequalAngle ? byte(item - kSecUnequalAngle) : 1;
    RunTypeMenu(menu, item, false);
    if (InputStatus == kInputMenuEsc) break;
    type = menu.types[item];
    Work.Type = type;

    if (type <= kSecUnequalAngle) {
      PickRolledSection(type);
      if (InputStatus == kInputMenuEsc) continue;
      if (InputStatus == kInputAbandoned) break;
      BuildRolledModel(type);
      break;
    }
    if (type == kSecChannelBox || type == kSecRolledICruciform) {
      bool back = false;
      for (;;) {
        if (type == kSecChannelBox)
          RunFamilyMenu(kSecChannel, kSecChannelE, false, word(230 - Work.MenuShiftX), word(360 - Work.MenuShiftY), Work.ChannelKind);
        else
          RunFamilyMenu(kSecNormalI, kSecHEA, false, 230, 260, Work.BaseIKind);
        if (InputStatus == kInputMenuEsc) {
          back = true;
          break;
        }
        PickRolledSection(type == kSecChannelBox ? byte(kSecHEA + Work.ChannelKind) : Work.BaseIKind);
        if (InputStatus != kInputMenuEsc) break;
        if (context == 6) {
          ClearArea(20, 270, 300, 350);
          back = true;
          break;
        }
        RedrawTypeMenu(menu, item);
      }
      if (back) continue;
      if (InputStatus == kInputAbandoned) break;
      CopyWalRowToFrame();
      if (type == kSecChannelBox) {
        BuildChannelModel();
        BuildBoxSection();
      } else {
        BuildRolledIModel();
        BuildCruciformOfISection();
      }
      break;
    }
    if (type >= kSecIPlateRibTop && type != kSecFlatBarRib) {
      bool back = false;
      for (;;) {
        byte base = Work.RibBaseKind;  // the last chosen row, not one left with Esc
        RunFamilyMenu(kSecNormalI, kSecHEA, true, 230, 260, base);
        if (InputStatus == kInputMenuEsc) {
          back = true;
          break;
        }
        Work.RibBaseKind = base;
        PickBaseIForRibs();
        if (InputStatus != kInputMenuEsc) break;
        RedrawTypeMenu(menu, item);
      }
      if (back) continue;
      if (InputStatus == kInputAbandoned) break;
      if (Work.RibBaseKind <= kSecHEA) {
        CopyWalRowToFrame();
        BuildRolledIModel();
        CalcPartLengthsAndTmax();
      }
      // The base is stored as element I to be drawn; the element as it was is kept.
      KeepElement(1, backup, true);
      backupTaken = true;
      bool plateRibs = type <= kSecIPlateRibBottom;
      double keptB = Work.B;
      Work.B = plateRibs ? 0 : Work.H / 4;
      ElementSectionTypes[1] = plateRibs ? (Work.RibBaseKind <= kSecHEA ? Work.RibBaseKind : kSecWeldedI) : type;
      StoreElementSection(1);
      if (!plateRibs) Work.B = keptB;
      ClearWorkArea();
      DrawSectionUpright(1, 300, 250, 1.5, false);
      if (plateRibs) {
        Work.B = Work.H / 4;
        InputRibDims();
      } else if (!InputRibDimsOnRolledI()) {
        break;
      }
      InputStatus = kInputEntered;
      Work.Name += plateRibs ? " b/t" : " b";
      if (plateRibs)
        BuildIWithRibsSection();
      else
        BuildIWithRibsTSection();
      ElementSectionTypes[1] = backup.type;
      break;
    }
    // The other built-up types: asked by their plate sizes.
    if (type == kSecWeldedICruciform) {
      BuildWeldedISection();
      if (InputStatus != kInputAbandoned) BuildCruciformOfISection();
    } else {
      BuildSectionOfPlates(type);
    }
    break;
  }

  if (InputStatus == kInputEntered) {
    ElementSectionTypes[n] = type;
    StoreElementSection(n);
  } else if (backupTaken) {
    KeepElement(1, backup, false);
  }
  ClearWorkArea();
}
