// Waiting for events on the X connection under SDL's windows together with another
// connection's file (the clipboard's), without waking SDL when nothing came.
#pragma once
#include <SDL.h>

namespace plat::sdl {

class X11Wait {
 public:
  // Learns the connection from a window; nothing when SDL does not run on X11.
  void Attach(SDL_Window* window);
  bool Attached() const { return display_ != nullptr; }
  // Sleeps until SDL's connection or otherFd (when not -1) has something to read, or
  // ms have passed (ms < 0: no limit). True when SDL's connection may hold events for
  // SDL to read.
  bool Wait(int ms, int otherFd);

 private:
  void* display_ = nullptr;  // the Display of SDL's windows
};

}  // namespace plat::sdl
