// The scenario runner vel-mira-run: its arguments, and a run through RunScenario.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "support/scenario.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
  int code;
  std::string output;
};

// Runs the runner through the shell with args (already quoted), stderr included.
Outcome RunRunner(const std::string& args) {
  std::string cmd = std::string("'") + VELMIRA_RUNNER + "' " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  Outcome o{-1, ""};
  if (!p) return o;
  char buf[512];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) o.output.append(buf, n);
  int status = pclose(p);
  o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

}  // namespace

TEST(Runner, BadArgumentsAreClearErrorsWithCode2) {
  char tmpl[] = "/tmp/vel-mira-runner-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  std::string dir = tmpl;
  std::ofstream(dir + "/good.keys") << "key Esc\n";
  std::ofstream(dir + "/bad.keys") << "key Esc\nkey Entr\n";
  std::string ok = " --workdir " + dir + " --out " + dir + "/out";
  struct Case {
    std::string args, message;
  } cases[] = {
      {"", "--workdir, --keys and --out are needed"},
      {"--bogus 1" + ok + " --keys " + dir + "/good.keys", "unknown option '--bogus'"},
      {ok + " --keys", "option --keys needs a value"},
      {ok + " --keys " + dir + "/none.keys", "cannot read the key script"},
      {ok + " --keys " + dir + "/bad.keys", "bad.keys: line 2: unknown key 'Entr'"},
      {ok + " --keys " + dir + "/good.keys --clock '2026-02-29 10:00:00'", "bad clock '2026-02-29 10:00:00'"},
      {ok + " --keys " + dir + "/good.keys --clock 2026-03-15", "bad clock"},
      {"--workdir " + dir + "/nowhere --out " + dir + "/out --keys " + dir + "/good.keys",
       "working directory '" + dir + "/nowhere' does not exist"},
  };
  for (const Case& k : cases) {
    Outcome o = RunRunner(k.args);
    EXPECT_EQ(o.code, 2) << k.args;
    EXPECT_NE(o.output.find(k.message), std::string::npos) << k.args << "\n" << o.output;
  }
  fs::remove_all(dir);
}

// Whatever the program shows, a run ends by itself, snaps what is asked for and lists
// the files it made.
TEST(Runner, ScenarioRunEndsAndReports) {
  ScenarioOptions options;
  options.files["notes.txt"] = "left alone";
  ScenarioResult r = RunScenario("snap first\n", options);
  ASSERT_EQ(r.exitCode, 0) << r.errors;
  EXPECT_NE(std::find(r.log.begin(), r.log.end(), "snap: first"), r.log.end());
  EXPECT_NE(std::find(r.log.begin(), r.log.end(), "end of script: close"), r.log.end());
  EXPECT_TRUE(fs::exists(r.outdir + "/first.png"));
  EXPECT_EQ(r.File("notes.txt"), "left alone");
  EXPECT_FALSE(r.HasFile("missing.txt"));
  EXPECT_EQ(r.File("missing.txt"), "");
  for (const std::string& l : r.log) EXPECT_NE(l, "file: notes.txt");  // unchanged
}
