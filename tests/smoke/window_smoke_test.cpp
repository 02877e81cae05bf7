// Smoke test of the real window under Xvfb: the window-check program on the desktop
// backend gets keys, clicks, an expose and the close box from a private X server, and
// its screen is photographed. Skipped when Xvfb or xdotool is not installed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sdl/x_session.h"
#include "support/required_tools.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> ReadLines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The environment of a program under test: the display, and the sanitizers told to
// keep quiet about what the display libraries hold until the end.
std::vector<std::string> ProgramEnvironment(const std::string& display) {
  return {"DISPLAY=" + display,
          std::string("LSAN_OPTIONS=print_suppressions=0:suppressions=") + VELMIRA_SOURCE_DIR +
              "/tests/smoke/lsan_suppressions.txt"};
}

class WindowSmokeTest : public testing::Test {
 protected:
  void SetUp() override {
    if (server_.Display().empty()) SKIP_FOR_MISSING_TOOL("Xvfb is not installed");
    if (!xtest::HaveProgram("xdotool")) SKIP_FOR_MISSING_TOOL("xdotool is not installed");
    x_.emplace(server_.Display());
    ASSERT_TRUE(x_->Connected());
    char pattern[] = "/tmp/vel-mira-smoke-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    dir_ = pattern;
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Waits up to ms until the events file has at least count lines.
  std::vector<std::string> Events(size_t count, int ms = 10000) {
    std::vector<std::string> lines;
    for (int waited = 0; waited <= ms; waited += 50) {
      lines = ReadLines(dir_ / "events.txt");
      if (lines.size() >= count) break;
      usleep(50000);
    }
    return lines;
  }

  // Waits up to ms until the events file holds line at index from or later.
  bool WaitEvent(const std::string& line, size_t from, int ms = 10000) {
    for (int waited = 0; waited <= ms; waited += 50) {
      std::vector<std::string> lines = ReadLines(dir_ / "events.txt");
      for (size_t i = from; i < lines.size(); ++i)
        if (lines[i] == line) return true;
      usleep(50000);
    }
    return false;
  }

  xtest::XvfbServer server_;
  std::optional<xtest::XClient> x_;
  fs::path dir_;
};

TEST_F(WindowSmokeTest, TheWindowShowsItsCanvasAndTakesKeysClicksExposeAndClose) {
  xtest::Child program({VELMIRA_WINDOW_CHECK}, dir_, ProgramEnvironment(server_.Display()));
  unsigned long about = x_->FindWindow("O programie", 20000);
  ASSERT_NE(about, 0u) << "the about window did not appear";
  x_->Keys(about, "Return");  // the form's button
  unsigned long main = x_->FindWindow("VEL-MIRA PRÓBA", 10000);
  ASSERT_NE(main, 0u) << "the main window did not appear (its caption in UTF-8)";
  EXPECT_TRUE(x_->WaitGone("O programie", 5000));
  ASSERT_EQ(Events(1).at(0), "button 1");

  // Each key as the virtual-key code the program's key handler expects.
  struct KeyCase {
    const char* keys;
    std::vector<int> codes;
  };
  const KeyCase kKeys[] = {
      {"a shift+a", {65, 16, 65}},
      {"0 9 Return Escape BackSpace Tab space", {48, 57, 13, 27, 8, 9, 32}},
      {"Left Up Right Down Prior Next Home End Insert Delete", {37, 38, 39, 40, 33, 34, 36, 35, 45, 46}},
      {"F1 F2 F12", {112, 113, 123}},
      // Num Lock is off: keypad 7 is Home. (xdotool's Num Lock handling is too loose
      // to test the keypad digits here; the key table tests them.)
      {"KP_Multiply KP_Add KP_Subtract KP_Divide KP_Enter KP_Home", {106, 107, 109, 111, 13, 36}},
      {"semicolon equal comma minus period slash grave bracketleft backslash bracketright apostrophe",
       {186, 187, 188, 189, 190, 191, 192, 219, 220, 221, 222}},
      {"Control_L Alt_L", {17, 18}},
  };
  std::string keys;
  std::vector<int> expected;
  for (const KeyCase& k : kKeys) {
    keys += std::string(" ") + k.keys;
    expected.insert(expected.end(), k.codes.begin(), k.codes.end());
  }
  x_->Keys(main, keys);
  std::vector<std::string> keyLines;
  auto readKeyLines = [&] {
    keyLines.clear();
    for (const std::string& e : ReadLines(dir_ / "events.txt"))
      if (e.rfind("key ", 0) == 0) keyLines.push_back(e);
  };
  for (int waited = 0; waited < 10000 && keyLines.size() < expected.size(); waited += 50) {
    usleep(50000);
    readKeyLines();
  }
  usleep(300000);  // and no key more
  readKeyLines();
  std::vector<int> codes;
  for (const std::string& e : keyLines) codes.push_back(std::stoi(e.substr(4)));
  EXPECT_EQ(testing::PrintToString(codes), testing::PrintToString(expected));
  ASSERT_GE(keyLines.size(), 3u);
  EXPECT_EQ(keyLines[2], "key 65 shift") << "Shift+A is A with Shift";

  size_t mark = Events(0).size();
  x_->Click(main, 100, 200, 1);
  EXPECT_TRUE(WaitEvent("mouse 1 100 200", mark));
  x_->Click(main, 300, 100, 3);
  EXPECT_TRUE(WaitEvent("mouse 2 300 100", mark));

  // The screen: the canvas with the bar, the red block and the keys written on it.
  xtest::XClient::Picture shot = x_->Capture(main);
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 481);
  EXPECT_GT(shot.Colours(), 3u);
  EXPECT_EQ(shot.At(615, 455), 0xFF0000u) << "red block (colour channels in order)";
  EXPECT_EQ(shot.At(635, 8), 0x0000AAu) << "the bar";
  EXPECT_EQ(shot.At(300, 300), 0xD4D0C8u) << "the form's colour";
  std::string shotPath = fs::absolute("smoke_window_check.png");
  EXPECT_TRUE(xtest::SavePicture(shot, shotPath));
  std::cout << "screenshot: " << shotPath << "\n";

