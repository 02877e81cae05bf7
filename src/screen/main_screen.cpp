// The main screen: frame, title band, right-hand panel, status line and message box.
#include "screen/main_screen.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "platform/text_encoding.h"
#include "screen/drawing_kit.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/keyboard.h"
#include "screen/menu_texts.h"
#include "state/menus.h"
#include "state/report.h"

void DrawMainScreen() {
  RectangleSolid(3, 3, 637, 477, AccentColor, 3);
  LineThick(3, 18, 637, 18, AccentColor);
  OutTextColor(AccentColor, 10, 8, "VEL-MIRA 4.0");
  LineThick(3, 37, 637, 37, AccentColor);
  LineThick(440, 37, 440, 462, AccentColor);
  LineThick(3, 462, 637, 462, AccentColor);
  OutTextColor(3, 10, 467, W("ZATWIERDZANIE - Enter  WYJŚCIE - Esc"));

  struct TLabel {
    int y;
    const std::string& text;
  };
  const TLabel labels[] = {
      {47, W("ELEMENT I:")},
      {110, W("GAT. STALI:")},
      {125, W("fd[MPa]=")},
      {147, W("ELEMENT II:")},
      {210, W("GAT. STALI:")},
      {225, W("fd[MPa]=")},
      {247, W("POŁĄCZENIE:")},
      {285, W("SIŁY WEWNĘTRZNE EL.I:")},
      {397, W("WYKORZYSTANIE WYTRZYMA-")},
      {412, W("ŁOŚCI:")},
      {431, W("NR OBLICZEŃ ZAPISANYCH:")},
  };
  for (const TLabel& l : labels) OutTextColor(AccentColor, 450, l.y, l.text);
  for (int y : {137, 238, 275, 389, 423}) LineThick(440, y, 637, y, AccentColor);
}

void ShowMessageAndWait(word x, word y, const std::string& line1, const std::string& line2,
                        const std::string& line3) {
  int h = 0;
  if (!line1.empty()) h = 13;
  if (!line2.empty()) h = 26;
  if (!line3.empty()) h = 39;
  int w = int(std::max({size_t(22), line1.size(), line2.size(), line3.size()}));
  int x1 = x - 2, y1 = y - 5 - h, x2 = x + 8 * w + 2, y2 = y + 10;
  BarColor(x1, y1, x2, y2, 14);
  std::string noted;
  const std::pair<int, const std::string*> lines[] = {{39, &line3}, {26, &line2}, {13, &line1}};
  for (auto [above, text] : lines) {
    if (text->empty()) continue;
    OutTextColor(AccentColor, x, y - above, *text);
    noted += (noted.empty() ? "" : "\n") + *text;
  }
  OutTextOnBar(15, AccentColor, x, y, W("NACIŚNIJ JAKIŚ KLAWISZ"));
  plat::NoteMessage(noted);
  Beep();
  if (ReadKey() == kKeyExtended) ReadKey();
  ClearArea(x1, y1, x2, y2);
}

// A kind that the menu of the present element I does not offer (5 or 6 after element I
// became a section of four kinds) is still named by its own row.
void ShowConnectionName() {
  byte n;
  SetConnectionTypeTexts(n);
  if (ConnectionType > n) SetConnectionKindRow(ConnectionType);
  const std::string& text = MenuItems[ConnectionType];
  OutTextField(0, AccentColor, 11, 546, 247, MenuHotMarks[ConnectionType]);
  OutTextColor(AccentColor, 546, 247, text.substr(0, 11));
  OutTextField(0, AccentColor, 23, 450, 262, "");
  if (text.size() > 11) OutTextColor(AccentColor, 450, 262, text.substr(11, 23));
}

// Above 1.005 times the limit the factor is dark red; right after a calculation
// (NewResultFlag) "!!!" blinks three times with a beep each, and the flag is cleared.
void ShowUtilisation() {
  if (UtilisationPending) {
    OutTextField(0, 0, 3, 550, 412, "   ");
    OutTextField(0, AccentColor, 6, 500, 412, "");
    return;
  }
  std::string text = !(UtilisationDesign <= 10.0) ? ">10" : FormatReal(UtilisationDesign, 0, 2);
  if (UtilisationDesign <= 1.005 * CfgUtilisationLimit) {
    OutTextField(0, 0, 3, 550, 412, "   ");
    OutTextField(0, AccentColor, 6, 500, 412, text);
    return;
  }
  OutTextField(0, 4, 6, 500, 412, text);
  if (NewResultFlag == 0) return;
  for (int blink = 0; blink < 3; ++blink) {
    OutTextField(0, 0, 3, 550, 412, "   ");
    Beep();
    OutTextField(0, 4, 3, 550, 412, "!!!");
    Delay(200);
  }
  NewResultFlag = 0;
}

void ShowSavedCalcList() {
  std::string text = SavedCalcList.size() > 22 ? SavedCalcList.substr(SavedCalcList.size() - 23) : SavedCalcList;
  OutTextField(0, AccentColor, 23, 450, 446, text);
}

void WriteJobNumberLine() {
  if (!JobNumber.empty()) ReportFile.Stream << "NR ZLEC:" << JobNumber << '\n';
}

void WriteElementNameLine() {
  if (!ElementName.empty()) ReportFile.Stream << "NAZWA ELEMENTU: " << ElementName << '\n';
}

void ClearAroundPoint() { ClearArea(DrawCentreX - 51, DrawCentreY - 51, DrawCentreX + 51, DrawCentreY + 51); }
