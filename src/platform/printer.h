// The printer: pages in printer pixels with a canvas, one job at a time.
#pragma once
#include <string>

#include "platform/canvas.h"

namespace plat {

class Printer {
 public:
  // A page of A4 at 300 dots per inch.
  static constexpr int kPageWidth = 2480;
  static constexpr int kPageHeight = 3508;
  int PageWidth() const { return kPageWidth; }
  int PageHeight() const { return kPageHeight; }
  // Starts a job titled title on a white page.
  void BeginDoc(const std::string& title);
  void NewPage();
  // Ends the job and hands it on (CUPS, or a PDF file in the headless backend). False
  // when it could not be printed; a message has then told the user why.
  bool EndDoc();
  void Abort();
  bool Printing() const;
  // The page being drawn; outside a job it measures text at the printer's resolution,
  // and the pen, brush and font set on it carry into the next job.
  Canvas& GetCanvas();
};

Printer& GetPrinter();

}  // namespace plat
