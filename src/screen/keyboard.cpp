// The one-key queue of the main window, the two key waits and the back-buffer copy.
#include "screen/keyboard.h"

#include "platform/window.h"
#include "screen/main_window.h"
#include "state/screen_vars.h"

void QueueKey(byte ch) {
  KeyCount = 1;
  KeyBuf[0] = ch;
  KeyBuf[1] = 0;
}

void QueueKeyChar(byte ch) { QueueKey(ch); }

void QueueExtendedKey(byte code) {
  KeyCount = 2;
  KeyBuf[0] = code;
  KeyBuf[1] = 0;
}

// Both waits sleep until the window has events, and handle them.
byte ReadKey() {
  SaveScreenToBuffer();
  for (;;) {
    if (ProgramClosing == 1) return kKeyEsc;
    if (KeyCount > 0) return KeyBuf[--KeyCount];
    plat::WaitForMessages(-1);
  }
}

bool WaitForKey() {
  SaveScreenToBuffer();
  for (;;) {
    if (ProgramClosing == 1) return false;
    if (KeyCount > 0) {
      KeyCount = 0;
      return true;
    }
    plat::WaitForMessages(-1);
  }
}

// Copies into the back buffer what was drawn on the window since the last copy, which
// leaves the buffer equal to the whole client area. Skipped once when ScreenSaveCount
// is 0 (the statics tool keeps its own copy); the counter grows in every case.
void SaveScreenToBuffer() {
  if (ScreenSaveCount > 0) {
    for (const plat::Rect& changed : ScreenCanvas().TakeChangedRects())
      ScreenBitmap->CopyRect(changed.x1, changed.y1, ScreenCanvas(), changed);
  }
  ++ScreenSaveCount;
}
