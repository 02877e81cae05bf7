// The headless backend: windows without a display, input from the script, a virtual
// clock, and a log and files in the out folder for what a desktop would show or print.
#include "platform/headless/headless.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <fstream>
#include <optional>

#include "platform/backend_impl.h"
#include "platform/form_impl.h"
#include "platform/image_files.h"
#include "platform/text_encoding.h"
#include "platform/window.h"

namespace plat::headless {

namespace {

// Waits the program may still make after the script ran out and the close was confirmed.
constexpr long kWaitsAfterEnd = 100000;
constexpr int kUnlimitedWaitMs = 10;

std::string Hex(Color c) {
  char b[8];
  std::snprintf(b, sizeof b, "#%06x", unsigned(c & 0xFFFFFF));
  return b;
}

// A text of the program for one log line: UTF-8, its lines joined by " | ".
std::string LogText(const std::string& cp1250) {
  std::string s = Cp1250ToUtf8(cp1250);
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\r') continue;
    if (s[i] == '\n')
      out += " | ";
    else
      out += s[i];
  }
  return out;
}

class HeadlessBackend : public Backend {
 public:
  Options options;
  size_t next = 0;
  int beeps = 0;
  std::vector<std::string> log;
  int64_t clockMs = 0;
  std::deque<bool> answers;
  std::optional<bool> closeAnswer;
  bool endClosed = false;
  long waitsAfterEnd = 0;
  bool stuck = false;
  int prints = 0, clips = 0;
  Form* screen = nullptr;

  // The form that takes keys and is snapped: the screen form, else the first visible
  // enabled one.
  Form* Target() {
    const auto& forms = AllForms();
    if (screen && std::find(forms.begin(), forms.end(), screen) != forms.end() && screen->Visible()) return screen;
    for (Form* f : forms)
      if (f->Visible() && f->Enabled()) return f;
    return nullptr;
  }

  std::string OutPath(const std::string& name) const {
    return options.outDir.empty() ? name : options.outDir + "/" + name;
  }

  void CreateWindow(Form&) override {}
  void DestroyWindow(Form& form) override {
    if (screen == &form) screen = nullptr;
  }
  void ShowWindow(Form&, bool) override {}
  void SetCaption(Form&) override {}
  void SetSize(Form&) override {}
  void Focus(Form&) override {}
  void Present(Form&) override {}

  void ProcessMessages() override { CountWaitAfterEnd(); }

  // A wait without a limit advances the virtual clock by the 10 ms a key wait has
  // always taken here, so scripted runs keep their times.
  void WaitForMessages(int ms) override {
    clockMs += ms < 0 ? kUnlimitedWaitMs : ms;
    CountWaitAfterEnd();
    HandOver();
  }

  void CountWaitAfterEnd() {
    if (!endClosed || ++waitsAfterEnd <= kWaitsAfterEnd) return;
    stuck = true;
    log.push_back("error: the program did not end after the script");
    if (options.onStuck) {
      options.onStuck();
    } else {
      std::ofstream out(OutPath("log.txt"), std::ios::binary);
      for (const std::string& l : log) out << l << '\n';
    }
    std::fflush(nullptr);
    std::_Exit(3);
  }

  // The next items up to the first that is an input event.
  void HandOver() {
    while (next < options.items.size()) {
      const Item& it = options.items[next++];
      if (it.kind == Item::Snap) {
        SnapScreen(it.name);
        continue;
      }
      if (it.kind == Item::Answer) {
        answers.push_back(it.ok);
        continue;
      }
      Form* f = Target();
      if (!f) {
        log.push_back("note: line " + std::to_string(it.line) + ": no window takes it");
        return;
      }
      if (it.kind == Item::Key) {
        ShiftState s;
        s.shift = it.shift;
        DeliverKeyDown(*f, it.key, s);
      } else if (it.kind == Item::Click) {
        DeliverMouseDown(*f, 1, it.x, it.y);
      } else {
        closeAnswer = it.ok;
        f->Close();
        closeAnswer.reset();
      }
      return;
    }
    if (endClosed) return;
    endClosed = true;
    log.push_back("end of script: close");
    Form* f = Target();
    if (!f) f = MainForm();
    if (!f) return;
    closeAnswer = true;
    f->Close();
    closeAnswer.reset();
  }

  // The scripted answer of the next dialog; OK (and a note) when the script has none.
  bool NextAnswer(bool canCancel) {
    if (closeAnswer) {
      bool a = *closeAnswer;
      closeAnswer.reset();
      return a;
    }
    if (!answers.empty()) {
      bool a = answers.front();
      answers.pop_front();
      return a;
    }
    if (canCancel) log.push_back("note: the script gives no answer to the next dialog: OK");
    return true;
  }

