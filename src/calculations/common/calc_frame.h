// The calculation frame that every connection kind follows: the report file, its
// numbered skeleton, the report texts, the after-calculation menu and the drawing.
//
// What the folder calculations/common holds, header by header:
//   calc_frame.h            this file: report skeleton and numbering, report texts,
//                           factors (LoadRatio, FactorText) and the panel's result,
//                           after-calculation menu, drawing
//   checks.h                IsFlangeElementIIType, CheckElementIIReady,
//                           CheckSteelStrengthsMissing, CheckSectionsUnchanged,
//                           CheckElementIISectionUnchanged, CheckCoverPlatesDefined,
//                           CheckWeldThroatsUnchanged
//   joint_plane_forces.h    TurnForcesIntoJointPlane, WriteSubstitutedForces,
//                           WriteJointPlaneForces
//   element_description.h   WriteElementDescription
//   weld_utilisation.h      WriteWeldUtilisation; the fillet weld factors κ and Tab. 18
//   cover_plates.h          the cover-plate support of kinds 2, 4 and 6: channel factor,
//                           forces of the plate groups, torsion pair, plate check, label
//   bolt_menus.h            ChooseHoleType, ChooseBoltClass
//
// A calculation, in the usual order of its steps (each kind's own order may differ, but
// every kind goes through these routines):
//   checks (checks.h)            a refusal before StartReportFile changes nothing
//   StartReportFile              wyniki1.rob emptied and opened
//   RaiseCalcNumber              CalcNumber + 1; the panel's factor is blanked until
//                                ShowCalcResult, so a refused report never shows the
//                                factor of the calculation before it
//   WriteReportHead(spaced)      "NR ZLEC:", "NAZWA ELEMENTU: ", "NR OBLICZENIA:" + n
//   title and body               WriteReportLine / WriteReportText, PlText for texts
//   WriteReportEnd(spaced)       "KONIEC OBLICZENIA:" + n and an empty line
//     or WriteCalcBrokenOff      "OBLICZENIA PRZERWANE!" after a refusal
//   ShowCalcResult               UtilisationDesign into the panel (use it, not
//                                ShowUtilisation, to show the factor of a calculation)
//   ChooseAfterCalcItem          the after-calculation menu, once
//   ShowCalcDrawing(routine)     DrawingHook := routine; ShowConnectionDrawing
//   CloseReportFile              on every path, after a refusal too
// spaced: false for kinds 1, 2, 3 ("NR OBLICZENIA:12", "KONIEC OBLICZENIA:12"), true
// for kinds 4, 5, 6 ("NR OBLICZENIA: 12", an empty line, "KONIEC OBLICZENIA: 12").
#pragma once
#include <string>

#include "state/types.h"

// ---- Report file and skeleton ----

// ReportFile ("wyniki1.rob") emptied and opened for writing; it holds one report.
// ReportMissing := 1 until CloseReportFile has the report whole.
void StartReportFile();
// CalcNumber + 1 and CalcNumberText its digits; UtilisationPending := 1 and the
// panel's utilisation field blanked.
void RaiseCalcNumber();
// Lines 1 to 3 of the skeleton; NewResultFlag := 1.
void WriteReportHead(bool spaced);
// The end line and the empty line after it (kinds 4 to 6: an empty line before too).
void WriteReportEnd(bool spaced);
// The line that ends a report refused after its head.
void WriteCalcBrokenOff();
// Closes ReportFile. A report that could not be written whole (the file did not open,
// or a write failed) is named in a message and stays marked missing (ReportMissing).
void CloseReportFile();

// ---- Report texts ----

// A Windows-1250 text (W("...")) with its Polish letters taken from TPolishLetters, so
// the configuration's plain setting writes them without diacritics.
std::string PlText(const std::string& text);
// Appends text and a line end, or text alone, to ReportFile.
void WriteReportLine(const std::string& text);
void WriteReportText(const std::string& text);
// value:1:decimals, the plain number without leading blanks.
std::string Num(double value, int decimals);

// ---- Results ----

// A stress or factor that is not a finite number counts as infinitely large, so it can
// never read as a pass.
double FiniteOrHuge(double value);
// load / resistance: a utilisation factor, or a stress on an area or section modulus.
// A resistance, area or section of 0 or below, or a quotient that is not a finite
// number, gives infinity, so the factor can never read as a pass.
double LoadRatio(double load, double resistance);
// The end of a factor's report line: "=" and the factor with two decimals, or " > 10!"
// when it is above 10 or not a finite number.
std::string FactorText(double u);
// UtilisationPending := 0 and ShowUtilisation: the factor of this calculation.
void ShowCalcResult();

// ---- After-calculation menu and drawing ----

// The menu tables: item 1 "RYSUNEK", item 2 "WYJŚCIE", hot keys R and W.
void SetDrawingExitMenu();
// ChooseFromMenu with count items from the tables, starting on choice, hot keys on, at
// (195, 52), the result in choice (also after Esc, with InputStatus 10); the work area
// is cleared afterwards.
void ChooseAfterCalcItem(byte count, byte& choice);
// DrawingHook := routine, then the drawing output (screen, print, clipboard, images).
void ShowCalcDrawing(TDrawingRoutine routine);
