// Weld data: weld groups, weld lines, throats and the weld execution mode.
#pragma once
#include "state/types.h"

struct TWeldLine {
  double X1, Y1, X2, Y2;
  double Value5;  // design throat
  double Length;  // cm, rounded down to 0.1
  double Value7;  // weld group
};

extern byte WeldGroupCount, WeldLineCount;
extern TWeldLine WeldLines[23];  // 1..22
extern double WeldThroatNominal[4], WeldThroatMax[4], WeldThroatMin[4];
extern double WebWeldLength;
extern byte WeldExecutionMode;  // 1..7
extern std::string WeldThroatText[4], WeldThroatMaxText[4], WeldThroatMinText[4];
extern std::string WeldRuleWarning, WeldExecutionText, WeldExecutionText2;
// Working blocks of the welded calculations, allocated only while one runs (nil
// otherwise): the weld table (records 1..22, kind 1) and the reduced stress at the
// start [i][1] and end [i][2] of every weld (kinds 1 and 2).
extern TWeldLine* WeldTable;
extern double (*WeldStressBuffer)[3];
