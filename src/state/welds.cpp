// Weld data: weld groups, weld lines, throats and the weld execution mode.
#include "state/welds.h"

byte WeldGroupCount = 0, WeldLineCount = 0;
TWeldLine* WeldTable = nullptr;
double (*WeldStressBuffer)[3] = nullptr;
TWeldLine WeldLines[23] = {};
double WeldThroatNominal[4] = {}, WeldThroatMax[4] = {}, WeldThroatMin[4] = {};
double WebWeldLength = 0;
byte WeldExecutionMode = 3;
std::string WeldThroatText[4] = {"", "0", "0", "0"}, WeldThroatMaxText[4], WeldThroatMinText[4];
std::string WeldRuleWarning, WeldExecutionText = "SPOINA WARSZTATOWA ", WeldExecutionText2;
