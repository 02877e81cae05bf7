// Dialogs and system services, answered by the backend in use.
#include "platform/dialogs.h"

#include "platform/backend_impl.h"

namespace plat {

bool MessageBox(const std::string& text, const std::string& title, DialogButtons buttons) {
  return CurrentBackend().MessageBox(text, title, buttons);
}
bool PrintDialog() { return CurrentBackend().PrintDialog(); }
void NoteMessage(const std::string& text) { CurrentBackend().NoteMessage(text); }
void Beep() { CurrentBackend().Beep(); }
void SleepMs(int ms) { CurrentBackend().SleepMs(ms); }
int64_t TickCountMs() { return CurrentBackend().TickCountMs(); }
DateTime Now() { return CurrentBackend().Now(); }

}  // namespace plat
