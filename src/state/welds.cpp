// Weld data of connection kinds 1 to 3.
#include "state/welds.h"

byte WeldGroupCount = 0, WeldLineCount = 0;
TWeldLine WeldLines[23] = {};
double WeldThroatNominal[4] = {}, WeldThroatMax[4] = {}, WeldThroatMin[4] = {};
double EndPlateDefThroat1 = 0, EndPlateDefThroat2 = 0, WebWeldLength = 0;
std::string WeldThroatText[4] = {"", "0", "0", "0"}, WeldThroatMaxText[4], WeldThroatMinText[4];
std::string WeldRuleWarning, WeldExecutionText = "SPOINA WARSZTATOWA ", WeldExecutionText2;
