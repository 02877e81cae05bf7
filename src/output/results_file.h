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

// Without a current report: a beep and "BRAK WYNIKÓW!". The calculation number is
// listed in the panel once the report is in both files; otherwise a message names the
// file that could not be written.
void AppendResults();
void PrintResultsMenu();
// Nothing happens when f cannot be read.
void PrintResultsFile(const TTextFile& f);
// Both write nothing when the collection cannot be read. The results file is replaced
// only when the new one is complete; otherwise a message says so and the previous file
// stays as it was.
void WriteResultsFile();
void WritePagedResultsFile(const TTextFile& out, const TTextFile& in);
