// Constants, program directory, Polish letters, files, report state and configuration.
#pragma once
#include "state/types.h"

constexpr byte AccentColor = 1;
constexpr word DrawCentreX = 250, DrawCentreY = 300;
extern const std::string NoSectionMessage;  // callers append "I!" or "II!"

extern TDrawingRoutine DrawingHook;
extern std::string ProgramDir;
extern byte CfgPolishLetters;
extern char PlSmallA, PlSmallC, PlSmallE, PlSmallL, PlSmallN, PlSmallO, PlSmallS, PlSmallZDot,
    PlSmallZAcute, PlCapA, PlCapC, PlCapE, PlCapL, PlCapN, PlCapO, PlCapS, PlCapZDot, PlCapZAcute;

extern TTextFile WalFile, ReportFile, ReportFile2, ResultsFile, KonfigFile;

extern std::string PrintHeaderLines[5];
extern word PrintPageNumber;
extern byte CfgAutoNumbering, CfgFullOutput, CfgWriteWyn, CfgPaging, CfgDrawingToFile;
extern double CfgUtilisationLimit;
extern double UtilisationDesign, UtilisationCharacteristic;
extern byte CfgPageRows, CfgLeftMargin, CfgTopMargin;
extern word CalcNumber, DrawingNumber;
extern std::string ResultsName, ElementName, JobNumber, CalcNumberText, DrawingNumberText;
extern std::string SavedCalcList;
extern byte NewResultFlag;
// 1 from the raise of CalcNumber until the calculation shows its factor: the panel then
// shows none.
extern byte UtilisationPending;
// 1 when the last calculation or text output could not write the working report whole:
// whatever that file holds is then no current report.
extern byte ReportMissing;
