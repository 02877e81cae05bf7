// The headless backend: the key script, the hand-over of items, the end of the
// script, the stuck guard, the virtual clock, dialogs, snaps, print jobs, clipboard.
#include "support/files.h"
#include "platform/headless/headless.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text_encoding.h"
#include "platform/window.h"
#include "support/required_tools.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

// A window that writes down what reaches it.
struct RecordingForm : Form {
  std::vector<std::string> got;
  bool allowClose = true;
  Form* alsoClose = nullptr;  // the main form, closed with this one
  void OnKeyDown(uint16_t key, ShiftState s) override {
    got.push_back("key " + std::to_string(key) + (s.shift ? "+shift" : ""));
  }
  void OnMouseDown(int button, int x, int y) override {
    got.push_back("mouse " + std::to_string(button) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void OnButtonClick(int id) override { got.push_back("button " + std::to_string(id)); }
  bool OnCloseQuery() override {
    bool ok = MessageBox(W("Czy zamknąć?"), "Koniec", DialogButtons::OkCancel) && allowClose;
    got.push_back(ok ? "close" : "close refused");
    if (ok && alsoClose) alsoClose->Close();
    return ok;
  }
};

std::vector<headless::Item> Parse(const std::string& script) {
  std::vector<headless::Item> items;
  std::string error;
  EXPECT_TRUE(headless::ParseScript(script, &items, &error)) << error;
  return items;
}

struct HeadlessTest : ::testing::Test {
  std::string out;
  void SetUp() override {
    char tmpl[] = "/tmp/vel-mira-headless-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    out = tmpl;
  }
  void TearDown() override {
    headless::SetScreenForm(nullptr);
    fs::remove_all(out);
  }
  void Use(const std::string& script, DateTime clock = {2026, 3, 15, 10, 30, 0}) {
    headless::Options o;
    o.items = Parse(script);
    o.outDir = out;
    o.clock = clock;
    o.colorName = [](Color c) { return c == 0 ? std::string("0") : std::string(); };
    headless::UseHeadlessBackend(o);
  }
  std::string Read(const std::string& name) { return ReadFileBytes(out + "/" + name); }
  bool Logged(const std::string& line) {
    for (const std::string& l : headless::Log())
      if (l == line) return true;
    return false;
  }
};

}  // namespace

TEST(HeadlessScript, MalformedLinesAreErrorsNamingTheLine) {
  struct Case {
    const char* script;
    const char* error;
  } cases[] = {
      {"key Entr", "line 1: unknown key 'Entr'"},
      {"# comment\n\nkey", "line 3: key needs a key name and an optional count"},
      {"key Enter 0", "line 1: bad count '0' (1 to 100000)"},
      {"key Down x", "line 1: bad count 'x' (1 to 100000)"},
      {"key F13", "line 1: unknown key 'F13'"},
      {"key ą", "line 1: unknown key 'ą'"},
      {"type", "line 1: type needs a text"},
      {"key a\ntype zażółć", "line 2: 'zażółć' has a character that a US keyboard cannot type"},
      {"click 10", "line 1: click needs two whole numbers X Y"},
      {"click 10 y", "line 1: click needs two whole numbers X Y"},
      {"close maybe", "line 1: close needs ok or cancel"},
      {"answer", "line 1: answer needs ok or cancel"},
      {"snap ../x", "line 1: snap needs one name of letters, digits, '_', '-' and '.'"},
      {"snap a b", "line 1: snap needs one name of letters, digits, '_', '-' and '.'"},
      {"press Enter", "line 1: unknown item 'press'"},
  };
  for (const Case& k : cases) {
    std::vector<headless::Item> items{headless::Item{}};
    std::string error;
    EXPECT_FALSE(headless::ParseScript(k.script, &items, &error)) << k.script;
    EXPECT_EQ(error, k.error) << k.script;
    EXPECT_TRUE(items.empty());
  }
}

TEST(HeadlessScript, ItemsWithTheirLines) {
  auto items = Parse("# a menu\n\n  key Down 3\r\ntype aB 1.\nclick 12 34\nclose cancel\nanswer ok\nsnap menu-1\n");
  ASSERT_EQ(items.size(), 3u + 5u + 4u);
  EXPECT_EQ(items[0].line, 3);
  EXPECT_EQ(items[2].key, VK_DOWN);
  EXPECT_EQ(items[3].key, 'A');
  EXPECT_FALSE(items[3].shift);
  EXPECT_EQ(items[4].key, 'B');
  EXPECT_TRUE(items[4].shift);
  EXPECT_EQ(items[5].key, VK_SPACE);
  EXPECT_EQ(items[7].key, VK_OEM_PERIOD);
  EXPECT_EQ(items[7].line, 4);
  EXPECT_EQ(items[8].kind, headless::Item::Click);
  EXPECT_EQ(items[8].y, 34);
  EXPECT_EQ(items[9].kind, headless::Item::Close);
  EXPECT_FALSE(items[9].ok);
  EXPECT_EQ(items[10].kind, headless::Item::Answer);
  EXPECT_TRUE(items[10].ok);
  EXPECT_EQ(items[11].name, "menu-1");
}

TEST(HeadlessScript, KeyNamesGiveVirtualKeyCodes) {
  struct Case {
    const char* name;
    uint16_t key;
    bool shift;
  } cases[] = {
      {"Enter", 13, false},   {"Esc", 27, false},     {"Up", 38, false},      {"Down", 40, false},
      {"Left", 37, false},    {"Right", 39, false},   {"Home", 36, false},    {"End", 35, false},
      {"PgUp", 33, false},    {"PgDn", 34, false},    {"F1", 112, false},     {"F2", 113, false},
      {"F12", 123, false},    {"Backspace", 8, false}, {"Space", 32, false},  {"Delete", 46, false},
      {"Insert", 45, false},  {"Shift", 16, false},   {"Ctrl", 17, false},    {"Alt", 18, false},
      {"a", 'A', false},      {"A", 'A', true},       {"7", '7', false},      {"KP0", 96, false},
      {"KP9", 105, false},    {"KPDot", 110, false},  {"KPPlus", 107, false}, {"KPMinus", 109, false},
      {"KPStar", 106, false}, {"KPSlash", 111, false}, {",", 188, false},     {"-", 189, false},
      {".", 190, false},      {"/", 191, false},      {"\\", 220, false},     {";", 186, false},
      {"=", 187, false},      {"`", 192, false},      {"[", 219, false},      {"]", 221, false},
      {"'", 222, false},      {"*", '8', true},       {"+", 187, true},       {":", 186, true},
      {"?", 191, true},       {"!", '1', true},       {"(", '9', true},       {"#", '3', true},
  };
  for (const Case& k : cases) {
    uint16_t key = 0;
    bool shift = !k.shift;
    ASSERT_TRUE(headless::KeyForName(k.name, &key, &shift)) << k.name;
    EXPECT_EQ(key, k.key) << k.name;
    EXPECT_EQ(shift, k.shift) << k.name;
  }
}

// Each wait hands over one input item (snaps and answers go along with the next one);
// ProcessMessages hands over nothing, so no key meets a full queue.
TEST_F(HeadlessTest, OneItemPerWaitThenTheCloseAtTheEnd) {
  Use("key a\nsnap s1\nanswer cancel\nkey B\nkey Enter 2\nclick 5 6\n");
  RecordingForm f;
  f.Create();
  f.Show();
  WaitForMessages(10);
  EXPECT_EQ(f.got, std::vector<std::string>{"key 65"});
  ProcessMessages();
  ProcessMessages();
  EXPECT_EQ(f.got.size(), 1u);
  WaitForMessages(10);
  EXPECT_EQ(f.got.back(), "key 66+shift");
  EXPECT_TRUE(Logged("snap: s1"));
  WaitForMessages(10);
  WaitForMessages(10);
  WaitForMessages(10);
  EXPECT_EQ(f.got, (std::vector<std::string>{"key 65", "key 66+shift", "key 13", "key 13", "mouse 1 5,6"}));
  EXPECT_EQ(headless::ItemsLeft(), 0u);
  // The script ran out: the close box, and the question is confirmed, even though an
  // unused "answer cancel" waits.
  WaitForMessages(10);
  EXPECT_TRUE(f.Closed());
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(f.got.back(), "close");
  EXPECT_EQ(headless::Log().back(), "dialog: Koniec: Czy zamknąć? -> OK");
  EXPECT_TRUE(Logged("end of script: close"));
  EXPECT_FALSE(headless::Stuck());
}

TEST_F(HeadlessTest, ScriptedCloseAndDialogAnswers) {
  Use("close cancel\nanswer cancel\nkey a\nkey b\nclose ok\n");
  RecordingForm f;
  f.Create();
  f.Show();
  WaitForMessages(10);
  EXPECT_EQ(f.got.back(), "close refused");
  EXPECT_FALSE(f.Closed());
  WaitForMessages(10);
  EXPECT_FALSE(MessageBox("Pierwsza\nDruga", "Pytanie", DialogButtons::OkCancel));
  EXPECT_TRUE(MessageBox("Brak odpowiedzi", "Pytanie", DialogButtons::OkCancel));
  EXPECT_TRUE(MessageBox(W("Tylko OK: ZŁE DANE"), "Uwaga", DialogButtons::Ok));
  WaitForMessages(10);
  WaitForMessages(10);
  EXPECT_TRUE(f.Closed());
  std::vector<std::string> expected = {
      "dialog: Koniec: Czy zamknąć? -> Cancel",
      "dialog: Pytanie: Pierwsza | Druga -> Cancel",
      "note: the script gives no answer to the next dialog: OK",
      "dialog: Pytanie: Brak odpowiedzi -> OK",
      "dialog: Uwaga: Tylko OK: ZŁE DANE -> OK",
      "dialog: Koniec: Czy zamknąć? -> OK",
  };
  EXPECT_EQ(headless::Log(), expected);
}

TEST_F(HeadlessTest, ButtonsTakeClicksEnterAndSpace) {
  Use("click 30 30\nclick 5 5\nkey Enter\nkey Space\nkey x\n");
  RecordingForm f;
  f.Create();
  f.AddButton(7, 20, 20, 75, 25, "OK");
  f.Show();
  for (int i = 0; i < 5; ++i) WaitForMessages(10);
  EXPECT_EQ(f.got, (std::vector<std::string>{"button 7", "mouse 1 5,5", "button 7", "button 7", "key 88"}));
  EXPECT_TRUE(f.GetCanvas().Texts().Contains("OK"));  // the platform drew the button
}

// The application: the main form's first button is pressed at once; the items go to
// the visible window; it ends when the main form is closed.
TEST_F(HeadlessTest, RunApplicationFromTheFirstButtonToTheClose) {
  struct About : Form {
    RecordingForm* screen;
    void OnButtonClick(int) override {
      Hide();
      SetEnabled(false);
      screen->Show();
    }
  } about;
  RecordingForm screen;
  screen.alsoClose = &about;
  about.screen = &screen;
  Use("key 1\nkey 2\n");
  about.Create();
  about.AddButton(1, 10, 10, 75, 25, "OK");
  screen.Create();
  RunApplication(about);
  EXPECT_TRUE(about.Closed());
  EXPECT_EQ(screen.got, (std::vector<std::string>{"key 49", "key 50", "close"}));
}

TEST_F(HeadlessTest, AProgramThatEndsEarlyLeavesANote) {
  struct Quitter : RecordingForm {
    void OnKeyDown(uint16_t, ShiftState) override { Close(); }
  } main;
  Use("key q\nanswer ok\nkey w\n");
  main.Create();
  RunApplication(main);
  EXPECT_EQ(headless::Log().back(), "note: the program ended before line 2 of the script");
}

TEST_F(HeadlessTest, VirtualClock) {
  Use("", {2026, 12, 31, 23, 59, 50});
  int64_t t0 = TickCountMs();
  SleepMs(5000);
  WaitForMessages(10);
  EXPECT_EQ(TickCountMs() - t0, 5010);
  DateTime d = Now();
  EXPECT_EQ(d.second, 55);
  SleepMs(10000);
  d = Now();
  EXPECT_EQ((std::vector<int>{d.year, d.month, d.day, d.hour, d.minute, d.second}),
            (std::vector<int>{2027, 1, 1, 0, 0, 5}));
}

TEST_F(HeadlessTest, BeepsMessagesSnapsPrintsAndClipboard) {
  Use("");
  RecordingForm f;
  f.Create();
  f.Show();
  Beep();
  Beep();
  NoteMessage(W("BRAK OKREŚLONEGO\nPRZEKROJU!"));
  EXPECT_EQ(headless::Beeps(), 2);

  Canvas& c = f.GetCanvas();
  c.brush.style = BrushStyle::Clear;
  c.font.color = 0;
  c.TextOut(8, 16, W("ŁĄCZNIK"));
  c.font.color = Rgb(0, 0, 127);
  c.TextOut(8, 40, "X");
  Canvas arrow(4, 4);
  arrow.brush = {Rgb(0, 0, 255), BrushStyle::Solid};
  arrow.FillRect(0, 0, 4, 4);
  arrow.SetPixel(0, 0, Rgb(255, 255, 255));
  f.SetOverlay(1, &arrow, 100, 100, true, Rgb(255, 255, 255));
  ASSERT_TRUE(headless::SnapScreen("s"));
  EXPECT_EQ(Read("s.txt"), "8,16,0," + std::string("ŁĄCZNIK") + "\n8,40,#00007f,X\n");
  EXPECT_EQ(c.Pixel(101, 101), f.GetColor());  // the overlay is not in the canvas
  cairo_surface_t* png = cairo_image_surface_create_from_png((out + "/s.png").c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(png));
  int stride = cairo_image_surface_get_stride(png) / 4;
  EXPECT_EQ(px[101 * stride + 101] & 0xFFFFFF, Rgb(0, 0, 255));
  EXPECT_EQ(px[100 * stride + 100] & 0xFFFFFF, f.GetColor());  // transparent
  cairo_surface_destroy(png);

  Printer& p = GetPrinter();
  p.GetCanvas().font = Font{"Courier New", 10, 0, false, 0, 0};
  int lineHeight = p.GetCanvas().TextHeight("A");  // measured before the job, at 300 dpi
  EXPECT_GT(lineHeight, 40);
  p.BeginDoc("Raport");
  p.GetCanvas().brush.style = BrushStyle::Clear;
  p.GetCanvas().TextOut(300, 300, W("RAPORT ŁĄCZNIKA"));
  p.NewPage();
  p.GetCanvas().TextOut(300, 300, "STRONA 2");
  EXPECT_TRUE(p.EndDoc());
  EXPECT_FALSE(p.Printing());
  ASSERT_TRUE(fs::exists(out + "/print1.pdf"));
  if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
    std::string cmd = "pdftotext " + out + "/print1.pdf " + out + "/print1.txt";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string text = Read("print1.txt");
    EXPECT_NE(text.find("RAPORT ŁĄCZNIKA"), std::string::npos) << text;
    EXPECT_NE(text.find("STRONA 2"), std::string::npos) << text;
  } else if (RunningInCi()) {
    ADD_FAILURE() << "pdftotext is not installed (required in CI)";
  }
  EXPECT_TRUE(CopyBitmapToClipboard(c));
  EXPECT_TRUE(fs::exists(out + "/clipboard1.png"));

  std::vector<std::string> expected = {"beep", "beep", "message: BRAK OKREŚLONEGO | PRZEKROJU!", "snap: s",
                                       "print: print1.pdf", "clipboard: clipboard1.png"};
  EXPECT_EQ(headless::Log(), expected);
}

// A program that keeps waiting after the script ran out and the close was confirmed
// is ended with exit code 3 and the log says why.
TEST_F(HeadlessTest, StuckProgramEndsWithCode3) {
  EXPECT_EXIT(
      {
        Use("key a\n");
        RecordingForm f;
        f.allowClose = false;
        f.Create();
        f.Show();
        for (;;) WaitForMessages(10);
      },
      ::testing::ExitedWithCode(3), "");
  std::string log = Read("log.txt");
  EXPECT_NE(log.find("end of script: close\n"), std::string::npos) << log;
  EXPECT_NE(log.find("error: the program did not end after the script\n"), std::string::npos) << log;
}
