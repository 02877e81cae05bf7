// Picture files: BMP, JPEG and PNG written from a canvas and read back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/canvas.h"
#include "platform/image_files.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

struct ImageFilesTest : ::testing::Test {
  std::string dir;
  Canvas c{37, 21};  // an odd width: BMP rows are padded
  void SetUp() override {
    char tmpl[] = "/tmp/vel-mira-images-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    c.brush = {Rgb(212, 208, 200), BrushStyle::Solid};
    c.FillRect(0, 0, 37, 21);
    c.brush.color = Rgb(0, 0, 127);
    c.FillRect(0, 0, 10, 21);
    c.SetPixel(36, 0, Rgb(255, 0, 0));
    c.SetPixel(0, 20, Rgb(0, 255, 0));
  }
  void TearDown() override { fs::remove_all(dir); }
  std::vector<std::string> Files() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    return names;
  }
};

bool Near(Color a, Color b, int tolerance) {
  return std::abs(RedOf(a) - RedOf(b)) <= tolerance && std::abs(GreenOf(a) - GreenOf(b)) <= tolerance &&
         std::abs(BlueOf(a) - BlueOf(b)) <= tolerance;
}

}  // namespace

TEST_F(ImageFilesTest, BmpIsExact24BitBottomUp) {
  std::string path = dir + "/Ekran1.bmp";
  ASSERT_TRUE(SaveBmp(c, path));
  EXPECT_EQ(fs::file_size(path), 54u + 21u * 112u);  // rows of 37 * 3 bytes padded to 112
  std::ifstream in(path, std::ios::binary);
  std::string head(54, '\0');
  in.read(head.data(), 54);
  EXPECT_EQ(head.substr(0, 2), "BM");
  EXPECT_EQ(static_cast<unsigned char>(head[28]), 24);
  auto back = LoadBmp(path);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->Width(), 37);
  ASSERT_EQ(back->Height(), 21);
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 37; ++x) ASSERT_EQ(back->Pixel(x, y), c.Pixel(x, y)) << x << "," << y;
  EXPECT_EQ(Files(), std::vector<std::string>{"Ekran1.bmp"});
}

TEST_F(ImageFilesTest, JpegAndPngReadBack) {
  ASSERT_TRUE(SaveJpeg(c, dir + "/Ekran1.jpg"));
  auto jpeg = LoadJpeg(dir + "/Ekran1.jpg");
  ASSERT_NE(jpeg, nullptr);
  EXPECT_EQ(jpeg->Width(), 37);
  EXPECT_TRUE(Near(jpeg->Pixel(3, 10), Rgb(0, 0, 127), 12));
  EXPECT_TRUE(Near(jpeg->Pixel(25, 10), Rgb(212, 208, 200), 12));
  ASSERT_TRUE(SavePng(c, dir + "/snap.png"));
  std::ifstream png(dir + "/snap.png", std::ios::binary);
  std::string magic(8, '\0');
  png.read(magic.data(), 8);
  EXPECT_EQ(magic, "\x89PNG\r\n\x1a\n");
}

// A file that cannot be written leaves nothing behind, and an existing one is kept
// whole.
TEST_F(ImageFilesTest, FailuresLeaveNothingHalfWritten) {
  EXPECT_FALSE(SaveBmp(c, dir + "/missing/Ekran1.bmp"));
  EXPECT_FALSE(SaveJpeg(c, dir + "/missing/Ekran1.jpg"));
  EXPECT_FALSE(SavePng(c, dir + "/missing/a.png"));
  fs::create_directory(dir + "/Ekran2.bmp");  // a folder in the way: the rename fails
  EXPECT_FALSE(SaveBmp(c, dir + "/Ekran2.bmp"));
  EXPECT_EQ(Files(), std::vector<std::string>{"Ekran2.bmp"});
  EXPECT_EQ(LoadBmp(dir + "/nothing.bmp"), nullptr);
  std::ofstream(dir + "/bad.jpg") << "not a jpeg";
  EXPECT_EQ(LoadJpeg(dir + "/bad.jpg"), nullptr);
  EXPECT_EQ(LoadBmp(dir + "/bad.jpg"), nullptr);
}

// Pictures get the mode of a plain file creation, 0666 less the umask, as every other
// file of the program does.
TEST_F(ImageFilesTest, PicturesFollowTheUmask) {
  for (mode_t mask : {mode_t(022), mode_t(027), mode_t(0)}) {
    SCOPED_TRACE(mask);
    const mode_t old = umask(mask);
    const bool saved = SaveBmp(c, dir + "/Ekran1.bmp") && SaveJpeg(c, dir + "/Ekran1.jpg") && SavePng(c, dir + "/a.png");
    umask(old);
    ASSERT_TRUE(saved);
    for (const char* name : {"Ekran1.bmp", "Ekran1.jpg", "a.png"}) {
      struct stat st {};
      ASSERT_EQ(stat((dir + "/" + name).c_str(), &st), 0) << name;
      EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask) << name;
    }
  }
}
