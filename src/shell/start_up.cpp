// The program's start: start values, the files it begins with, the program directory.
#include "shell/start_up.h"

#include <fstream>
#include <sstream>
#include <string>

#include "output/report_lines.h"
#include "platform/files.h"

#include "shell/configuration.h"
#include "shell/initial_data.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/start_values.h"

void InitProgram() {
  SetStartValues();
  std::fstream empty;
  OpenReportForWriting(empty, ReportFile2.Name);
  if (!CloseReportForWriting(empty, ReportFile2.Name)) {
    ShowDirectoryNotWritable();
    InputStatus = 1;
    return;
  }
  ReadConfigFile();
}

namespace {
constexpr size_t kMaxBatchFileBytes = 64 * 1024;
}  // namespace

void ReadProgramDir() {
  ProgramDir.clear();
  // A batch file is a few short lines; one that is not a regular file, is larger than
  // any batch file or holds a NUL byte in its second line names no directory.
  std::string bytes;
  if (plat::ReadRegularFile("vel-mira.bat", bytes, kMaxBatchFileBytes) != plat::TReadResult::Read) return;
  std::istringstream f(bytes);
  std::string line;
  if (!std::getline(f, line) || !std::getline(f, line)) return;
  line = line.substr(0, line.find('\r'));
  if (line.find('\0') != std::string::npos) return;
  size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos) return;
  std::string word = line.substr(start, line.find(' ', start) - start);
  size_t last = word.find_last_of("\\/");
  if (last != std::string::npos) ProgramDir = word.substr(0, last + 1);
}
