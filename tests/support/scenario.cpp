// Test support: scenario runs through vel-mira-run, and the headless main window.
#include "support/files.h"
#include "support/scenario.h"

#include <gtest/gtest.h>
#include <cairo.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/headless/headless.h"
#include "platform/text_encoding.h"
#include "state/screen_vars.h"

extern char** environ;

namespace fs = std::filesystem;

struct ScenarioFolder {
  std::string path;
  ~ScenarioFolder() {
    if (path.empty()) return;
    if (::testing::Test::HasFailure()) {
      std::fprintf(stderr, "scenario files kept in %s\n", path.c_str());
      return;
    }
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

namespace {

constexpr auto kTimeout = std::chrono::seconds(60);

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string l;
  while (std::getline(in, l)) lines.push_back(l);
  return lines;
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) ADD_FAILURE() << "cannot write " << path;
}

std::shared_ptr<ScenarioFolder> MakeFolder() {
  auto f = std::make_shared<ScenarioFolder>();
  std::string tmpl = (fs::temp_directory_path() / "vel-mira-test-XXXXXX").string();
  if (mkdtemp(tmpl.data())) f->path = tmpl;
  return f;
}

// "x,y,colour,text" split into its parts; false for a line of another form.
bool SplitLine(const std::string& line, int* x, int* y, std::string* text) {
  size_t a = line.find(','), b = a == std::string::npos ? a : line.find(',', a + 1);
  size_t c = b == std::string::npos ? b : line.find(',', b + 1);
  if (c == std::string::npos) return false;
  *x = std::atoi(line.substr(0, a).c_str());
  *y = std::atoi(line.substr(a + 1, b - a - 1).c_str());
  *text = line.substr(c + 1);
  return true;
}

// The UTF-8 characters of s.
std::vector<std::string> Chars(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

}  // namespace

std::string ScenarioResult::Snap(const std::string& name) const { return ReadFileBytes(outdir + "/" + name + ".txt"); }

SnapImage LoadSnapImage(const std::string& pngPath) {
  SnapImage image;
  cairo_surface_t* png = cairo_image_surface_create_from_png(pngPath.c_str());
  if (cairo_surface_status(png) == CAIRO_STATUS_SUCCESS) {
    image.width = cairo_image_surface_get_width(png);
    image.height = cairo_image_surface_get_height(png);
    const auto* px = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(png));
    const int stride = cairo_image_surface_get_stride(png) / 4;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) image.pixels.push_back(px[y * stride + x] & 0xFFFFFF);
  }
  cairo_surface_destroy(png);
  return image;
}

SnapImage ScenarioResult::SnapImage(const std::string& name) const { return LoadSnapImage(outdir + "/" + name + ".png"); }

std::vector<std::string> ScenarioResult::SnapLines(const std::string& name) const { return Lines(Snap(name)); }

bool ScenarioResult::Shows(const std::string& snap, const std::string& utf8Text) const {
  // Rows of 8-pixel cells built from the runs of each y.
  std::map<int, std::map<int, std::string>> rows;
  for (const std::string& line : SnapLines(snap)) {
    int x, y;
    std::string text;
    if (!SplitLine(line, &x, &y, &text)) continue;
    if (text.find(utf8Text) != std::string::npos) return true;
    int col = (x + 4) / 8;
    for (const std::string& ch : Chars(text)) rows[y][col++] = ch;
  }
  for (const auto& [y, cells] : rows) {
    std::string row;
    int col = cells.begin()->first;
    for (const auto& [c, ch] : cells) {
      row.append(c - col, ' ');
      row += ch;
      col = c + 1;
    }
    if (row.find(utf8Text) != std::string::npos) return true;
  }
  return false;
}

std::string ScenarioResult::File(const std::string& name) const {
  std::error_code ec;
  if (!fs::is_regular_file(workdir + "/" + name, ec)) return "";
  return ReadFileBytes(workdir + "/" + name);
}

bool ScenarioResult::HasFile(const std::string& name) const {
  std::error_code ec;
  return fs::is_regular_file(workdir + "/" + name, ec);
}

std::vector<std::string> ScenarioResult::Messages() const {
  std::vector<std::string> out;
  for (const std::string& l : log)
    if (l.rfind("message: ", 0) == 0) out.push_back(l.substr(9));
  return out;
}

bool ScenarioResult::HasMessage(const std::string& utf8Text) const {
  for (const std::string& m : Messages())
    if (m.find(utf8Text) != std::string::npos) return true;
  return false;
}

