// The configuration file "konfig.prn" and the configuration menu.
#include "shell/configuration.h"

#include <climits>
#include <string>
#include <vector>

#include "output/report_lines.h"
#include "platform/text_encoding.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/main_screen.h"
#include "screen/menu_engine.h"
#include "screen/number_text.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"

namespace {

constexpr const char* kDefaultLines = "1\n1\n1\n0\n0\n0\n63\n0\n0\n1.00\n";

const std::string& NoWriteMessage() { return W("BRAK PRAWA DO ZAPISU PLIKU konfig.prn!!"); }

// Line `number` (1..10) as a whole number within lo..hi, else the line's default.
long WholeLine(const std::vector<std::string>& lines, int number, long fallback, long lo = LONG_MIN,
               long hi = LONG_MAX) {
  long v = 0;
  if (number > int(lines.size()) || ScanWholeNumber(lines[number - 1], v) == 0) return fallback;
  return (v >= lo && v <= hi) ? v : fallback;
}

void TakeConfigLines(const std::vector<std::string>& lines) {
  auto on = [&](int number, long fallback) { return byte(WholeLine(lines, number, fallback) == 1 ? 1 : 0); };
  CfgAutoNumbering = on(1, 1);
  CfgFullOutput = on(2, 1);
  CfgWriteWyn = on(3, 1);
  CfgPaging = on(4, 0);
  CfgPolishLetters = byte(WholeLine(lines, 5, 0, 0, 2));
  CfgDrawingToFile = on(6, 0);
  CfgPageRows = byte(WholeLine(lines, 7, 63, 0, 255));
  CfgLeftMargin = byte(WholeLine(lines, 8, 0, 0, 255));
  CfgTopMargin = byte(WholeLine(lines, 9, 0, 0, 255));
  double limit = 1.0;
  if (lines.size() < 10 || ScanDecimal(lines[9], limit) == 0) limit = 1.0;
  CfgUtilisationLimit = limit;
}

// The first ten lines of the file; false when it cannot be read.
bool ReadConfigLines(std::vector<std::string>& lines) {
  if (!ReadReportLines(KonfigFile.Name, lines)) return false;
  if (lines.size() > 10) lines.resize(10);
  return true;
}

struct TConfigRow {
  const std::string& text;
  const char* mark;
  char key;
};

void SetConfigMenuTexts() {
  const TConfigRow rows[] = {
      {W(" UTOMATYCZNA NUMERACJA RYS."), "A", 'A'},
      {W(" APIS PEŁNY"), "Z", 'Z'},
      {W("ZA IS WYNIKÓW DO PLIKU *.WYN"), "  P", 'P'},
      {W(" TRONICOWANIE *.WYN"), "S", 'S'},
      {W("PO SKIE LITERY W *.WYN"), "  L", 'L'},
      {W("WY RUK RYSUNKU"), "  D", 'D'},
      {W(" ARGINES - L. SPACJI W *.WYN ="), "M", 'M'},
      {W(" ÓRNY MARGINES       W *.WYN ="), "G", 'G'},
      {W("L CZBA WIERSZY STRONY  *.WYN ="), " I", 'I'},
      {W(" SPŁC. WYKORZYSTANIA NOŚNOŚCI="), "W", 'W'},
      {W(" ONIEC"), "K", 'K'},
  };
  for (int i = 0; i < 11; ++i) {
    MenuItems[i + 1] = rows[i].text;
    MenuHotMarks[i + 1] = rows[i].mark;
    MenuHotKeys[i + 1] = rows[i].key;
  }
}

void ShowYesNo(byte value, word y) { OutTextField(0, AccentColor, 3, 270, y, value ? "TAK" : "NIE"); }

void ShowWhole(double value, word y) { OutTextColor(AccentColor, 270, y, FormatReal(value, 0, 0)); }

bool Closing() { return ProgramClosing == 1; }

}  // namespace

void ReadConfigFile() {
  std::vector<std::string> lines;
  if (!ReadConfigLines(lines)) {
    if (!ReplaceFileWith(KonfigFile.Name, kDefaultLines)) {
      ShowMessageAndWait(10, 200, NoWriteMessage(), "", "");
      InputStatus = kInputAbandoned;
      return;
    }
    ReadConfigLines(lines);
  }
  TakeConfigLines(lines);
  ApplyPolishLetters();
}