  bool MessageBox(const std::string& text, const std::string& title, DialogButtons buttons) override {
    bool ok = NextAnswer(buttons == DialogButtons::OkCancel) || buttons == DialogButtons::Ok;
    log.push_back("dialog: " + LogText(title) + ": " + LogText(text) + (ok ? " -> OK" : " -> Cancel"));
    return ok;
  }

  bool PrintDialog() override {
    bool ok = NextAnswer(true);
    log.push_back(std::string("print dialog -> ") + (ok ? "OK" : "Cancel"));
    return ok;
  }

  void NoteMessage(const std::string& text) override { log.push_back("message: " + LogText(text)); }

  void Beep() override {
    ++beeps;
    log.push_back("beep");
  }

  void SleepMs(int ms) override { clockMs += std::max(0, ms); }
  int64_t TickCountMs() override { return clockMs; }

  DateTime Now() override {
    const DateTime& c = options.clock;
    std::tm t{};
    t.tm_year = c.year - 1900;
    t.tm_mon = c.month - 1;
    t.tm_mday = c.day;
    t.tm_hour = c.hour;
    t.tm_min = c.minute;
    t.tm_sec = c.second;
    std::time_t s = timegm(&t) + std::time_t(clockMs / 1000);
    std::tm r{};
    gmtime_r(&s, &r);
    return {r.tm_year + 1900, r.tm_mon + 1, r.tm_mday, r.tm_hour, r.tm_min, r.tm_sec};
  }

  bool PutImageOnClipboard(const Canvas& bitmap) override {
    std::string name = "clipboard" + std::to_string(++clips) + ".png";
    if (!SavePng(bitmap, OutPath(name))) {
      log.push_back("error: clipboard: cannot write " + name);
      return false;
    }
    log.push_back("clipboard: " + name);
    return true;
  }

  bool SubmitPrintJob(const std::string& pdfPath, const std::string&) override {
    std::string name = "print" + std::to_string(++prints) + ".pdf";
    std::ifstream in(pdfPath, std::ios::binary);
    std::ofstream out(OutPath(name), std::ios::binary);
    out << in.rdbuf();
    out.close();
    if (!in || !out) {
      log.push_back("error: print: cannot write " + name);
      return false;
    }
    log.push_back("print: " + name);
    return true;
  }

  void RunApplication(Form& mainForm) override {
    mainForm.Show();
    const auto& buttons = mainForm.impl()->buttons;
    if (!buttons.empty()) mainForm.OnButtonClick(buttons.front().id);
    while (!mainForm.Closed() && !Terminated()) WaitForMessages(10);
    if (next < options.items.size())
      log.push_back("note: the program ended before line " + std::to_string(options.items[next].line) +
                    " of the script");
  }
};

HeadlessBackend* g_headless = nullptr;

HeadlessBackend& The() {
  if (!g_headless) g_headless = new HeadlessBackend;
  return *g_headless;
}

}  // namespace

void UseHeadlessBackend(const Options& options) {
  auto* fresh = new HeadlessBackend;
  fresh->options = options;
  SetBackend(fresh);
  delete g_headless;
  g_headless = fresh;
}

void SetScreenForm(Form* form) { The().screen = form; }
int Beeps() { return The().beeps; }
const std::vector<std::string>& Log() { return The().log; }
void AddLog(const std::string& line) { The().log.push_back(line); }
size_t ItemsLeft() { return The().options.items.size() - std::min(The().next, The().options.items.size()); }
bool Stuck() { return The().stuck; }

std::string TextListing(const Canvas& canvas) {
  const auto& name = The().options.colorName;
  std::string out;
  for (const TextRun& r : canvas.Texts().Runs()) {
    std::string colour = name ? name(r.color) : "";
    if (colour.empty()) colour = Hex(r.color);
    out += std::to_string(r.x) + "," + std::to_string(r.y) + "," + colour + "," + Cp1250ToUtf8(r.text) + "\n";
  }
  return out;
}

bool SnapScreen(const std::string& name) {
  HeadlessBackend& b = The();
  Form* f = b.Target();
  if (!f) f = MainForm();
  if (!f) {
    b.log.push_back("error: snap " + name + ": no window");
    return false;
  }
  const Canvas& screen = f->GetCanvas();
  Canvas picture(screen.Width(), screen.Height());
  picture.CopyRect(0, 0, screen, {0, 0, screen.Width(), screen.Height()});
  DrawOverlays(*f, picture.Data(), picture.Stride(), picture.Width(), picture.Height());
  picture.MarkChanged({0, 0, picture.Width(), picture.Height()});
  bool ok = SavePng(picture, b.OutPath(name + ".png"));
  std::ofstream txt(b.OutPath(name + ".txt"), std::ios::binary);
  txt << TextListing(screen);
  txt.close();
  ok = ok && bool(txt);
  b.log.push_back(ok ? "snap: " + name : "error: snap " + name + ": cannot write");
  return ok;
}

}  // namespace plat::headless
