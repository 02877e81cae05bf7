// The virtual-key codes that SDL keys become in the real window.
#include "platform/sdl/keys.h"

#include <gtest/gtest.h>

namespace {

using namespace plat;

struct KeyCase {
  const char* what;
  SDL_Scancode scancode;
  SDL_Keycode sym;
  uint16_t mod;
  uint16_t expected;
};

const KeyCase kCases[] = {
    {"a", SDL_SCANCODE_A, SDLK_a, 0, 'A'},
    {"Shift+A is A too", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, 'A'},
    {"y on a German layout (z place)", SDL_SCANCODE_Z, SDLK_y, 0, 'Y'},
    {"0 of the digit row", SDL_SCANCODE_0, SDLK_0, 0, '0'},
    {"9 of the digit row", SDL_SCANCODE_9, SDLK_9, 0, '9'},
    {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, 0, VK_RETURN},
    {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, VK_RETURN},
    {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, VK_ESCAPE},
    {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, VK_BACK},
    {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, 0, VK_TAB},
    {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, 0, VK_SPACE},
    {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, 0, VK_LEFT},
    {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, 0, VK_DOWN},
    {"PgUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 0, VK_PRIOR},
    {"PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0, VK_NEXT},
    {"Home", SDL_SCANCODE_HOME, SDLK_HOME, 0, VK_HOME},
    {"End", SDL_SCANCODE_END, SDLK_END, 0, VK_END},
    {"Insert", SDL_SCANCODE_INSERT, SDLK_INSERT, 0, VK_INSERT},
    {"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, 0, VK_DELETE},
    {"keypad 0 with Num Lock", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NUM, 96},
    {"keypad 9 with Num Lock", SDL_SCANCODE_KP_9, SDLK_KP_9, KMOD_NUM, 105},
    {"keypad 1 without Num Lock is End", SDL_SCANCODE_KP_1, SDLK_KP_1, 0, VK_END},
    {"keypad 8 without Num Lock is Up", SDL_SCANCODE_KP_8, SDLK_KP_8, 0, VK_UP},
    {"keypad point with Num Lock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM, VK_DECIMAL},
    {"keypad point without Num Lock is Delete", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 0, VK_DELETE},
    {"keypad *", SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY, 0, VK_MULTIPLY},
    {"keypad +", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, 0, VK_ADD},
    {"keypad -", SDL_SCANCODE_KP_MINUS, SDLK_KP_MINUS, 0, VK_SUBTRACT},
    {"keypad /", SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, 0, VK_DIVIDE},
    {"F1", SDL_SCANCODE_F1, SDLK_F1, 0, VK_F1},
    {"F12", SDL_SCANCODE_F12, SDLK_F12, 0, VK_F12},
    {"left Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, VK_SHIFT},
    {"right Ctrl", SDL_SCANCODE_RCTRL, SDLK_RCTRL, KMOD_RCTRL, VK_CONTROL},
    {"right Alt", SDL_SCANCODE_RALT, SDLK_RALT, KMOD_RALT, VK_MENU},
    {";", SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 0, VK_OEM_1},
    {"=", SDL_SCANCODE_EQUALS, SDLK_EQUALS, 0, VK_OEM_PLUS},
    {",", SDL_SCANCODE_COMMA, SDLK_COMMA, 0, VK_OEM_COMMA},
    {"-", SDL_SCANCODE_MINUS, SDLK_MINUS, 0, VK_OEM_MINUS},
    {".", SDL_SCANCODE_PERIOD, SDLK_PERIOD, 0, VK_OEM_PERIOD},
    {"/", SDL_SCANCODE_SLASH, SDLK_SLASH, 0, VK_OEM_2},
    {"`", SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, 0, VK_OEM_3},
    {"[", SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, 0, VK_OEM_4},
    {"\\", SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, 0, VK_OEM_5},
    {"]", SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, 0, VK_OEM_6},
    {"'", SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, 0, VK_OEM_7},
    {"o-umlaut at the ; place", SDL_SCANCODE_SEMICOLON, 0xF6, 0, VK_OEM_1},
    {"a key without a code", SDL_SCANCODE_MUTE, SDLK_MUTE, 0, 0},
};

TEST(SdlKeys, BecomeTheVirtualKeyCodesOfTheToolkit) {
  for (const KeyCase& c : kCases) {
    SDL_Keysym key{};
    key.scancode = c.scancode;
    key.sym = c.sym;
    key.mod = c.mod;
    EXPECT_EQ(sdl::VirtualKeyOf(key), c.expected) << c.what;
  }
}

TEST(SdlKeys, ShiftStateNamesEitherSideOfEachModifier) {
  ShiftState s = sdl::ShiftStateOf(KMOD_RSHIFT | KMOD_LCTRL | KMOD_NUM);
  EXPECT_TRUE(s.shift);
  EXPECT_TRUE(s.ctrl);
  EXPECT_FALSE(s.alt);
  EXPECT_TRUE(sdl::ShiftStateOf(KMOD_RALT).alt);
}

}  // namespace
