// The about window as it opens: caption, client area, product name and version.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/headless/headless.h"
#include "platform/text_encoding.h"
#include "shell/about_window.h"

TEST(AboutWindow, CaptionSizeNameAndVersion) {
  plat::headless::UseHeadlessBackend(plat::headless::Options{});
  TForm1 about;
  about.Create();
  EXPECT_EQ(about.Caption(), W("Projektowanie połączeń konstrukcji stalowych"));
  EXPECT_EQ(about.ClientWidth(), 492);
  EXPECT_EQ(about.ClientHeight(), 476);
  std::map<std::string, std::pair<int, int>> at;
  for (const plat::TextRun& run : about.GetCanvas().Texts().Runs()) at[run.text] = {run.x, run.y};
  EXPECT_EQ(at["VEL-MIRA"], std::make_pair(244, 35));
  EXPECT_EQ(at["Wersja: 4.0.7.5"], std::make_pair(140, 348));
}
