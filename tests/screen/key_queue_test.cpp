// The main window's key mapping, clicks, close question, waits and back buffer.
#include <gtest/gtest.h>

#include <vector>

#include "screen/keyboard.h"
#include "screen_fixture.h"

using namespace plat;

namespace {

struct KeyCase {
  uint16_t vk;
  bool shift;
  std::vector<int> bytes;  // as ReadKey returns them
};

// Every row of the mapping table, and the pass-through keys people meet.
const KeyCase kKeyCases[] = {
    {'A', false, {'A'}},        {'A', true, {'A'}},         {'5', false, {'5'}},
    {VK_LEFT, false, {0, 75}},  {VK_UP, false, {0, 72}},    {VK_RIGHT, false, {0, 77}},
    {VK_DOWN, false, {0, 80}},  {VK_PRIOR, false, {0, 73}}, {VK_NEXT, false, {0, 81}},
    {VK_END, false, {0, 79}},   {VK_HOME, false, {0, 71}},  {VK_F1, false, {0, 59}},
    {VK_F2, false, {0, 60}},    {VK_MULTIPLY, false, {'*'}}, {VK_ADD, false, {'+'}},
    {VK_SUBTRACT, false, {'-'}}, {VK_DIVIDE, false, {'/'}}, {VK_OEM_COMMA, false, {','}},
    {VK_OEM_MINUS, false, {'-'}}, {VK_OEM_PERIOD, false, {'.'}}, {VK_OEM_2, false, {'/'}},
    {VK_OEM_5, false, {'\\'}},  {VK_RETURN, false, {13}},   {VK_ESCAPE, false, {27}},
    {VK_BACK, false, {8}},      {VK_SPACE, false, {32}},    {VK_DELETE, false, {'.'}},
    {VK_INSERT, false, {'-'}},  {VK_NUMPAD0, false, {'`'}}, {VK_NUMPAD0 + 4, false, {'d'}},
    {VK_DECIMAL, false, {'n'}}, {114, false, {'r'}},        {VK_F12, false, {'{'}},
};

}  // namespace

TEST_F(ScreenTest, KeyMappingTable) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(testing::Message() << "virtual key " << c.vk);
    KeyCount = 0;
    form_->FormKeyDown(c.vk, ShiftState{c.shift, false, false});
    ASSERT_EQ(KeyCount, int(c.bytes.size()));
    std::vector<int> read;
    for (size_t i = 0; i < c.bytes.size(); ++i) read.push_back(ReadKey());
    EXPECT_EQ(read, c.bytes);
    EXPECT_EQ(KeyCount, 0);
  }
  EXPECT_EQ(NewBeeps(), 0);
}

TEST_F(ScreenTest, ModifiersAloneQueueNothingAndNeverBeep) {
  for (uint16_t vk : {VK_SHIFT, VK_CONTROL, VK_MENU}) form_->FormKeyDown(vk, {});
  EXPECT_EQ(KeyCount, 0);
  QueueKey('X');
  for (uint16_t vk : {VK_SHIFT, VK_CONTROL, VK_MENU}) form_->FormKeyDown(vk, {});
  EXPECT_EQ(NewBeeps(), 0);
  EXPECT_EQ(KeyCount, 1);
  EXPECT_EQ(ReadKey(), 'X');
}

TEST_F(ScreenTest, SecondKeyWhileOneIsQueuedBeepsAndIsLost) {
  form_->FormKeyDown(VK_LEFT, {});
  form_->FormKeyDown('B', {});
  EXPECT_EQ(NewBeeps(), 1);
  EXPECT_EQ(ReadKey(), 0);
  // Half a pair still counts as a queued key.
  form_->FormKeyDown('B', {});
  EXPECT_EQ(NewBeeps(), 2);
  EXPECT_EQ(ReadKey(), 75);
  EXPECT_EQ(KeyCount, 0);
}

TEST_F(ScreenTest, WaitForKeyTakesBothBytesOfAPair) {
  form_->FormKeyDown(VK_DOWN, {});
  EXPECT_TRUE(WaitForKey());
  EXPECT_EQ(KeyCount, 0);
}

