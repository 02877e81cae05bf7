// vel-mira-run: runs the whole program on the headless backend from a key script and
// writes what happened into an out folder (log.txt, snaps, printed PDFs, clipboard PNGs).
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/headless/headless.h"
#include "screen/graphics.h"
#include "shell/program.h"
#include "state/screen_vars.h"

namespace {

const char kUsage[] =
    "usage: vel-mira-run --workdir DIR --keys FILE --out DIR [--clock \"YYYY-MM-DD HH:MM:SS\"]\n"
    "Runs VEL-MIRA in DIR on the key script FILE (one item per line: key NAME [COUNT],\n"
    "type TEXT, click X Y, close ok|cancel, answer ok|cancel, snap NAME; # comments).\n"
    "Writes log.txt and the snaps into the out folder. Exit code 0, 2 for bad arguments,\n"
    "3 when the program did not end after the script.\n";

[[noreturn]] void Fail(const std::string& msg) {
  std::fprintf(stderr, "vel-mira-run: %s\n", msg.c_str());
  std::exit(2);
}

struct FileStamp {
  off_t size;
  int64_t mtimeNs;
  bool operator==(const FileStamp&) const = default;
};

std::map<std::string, FileStamp> FilesIn(const std::string& dir) {
  std::map<std::string, FileStamp> files;
  DIR* d = opendir(dir.c_str());
  if (!d) return files;
  while (dirent* e = readdir(d)) {
    struct stat st;
    std::string name = e->d_name;
    if (stat((dir + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    files[name] = {st.st_size, int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  }
  closedir(d);
  return files;
}

bool ParseClock(const std::string& s, plat::DateTime* t) {
  int n = 0;
  if (std::sscanf(s.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &t->year, &t->month, &t->day, &t->hour, &t->minute,
                  &t->second, &n) != 6 ||
      n != int(s.size()))
    return false;
  static const int days[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (t->year % 4 == 0 && t->year % 100 != 0) || t->year % 400 == 0;
  return t->year >= 1900 && t->year <= 9999 && t->month >= 1 && t->month <= 12 && t->day >= 1 &&
         t->day <= days[t->month - 1] && !(t->month == 2 && t->day == 29 && !leap) && t->hour <= 23 &&
         t->minute <= 59 && t->second <= 59 && t->hour >= 0 && t->minute >= 0 && t->second >= 0;
}

// The name of a colour in the text listings: its index in the program's 16-colour
// palette (7 is the window background), or #rrggbb for any other colour. The palette
// lookup must not move the program's CurrentColorIndex.
std::string PaletteName(plat::Color c) {
  if (c == BackgroundColor) return "7";
  word saved = CurrentColorIndex;
  std::string name;
  for (int i = 0; i < 16 && name.empty(); ++i)
    if (i != 7 && PaletteColor(i) == c) name = std::to_string(i);
  CurrentColorIndex = saved;
  return name;
}

std::string g_outDir, g_workDir;
std::map<std::string, FileStamp> g_before;

// log.txt: the log lines, then one "file: NAME" line per file of the working
// directory that is new or changed.
void WriteLog() {
  std::ofstream out(g_outDir + "/log.txt", std::ios::binary);
  for (const std::string& l : plat::headless::Log()) out << l << '\n';
  for (const auto& [name, stamp] : FilesIn(g_workDir)) {
    auto it = g_before.find(name);
    if (it == g_before.end() || !(it->second == stamp)) out << "file: " << name << '\n';
  }
  out.close();
  if (!out) std::fprintf(stderr, "vel-mira-run: cannot write %s/log.txt\n", g_outDir.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::string workdir, keys, out, clock = "2026-01-01 12:00:00";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    if (a != "--workdir" && a != "--keys" && a != "--out" && a != "--clock") Fail("unknown option '" + a + "'\n" + kUsage);
    if (i + 1 >= argc) Fail("option " + a + " needs a value");
    std::string v = argv[++i];
    (a == "--workdir" ? workdir : a == "--keys" ? keys : a == "--out" ? out : clock) = v;
  }
  if (workdir.empty() || keys.empty() || out.empty()) Fail(std::string("--workdir, --keys and --out are needed\n") + kUsage);
  plat::headless::Options options;
  if (!ParseClock(clock, &options.clock)) Fail("bad clock '" + clock + "' (YYYY-MM-DD HH:MM:SS)");
  struct stat st;
  if (stat(workdir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) Fail("working directory '" + workdir + "' does not exist");
  std::ifstream in(keys, std::ios::binary);
  if (!in) Fail("cannot read the key script '" + keys + "': " + std::strerror(errno));
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) Fail("cannot read the key script '" + keys + "'");
  std::string error;
  if (!plat::headless::ParseScript(text.str(), &options.items, &error)) Fail(keys + ": " + error);
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  g_outDir = std::filesystem::absolute(out, ec).string();
  if (stat(g_outDir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) Fail("cannot make the out folder '" + out + "'");
  if (chdir(workdir.c_str()) != 0) Fail("cannot enter '" + workdir + "': " + std::strerror(errno));
  g_workDir = ".";
  g_before = FilesIn(g_workDir);

  options.outDir = g_outDir;
  options.colorName = PaletteName;
  options.onStuck = WriteLog;
  plat::headless::UseHeadlessBackend(options);
  StartProgram();
  WriteLog();
  return 0;
}
