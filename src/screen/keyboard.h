// The one-key queue of the main window and the two waits that read it.
//
//   QueueKey, QueueKeyChar, QueueExtendedKey   fill the queue
//   ReadKey          the next key byte; 27 at once while the program is closing
//   WaitForKey       any key, the queue emptied; false at once while closing
//   SaveScreenToBuffer   copies the window into the back buffer
#pragma once
#include "state/types.h"

void QueueKey(byte ch);
void QueueKeyChar(byte ch);
void QueueExtendedKey(byte code);
byte ReadKey();
bool WaitForKey();
void SaveScreenToBuffer();

// Extended key scan codes (after a 0 byte).
constexpr byte kKeyUp = 72, kKeyDown = 80, kKeyLeft = 75, kKeyRight = 77, kKeyHome = 71,
               kKeyEnd = 79, kKeyPgUp = 73, kKeyPgDn = 81, kKeyF1 = 59, kKeyF2 = 60,
               kKeyClick = 255;
