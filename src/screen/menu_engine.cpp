// The menu engine: bar and column menus with hot letters, paging keys, clicks and key
// hints, drawn from the shared menu tables.
#include "screen/menu_engine.h"

#include <algorithm>

#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/graphics.h"
#include "screen/keyboard.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"

const std::string MenuHintTexts[4] = {"", W("PRZEGLĄDANIE OSTATNICH OBLICZEŃ"),
                                      W("ZAPISANIE OSTATNICH OBLICZEŃ W PLIKU: "),
                                      W("WYDRUK WYNIKÓW OBLICZEŃ ZAPISANYCH I BIEŻĄCYCH")};

namespace {

constexpr int kMaxItems = kMenuMaxItems, kMaxHotItems = 20;

// One run of a menu: its layout and what is drawn.
struct MenuRun {
  int R = 10;  // rows per column
  int N = 0;   // items
  bool bar = false, hotKeys = false, drawOnly = false, titled = false;
  int x = 0, y = 0;
  int maxLen = 0, C = 1, L = 1, H = 0;
  int col = 1, row = 1;  // the current item
  bool drawn[kMaxItems + 1] = {};
  bool firstDrawing = true;

  int Current() const { return bar ? col : (col - 1) * R + row; }
  void SetCurrent(int k) {
    if (bar) {
      col = k;
      row = 1;
    } else {
      col = (k - 1) / R + 1;
      row = (k - 1) % R + 1;
    }
  }
  int RowsIn(int c) const { return bar ? 1 : (c == C ? L : R); }
  int ItemX(int k) const {
    if (bar) return x + (k - 1) * (8 * maxLen + 38);
    return x + ((k - 1) / R) * (8 * maxLen + 15);
  }
  int ItemY(int k) const {
    int top = titled ? 13 : 0;
    if (bar) return y + top;
    return y + ((k - 1) % R) * 13 + top;
  }
  bool HasHotMark(int k) const { return hotKeys && k <= kMaxHotItems; }

  void ClearMenuArea() const {
    ClearArea(x - 7, y - 12, x + C * (8 * maxLen + 7) + (C - 1) * R, y + 13 * H + 2);
  }
  void DrawFrame() const { RectangleSolid(x - 5, y - 10, x + C * (8 * maxLen + 5) + (C - 1) * R, y + 13 * H, 15, 3); }

  void DrawItems();
  void DrawChosen(int k) const;
  bool Move(byte scan);
  int FindHotKey(byte key) const;
};

// Redraws what changed since the last key: items no longer current in normal colours,
// the key hint, the current item highlighted, and in the main bar the explanation.
void MenuRun::DrawItems() {
  const int cur = Current();
  for (int k = 1; k <= N; ++k) {
    if (k == cur || drawn[k]) continue;
    OutTextField(0, AccentColor, maxLen, ItemX(k), ItemY(k), MenuItems[k]);
    if (HasHotMark(k)) OutTextColor(HotLetterColor, ItemX(k), ItemY(k), MenuHotMarks[k]);
    drawn[k] = true;
  }
  if (firstDrawing) {
    MouseButtonCount = N;
    for (int k = 1; k <= MouseButtonCount; ++k) {
      MouseButtonRects[0][k] = ItemX(k);
      MouseButtonRects[1][k] = ItemY(k) - 4;
      MouseButtonRects[2][k] = ItemX(k) + 8 * maxLen;
      MouseButtonRects[3][k] = ItemY(k) + 10;
    }
    firstDrawing = false;
  }
  if (bar)
    ShowKeyHint(310, -467, "Aktywne: Home End", 1, 0, 0, 1);
  else if (C == 1)
    ShowKeyHint(310, -467, "Aktywne: Page Up/Down", 0, 1, 1, 0);
  else
    ShowKeyHint(310, -467, "Aktywne: Home End Page Up/Down", 1, 1, 1, 1);

  OutTextField(AccentColor, 0, maxLen, ItemX(cur), ItemY(cur), MenuItems[cur]);
  if (drawOnly) OutTextColor(HotLetterColor, ItemX(cur), ItemY(cur), MenuItems[cur]);
  if (HasHotMark(cur)) OutTextColor(HotLetterColor, ItemX(cur), ItemY(cur), MenuHotMarks[cur]);
  drawn[cur] = false;

  if (bar) {
    if (cur > 2) ClearWorkArea();
    if (cur >= 4 && cur <= 6) {
      std::string hint = MenuHintTexts[cur - 3];
      if (cur == 5) hint += ResultsName + ".wyn";
      OutTextColor(15, 10, 240, hint);
    }
  }
}

// The chosen item's text once more in the hot-letter colour.
void MenuRun::DrawChosen(int k) const {
  OutTextColor(HotLetterColor, ItemX(k), ItemY(k), MenuItems[k]);
  if (bar && (k == 4 || k == 5)) ClearWorkArea();
}

// The arrow and paging keys; false (the caller beeps) when the key does nothing here.
bool MenuRun::Move(byte scan) {
  const int cur = Current();
  int newCol = col, newRow = row;
  if (bar) {
    switch (scan) {
      case kKeyLeft: newCol = cur - 1; break;
      case kKeyRight: newCol = cur < N ? cur + 1 : cur; break;
      case kKeyHome: newCol = 1; break;
      case kKeyEnd: newCol = N; break;
      default: return false;  // Up, Down, Page Up, Page Down, F1, F2
    }
  } else {
    const int lastColOfRow = row <= L ? C : C - 1;
    switch (scan) {
      case kKeyLeft: newCol = col - 1; break;
      case kKeyRight: newCol = col < lastColOfRow ? col + 1 : col; break;
      case kKeyUp:
        if (row > 1) newRow = row - 1;
        else if (col > 1) newCol = col - 1, newRow = R;
        break;
      case kKeyDown:
        if (cur == N) break;
        if (row == RowsIn(col)) newCol = col + 1, newRow = 1;
        else newRow = row + 1;
        break;
      case kKeyHome: newCol = 1; break;
      case kKeyEnd: newCol = lastColOfRow; break;
      case kKeyPgUp: newRow = 1; break;
      case kKeyPgDn: newRow = RowsIn(col); break;
      default: return false;  // F1, F2
    }
  }
  if (newCol < 1 || (newCol == col && newRow == row)) return false;
  col = newCol;
  row = bar ? 1 : newRow;
  return true;
}

// The key in upper case against MenuHotKeys in item order; 0 when none matches or the
// menu has no hot letters.
int MenuRun::FindHotKey(byte key) const {
  if (!hotKeys) return 0;
  byte upper = (key >= 'a' && key <= 'z') ? byte(key - 32) : key;
  for (int k = 1; k <= std::min(N, kMaxHotItems); ++k)
    if (byte(MenuHotKeys[k]) == upper) return k;
  return 0;
}

}  // namespace

