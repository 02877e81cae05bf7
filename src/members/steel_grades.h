// Steel grades of PN-90/B-03200 and the design strengths fd, Re, Rm of the three steel
// parts: element I (1), element II (2) and the third part (3: flange cover plates, or the
// stiffener of the girder-to-beam joint).
//
//   ChooseSteelGrade        the grade menu of element 1 or 2, then the strengths
//   AssignSteelGrade        the strengths of part n from its grade and thickness
//   TableStrengths          what the grade table gives for a thickness
//   ShowSteelGradeName, ShowDesignStrength      the panel fields
//   UpdateElementIIStrength, UpdateElement3Strength   after a cover plate or stiffener
#pragma once
#include "state/types.h"

constexpr byte kSteelGradeCount = 14;  // 13 grades of the table and "another grade"
constexpr byte kOtherSteelGrade = 14;

// The grade menu of element n (1 or 2) and the strengths of the grade chosen. All or
// nothing: when the strengths are abandoned (Esc), the element keeps its former grade
// index, name, strengths and SteelMissing together. Esc in the menu changes nothing and
// leaves InputStatus 10; InputStatus is 0 otherwise.
void ChooseSteelGrade(byte n);

// Sets SteelFd, SteelRe, SteelRm[n] (n 1..3) from the grade of the element that part n
// takes its grade from and the governing thickness of part n, asking for the strengths
// by hand when the table has none (another grade, grade "R", a thickness beyond the
// grade's last range). True when the strengths were settled: SteelMissing[n] := 0 and
// SecTmaxUsed[n] := the thickness used. False when the input was left with Esc: the
// strengths and name stay as they were and part n's steel counts as missing
// (SteelMissing[n] := 1). InputStatus is 0 afterwards.
bool AssignSteelGrade(byte n);

// The strengths (MPa) of grade 1..13 for the wall thickness t (cm) by the grade table;
// a thickness on a range limit belongs to the lower range. False when the table gives
// none and they must be typed: another grade (14), grade "R" (only fd in the table), or
// a thickness beyond the last range.
bool TableStrengths(byte grade, double t, double& fd, double& re, double& rm);

void ShowSteelGradeName(byte n);
// fd of part n with one decimal in the panel; shows, never asks.
void ShowDesignStrength(byte n);

// Element II's thickness := the web cover plate (or stiffener) thickness; its strengths
// are re-assessed when that differs from the thickness they were settled for.
void UpdateElementIIStrength();
// The third part's thickness := the flange cover plate thickness; its strengths follow.
void UpdateElement3Strength();
