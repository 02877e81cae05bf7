// The calculation frame: report file and skeleton, report texts, results in the panel,
// the after-calculation menu and the drawing.
#include "calculations/common/calc_frame.h"

#include <cmath>
#include <limits>

#include "output/drawing_output.h"
#include "platform/text_encoding.h"
#include "output/report_lines.h"
#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "screen/menu_engine.h"
#include "screen/menu_texts.h"
#include "state/menus.h"
#include "state/report.h"

// ---- Report file and skeleton ----

void StartReportFile() {
  ReportMissing = 1;
  OpenReportForWriting(ReportFile.Stream, ReportFile.Name);
}

void RaiseCalcNumber() {
  ++CalcNumber;
  CalcNumberText = std::to_string(CalcNumber);
  UtilisationPending = 1;
  ShowUtilisation();
}

void WriteReportHead(bool spaced) {
  WriteJobNumberLine();
  WriteElementNameLine();
  WriteReportLine((spaced ? "NR OBLICZENIA: " : "NR OBLICZENIA:") + CalcNumberText);
  NewResultFlag = 1;
}

void WriteReportEnd(bool spaced) {
  if (spaced) WriteReportLine("");
  WriteReportLine((spaced ? "KONIEC OBLICZENIA: " : "KONIEC OBLICZENIA:") + CalcNumberText);
  WriteReportLine("");
}

void WriteCalcBrokenOff() { WriteReportLine("OBLICZENIA PRZERWANE!"); }

void CloseReportFile() {
  // A report file that never opened failed as well.
  ReportMissing = !CloseReportForWriting(ReportFile.Stream, ReportFile.Name);
  if (ReportMissing) ShowMessageAndWait(80, 440, W("BŁĄD ZAPISU PLIKU ") + ReportFile.Name + "!", "", "");
}

// ---- Report texts ----

std::string PlText(const std::string& text) {
  struct TLetter {
    unsigned char code;
    const char& letter;
  };
  static const TLetter letters[] = {
      {0xB9, PlSmallA}, {0xE6, PlSmallC},  {0xEA, PlSmallE},    {0xB3, PlSmallL},      {0xF1, PlSmallN},
      {0xF3, PlSmallO}, {0x9C, PlSmallS},  {0xBF, PlSmallZDot}, {0x9F, PlSmallZAcute}, {0xA5, PlCapA},
      {0xC6, PlCapC},   {0xCA, PlCapE},    {0xA3, PlCapL},      {0xD1, PlCapN},        {0xD3, PlCapO},
      {0x8C, PlCapS},   {0xAF, PlCapZDot}, {0x8F, PlCapZAcute},
  };
  std::string s = text;
  for (char& c : s) {
    if ((unsigned char)c < 0x80) continue;
    for (const TLetter& l : letters)
      if ((unsigned char)c == l.code) c = l.letter;
  }
  return s;
}

void WriteReportLine(const std::string& text) { ReportFile.Stream << text << '\n'; }

void WriteReportText(const std::string& text) { ReportFile.Stream << text; }

std::string Num(double value, int decimals) { return FormatReal(value, 1, decimals); }

// ---- Results ----

double FiniteOrHuge(double value) { return std::isfinite(value) ? value : std::numeric_limits<double>::infinity(); }

double LoadRatio(double load, double resistance) {
  return resistance > 0 ? FiniteOrHuge(load / resistance) : std::numeric_limits<double>::infinity();
}

std::string FactorText(double u) { return u <= 10 ? "=" + Num(u, 2) : " > 10!"; }

void ShowCalcResult() {
  UtilisationPending = 0;
  ShowUtilisation();
}

// ---- After-calculation menu and drawing ----

void SetDrawingExitMenu() {
  SetHotLetterRow(1, "RYSUNEK", 'R');
  SetHotLetterRow(2, W("WYJŚCIE"), 'W');
}

void ChooseAfterCalcItem(byte count, byte& choice) {
  ChooseFromMenu(count, choice, true, false, 195, 52, choice);
  ClearWorkArea();
}

void ShowCalcDrawing(TDrawingRoutine routine) {
  DrawingHook = routine;
  ShowConnectionDrawing();
}
