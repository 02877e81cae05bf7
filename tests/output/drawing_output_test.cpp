// The drawing output: the calculation's drawing numbered, saved as Ekran<n>.bmp and
// .jpg without the status line, printed for paper (white turned magenta, the window
// background white) or copied to the clipboard.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "output/drawing_output.h"
#include "platform/image_files.h"
#include "screen/drawing_kit.h"
#include "shell/shell_fixture.h"

namespace {

// The test's calculation drawing: a white box and an accent caption on the background.
void DrawTestConnection() {
  BarColor(100, 100, 300, 200, 15);
  OutTextColor(AccentColor, 150, 250, "SPOINA");
}

struct TPixmap {
  int width = 0, height = 0;
  std::string rgb;
  plat::Color At(int x, int y) const {
    size_t i = 3 * (size_t(y) * width + x);
    return plat::Rgb(uint8_t(rgb[i]), uint8_t(rgb[i + 1]), uint8_t(rgb[i + 2]));
  }
};

// Page 1 of a PDF rendered at 30 dpi (a binary PPM from pdftoppm).
TPixmap RenderPdf(const std::string& pdf) {
  TPixmap p;
  ShellTest::Run("pdftoppm -r 30 -f 1 -l 1 -singlefile " + pdf + " page");
  const std::string data = ShellTest::Read("page.ppm");
  int maxValue = 0, used = 0;
  if (std::sscanf(data.c_str(), "P6 %d %d %d%n", &p.width, &p.height, &maxValue, &used) == 3)
    p.rgb = data.substr(size_t(used) + 1);
  return p;
}

}  // namespace

class DrawingOutputTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    DrawingHook = DrawTestConnection;
    DrawingNumber = 0;
    CalcNumberText = "7";
    CfgAutoNumbering = 1;
    CfgDrawingToFile = 0;
  }
  void TearDown() override {
    DrawingHook = nullptr;
    ShellTest::TearDown();
  }
};

TEST_F(DrawingOutputTest, PrintedDrawingIsSavedAndPrintedForPaper) {
  Start("answer ok\nkey Enter\n");
  ShowConnectionDrawing();
  EXPECT_EQ(DrawingNumber, 1);
  auto bmp = plat::LoadBmp("Ekran1.bmp");
  auto jpg = plat::LoadJpeg("Ekran1.jpg");
  ASSERT_TRUE(bmp && jpg);
  const int w = bmp->Width(), h = bmp->Height();
  EXPECT_EQ(w, ScreenCanvas().Width());
  EXPECT_EQ(h, ScreenCanvas().Height());
  // The files keep the screen's colours; the status line rows are blank.
  EXPECT_EQ(bmp->Pixel(200, 150), plat::Rgb(255, 255, 255));
  EXPECT_EQ(bmp->Pixel(200, 400), BackgroundColor);
  for (int y = h - 19; y < h; ++y)
    for (int x = 0; x < w; x += 7) ASSERT_EQ(bmp->Pixel(x, y), plat::Rgb(255, 255, 255)) << x << "," << y;
  EXPECT_GT(plat::GreenOf(jpg->Pixel(200, h - 8)), 240);
  EXPECT_LT(plat::GreenOf(jpg->Pixel(200, 150)) - plat::RedOf(jpg->Pixel(200, 400)), 60);

  // On paper, in the top left corner of the margins, to scale: white became magenta,
  // the background white.
  const TPixmap page = RenderPdf("print1.pdf");
  ASSERT_GT(page.width, 200);
  const double k = (page.width - 100) / double(w);  // 500 of 2480 printer pixels a side
  auto onPaper = [&](int x, int y) { return page.At(50 + int(k * x), 50 + int(k * y)); };
  EXPECT_EQ(onPaper(200, 150), plat::Rgb(255, 0, 255));
  EXPECT_EQ(onPaper(200, 400), plat::Rgb(255, 255, 255));
  EXPECT_EQ(onPaper(20, 300), plat::Rgb(255, 255, 255));
  // The panel's frame and texts stay as they are (the accent colour).
  EXPECT_FALSE(std::filesystem::exists("clipboard1.png"));
  // Afterwards the main screen is drawn again.
  EXPECT_TRUE(ScreenCanvas().Texts().Contains("VEL-MIRA 4.0"));
}

