// Weld data: weld groups, weld lines, throats and the weld execution mode.
#include "state/welds.h"

byte WeldGroupCount, WeldLineCount;
TWeldLine* WeldTable = nullptr;
double (*WeldStressBuffer)[3] = nullptr;
TWeldLine WeldLines[23];
double WeldThroatNominal[4], WeldThroatMax[4], WeldThroatMin[4];
double WebWeldLength;
byte WeldExecutionMode;
std::string WeldThroatText[4], WeldThroatMaxText[4], WeldThroatMinText[4];
std::string WeldRuleWarning, WeldExecutionText, WeldExecutionText2;
