// The headless backend: no window, a script of input items, a virtual clock, and files
// for what a desktop would show or print.
//
//   Item, ParseScript          the key script (see the runner's usage)
//   KeyForName, KeyForChar     key names and typed characters as virtual-key codes
//   UseHeadlessBackend         makes the platform run on a script
//   SetScreenForm              the window that takes the keys and is snapped
//   Beeps, Log, AddLog         what happened
//   SnapScreen, TextListing    the screen as PNG and as a text model listing
//   ItemsLeft, Stuck           how the script went
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/dialogs.h"

namespace plat {
class Form;

namespace headless {

struct Item {
  enum Kind { Key, Click, Close, Answer, Snap } kind = Key;
  int line = 0;      // line of the script file
  uint16_t key = 0;  // virtual-key code
  bool shift = false;
  int x = 0, y = 0;  // click position
  bool ok = true;    // close / answer
  std::string name;  // snap
};

// Parses a script. On a malformed line returns false with "line N: ..." in *error and
// no items. `key NAME COUNT` gives COUNT items; `type TEXT` one item per character.
bool ParseScript(const std::string& text, std::vector<Item>* items, std::string* error);
// The virtual-key code and Shift state of a key name of the script (Enter, F5, KP3,
// a, A, "*", ...) or of a character typed on a US keyboard; false when there is none.
bool KeyForName(const std::string& name, uint16_t* key, bool* shift);
bool KeyForChar(char c, uint16_t* key, bool* shift);

struct Options {
  std::vector<Item> items;
  std::string outDir;  // where snaps, printed PDFs and clipboard PNGs go
  DateTime clock{2026, 1, 1, 12, 0, 0};
  // Maps a colour to the name written in text listings (the program's palette index);
  // without it, or when it gives "", colours are written as #rrggbb.
  std::function<std::string(Color)> colorName;
  // Called when the program did not end after the script (see Stuck) before the
  // process exits with code 3; without it the log is written to outDir/log.txt.
  std::function<void()> onStuck;
};

// Makes the headless backend the current one, starting afresh (log, beeps, clock) with
// these options. The items are handed over one per WaitForMessages call (snap and
// answer items go along with the next one); ProcessMessages hands over nothing.
void UseHeadlessBackend(const Options& options);
// The form whose canvas the snaps show and which receives the keys (the main window);
// before it is set the first visible form is taken.
void SetScreenForm(Form* form);

int Beeps();
// Every beep, message box, dialog and written file, one line each, in order.
const std::vector<std::string>& Log();
void AddLog(const std::string& line);
// Writes NAME.png and NAME.txt (x,y,colour,text per visible run, UTF-8) into the out
// folder and logs "snap: NAME"; false when there is no window or it cannot write.
bool SnapScreen(const std::string& name);
// The text listing of SnapScreen for a canvas, one "x,y,colour,text" line per run.
std::string TextListing(const Canvas& canvas);
// Items not yet handed to the program.
size_t ItemsLeft();
// Set when the program kept waiting after the script ran out and the close was
// confirmed: the program did not end.
bool Stuck();

}  // namespace headless
}  // namespace plat
