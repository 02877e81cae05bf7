// Printing: a bitmap scaled onto one page in its proportions, and text lines in pages
// under the report header with the page label.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "output/report_header.h"
#include "output/screen_images.h"
#include "platform/printer.h"
#include "shell/shell_fixture.h"
#include "state/report.h"

namespace {

plat::Font PrintFont() {
  plat::Font f;
  f.name = "Courier New";
  f.sizePt = 10;
  return f;
}

// Lines per page: rows from 5 (after the header) while top + row h stays above the
// bottom margin.
int LinesPerPage(int top, int bottom) {
  plat::Canvas& c = plat::GetPrinter().GetCanvas();
  c.font = PrintFont();
  const int h = c.TextHeight("A");
  int rows = 5;
  while (top + (rows + 1) * h < plat::Printer::kPageHeight - bottom) ++rows;
  return rows + 1 - 5;
}

std::vector<std::string> Lines(int n) {
  std::vector<std::string> lines;
  for (int i = 1; i <= n; ++i) lines.push_back("WIERSZ " + std::to_string(i));
  return lines;
}

}  // namespace

class PrintingTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    BuildReportHeader();
    PrintPageNumber = 1;
  }
  int PdfPages(const std::string& pdf) {
    const std::string info = Run("pdfinfo " + pdf);
    size_t at = info.find("Pages:");
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
  }
};

// A last line that exactly fills a page gives one more page that holds only the header.
TEST_F(PrintingTest, PagesOfTextUnderTheHeader) {
  const int perPage = LinesPerPage(500, 500);
  ASSERT_GT(perPage, 40);
  EXPECT_EQ(PrintTextLines(Lines(perPage - 1), PrintFont(), true, 500, 50, 500, 500), 1);
  EXPECT_EQ(PdfPages("print1.pdf"), 1);
  PrintPageNumber = 1;
  EXPECT_EQ(PrintTextLines(Lines(perPage), PrintFont(), true, 500, 50, 500, 500), 2);
  EXPECT_EQ(PdfPages("print2.pdf"), 2);
  EXPECT_EQ(PrintPageNumber, 2);
  const std::string page2 = Run("pdftotext -f 2 -l 2 -layout print2.pdf -");
  EXPECT_NE(page2.find("str:2"), std::string::npos) << page2;
  EXPECT_NE(page2.find("PN-90/B-03200"), std::string::npos);
  EXPECT_EQ(page2.find("WIERSZ"), std::string::npos);
}

// On page 1 the label ends where the widest of header lines 0 to 2 ends; on later pages
// at the right margin.
TEST_F(PrintingTest, PageLabelEndsAtTheHeaderThenAtTheMargin) {
  const int perPage = LinesPerPage(500, 500);
  PrintTextLines(Lines(perPage + 3), PrintFont(), true, 500, 50, 500, 500);
  const std::string bbox = Run("pdftotext -bbox print1.pdf -");
  std::vector<double> labelEnds, headerEnd;
  size_t at = 0;
  while ((at = bbox.find("xMax=\"", at)) != std::string::npos) {
    const double xMax = std::stod(bbox.substr(at + 6));
    const size_t wordStart = bbox.find('>', at) + 1;
    const std::string word = bbox.substr(wordStart, bbox.find('<', wordStart) - wordStart);
    if (word.rfind("str:", 0) == 0) labelEnds.push_back(xMax);
    if (word == "PN-90/B-03200") headerEnd.push_back(xMax);
    at = wordStart;
  }
  ASSERT_EQ(labelEnds.size(), 2u);
  ASSERT_FALSE(headerEnd.empty());
  const double points = 72.0 / 300;  // pdftotext measures in points
  EXPECT_NEAR(labelEnds[0], headerEnd[0], 2);
  EXPECT_NEAR(labelEnds[1], (plat::Printer::kPageWidth - 50) * points, 2);
}

// A bitmap twice as wide as high fills the width between the margins and half as much
// height, from the top left corner of the margins.
TEST_F(PrintingTest, BitmapKeepsItsProportions) {
  plat::Canvas bitmap(200, 100);
  bitmap.brush = {plat::Rgb(255, 0, 0), plat::BrushStyle::Solid};
  bitmap.FillRect(0, 0, 200, 100);
  PrintBitmap(bitmap, true, true);
  Run("pdftoppm -r 30 -singlefile print1.pdf page");
  const std::string ppm = Read("page.ppm");
  int w = 0, h = 0, maxValue = 0, used = 0;
  ASSERT_EQ(std::sscanf(ppm.c_str(), "P6 %d %d %d%n", &w, &h, &maxValue, &used), 3);
  const std::string rgb = ppm.substr(size_t(used) + 1);
  int x1 = w, y1 = h, x2 = -1, y2 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = 3 * (size_t(y) * w + x);
      if (uint8_t(rgb[i]) > 200 && uint8_t(rgb[i + 1]) < 60) {
        x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
      }
    }
  // At 30 dpi: margins of 50 pixels, 148 pixels between them, so 74 high.
  EXPECT_NEAR(x1, 50, 1);
  EXPECT_NEAR(y1, 50, 1);
  EXPECT_NEAR(x2 - x1 + 1, 148, 2);
  EXPECT_NEAR(y2 - y1 + 1, 74, 2);
}
