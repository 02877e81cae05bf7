// Inside the platform: what a backend provides to the generic forms, dialogs, printer
// and clipboard code. Program code never includes this header.
#pragma once
#include <string>

#include "platform/canvas.h"
#include "platform/dialogs.h"

namespace plat {
class Form;

class Backend {
 public:
  virtual ~Backend() = default;
  // A form's window: created hidden with the form's outer size and caption.
  virtual void CreateWindow(Form& form) = 0;
  virtual void DestroyWindow(Form& form) = 0;
  virtual void ShowWindow(Form& form, bool visible) = 0;
  virtual void SetCaption(Form& form) = 0;
  virtual void SetSize(Form& form) = 0;  // the form's client size changed
  virtual void Focus(Form& form) = 0;
  // The canvas or the overlays changed: show them (the real window), or nothing.
  virtual void Present(Form& form) = 0;
  // Handles pending events; WaitForMessages first sleeps up to ms for one.
  virtual void ProcessMessages() = 0;
  virtual void WaitForMessages(int ms) = 0;
  virtual bool MessageBox(const std::string& text, const std::string& title, DialogButtons buttons) = 0;
  virtual bool PrintDialog() = 0;
  virtual void NoteMessage(const std::string& text) = 0;
  virtual void Beep() = 0;
  virtual void SleepMs(int ms) = 0;
  virtual int64_t TickCountMs() = 0;
  virtual DateTime Now() = 0;
  virtual bool PutImageOnClipboard(const Canvas& bitmap) = 0;
  // A finished print job as a PDF file: sends it to the chosen printer (or keeps it).
  virtual bool SubmitPrintJob(const std::string& pdfPath, const std::string& title) = 0;
  // Runs the application: the main form is shown; returns once it is closed or
  // Terminate() was called. The default waits for events until then.
  virtual void RunApplication(Form& mainForm);
};

// The chosen backend; a program that uses the platform before choosing one is ended
// with a message.
Backend& CurrentBackend();
bool HasBackend();
// The backend stays in use until another one is set; the caller keeps it alive.
void SetBackend(Backend* backend);

}  // namespace plat
