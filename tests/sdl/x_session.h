// Test support for the real window: a private Xvfb server and child processes with
// time limits, for tests that skip when Xvfb is not installed.
#pragma once
#include <sys/types.h>

#include <cstdint>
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
// *status gets its exit status when given. The command must hold no single quote.
std::string Run(const std::string& command, int seconds, int* status = nullptr);

// A client of an X display, for finding, focusing, closing and photographing windows.
class XClient {
 public:
  explicit XClient(const std::string& display);
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;
  bool Connected() const { return display_ != nullptr; }

  // The mapped top-level window whose title (UTF-8) is title (any title when empty),
  // waiting up to ms; 0 when none appeared.
  unsigned long FindWindow(const std::string& title, int ms);
  // Waits up to ms until no mapped top-level window has that title.
  bool WaitGone(const std::string& title, int ms);
  std::string Title(unsigned long window);
  // Gives the window the keyboard (there is no window manager to do it).
  void Focus(unsigned long window);
  // Presses keys (xdotool key names, blank-separated) on the focused window.
  void Keys(unsigned long window, const std::string& keys);
  // Clicks button (1 left, 3 right) at (x, y) of the window.
  void Click(unsigned long window, int x, int y, int button);
  // Asks the window to close as a window manager's close box does (WM_DELETE_WINDOW).
  void RequestClose(unsigned long window);
  // Lays a window over the rectangle for a moment and takes it away, so that the
  // window below must draw itself again.
  void CoverAndUncover(int x, int y, int width, int height);

  // The CLIPBOARD selection converted to target (sent in one piece), waiting up to ms
  // for its owner; empty when refused or not answered.
  std::string ReadClipboard(const std::string& target, int ms);

  struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB
    uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
    size_t Colours() const;
  };
  // The window's client area as it is on the screen.
  Picture Capture(unsigned long window);

 private:
  std::string name_;
  void* display_ = nullptr;
};

// Saves a picture as PNG; false when it cannot.
bool SavePicture(const XClient::Picture& picture, const std::string& path);

}  // namespace xtest
