// Waiting on the X connection of SDL's windows with poll().
#include "platform/sdl/x11_wait.h"

#include <SDL_syswm.h>
#include <poll.h>

namespace plat::sdl {

void X11Wait::Attach(SDL_Window* window) {
  if (display_) return;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) display_ = info.info.x11.display;
}

bool X11Wait::Wait(int ms, int otherFd) {
  auto* display = static_cast<Display*>(display_);
  // Events Xlib has already read would never wake the poll.
  if (XEventsQueued(display, QueuedAlready) > 0) return true;
  XFlush(display);
  pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {otherFd, POLLIN, 0}};
  int n = poll(fds, otherFd >= 0 ? 2 : 1, ms < 0 ? -1 : ms);
  return n > 0 && fds[0].revents != 0;
}

}  // namespace plat::sdl
