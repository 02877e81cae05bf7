// The reports the user keeps: appended to the collection and the results file, printed,
// and written as the results file at the end of the program, plain or in pages.
//
//   AppendResults            "DOPIS.": the current report to wyniki2.rob and *.wyn
//   PrintResultsMenu         "DRUK.": the collection or the current report on paper
//   PrintResultsFile         one report file through the printer, with the header
//   WriteResultsFile         the results file := header + collection
//   WritePagedResultsFile    the same in pages with margins, page numbers, form feeds
#pragma once
#include "state/types.h"

// Without a current report (none, or ReportMissing): a beep and "BRAK WYNIKÓW!". The
// report goes into both files or neither: the calculation number is listed in the panel
// once it is in both; otherwise a message names the file that could not be written and
// both files stay as they were.
void AppendResults();
// The current report is not printed while ReportMissing.
void PrintResultsMenu();
// Nothing happens when f cannot be read.
void PrintResultsFile(const TTextFile& f);
// Both write nothing when the collection cannot be read, or when it is empty (no report
// appended in this run) and the results file is there. The results file is replaced
// only when the new one is complete; otherwise a message says so and the previous file
// stays as it was.
void WriteResultsFile();
void WritePagedResultsFile(const TTextFile& out, const TTextFile& in);
