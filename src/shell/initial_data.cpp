// The screen "DANE WSTĘPNE", the check of a typed file name and the directory write test.
#include "shell/initial_data.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/input_fields.h"
#include "screen/main_screen.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"

namespace {

// Creates the file and erases it again; false when it cannot be created. A file of that
// name that is already there is the user's: it is left alone, and a file with a name of
// its own beside it is created and erased instead.
bool TryCreateFile(const std::string& path) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  std::string created = path;
  if (fd < 0 && errno == EEXIST) {
    created = path + ".XXXXXX";
    fd = mkstemp(created.data());
  }
  if (fd < 0) return false;
  close(fd);
  std::remove(created.c_str());
  return true;
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

}  // namespace

void ShowDirectoryNotWritable() {
  ShowMessageAndWait(10, 200, W("BRAK PRAWA DO ZAPISU PLIKÓW W KATALOGU!!"), "", "");
}

void CheckDirectoryWritable() {
  if (TryCreateFile("test.xyz")) return;
  ShowDirectoryNotWritable();
  InputStatus = kInputAbandoned;
}

// The characters that the desktop the program was designed for refuses in a file name;
// refusing them here also keeps the results file inside the working directory.
bool IsValidFileName(const std::string& name) {
  if (name.find_first_of("\\/:*?\"<>|") == std::string::npos && TryCreateFile(name + ".xyz")) return true;
  Beep();
  ShowMessageAndWait(20, 108, W("NIEPOPRAWNA NAZWA PLIKU (NIE PISAĆ KROPEK ITP.)!!"), "", "");
  return false;
}

void EditInitialData() {
  ClearWorkArea();
  OutTextColor(AccentColor, 20, 52, "NR ZLECENIA:");
  OutTextColor(AccentColor, 20, 67, "NAZWA ELEM.:");
  if (CfgWriteWyn) OutTextColor(AccentColor, 20, 82, "NAZWA *.wyn:");
  int field = 1;
  for (;;) {
    if (field == 1) {
      InputText(JobNumber, 118, 52, 14, false);
      if (InputStatus == kInputAbandoned) return;
      field = 2;
    } else if (field == 2) {
      InputText(ElementName, 118, 67, 30, true);
      if (InputStatus == kInputAbandoned) return;
      if (InputStatus == kInputUp) {
        field = 1;
      } else if (CfgWriteWyn) {
        field = 3;
      } else {
        return;
      }
    } else {
      EditResultsFileName();
      if (InputStatus != kInputUp) return;
      field = 2;
    }
  }
}

// Each round asks for the name until it passes the name test; a name whose results
// file exists is warned about and asked again, and Esc then keeps it.
void EditResultsFileName() {
  const std::string kept = ResultsName;
  int round = 1;
  word listY = 134;
  for (;;) {
    OutTextField(0, AccentColor, 25, 235, 82, round == 1 ? " - NAZWA PLIKU WYNIKOW" : "POZOSTAWIENIE NAZWY: Esc!");
    for (;;) {
      InputText(ResultsName, 118, 82, 8, true);
      if (InputStatus == kInputUp) {
        ResultsName = kept;
        return;
      }
      if (IsValidFileName(ResultsName)) break;
      if (ProgramClosing == 1) {
        ResultsName = kept;
        InputStatus = kInputAbandoned;
        return;
      }
    }
    std::string fileName = ResultsName + ".wyn";
    OutTextField(0, AccentColor, 12, 118, 82, fileName);
    if (InputStatus == kInputAbandoned) {
      Delay(300);
      ResultsFile.Name = fileName;
      return;
    }
    if (!FileExists(fileName)) {
      ResultsFile.Name = fileName;
      Delay(300);
      return;
    }
    Beep();
    if (round == 1) {
      OutTextColor(AccentColor, 20, 121, W("UWAGA! ISTNIEJE JUŻ PLIK WYNIKOW: ") + fileName);
    } else {
      OutTextColor(AccentColor, 292, listY, fileName);
      listY += 13;
      if (listY >= 446) listY = 121;
    }
    ++round;
  }
}
