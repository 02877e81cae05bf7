// vel-mira-window-check: a small program on the desktop backend for the smoke test of
// the real window. An about form with an OK button opens a main form with a menu-like
// bar; every event the forms receive is appended to events.txt in the working
// directory ("key CODE [shift] [ctrl] [alt]", "mouse BUTTON X Y", "button ID",
// "paint", "close ok" / "close cancel", "clipboard ok" / "clipboard failed"), and
// each key is also written on the screen; B beeps, C copies the screen to the clipboard.
// The main form waits for keys as the program does: 10 ms at a time in the event queue.
#include <cstdio>
#include <fstream>
#include <string>

#include "platform/backend.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/text_encoding.h"
#include "platform/window.h"

namespace {

void Note(const std::string& line) {
  std::ofstream("events.txt", std::ios::app) << line << "\n";
}

class MainForm : public plat::Form {
 public:
  void OnCreate() override {
    SetCaption(W("VEL-MIRA PRÓBA"));
    SetColor(plat::Rgb(212, 208, 200));
    SetOuterSize(655, 525);
    plat::Canvas& c = GetCanvas();
    c.brush = {plat::Rgb(0, 0, 170), plat::BrushStyle::Solid};
    c.FillRect(0, 0, 640, 16);
    c.brush.style = plat::BrushStyle::Clear;
    c.font.color = plat::Rgb(255, 255, 255);
    c.TextOut(8, 2, W("KONFIG.  DANE  OBLICZ.  WYJŚC."));
    c.brush = {plat::Rgb(255, 0, 0), plat::BrushStyle::Solid};
    c.FillRect(600, 440, 630, 470);
  }
  void OnKeyDown(uint16_t key, plat::ShiftState s) override {
    std::string line = "key " + std::to_string(key) + (s.shift ? " shift" : "") + (s.ctrl ? " ctrl" : "") +
                       (s.alt ? " alt" : "");
    Note(line);
    plat::Canvas& c = GetCanvas();
    c.brush = {GetColor(), plat::BrushStyle::Solid};
    c.font.color = 0;
    c.TextOut(8, 24 + 14 * (row_++ % 28), line + "        ");
    if (key == 'B') plat::Beep();
    if (key == 'C') Note(plat::CopyBitmapToClipboard(c) ? "clipboard ok" : "clipboard failed");
  }
  void OnMouseDown(int button, int x, int y) override {
    Note("mouse " + std::to_string(button) + " " + std::to_string(x) + " " + std::to_string(y));
  }
  void OnPaint() override { Note("paint"); }
  bool OnCloseQuery() override {
    bool ok = plat::MessageBox(W("Czy zakończyć program?"), "Koniec programu", plat::DialogButtons::OkCancel);
    Note(ok ? "close ok" : "close cancel");
    return ok;
  }

 private:
  int row_ = 0;
};

class AboutForm : public plat::Form {
 public:
  explicit AboutForm(MainForm& main) : main_(main) {}
  void OnCreate() override {
    SetCaption("O programie");
    SetClientSize(492, 476);
    SetColor(plat::Rgb(212, 208, 200));
    plat::Canvas& c = GetCanvas();
    c.brush.style = plat::BrushStyle::Clear;
    c.font.color = 0;
    c.TextOut(40, 40, "VEL-MIRA");
    AddButton(1, 200, 420, 90, 28, "OK");
  }
  // Like the program, the whole work runs inside the button's click.
  void OnButtonClick(int id) override {
    Note("button " + std::to_string(id));
    Hide();
    main_.Show();
    main_.SetFocus();
    while (!main_.Closed()) plat::WaitForMessages(10);
    Close();
  }

 private:
  MainForm& main_;
};

}  // namespace

int main() {
  std::string error;
  if (!plat::UseDesktopBackend(&error)) {
    std::fprintf(stderr, "vel-mira-window-check: %s\n", error.c_str());
    return 1;
  }
  MainForm main;
  AboutForm about(main);
  about.Create();
  main.Create();
  about.Show();
  about.SetFocus();
  plat::RunApplication(about);
  return 0;
}
