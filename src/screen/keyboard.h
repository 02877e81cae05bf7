// The one-key queue of the main window and the two waits that read it.
//
//   QueueKey, QueueKeyChar, QueueExtendedKey   fill the queue
//   ReadKey          the next key byte; 27 at once while the program is closing
//   WaitForKey       any key, the queue emptied; false at once while closing
//   SaveScreenToBuffer   copies the window into the back buffer
#pragma once
#include "state/codes.h"
#include "state/types.h"

void QueueKey(byte ch);
void QueueKeyChar(byte ch);
void QueueExtendedKey(byte code);
byte ReadKey();
bool WaitForKey();
void SaveScreenToBuffer();