  // Uncovered, the window asks the form to paint and shows its canvas again.
  mark = Events(0).size();
  x_->CoverAndUncover(0, 0, 1024, 768);
  EXPECT_TRUE(WaitEvent("paint", mark));
  usleep(200000);
  EXPECT_EQ(x_->Capture(main).At(615, 455), 0xFF0000u) << "the picture after the expose";

  // The screen on the clipboard as a PNG of the client area, answered while waiting.
  mark = Events(0).size();
  x_->Keys(main, "b c");
  ASSERT_TRUE(WaitEvent("clipboard ok", mark));
  std::string png = x_->ReadClipboard("image/png", 5000);
  ASSERT_GT(png.size(), 24u) << "no image on the clipboard";
  EXPECT_EQ(png.substr(1, 3), "PNG");
  auto be32 = [&](size_t at) {
    return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
           (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
  };
  EXPECT_EQ(be32(16), 640u);
  EXPECT_EQ(be32(20), 481u);

  // Waiting for a key sleeps in the event queue.
  long cpuBefore = program.CpuMs();
  usleep(3000000);
  long cpuMs = program.CpuMs() - cpuBefore;
  std::cout << "CPU while waiting for a key: " << cpuMs << " ms in 3000 ms\n";
  EXPECT_LT(cpuMs, 150) << "a wait for a key must not spin";

  // The close box asks the form; Esc in the question keeps it, Enter ends the program.
  mark = Events(0).size();
  x_->RequestClose(main);
  unsigned long box = x_->FindWindow("Koniec programu", 10000);
  ASSERT_NE(box, 0u) << "no close question";
  x_->Keys(box, "Escape");
  EXPECT_TRUE(x_->WaitGone("Koniec programu", 5000));
  EXPECT_TRUE(WaitEvent("close cancel", mark));
  EXPECT_EQ(program.Wait(300), -1) << "Cancel keeps the program running";

  x_->RequestClose(main);
  box = x_->FindWindow("Koniec programu", 10000);
  ASSERT_NE(box, 0u);
  x_->Keys(box, "Return");
  EXPECT_EQ(program.Wait(15000), 0);
  EXPECT_TRUE(WaitEvent("close ok", mark, 0));
}

// The program itself: its first window (the about window, whose OK is pressed with
// Enter, or the main window while the program has no about window), the main window
// "VEL-MIRA" with its screen, the main bar moved with the arrows, and the close box
// answered with OK. The screenshot is left in the test's folder.
TEST_F(WindowSmokeTest, TheProgramStartsMovesItsBarAndEndsThroughTheCloseQuestion) {
  xtest::Child program({VELMIRA_PROGRAM}, dir_, ProgramEnvironment(server_.Display()));
  unsigned long first = x_->FindWindow("", 20000);
  ASSERT_NE(first, 0u) << "no window appeared";
  bool aboutWindow = x_->Title(first) != "VEL-MIRA";
  if (aboutWindow) x_->Keys(first, "Return");
  unsigned long main = x_->FindWindow("VEL-MIRA", 10000);
  ASSERT_NE(main, 0u) << "the main window did not appear";
  if (aboutWindow) {
    // The work has started: the main screen is drawn and the arrows move the bar.
    usleep(500000);
    xtest::XClient::Picture before = x_->Capture(main);
    EXPECT_GT(before.Colours(), 3u) << "the main screen is blank";
    x_->Keys(main, "Right");
    usleep(500000);
    xtest::XClient::Picture after = x_->Capture(main);
    EXPECT_NE(before.pixels, after.pixels) << "Right did not move the main bar";
    x_->Keys(main, "Right Left");
    std::string shotPath = fs::absolute("smoke_program.png");
    EXPECT_TRUE(xtest::SavePicture(after, shotPath));
    std::cout << "screenshot: " << shotPath << "\n";
  }

  x_->RequestClose(main);
  unsigned long box = x_->FindWindow("Koniec programu", 10000);
  ASSERT_NE(box, 0u) << "no close question";
  x_->Keys(box, "Return");
  EXPECT_EQ(program.Wait(20000), 0);
}

// The window is given only what changed at each key (the canvas's drawing and the
// arrow icons' moves): after a walk through the main bar and the data menu it shows
// what a whole repaint of it shows.
TEST_F(WindowSmokeTest, WhatEachKeyChangedAddsUpToTheWholePicture) {
  xtest::Child program({VELMIRA_PROGRAM}, dir_, ProgramEnvironment(server_.Display()));
  unsigned long first = x_->FindWindow("", 20000);
  ASSERT_NE(first, 0u) << "no window appeared";
  if (x_->Title(first) != "VEL-MIRA") x_->Keys(first, "Return");
  unsigned long main = x_->FindWindow("VEL-MIRA", 10000);
  ASSERT_NE(main, 0u) << "the main window did not appear";
  usleep(500000);
  // In the data menu (other arrows than in the bar), then back in the bar.
  for (const char* keys : {"Right Right Right Left Left Left Return Down Down Down Up", "Escape Right Left Right"}) {
    x_->Keys(main, keys);
    usleep(1000000);
    xtest::XClient::Picture walked = x_->Capture(main);
    x_->CoverAndUncover(0, 0, 1024, 768);
    usleep(500000);
    xtest::XClient::Picture repainted = x_->Capture(main);
    ASSERT_EQ(walked.width, repainted.width);
    EXPECT_GT(walked.Colours(), 3u) << "the main screen is blank";
    EXPECT_TRUE(walked.pixels == repainted.pixels) << "after " << keys << " the window differs from its repaint";
  }
  x_->RequestClose(main);
  unsigned long box = x_->FindWindow("Koniec programu", 10000);
  ASSERT_NE(box, 0u) << "no close question";
  x_->Keys(box, "Return");
  EXPECT_EQ(program.Wait(20000), 0);
}

TEST(WindowNoDisplay, TheProgramSaysSoAndEnds) {
  for (const char* program : {VELMIRA_WINDOW_CHECK, VELMIRA_PROGRAM}) {
    int status = 0;
    std::string out = xtest::Run(std::string("env -u DISPLAY -u WAYLAND_DISPLAY ") + program + " 2>&1", 20, &status);
    EXPECT_EQ(status, 1) << program;
    EXPECT_NE(out.find("no display"), std::string::npos) << out;
  }
}

}  // namespace
