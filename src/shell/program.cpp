// The program: its two windows and its start.
#include "shell/program.h"

#include "platform/window.h"
#include "screen/main_window.h"

// Until the about window exists the main window is shown on its own.
void StartProgram() {
  static TForm2 form;
  Form2 = &form;
  form.Create();
  form.Show();
  plat::RunApplication(form);
}
