// Constants, program directory, Polish letters, files, report state and configuration.
#include "state/report.h"

#include "platform/text_encoding.h"

const std::string NoSectionMessage = W("BRAK OKREŚLONEGO PRZEKROJU ELEMENTU ");

TDrawingRoutine DrawingHook = nullptr;
std::string ProgramDir;
byte CfgPolishLetters = 0;
char PlSmallA, PlSmallC, PlSmallE, PlSmallL, PlSmallN, PlSmallO, PlSmallS, PlSmallZDot,
    PlSmallZAcute, PlCapA, PlCapC, PlCapE, PlCapL, PlCapN, PlCapO, PlCapS, PlCapZDot, PlCapZAcute;

TTextFile WalFile, ReportFile, ReportFile2, ResultsFile, KonfigFile;

std::string PrintHeaderLines[5];
word PrintPageNumber = 0;
byte CfgAutoNumbering = 0, CfgFullOutput = 0, CfgWriteWyn = 0, CfgPaging = 0, CfgDrawingToFile = 0;
double CfgUtilisationLimit = 0;
double UtilisationDesign = 0, UtilisationCharacteristic = 0;
byte CfgPageRows = 0, CfgLeftMargin = 0, CfgTopMargin = 0;
word CalcNumber = 0, DrawingNumber = 0;
std::string ResultsName = "beznazwy", ElementName, JobNumber, CalcNumberText, DrawingNumberText;
std::string SavedCalcList;
byte NewResultFlag = 0;
