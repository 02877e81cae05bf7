// Dialogs and system services: message boxes, the print dialog, beep, sleep, clock.
#pragma once
#include <cstdint>
#include <string>

namespace plat {

enum class DialogButtons { Ok, OkCancel };
// True for OK. Texts are Windows-1250.
bool MessageBox(const std::string& text, const std::string& title, DialogButtons buttons);
// Lets the user pick a printer; false when cancelled or when there is none (a
// message then says so). The chosen destination is used by the next print job.
bool PrintDialog();
// Records a message that the program showed on its own screen: the headless backend
// writes it to its log ("message: " and the lines top to bottom joined by " | "); the
// desktop does nothing with it.
void NoteMessage(const std::string& text);
void Beep();
void SleepMs(int ms);
// Milliseconds since some fixed point (the virtual clock in the headless backend).
int64_t TickCountMs();

struct DateTime {
  int year, month, day, hour, minute, second;
};
DateTime Now();

}  // namespace plat
