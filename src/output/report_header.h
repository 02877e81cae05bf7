// The five header lines of the results file and of printed reports.
#pragma once

// Rewrites PrintHeaderLines[0..4]: the title naming PN-90/B-03200, the program and its
// purpose, the date and time of now, a rule of 69 dashes. Polish letters follow the
// configuration.
void BuildReportHeader();
