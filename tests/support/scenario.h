// Test support: runs the whole program on a key script through vel-mira-run in a fresh
// working directory (RunScenario), or sets up the headless main window inside the test
// process for screen routines (HeadlessScreen).
//
//   ScenarioOptions   files to start with, the section library, the clock, the folder
//   ScenarioResult    exit code, log, beeps, snaps (texts and pixels), files of the working directory
//   RunScenario       one run of the runner (60 s at most, else the test fails)
//   HeadlessScreen    the main window on the headless backend, for in-process tests
//   LogHas            a line of the in-process headless log contains a text
//   ExpectReportsShowNumbersOnly  no report file of a folder shows "inf" or "nan"
// Key snippets shared by the scenario tests: support/scenario_keys.h.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "screen/main_window.h"

struct ScenarioOptions {
  // Files to create in the fresh working directory before the run: name -> bytes.
  std::map<std::string, std::string> files;
  // Copy the shipped section library (data/*.WAL of the source tree) into the working
  // directory when it is there.
  bool copyLibrary = true;
  std::string clock = "2026-03-15 10:30:00";
  // Empty: a fresh temporary folder per run; else this existing folder.
  std::string workdir;
  // A command that starts the runner, its arguments followed by the runner's (such as
  // {"prlimit", "--fsize=4096"}); empty: the runner is started itself.
  std::vector<std::string> launcher;
};

// The pixels of a snap's PNG as 0xRRGGBB (plat::Color), row by row; empty when there is
// none.
struct SnapImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  uint32_t At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};
SnapImage LoadSnapImage(const std::string& pngPath);

struct ScenarioResult {
  int exitCode = -1;  // -1: it did not end in time (the test has failed then)
  std::string workdir, outdir;
  std::vector<std::string> log;  // log.txt, line by line
  int beeps = 0;
  std::string errors;  // what the runner wrote on stderr

  // The text listing NAME.txt of a snap ("" when there is none), and its lines.
  std::string Snap(const std::string& name) const;
  std::vector<std::string> SnapLines(const std::string& name) const;
  // True when the snap shows the UTF-8 text: inside one run, or across the runs of one
  // row read cell by cell (a menu item with its hot letter in another colour reads
  // whole).
  bool Shows(const std::string& snap, const std::string& utf8Text) const;
  // The raw bytes of a file of the working directory, "" when it is missing.
  std::string File(const std::string& name) const;
  bool HasFile(const std::string& name) const;
  // The "message: " lines of the log without the prefix.
  std::vector<std::string> Messages() const;
  // A message contains the UTF-8 text.
  bool HasMessage(const std::string& utf8Text) const;
  // A line of the log contains the text; a line of the log begins with it.
  bool LogHas(const std::string& text) const;
  bool Logged(const std::string& start) const;
  // The program ended on its own before this line of the key script.
  bool EndedBeforeLine(int line) const;
  // The run of text whose top left corner is (x, y) in a snap, as "colour,text", and
  // its text alone; "" when no run starts there.
  std::string RunAt(const std::string& snap, int x, int y) const;
  std::string TextAt(const std::string& snap, int x, int y) const;

  // The pixels of a snap (NAME.png).
  struct SnapImage SnapImage(const std::string& name) const;

  // The temporary folder of the run: removed with the last copy of the result, kept
  // (and named on stderr) when the test has failed.
  std::shared_ptr<struct ScenarioFolder> folder;
};

ScenarioResult RunScenario(const std::string& keyScript, const ScenarioOptions& options = {});

// The main window Form2 created and shown on the headless backend with the key script
// (empty: the window is closed and the question confirmed at the first wait). The key
// queue starts empty. Snaps, printed PDFs and clipboard PNGs go to outDir, or, when it
// is empty, to a temporary folder removed afterwards. One at a time.
class HeadlessScreen {
 public:
  explicit HeadlessScreen(const std::string& keyScript = "", const std::string& outDir = "");
  ~HeadlessScreen();
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;

  TForm2& Window() { return *form_; }
  plat::Canvas& Canvas() { return form_->GetCanvas(); }
  // The row of text whose top lies at y, as the text model keeps it (UTF-8).
  std::string RowText(int y) const;
  int Beeps() const;
  const std::vector<std::string>& Log() const;
  std::string OutDir() const { return outDir_; }

 private:
  std::unique_ptr<TForm2> form_;
  std::string outDir_;
  bool ownOutDir_ = false;
};

// A line of the headless backend's log of this process contains the text.
bool LogHas(const std::string& text);

// The first line of a report text that shows "inf" or "nan" as a word, in any case (what
// a value that is not a finite number prints as), "" when no line does.
std::string LineWithNonNumber(const std::string& text);
// Fails the running test when the file (when it exists), or a report file of the folder
// (wyniki1.rob, wyniki2.rob or a results file *.wyn), shows such a value. Every scenario
// run checks its working folder so, and every test on the screen or shell fixture the
// report files of the program and its own folders at its end.
void ExpectReportShowsNumbersOnly(const std::string& path);
void ExpectReportsShowNumbersOnly(const std::string& folder);
