// The results file: appending the current report, writing it at the end, printing.
#pragma once
#include "state/types.h"

// Main menu "DOPIS.": the current report to "wyniki2.rob" and to the results file.
void AppendResults();
// The end of the program: the results file afresh from the collected reports.
void WriteResultsFile();
void WritePagedResultsFile(TTextFile& out, TTextFile& in);
// Main menu "DRUK.".
void PrintResultsMenu();
void PrintResultsFile(TTextFile& f);
