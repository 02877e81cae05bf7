// The printer: a job is drawn as PDF pages of A4 at 300 dpi into a temporary file and
// handed to the backend when it ends.
#include "platform/printer.h"

#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "platform/backend_impl.h"
#include "platform/text_encoding.h"

namespace plat {

namespace {
struct Job {
  std::unique_ptr<Canvas> canvas;
  std::string path, title;
  bool printing = false;
};
Job& TheJob() {
  static auto* job = new Job;
  return *job;
}

// A fresh file name for a job: /tmp (or $TMPDIR)/vel-mira-print-XXXXXX.pdf, created empty.
std::string TempPdfPath() {
  const char* dir = std::getenv("TMPDIR");
  std::string path = std::string(dir && *dir ? dir : "/tmp") + "/vel-mira-print-XXXXXX.pdf";
  int fd = mkstemps(path.data(), 4);
  if (fd < 0) return "";
  close(fd);
  return path;
}
}  // namespace

Printer& GetPrinter() {
  static Printer printer;
  return printer;
}

Canvas& Printer::GetCanvas() {
  Job& j = TheJob();
  if (!j.canvas) j.canvas.reset(new Canvas(kPageWidth, kPageHeight, 300));
  return *j.canvas;
}

void Printer::BeginDoc(const std::string& title) {
  Job& j = TheJob();
  if (j.printing) Abort();
  Canvas& c = GetCanvas();
  j.title = title;
  j.path = TempPdfPath();
  if (j.path.empty() || !c.OpenPdf(j.path)) {
    if (!j.path.empty()) unlink(j.path.c_str());
    j.path.clear();
  }
  // A job that has no file still runs, so the caller's drawing goes on; EndDoc reports it.
  j.printing = true;
}

void Printer::NewPage() {
  if (TheJob().printing) GetCanvas().NewPdfPage();
}

bool Printer::EndDoc() {
  Job& j = TheJob();
  if (!j.printing) return false;
  j.printing = false;
  bool written = GetCanvas().ClosePdf() && !j.path.empty();
  bool ok = false;
  if (written)
    ok = CurrentBackend().SubmitPrintJob(j.path, j.title);
  else
    CurrentBackend().MessageBox(W("Nie można zapisać pliku wydruku."), "Drukowanie",
                                DialogButtons::Ok);
  if (!j.path.empty()) unlink(j.path.c_str());
  j.path.clear();
  return ok;
}

void Printer::Abort() {
  Job& j = TheJob();
  if (!j.printing) return;
  j.printing = false;
  GetCanvas().ClosePdf();
  if (!j.path.empty()) unlink(j.path.c_str());
  j.path.clear();
}

bool Printer::Printing() const { return TheJob().printing; }

}  // namespace plat
