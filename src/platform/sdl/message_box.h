// Message boxes of the real window through SDL (its own X11 dialog on Linux).
#pragma once
#include <SDL.h>

#include <string>
#include <vector>

namespace plat::sdl {

// Shows a modal box over parent (may be null) with the buttons left to right; Enter
// presses button enterButton, Esc button escButton. Texts are UTF-8. Returns the index
// of the button pressed, escButton when the box was closed otherwise, -1 when it could
// not be shown.
int ShowMessageBox(SDL_Window* parent, const std::string& title, const std::string& text,
                   const std::vector<std::string>& buttons, int enterButton, int escButton);

}  // namespace plat::sdl
