// Constants, program directory, Polish letters, files, report state and configuration.
#include "state/report.h"

#include "platform/text_encoding.h"

const std::string NoSectionMessage = W("BRAK OKREŚLONEGO PRZEKROJU ELEMENTU ");

TDrawingRoutine DrawingHook = nullptr;
std::string ProgramDir;
byte CfgPolishLetters = 0;
// Plain letters until the configuration chooses: a file asking to keep the letters as
// they are (line 5 holding 2) then keeps these.
char PlSmallA = 'a', PlSmallC = 'c', PlSmallE = 'e', PlSmallL = 'l', PlSmallN = 'n', PlSmallO = 'o',
     PlSmallS = 's', PlSmallZDot = 'z', PlSmallZAcute = 'z', PlCapA = 'A', PlCapC = 'C', PlCapE = 'E',
     PlCapL = 'L', PlCapN = 'N', PlCapO = 'O', PlCapS = 'S', PlCapZDot = 'Z', PlCapZAcute = 'Z';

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
byte UtilisationPending = 0;