bool WriteConfigFile() {
  std::string text;
  for (int value : {CfgAutoNumbering, CfgFullOutput, CfgWriteWyn, CfgPaging, CfgPolishLetters, CfgDrawingToFile,
                    CfgPageRows, CfgLeftMargin, CfgTopMargin})
    text += std::to_string(value) + '\n';
  text += FormatReal(CfgUtilisationLimit, 0, 2) + '\n';
  return ReplaceFileWith(KonfigFile.Name, text);
}

void ShowCfgAutoNumbering() { ShowYesNo(CfgAutoNumbering, 52); }
void ShowCfgFullOutput() { ShowYesNo(CfgFullOutput, 65); }
void ShowCfgWriteWyn() { ShowYesNo(CfgWriteWyn, 78); }
void ShowCfgPaging() { ShowYesNo(CfgPaging, 91); }
void ShowCfgPolishLetters() { OutTextField(0, AccentColor, 8, 270, 104, CfgPolishLetters == 1 ? "TAK" : "NIE"); }
void ShowCfgDrawingOutput() {
  OutTextField(0, AccentColor, 9, 270, 117, CfgDrawingToFile == 1 ? "PLIK WIN." : "DRUKARKA");
}

// Rows per page are asked again while 0 or above 255 (a byte holds them), the limit
// while above 1; the re-asking stops once the program is closing.
void ConfigMenu() {
  ShowCfgAutoNumbering();
  ShowCfgFullOutput();
  ShowCfgWriteWyn();
  ShowCfgPaging();
  ShowCfgPolishLetters();
  ShowCfgDrawingOutput();
  double leftMargin = CfgLeftMargin, topMargin = CfgTopMargin, pageRows = CfgPageRows;
  ShowWhole(leftMargin, 130);
  ShowWhole(topMargin, 143);
  ShowWhole(pageRows, 156);
  OutTextColor(AccentColor, 270, 169, FormatReal(CfgUtilisationLimit, 0, 2));
  OutTextColor(AccentColor, 260, 169, "      <=1");

  byte row = 1;
  for (;;) {
    SetConfigMenuTexts();
    RunMenu(11, 11, row, true, false, 13, 52, row);
    if (InputStatus == kInputMenuEsc) {
      ClearWorkArea();
      return;
    }
    switch (row) {
      case 1: CfgAutoNumbering = !CfgAutoNumbering; ShowCfgAutoNumbering(); break;
      case 2: CfgFullOutput = !CfgFullOutput; ShowCfgFullOutput(); break;
      case 3: CfgWriteWyn = !CfgWriteWyn; ShowCfgWriteWyn(); break;
      case 4: CfgPaging = !CfgPaging; ShowCfgPaging(); break;
      case 5:
        if (CfgPolishLetters <= 1) CfgPolishLetters = 1 - CfgPolishLetters;
        ShowCfgPolishLetters();
        break;
      case 6: CfgDrawingToFile = !CfgDrawingToFile; ShowCfgDrawingOutput(); break;
      case 7: InputReal(leftMargin, 270, 130, 2, 0, false, false); break;
      case 8: InputReal(topMargin, 270, 143, 2, 0, false, false); break;
      case 9:
        for (;;) {
          InputReal(pageRows, 270, 156, 3, 0, false, false);
          if ((pageRows > 0 && pageRows <= 255) || Closing()) break;
          Beep();
        }
        break;
      case 10:
        for (;;) {
          InputReal(CfgUtilisationLimit, 270, 169, 4, 2, false, false);
          if (CfgUtilisationLimit <= 1 || Closing()) break;
          Beep();
        }
        break;
      default: break;
    }
    if (row == 11) break;
  }

  ApplyPolishLetters();
  CfgLeftMargin = byte(RoundToInt(leftMargin));
  CfgTopMargin = byte(RoundToInt(topMargin));
  CfgPageRows = byte(RoundToInt(pageRows));
  if (!WriteConfigFile()) {
    ShowMessageAndWait(10, 300, NoWriteMessage(), "", "");
    InputStatus = kInputAbandoned;
    return;
  }
  ClearWorkArea();
}