TEST_F(ScreenTest, ClicksHitTheFirstRegisteredRectangle) {
  // Rectangle 2 lies inside rectangle 1 and the click hits both.
  const int rects[3][4] = {{}, {10, 10, 100, 50}, {20, 20, 40, 30}};
  for (int i = 1; i <= 2; ++i)
    for (int j = 0; j < 4; ++j) MouseButtonRects[j][i] = rects[i][j];
  MouseButtonCount = 2;
  form_->FormMouseDown(1, 30, 25);
  EXPECT_EQ(ClickedButton, 1);
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 255);
  // Edges belong to the rectangle.
  form_->FormMouseDown(1, 100, 50);
  EXPECT_EQ(ClickedButton, 1);
  EXPECT_TRUE(WaitForKey());
  // Outside every rectangle: a space, which replaces a queued key without a beep.
  QueueKey('Q');
  form_->FormMouseDown(1, 101, 50);
  EXPECT_EQ(NewBeeps(), 0);
  EXPECT_EQ(KeyCount, 1);
  EXPECT_EQ(ReadKey(), ' ');
  MouseButtonCount = 0;
  form_->FormMouseDown(1, 30, 25);
  EXPECT_EQ(ReadKey(), ' ');
}

TEST_F(ScreenTest, KeysComeFromTheEventQueueWhileWaiting) {
  Start("key Up\ntype 7\n");
  EXPECT_EQ(ReadKey(), 0);
  EXPECT_EQ(ReadKey(), 72);
  EXPECT_EQ(ReadKey(), '7');
}

TEST_F(ScreenTest, ConfirmedCloseMakesEveryReadAnEsc) {
  Start("close ok\n");
  QueueKey('A');
  EXPECT_EQ(ReadKey(), 'A');
  EXPECT_EQ(ReadKey(), 27);  // the close arrives during this wait
  EXPECT_EQ(ProgramClosing, 1);
  QueueKey('B');
  EXPECT_EQ(ReadKey(), 27);
  EXPECT_EQ(ReadKey(), 27);
  EXPECT_FALSE(WaitForKey());
  EXPECT_FALSE(WaitForKey());
}

TEST_F(ScreenTest, CancelledCloseLeavesTheProgramRunning) {
  Start("close cancel\nkey A\n");
  EXPECT_EQ(ReadKey(), 'A');
  EXPECT_EQ(ProgramClosing, 0);
  EXPECT_FALSE(form_->Closed());
}

TEST_F(ScreenTest, WindowHasItsFixedSizeAndColour) {
  EXPECT_EQ(form_->Caption(), "VEL-MIRA");
  EXPECT_EQ(form_->OuterWidth(), 655);
  EXPECT_EQ(form_->OuterHeight(), 525);
  EXPECT_EQ(form_->ClientWidth(), 640);
  EXPECT_EQ(form_->ClientHeight(), 481);
  EXPECT_EQ(BackgroundColor, Rgb(212, 208, 200));
  EXPECT_EQ(Px(50, 50), BackgroundColor);
  form_->SetOuterSize(800, 600);
  form_->FormResize();
  EXPECT_EQ(form_->OuterWidth(), 655);
  EXPECT_EQ(form_->OuterHeight(), 525);
  EXPECT_EQ(ScreenBitmap->Width(), 640);
  EXPECT_EQ(ScreenBitmap->Height(), 481);
}

TEST_F(ScreenTest, RepaintShowsThePictureOfTheLastWait) {
  SetFillStyle(1, 12);
  Bar(0, 0, 640, 481);
  QueueKey('A');
  ReadKey();
  SetFillStyle(1, 2);
  Bar(100, 100, 200, 200);
  form_->FormPaint();
  EXPECT_EQ(Px(150, 150), Pal(12));
  EXPECT_EQ(Px(639, 480), Pal(12));
}

TEST_F(ScreenTest, ACountOfZeroSkipsOneCopy) {
  QueueKey('A');
  ReadKey();
  SetFillStyle(1, 12);
  Bar(10, 10, 20, 20);
  ScreenSaveCount = 0;
  SaveScreenToBuffer();
  EXPECT_EQ(ScreenSaveCount, 1);
  EXPECT_EQ(ScreenBitmap->Pixel(15, 15), BackgroundColor);
  SaveScreenToBuffer();
  EXPECT_EQ(ScreenBitmap->Pixel(15, 15), Pal(12));
  EXPECT_EQ(ScreenSaveCount, 2);
}
