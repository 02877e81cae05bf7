// The program's start: start values, the files it begins with, the program directory.
#include "shell/start_up.h"

#include <fstream>
#include <string>

#include "shell/configuration.h"
#include "shell/initial_data.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/start_values.h"

void InitProgram() {
  SetStartValues();
  std::ofstream empty(ReportFile2.Name, std::ios::binary | std::ios::trunc);
  empty.close();
  if (empty.fail()) {
    ShowDirectoryNotWritable();
    InputStatus = 1;
    return;
  }
  ReadConfigFile();
}

void ReadProgramDir() {
  ProgramDir.clear();
  std::ifstream f("vel-mira.bat", std::ios::binary);
  std::string line;
  if (!f || !std::getline(f, line) || !std::getline(f, line)) return;
  line = line.substr(0, line.find('\r'));
  size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos) return;
  std::string word = line.substr(start, line.find(' ', start) - start);
  size_t last = word.find_last_of("\\/");
  if (last != std::string::npos) ProgramDir = word.substr(0, last + 1);
}