bool ScenarioResult::LogHas(const std::string& text) const {
  for (const std::string& l : log)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

bool ScenarioResult::Logged(const std::string& start) const {
  for (const std::string& l : log)
    if (l.rfind(start, 0) == 0) return true;
  return false;
}

bool ScenarioResult::EndedBeforeLine(int line) const {
  return LogHas("note: the program ended before line " + std::to_string(line) + " ");
}

std::string ScenarioResult::RunAt(const std::string& snap, int x, int y) const {
  const std::string prefix = std::to_string(x) + "," + std::to_string(y) + ",";
  for (const std::string& line : SnapLines(snap))
    if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
  return "";
}

std::string ScenarioResult::TextAt(const std::string& snap, int x, int y) const {
  const std::string run = RunAt(snap, x, y);
  return run.substr(run.find(',') + 1);
}

ScenarioResult RunScenario(const std::string& keyScript, const ScenarioOptions& options) {
  ScenarioResult r;
  r.folder = MakeFolder();
  if (r.folder->path.empty()) {
    ADD_FAILURE() << "cannot make a temporary folder";
    return r;
  }
  const std::string base = r.folder->path;
  r.workdir = options.workdir.empty() ? base + "/work" : options.workdir;
  r.outdir = base + "/out";
  std::error_code ec;
  fs::create_directories(r.workdir, ec);
  fs::create_directories(r.outdir, ec);
  if (options.copyLibrary) {
    fs::path data = fs::path(VELMIRA_SOURCE_DIR) / "data";
    if (fs::is_directory(data, ec))
      for (const auto& e : fs::directory_iterator(data, ec))
        if (e.path().extension() == ".WAL")
          fs::copy_file(e.path(), fs::path(r.workdir) / e.path().filename(), fs::copy_options::overwrite_existing, ec);
  }
  for (const auto& [name, bytes] : options.files) WriteFile(r.workdir + "/" + name, bytes);
  const std::string keys = base + "/keys.txt", errFile = base + "/stderr.txt";
  WriteFile(keys, keyScript);

  const std::vector<std::string> run = {VELMIRA_RUNNER, "--workdir", r.workdir, "--keys", keys,
                                       "--out",        r.outdir,   "--clock",  options.clock};
  std::vector<std::string> args = options.launcher;
  args.insert(args.end(), run.begin(), run.end());
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, errFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  pid_t pid;
  int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    ADD_FAILURE() << "cannot start " << argv[0];
    return r;
  }
  auto deadline = std::chrono::steady_clock::now() + kTimeout;
  int status = 0;
  for (;;) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ADD_FAILURE() << "the scenario did not end within 60 s";
      status = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (status != -1) r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.errors = ReadFileBytes(errFile);
  r.log = Lines(ReadFileBytes(r.outdir + "/log.txt"));
  for (const std::string& l : r.log) r.beeps += l == "beep";
  ExpectReportsShowNumbersOnly(r.workdir);
  return r;
}

HeadlessScreen::HeadlessScreen(const std::string& keyScript, const std::string& outDir) : outDir_(outDir) {
  plat::headless::Options options;
  std::string error;
  if (!plat::headless::ParseScript(keyScript, &options.items, &error)) ADD_FAILURE() << "key script: " << error;
  char tmpl[] = "/tmp/vel-mira-screen-XXXXXX";
  if (outDir_.empty() && mkdtemp(tmpl)) {
    outDir_ = tmpl;
    ownOutDir_ = true;
  }
  options.outDir = outDir_;
  options.onStuck = [] { std::fprintf(stderr, "error: the program did not end after the script\n"); };
  plat::headless::UseHeadlessBackend(options);
  KeyCount = 0;
  form_ = std::make_unique<TForm2>();
  Form2 = form_.get();
  form_->Create();
  form_->Show();
  plat::headless::SetScreenForm(form_.get());
}

HeadlessScreen::~HeadlessScreen() {
  plat::headless::SetScreenForm(nullptr);
  Form2 = nullptr;
  form_.reset();
  std::error_code ec;
  if (ownOutDir_) fs::remove_all(outDir_, ec);
}

std::string HeadlessScreen::RowText(int y) const { return plat::Cp1250ToUtf8(form_->GetCanvas().Texts().RowText(y)); }
int HeadlessScreen::Beeps() const { return plat::headless::Beeps(); }
const std::vector<std::string>& HeadlessScreen::Log() const { return plat::headless::Log(); }

bool LogHas(const std::string& text) {
  for (const std::string& l : plat::headless::Log())
    if (l.find(text) != std::string::npos) return true;
  return false;
}

std::string LineWithNonNumber(const std::string& text) {
  // A Polish letter (a byte from 0x80 in Windows-1250) is a letter of the word too.
  auto letter = [](unsigned char c) { return std::isalpha(c) || c >= 0x80; };
  // Character by character, without a copy per place: a report may hold a line of
  // millions of characters.
  auto is = [](const std::string& line, size_t i, const char* word) {
    for (size_t k = 0; k < 3; ++k)
      if (std::tolower((unsigned char)line[i + k]) != word[k]) return false;
    return true;
  };
  for (const std::string& line : Lines(text)) {
    for (size_t i = 0; i + 3 <= line.size(); ++i) {
      if (!is(line, i, "inf") && !is(line, i, "nan")) continue;
      if (i > 0 && letter(line[i - 1])) continue;
      if (i + 3 < line.size() && letter(line[i + 3])) continue;
      return line;
    }
  }
  return "";
}

void ExpectReportShowsNumbersOnly(const std::string& path) {
  std::error_code ec;
  if (path.empty() || !fs::is_regular_file(path, ec)) return;
  EXPECT_EQ(LineWithNonNumber(ReadFileBytes(path)), "") << path << " shows a value that is not a number";
}

void ExpectReportsShowNumbersOnly(const std::string& folder) {
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    const std::string name = e.path().filename().string();
    if (name == "wyniki1.rob" || name == "wyniki2.rob" || e.path().extension() == ".wyn")
      ExpectReportShowsNumbersOnly(e.path().string());
  }
}
