// The browser of the working report ("PRZEGL.") and the redraw of the whole main screen.
#include "output/results_browser.h"

#include <fstream>
#include <string>
#include <vector>

#include "members/element_caption.h"
#include "members/forces.h"
#include "members/steel_grades.h"
#include "output/report_lines.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/keyboard.h"
#include "screen/main_screen.h"
#include "screen/main_window.h"
#include "state/codes.h"
#include "state/lap_welded.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/steel.h"

namespace {

enum class TPageKey { Next, Previous, Leave };

// Waits for PgDn, PgUp or Esc (InputStatus := 1); any other key beeps.
TPageKey WaitPageKey() {
  for (;;) {
    byte key = ReadKey();
    if (key == kKeyEsc) {
      InputStatus = kInputAbandoned;
      return TPageKey::Leave;
    }
    if (key == kKeyExtended) {
      key = ReadKey();
      if (key == kKeyPgDn) return TPageKey::Next;
      if (key == kKeyPgUp) return TPageKey::Previous;
    }
    Beep();
  }
}

// A report line as far as the screen's edge: nothing beyond it shows, so nothing beyond
// it is laid out (a report file may hold a line of millions of characters).
std::string OnScreen(const std::string& line) {
  plat::Canvas& screen = ScreenCanvas();
  return line.substr(0, screen.TextFit(line, screen.Width() - 10) + 1);
}

}  // namespace

// Shows values only: the strengths of element II and the third part are shown as they
// were settled, never re-assessed (that would open an input in the middle of a redraw).
void RedrawMainScreen() {
  DrawMainScreen();
  DrawElementCaption(1);
  ShowSteelGradeName(1);
  ShowDesignStrength(1);
  DrawElementCaption(2);
  ShowSteelGradeName(2);
  if (ElementSectionTypes[2] == kSecCoverPlates) {
    if (!SteelGradeName[2].empty()) {
      ShowDesignStrength(2);
      if (FlangePlateWidth > 0) ShowDesignStrength(3);
    }
  } else {
    ShowDesignStrength(2);
  }
  ShowConnectionName();
  ShowForcesPanel();
  ShowUtilisation();
  ShowSavedCalcList();
}

void BrowseResults() {
  std::vector<std::string> lines;
  if (ReportMissing || !ReadReportLines(ReportFile.Name, lines)) {
    Beep();
    ShowMessageAndWait(20, 200, W("BRAK WYNIKÓW!"), "", "");
    return;
  }
  ClearDevice();
  ClearArea(1, 1, 680, 480);
  OutTextField(AccentColor, 15, 62, 10, 450, W("Esc - KONIEC PRZEGLĄDANIA, PgDn (Page Down) - NASTĘPNA STRONA"));
  OutTextField(AccentColor, 15, 34, 10, 463, "PguP (Page Up) - POPRZEDNIA STRONA");

  const size_t count = lines.size();
  size_t read = 0;          // lines read so far (r)
  bool repeatLast = false;  // a page after PgDn repeats the last four lines of the one before
  std::string last[4];
  while (read < count) {
    const size_t k = read == 0 ? 36 : 32;
    int top = 0;
    if (repeatLast) {
      for (int i = 0; i < 4; ++i) OutTextColor(AccentColor, 10, 12 * (i + 1), last[i]);
      top = 48;
    }
    for (size_t i = 1; i <= k; ++i) {
      const std::string line = read + i <= count ? OnScreen(lines[read + i - 1]) : std::string();
      OutTextColor(AccentColor, 10, top + 12 * int(i), line);
      if (i > k - 4) last[i - (k - 3)] = line;
    }
    read += k;
    const TPageKey key = WaitPageKey();
    ClearArea(1, 1, 680, 445);
    if (key == TPageKey::Leave) break;
    if (key == TPageKey::Next) {
      repeatLast = true;
    } else {
      read = read > 2 * k ? read - 2 * k : 0;
      if (read == 0) Beep();
      repeatLast = false;
    }
  }
  ClearArea(1, 446, 680, 480);
  RedrawMainScreen();
}
