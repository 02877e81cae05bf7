// Forms: the client area inside the frame, its colour and what a resize keeps.
#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/window.h"

using namespace plat;

TEST(Form, ClientAreaInsideTheFrameInTheFormColour) {
  headless::UseHeadlessBackend({});
  struct Counting : Form {
    int resizes = 0;
    void OnResize() override { ++resizes; }
  } f;
  f.Create();
  f.SetColor(Rgb(212, 208, 200));
  f.SetOuterSize(655, 525);
  EXPECT_EQ(f.ClientWidth(), 640);
  EXPECT_EQ(f.ClientHeight(), 481);
  EXPECT_EQ(f.OuterWidth(), 655);
  EXPECT_EQ(f.resizes, 1);
  EXPECT_EQ(f.GetCanvas().Pixel(50, 50), Rgb(212, 208, 200));
  EXPECT_EQ(f.GetCanvas().Pixel(639, 480), Rgb(212, 208, 200));
  f.GetCanvas().SetPixel(5, 5, 0);
  f.SetClientSize(700, 500);  // larger: the old picture stays, the new area takes the colour
  EXPECT_EQ(f.OuterWidth(), 715);
  EXPECT_EQ(f.GetCanvas().Pixel(5, 5), 0u);
  EXPECT_EQ(f.GetCanvas().Pixel(690, 490), Rgb(212, 208, 200));
}