void ChooseFromMenu(byte count, byte initial, bool hotKeys, bool drawOnly, word x, word y, byte& choice) {
  RunMenu(10, count, initial, hotKeys, drawOnly, x, y, choice);
}

// A bar when y <= 25, else columns of rowsPerColumn rows in a frame. Enter, a hot key or
// a click choose (InputStatus 0); Esc leaves with InputStatus 10 and the item under the
// cursor in choice. Leaving by the last item (with hot letters) or Esc erases a column
// menu. MenuTitle is emptied and the mouse rectangles are dropped on every end.
void RunMenu(int rowsPerColumn, byte count, byte initial, bool hotKeys, bool drawOnly, word x, word y,
             byte& choice) {
  MouseButtonCount = 0;
  if (!drawOnly) InputStatus = kInputEntered;

  MenuRun m;
  m.R = std::max(rowsPerColumn, 1);
  m.N = std::min<int>(count, kMaxItems);
  m.bar = y <= 25;
  m.hotKeys = hotKeys;
  m.drawOnly = drawOnly;
  m.titled = !MenuTitle.empty();
  m.x = x;
  m.y = y;
  int start = (choice >= 1 && choice <= count) ? initial : 1;
  if (start < 1 || start > m.N) start = 1;
  choice = byte(start);
  for (int k = 1; k <= m.N; ++k) m.maxLen = std::max(m.maxLen, int(MenuItems[k].size()));
  if (m.bar) {
    m.C = std::max(m.N, 1);
    m.L = 1;
  } else {
    m.C = std::max((m.N + m.R - 1) / m.R, 1);
    m.L = m.N - (m.C - 1) * m.R;
  }
  m.SetCurrent(start);

  if (!m.bar) {
    m.H = (m.C > 1 ? m.R : m.L) + (m.titled ? 1 : 0);
    m.ClearMenuArea();
    if (m.titled) OutTextColor(15, x, y, MenuTitle);
  }
  m.DrawItems();
  if (!m.bar) m.DrawFrame();

  if (!drawOnly) {
    enum class Ending { None, Enter, HotKey, Click, Esc } ending = Ending::None;
    while (ending == Ending::None) {
      byte key = ReadKey();
      if (key == kKeyExtended) {
        byte scan = ReadKey();
        if (scan != kKeyClick) {
          if (!m.Move(scan)) Beep();
        } else if (ClickedButton >= 1 && ClickedButton <= m.N) {
          m.SetCurrent(ClickedButton);
          ending = Ending::Click;
        } else {
          Beep();
        }
      } else if (key == kKeyEnter) {
        ending = Ending::Enter;
      } else if (key == kKeyEsc) {
        ending = Ending::Esc;
      } else if (int hit = m.FindHotKey(key)) {
        choice = byte(hit);
        ending = Ending::HotKey;
      } else {
        Beep();
      }
      if (ending == Ending::Esc || ending == Ending::Enter || ending == Ending::HotKey) break;
      choice = byte(m.Current());
      m.DrawItems();
    }
    if (ending == Ending::Esc) {
      InputStatus = kInputMenuEsc;
      if (!m.bar) m.ClearMenuArea();
    } else {
      if (ending != Ending::Click) m.DrawChosen(choice);
      // The last item of a menu with hot letters is its exit.
      if (hotKeys && choice == m.N && !m.bar) m.ClearMenuArea();
    }
  }
  MenuTitle.clear();
  MouseButtonCount = 0;
}