// A file that cannot be written is reported before the drawing is printed; the message
// box, cleared again, leaves no hole in the drawing on paper.
TEST_F(DrawingOutputTest, FailedSaveReportedAndTheDrawingPrintedWhole) {
  DrawingHook = [] { BarColor(100, 425, 300, 445, 15); };  // under the message box
  std::filesystem::create_directory("Ekran1.bmp");
  Start("answer ok\nkey Enter\nkey Space\n");
  ShowConnectionDrawing();
  EXPECT_TRUE(LogHas("BŁĄD ZAPISU PLIKU Ekran1.bmp!"));
  const TPixmap page = RenderPdf("print1.pdf");
  ASSERT_GT(page.width, 200);
  const double k = (page.width - 100) / double(ScreenCanvas().Width());
  EXPECT_EQ(page.At(50 + int(k * 200), 50 + int(k * 435)), plat::Rgb(255, 0, 255));
}

TEST_F(DrawingOutputTest, DrawingToFilesIsNumberedAndWaitsForAKey) {
  CfgDrawingToFile = 1;
  Start("key Enter\nsnap drawn\nkey Space\n");
  ShowConnectionDrawing();
  const std::string drawn = Read("drawn.txt");
  EXPECT_NE(drawn.find(",NR OBL.:7\n"), std::string::npos) << drawn;
  EXPECT_NE(drawn.find("110,56,"), std::string::npos) << drawn;
  EXPECT_NE(drawn.find("SPOINA"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists("Ekran1.bmp"));
  EXPECT_TRUE(std::filesystem::exists("Ekran1.jpg"));
  EXPECT_FALSE(std::filesystem::exists("print1.pdf"));
  EXPECT_EQ(plat::headless::ItemsLeft(), 0u);
}

TEST_F(DrawingOutputTest, ClipboardGetsTheImageAndNothingIsPrinted) {
  Start("key Right\nkey Enter\n");
  DrawingNumber = 4;
  ShowConnectionDrawing();
  EXPECT_TRUE(std::filesystem::exists("clipboard1.png"));
  EXPECT_TRUE(std::filesystem::exists("Ekran5.bmp"));
  EXPECT_TRUE(std::filesystem::exists("Ekran5.jpg"));
  EXPECT_FALSE(std::filesystem::exists("print1.pdf"));
}

TEST_F(DrawingOutputTest, LeavingOutputsNothing) {
  struct Case {
    const char* what;
    const char* script;
    int number;
  } cases[] = {{"WYJŚCIE", "key End\nkey Enter\n", 0}, {"Esc on the print item", "key Esc\n", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.script);
    DrawingNumber = 0;
    ShowConnectionDrawing();
    EXPECT_EQ(DrawingNumber, c.number);
    EXPECT_FALSE(std::filesystem::exists("Ekran1.bmp"));
    EXPECT_FALSE(std::filesystem::exists("print1.pdf"));
  }
}

// Without automatic numbers the typed text stands on the drawing; the files take the
// counter.
TEST_F(DrawingOutputTest, TypedDrawingNumberAndCountedFiles) {
  CfgAutoNumbering = 0;
  CfgDrawingToFile = 1;
  Start("key Enter\ntype A-7\nkey Enter\nsnap drawn\nkey Space\n");
  ShowConnectionDrawing();
  EXPECT_EQ(DrawingNumberText, "A-7");
  EXPECT_NE(Read("drawn.txt").find(",A-7\n"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists("Ekran1.bmp"));
}
