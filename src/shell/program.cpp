// The program: its two windows and its start.
#include "shell/program.h"

#include <csignal>

#include "platform/window.h"
#include "screen/main_window.h"
#include "shell/about_window.h"

// The about window is created first and so is the application's main window: closing
// it, which the end of the work does, ends the application.
void StartProgram() {
  // A file that would grow past the process's file-size limit is then a write that
  // fails (and is told as one) rather than the end of the program.
  std::signal(SIGXFSZ, SIG_IGN);
  plat::SetApplicationTitle("VEL-MIRA 4.0");
  TForm1 about;
  Form1 = &about;
  about.Create();
  TForm2 main;
  Form2 = &main;
  main.Create();
  plat::RunApplication(about);
  Form2 = nullptr;
  Form1 = nullptr;
}
