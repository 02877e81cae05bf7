// Screen images as files, on the clipboard and on paper; text lines printed in pages
// under the report header.
#include "output/screen_images.h"

#include <algorithm>
#include <string>

#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/image_files.h"
#include "platform/printer.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/main_screen.h"
#include "screen/main_window.h"
#include "state/report.h"
#include "state/screen_vars.h"

namespace {

constexpr int kStatusRows = 19;  // the status line at the bottom is left out of images
constexpr int kPrintMargin = 500;
const std::string kJobTitle = "VEL-MIRA";

// For paper: white becomes magenta and the window background white, over the area
// copied. The colours are those of the window at the copy (the image's own pixels): a
// message shown and cleared since then does not punch a hole into the drawing.
void RecolourForPaper(plat::Canvas& bitmap, int height) {
  const plat::Color white = plat::Rgb(255, 255, 255), magenta = plat::Rgb(255, 0, 255);
  const plat::Color background = BackgroundColor & 0xFFFFFF;
  const int width = bitmap.Width();
  for (int y = 0; y < height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(bitmap.Data()) + size_t(y) * bitmap.Stride());
    for (int x = 0; x < width; ++x) {
      const plat::Color c = row[x] & 0xFFFFFF;
      if (c == white)
        row[x] = (row[x] & 0xFF000000) | magenta;
      else if (c == background)
        row[x] = (row[x] & 0xFF000000) | white;
    }
  }
  bitmap.MarkChanged({0, 0, width, height});
}

}  // namespace

// A file that cannot be written, or a missing clipboard, is reported in a message.
void SaveScreenImage(int mode, int number, bool print) {
  plat::Canvas& screen = ScreenCanvas();
  const int width = screen.Width(), height = screen.Height();
  const int copied = std::max(0, height - kStatusRows);
  plat::Canvas bitmap(width, height);
  bitmap.CopyRect(0, 0, screen, {0, 0, width, copied});

  bool clipboardFailed = false;
  if (mode == 2) clipboardFailed = !plat::CopyBitmapToClipboard(bitmap);
  const std::string name = "Ekran" + std::to_string(number);
  const bool bmpSaved = plat::SaveBmp(bitmap, name + ".bmp");
  const bool jpgSaved = plat::SaveJpeg(bitmap, name + ".jpg");
  if (!bmpSaved || !jpgSaved)
    ShowMessageAndWait(12, 440, W("BŁĄD ZAPISU PLIKU ") + name + (bmpSaved ? ".jpg!" : ".bmp!"), "", "");
  if (clipboardFailed) ShowMessageAndWait(12, 440, W("NIE MOŻNA SKOPIOWAĆ RYSUNKU DO SCHOWKA!"), "", "");

  if (print && mode != 2) {
    RecolourForPaper(bitmap, copied);
    PrintBitmap(bitmap, true, false);
  }
}

void PrintBitmap(const plat::Canvas& bitmap, bool keepAspect, bool noDialog) {
  if (!noDialog && !plat::PrintDialog()) return;
  plat::Printer& printer = plat::GetPrinter();
  plat::Rect target{kPrintMargin, kPrintMargin, printer.PageWidth() - kPrintMargin,
                    printer.PageHeight() - kPrintMargin};
  if (keepAspect && bitmap.Height() > 0) {
    const double r = double(bitmap.Width()) / bitmap.Height();
    const double targetWidth = target.x2 - target.x1, targetHeight = target.y2 - target.y1;
    if (r > targetWidth / targetHeight)
      target.y2 = target.y1 + RoundToInt(targetWidth / r);
    else
      target.x2 = target.x1 + RoundToInt(targetHeight * r);
  }
  printer.BeginDoc(kJobTitle);
  plat::Canvas& canvas = printer.GetCanvas();
  canvas.TextOut(0, 0, "");
  canvas.StretchDraw(target, bitmap);
  printer.EndDoc();
}

int PrintTextLines(const std::vector<std::string>& lines, const plat::Font& font, bool noDialog, int left, int right,
                   int top, int bottom) {
  if (!noDialog && !plat::PrintDialog()) return 0;
  plat::Printer& printer = plat::GetPrinter();
  plat::Canvas& canvas = printer.GetCanvas();
  canvas.font = font;
  canvas.pen.color = font.color;
  canvas.brush.style = plat::BrushStyle::Clear;

  int h = canvas.TextHeight("A");
  for (const std::string& line : lines) h = std::max(h, canvas.TextHeight(line));
  int headerWidth = 0;
  for (int i = 0; i <= 2; ++i) headerWidth = std::max(headerWidth, canvas.TextWidth(PrintHeaderLines[i]));
  const int pageWidth = printer.PageWidth(), pageHeight = printer.PageHeight();
  for (size_t i = 0; i < lines.size(); ++i)
    if (canvas.TextFit(lines[i], pageWidth - left - right) < lines[i].size())
      plat::MessageBox(W("Linia ") + std::to_string(i) + W(" jest dłuższa niż szerokość strony"), kJobTitle,
                       plat::DialogButtons::Ok);

  printer.BeginDoc(kJobTitle);
  canvas.font = font;
  canvas.brush.style = plat::BrushStyle::Clear;
  int pages = 1, row = 0;
  // A line is laid out only as far as the edge of the paper: nothing beyond it shows.
  auto printRow = [&](const std::string& s) {
    canvas.TextOut(left, top + row * h, s.substr(0, canvas.TextFit(s, pageWidth - left) + 1));
  };
  auto printHeader = [&] {
    canvas.font.color = plat::Rgb(0, 0, 128);
    for (row = 0; row <= 2; ++row) printRow(PrintHeaderLines[row]);
    printRow(PrintHeaderLines[3]);
    const std::string label = "str:" + std::to_string(PrintPageNumber);
    const int labelEnd = pages == 1 ? left + headerWidth : pageWidth - right;
    canvas.TextOut(labelEnd - canvas.TextWidth(label), top + row * h, label);
    row = 4;
    printRow(PrintHeaderLines[4]);
    row = 5;
    canvas.font.color = plat::Rgb(0, 0, 0);
  };
  printHeader();
  for (const std::string& line : lines) {
    printRow(line);
    ++row;
    if (top + row * h >= pageHeight - bottom) {
      printer.NewPage();
      ++pages;
      ++PrintPageNumber;
      printHeader();
    }
  }
  return printer.EndDoc() ? pages : 0;
}
