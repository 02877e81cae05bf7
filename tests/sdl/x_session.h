// Test support for the real window: a private Xvfb server and child processes with
// time limits, for tests that skip when Xvfb is not installed.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace xtest {

// True when the program is found on PATH.
bool HaveProgram(const std::string& name);

// An Xvfb server on a display number it chose itself; stopped when destroyed.
class XvfbServer {
 public:
  XvfbServer();
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;
  // ":N", or empty when the server did not start.
  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// Sets DISPLAY for this process while it lives, and puts the old value back.
class DisplayVariable {
 public:
  explicit DisplayVariable(const std::string& display);
  ~DisplayVariable();

 private:
  bool had_ = false;
  std::string old_;
};

// A child process in its own working directory with extra environment entries.
class Child {
 public:
  Child(const std::vector<std::string>& argv, const std::string& workdir,
        const std::vector<std::string>& env);
  ~Child();  // kills it when it still runs
  pid_t Pid() const { return pid_; }
  // Waits up to ms for the end; the exit status (or 128 + signal), -1 on time-out.
  int Wait(int ms);
  // CPU time (user + system) used so far, in ms; -1 when it cannot be read.
  long CpuMs() const;

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = -1;
};

// Runs a shell command with a time limit (seconds); its standard output, trimmed.
// *status gets its exit status when given.
std::string Run(const std::string& command, int seconds, int* status = nullptr);

}  // namespace xtest
