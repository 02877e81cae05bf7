// Keys of the real window: SDL key events turned into the virtual-key codes and shift
// state that forms receive.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "platform/window.h"

namespace plat::sdl {

// The virtual-key code of a key, or 0 for a key that forms never see. Letters, digits
// and punctuation follow the character of the key on the current layout and, for keys
// whose character has no code, the key's place on a US keyboard; the keypad digits are
// digits only with Num Lock on, otherwise the navigation keys printed on them.
uint16_t VirtualKeyOf(const SDL_Keysym& key);
ShiftState ShiftStateOf(uint16_t mod);

}  // namespace plat::sdl
