// Choice of the backend: the real desktop (SDL2) or the headless test backend.
#pragma once
#include <string>

namespace plat {

// Opens the display. False with a message in *error when there is none.
bool UseDesktopBackend(std::string* error);

}  // namespace plat
