// Constants, program directory, Polish letters, files, report state and configuration.
#include "state/report.h"

#include "platform/text_encoding.h"

const std::string NoSectionMessage = W("BRAK OKREŚLONEGO PRZEKROJU ELEMENTU ");

TDrawingRoutine DrawingHook;
std::string ProgramDir;
byte CfgPolishLetters;
// Plain letters until the configuration chooses: a file asking to keep the letters as
// they are (line 5 holding 2) then keeps these.
char PlSmallA, PlSmallC, PlSmallE, PlSmallL, PlSmallN, PlSmallO, PlSmallS, PlSmallZDot, PlSmallZAcute, PlCapA,
     PlCapC, PlCapE, PlCapL, PlCapN, PlCapO, PlCapS, PlCapZDot, PlCapZAcute;

TTextFile WalFile, ReportFile, ReportFile2, ResultsFile, KonfigFile;

std::string PrintHeaderLines[5];
word PrintPageNumber;
byte CfgAutoNumbering, CfgFullOutput, CfgWriteWyn, CfgPaging, CfgDrawingToFile;
double CfgUtilisationLimit;
double UtilisationDesign, UtilisationCharacteristic;
byte CfgPageRows, CfgLeftMargin, CfgTopMargin;
word CalcNumber, DrawingNumber;
std::string ResultsName, ElementName, JobNumber, CalcNumberText, DrawingNumberText;
std::string SavedCalcList;
byte NewResultFlag;
byte UtilisationPending;
byte ReportMissing;
