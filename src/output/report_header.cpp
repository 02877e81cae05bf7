// The five header lines of the results file and of printed reports.
#include "output/report_header.h"

#include <cstdio>
#include <string>

#include "platform/dialogs.h"
#include "state/report.h"

void BuildReportHeader() {
  PrintHeaderLines[0] = std::string("O B L I C Z E N I A      P O ") + PlCapL + " " + PlCapA + " C Z E " + PlCapN +
                        "        WG      PN-90/B-03200";
  PrintHeaderLines[1] = "Program VEL-MIRA 4.0";
  PrintHeaderLines[2] = std::string("Projektowanie i sprawdzanie po") + PlSmallL + PlSmallA + "cze" + PlSmallN +
                        " konstrukcji stalowych";
  plat::DateTime now = plat::Now();
  char line[64];
  std::snprintf(line, sizeof line, "%02d.%02d.%04d godz. %02d:%02d:%02d", now.day, now.month, now.year, now.hour,
                now.minute, now.second);
  PrintHeaderLines[3] = line;
  PrintHeaderLines[4] = std::string(69, '-');
}
