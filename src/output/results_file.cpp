// The reports the user keeps: appending ("DOPIS."), printing ("DRUK.") and the results
// file written at the end of the program.
#include "output/results_file.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "output/report_header.h"
#include "output/report_lines.h"
#include "output/results_browser.h"
#include "output/screen_images.h"
#include "platform/printer.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "screen/menu_engine.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/report.h"

namespace {

void ShowNoResults() {
  Beep();
  ShowMessageAndWait(20, 200, W("BRAK WYNIKÓW!"), "", "");
}

void ShowWriteFailure(const std::string& name) {
  ShowMessageAndWait(20, 200, W("BŁĄD ZAPISU PLIKU ") + name + "!", "", "");
}

void ShowWaitNote() { OutTextField(AccentColor, 15, 6, 200, 300, "CZEKAJ"); }

// Header line 3 of a page with "str." ending in column 34 and the page number after it.
std::string PageLabelLine(int page) {
  const std::string& date = PrintHeaderLines[3];
  const int field = 34 - int(date.size());
  std::string label = "str.";
  if (field > int(label.size())) label.insert(0, size_t(field) - label.size(), ' ');
  return date + label + std::to_string(page);
}

// A run that appended no report leaves the results file of an earlier run as it is.
bool KeepEarlierResults(const std::vector<std::string>& collection, const TTextFile& out) {
  std::error_code ec;
  return collection.empty() && std::filesystem::exists(out.Name, ec);
}

}  // namespace

void AppendResults() {
  std::vector<std::string> report;
  if (ReportMissing || !ReadReportLines(ReportFile.Name, report)) {
    ShowNoResults();
    return;
  }
  std::string failed;
  if (!AppendReportLines({ReportFile2.Name, ResultsFile.Name}, report, failed)) {
    ShowWriteFailure(failed);
    return;
  }
  CalcNumberText = std::to_string(CalcNumber);
  SavedCalcList += " " + CalcNumberText;
  ShowSavedCalcList();
}

void WriteResultsFile() {
  BuildReportHeader();
  std::vector<std::string> lines;
  if (!ReadReportLines(ReportFile2.Name, lines) || KeepEarlierResults(lines, ResultsFile)) return;
  std::string text;
  for (const std::string& h : PrintHeaderLines) text += h + "\n";
  for (const std::string& line : lines) text += line + "\n";
  if (!ReplaceFileWith(ResultsFile.Name, text)) ShowWriteFailure(ResultsFile.Name);
}

// A page holds the top-margin lines, the five header lines and CfgPageRows - 4 report
// lines. Rows per page below 5 leave no room for report lines: such pages hold one.
void WritePagedResultsFile(const TTextFile& out, const TTextFile& in) {
  BuildReportHeader();
  std::vector<std::string> lines;
  if (!ReadReportLines(in.Name, lines) || KeepEarlierResults(lines, out)) return;
  const std::string margin(CfgLeftMargin, ' ');
  ShowWaitNote();
  const int pageEnd = std::max<int>(CfgPageRows, 5) + 1;
  std::string text;
  int page = 0, c = 0;
  for (const std::string& line : lines) {
    if (c == 0) {
      ++page;
      for (int i = 0; i < CfgTopMargin; ++i) text += "\n";
      for (int i = 0; i <= 2; ++i) text += margin + PrintHeaderLines[i] + "\n";
      text += margin + PageLabelLine(page) + "\n";
      text += margin + PrintHeaderLines[4] + "\n";
      c = 5;
    }
    text += margin + line + "\n";
    if (++c == pageEnd) {
      text += '\f';
      c = 0;
    }
  }
  if (c != 0) text += '\f';
  if (!ReplaceFileWith(out.Name, text)) ShowWriteFailure(out.Name);
}

void PrintResultsMenu() {
  MenuTitle = W("DRUKOWANIE WYNIKÓW - DRUKARKA LPT1");
  MenuItems[1] = " APISANE WYNIKI TAK" + std::string(18, ' ');
  MenuHotMarks[1] = "Z";
  MenuHotKeys[1] = 'Z';
  MenuItems[2] = W(" IEŻĄCE WYNIKI  TAK");
  MenuHotMarks[2] = "B";
  MenuHotKeys[2] = 'B';
  MenuItems[3] = " IE";
  MenuHotMarks[3] = "N";
  MenuHotKeys[3] = 'N';
  byte choice = 1;
  ChooseFromMenu(3, 1, true, false, 20, 52, choice);
  if (InputStatus == kInputMenuEsc || choice == 3 || (choice == 2 && ReportMissing)) return;
  PrintResultsFile(choice == 1 ? ReportFile2 : ReportFile);
  OutTextField(0, AccentColor, 6, 200, 300, "------");
}

// The header lines carry the left margin in print as the report lines do.
void PrintResultsFile(const TTextFile& f) {
  BuildReportHeader();
  std::vector<std::string> lines;
  if (!ReadReportLines(f.Name, lines)) return;
  PrintPageNumber = 1;
  const std::string margin(CfgLeftMargin, ' ');
  ShowWaitNote();
  for (std::string& line : lines) line.insert(0, margin);
  const std::vector<std::string> header(std::begin(PrintHeaderLines), std::end(PrintHeaderLines));
  for (std::string& h : PrintHeaderLines) h.insert(0, margin);
  plat::Font font = plat::GetPrinter().GetCanvas().font;
  font.sizePt = 10;
  font.heightPx = 0;
  font.name = "Courier New";
  PrintTextLines(lines, font, false, 500, 50, 500, 500);
  std::copy(header.begin(), header.end(), PrintHeaderLines);
  ClearArea(1, 446, 680, 480);
  RedrawMainScreen();
}
