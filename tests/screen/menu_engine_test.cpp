// The menu engine: layouts, keys, hot letters, clicks, draw-only runs and endings.
#include <gtest/gtest.h>

#include <string>

#include "screen/drawing_kit.h"
#include "screen/keyboard.h"
#include "screen/menu_engine.h"
#include "screen_fixture.h"
#include "state/report.h"

using plat::Rgb;

namespace {

// Items "ITEM 1", "ITEM 2", ... (maxLen 7 from item 10 on) without hot letters.
void FillNumberedItems(int n) {
  for (int k = 1; k <= kMenuMaxItems; ++k) MenuItems[k] = k <= n ? "ITEM " + std::to_string(k) : "";
}

// The main bar of the program, hot letters blanked in the items.
void FillMainBar() {
  const char* items[8] = {"", "KONFIG.", "DANE", "OBLICZ.", "PRZEGL.", "DOPIS.", "DRUK.", "WYJSC."};
  const char* marks[8] = {"", "K", "D", "O", "P", "    S", "  U", "W"};
  const char keys[8] = {0, 'K', 'D', 'O', 'P', 'S', 'U', 'W'};
  for (int k = 1; k <= 7; ++k) {
    MenuItems[k] = items[k];
    size_t at = std::string(marks[k]).find_first_not_of(' ');
    MenuItems[k][at] = ' ';
    MenuHotMarks[k] = marks[k];
    MenuHotKeys[k] = keys[k];
  }
}

}  // namespace

class MenuTest : public ScreenTest {
 protected:
  // Runs a menu on a script; returns the choice.
  int Run(const std::string& script, int count, int initial, bool hotKeys, int x, int y) {
    Start(script);
    byte choice = byte(initial);
    ChooseFromMenu(byte(count), byte(initial), hotKeys, false, word(x), word(y), choice);
    return choice;
  }
};

TEST_F(MenuTest, EightItemsMakeOneFramedColumn) {
  FillNumberedItems(8);
  EXPECT_EQ(Run("key Enter\n", 8, 1, false, 100, 52), 1);
  // Items 13 pixels apart; the frame 8 rows high, at x - 5 and y - 10.
  for (int k = 1; k <= 8; ++k) EXPECT_EQ(Screen().Texts().CharAt(101, 48 + 13 * (k - 1)), 'I') << k;
  const plat::Color white = Rgb(255, 255, 255);
  EXPECT_EQ(Px(95, 100), white);
  EXPECT_EQ(Px(120, 42), white);
  EXPECT_EQ(Px(120, 52 + 13 * 8), white);
  EXPECT_EQ(Px(120, 52 + 13 * 8 + 3), BackgroundColor);
  EXPECT_EQ(Px(100 + 8 * 6 + 5, 100), white);
  EXPECT_NE(RowText(463).find("Aktywne: Page Up/Down"), std::string::npos);
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(MouseButtonCount, 0);
}

TEST_F(MenuTest, ATitleAddsARowAboveTheItems) {
  FillNumberedItems(8);
  Start("key Enter\n");
  MenuTitle = "TYTUL";
  byte choice = 1;
  ChooseFromMenu(8, 1, false, false, 100, 52, choice);
  EXPECT_EQ(Screen().Texts().CharAt(101, 48), 'T');
  EXPECT_EQ(Screen().Texts().CharAt(101, 61), 'I');
  EXPECT_EQ(Px(120, 52 + 13 * 9), Rgb(255, 255, 255));
  EXPECT_TRUE(MenuTitle.empty());
}

struct MoveCase {
  int initial;
  const char* keys;
  int choice;
  int beeps;
};

TEST_F(MenuTest, TwentyFiveItemsInThreeColumns) {
  FillNumberedItems(25);
  const MoveCase cases[] = {
      {17, "key Right\n", 17, 1},             // column 3 has only 5 rows
      {7, "key End\n", 17, 0},                // the last column with row 7
      {17, "key End\n", 17, 1},
      {10, "key Down\n", 11, 0},              // last row to the top of the next column
      {11, "key Up\n", 10, 0},
      {1, "key Up\nkey Left\nkey Home\n", 1, 3},
      {25, "key Down\n", 25, 1},
      {3, "key End\n", 23, 0},
      {23, "key PgDn\nkey PgDn\n", 25, 1},     // the last column ends at row 5
      {14, "key PgDn\nkey PgUp\nkey PgUp\n", 11, 1},
      {14, "key Home\nkey Right\nkey Right\n", 24, 0},
      {14, "key F1\nkey Space\nkey 5\n", 14, 3},
  };
  for (const MoveCase& c : cases) {
    int choice = Run(std::string(c.keys) + "key Enter\n", 25, c.initial, false, 20, 60);
    EXPECT_EQ(choice, c.choice) << c.initial << ": " << c.keys;
    EXPECT_EQ(NewBeeps(), c.beeps) << c.initial << ": " << c.keys;
    EXPECT_EQ(InputStatus, 0);
  }
  // Columns 8 * maxLen + 15 apart (maxLen 7); the hint names every key.
  Run("key Enter\n", 25, 1, false, 20, 60);
  EXPECT_EQ(Screen().Texts().CharAt(20 + 71 + 1, 56), 'I');
  EXPECT_EQ(Screen().Texts().CharAt(20 + 142 + 1, 56 + 13 * 4), 'I');
  EXPECT_NE(RowText(463).find("Aktywne: Home End Page Up/Down"), std::string::npos);
}

TEST_F(MenuTest, TheMainBar) {
  FillMainBar();
  ResultsName = "projekt";
  int choice = Run("key Up\nkey Down\nkey PgUp\nkey PgDn\nkey Right\nkey Right\nkey Right\n", 7, 2, true, 10, 25);
  EXPECT_EQ(NewBeeps(), 4);
  EXPECT_EQ(choice, 5);  // Esc after the script: the item under the cursor
  EXPECT_EQ(InputStatus, 10);
  // Items 8 * maxLen + 38 = 94 pixels apart on one row; item 5 explains itself.
  for (int k = 1; k <= 7; ++k) EXPECT_NE(Screen().Texts().CharAt(10 + 94 * (k - 1) + 12, 25), 0) << k;
  std::string hint = RowText(236);
  EXPECT_NE(hint.find("OBLICZE"), std::string::npos);
  EXPECT_NE(hint.find(": projekt.wyn"), std::string::npos);
  EXPECT_NE(RowText(463).find("Aktywne: Home End"), std::string::npos);
  // Left at the first item and Right at the last beep.
  EXPECT_EQ(Run("key Left\nkey End\nkey Right\nkey Enter\n", 7, 1, true, 10, 25), 7);
  EXPECT_EQ(NewBeeps(), 2);
}

TEST_F(MenuTest, HotKeys) {
  FillMainBar();
  MenuHotKeys[6] = 'D';  // the same key as item 2: the first wins
  EXPECT_EQ(Run("key D\n", 7, 1, true, 10, 25), 2);
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(NewBeeps(), 0);
  Start("");
  QueueKey('o');  // a small letter selects like the capital
  byte choice = 1;
  ChooseFromMenu(7, 1, true, false, 10, 25, choice);
  EXPECT_EQ(choice, 3);
  EXPECT_EQ(Run("key KP4\n", 7, 1, true, 10, 25), 2);  // keypad 4 arrives as "d"
  // Without hot letters the letter beeps.
  EXPECT_EQ(Run("key D\nkey Enter\n", 7, 1, false, 10, 25), 1);
  EXPECT_EQ(NewBeeps(), 1);
}

TEST_F(MenuTest, DrawOnlyShowsTheChoiceAndReturnsAtOnce) {
  FillMainBar();
  Start("key Enter\n");
  InputStatus = 3;
  byte choice = 3;
  ChooseFromMenu(7, 3, true, true, 10, 25, choice);
  EXPECT_EQ(choice, 3);
  EXPECT_EQ(InputStatus, 3);
  EXPECT_EQ(plat::headless::ItemsLeft(), 1u);
  EXPECT_EQ(MouseButtonCount, 0);
  // Item 3 at x 10 + 2 * 94 in yellow on the accent box.
  plat::Color c = 0;
  EXPECT_EQ(Screen().Texts().CharAt(10 + 188 + 9, 25, &c), 'B');
  EXPECT_EQ(c, Pal(14));
  EXPECT_EQ(Px(10 + 188, 21), Pal(1));
  // A column menu drawn only drops its title too.
  FillNumberedItems(3);
  MenuTitle = "TYTUL";
  ChooseFromMenu(3, 1, false, true, 100, 100, choice);
  EXPECT_TRUE(MenuTitle.empty());
  EXPECT_EQ(plat::headless::ItemsLeft(), 1u);
}

TEST_F(MenuTest, TheExitItemErasesItsMenu) {
  for (int k = 1; k <= 3; ++k) {
    MenuItems[k] = std::string("  POZYCJA ") + char('0' + k);
    MenuHotMarks[k] = std::string(9, ' ') + char('0' + k);
    MenuHotKeys[k] = char('0' + k);
  }
  const plat::Color white = Rgb(255, 255, 255);
  EXPECT_EQ(Run("key 2\n", 3, 1, true, 100, 100), 2);
  EXPECT_EQ(Px(95, 110), white);
  EXPECT_TRUE(Screen().Texts().Contains("POZYCJA"));
  EXPECT_EQ(Run("key Down\nkey Down\nkey Enter\n", 3, 1, true, 100, 100), 3);
  EXPECT_EQ(Px(95, 110), BackgroundColor);
  EXPECT_FALSE(Screen().Texts().Contains("POZYCJA"));
  // Esc erases it too and hands back the item under the cursor.
  EXPECT_EQ(Run("key Down\nkey Esc\n", 3, 1, true, 100, 100), 2);
  EXPECT_EQ(InputStatus, 10);
  EXPECT_EQ(Px(95, 110), BackgroundColor);
}

TEST_F(MenuTest, ClicksChooseAndMissesBeep) {
  FillNumberedItems(8);
  // Item 4 at (100, 52 + 39); its rectangle reaches 4 pixels above and 10 below, so
  // rows 87 and 88 belong to item 3 as well, which comes first.
  EXPECT_EQ(Run("click 300 300\nclick 120 90\n", 8, 1, false, 100, 52), 4);
  EXPECT_EQ(NewBeeps(), 1);
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(MouseButtonCount, 0);
  EXPECT_EQ(Run("click 120 88\n", 8, 1, false, 100, 52), 3);
}

TEST_F(MenuTest, AClosingProgramLeavesEveryMenu) {
  FillNumberedItems(8);
  EXPECT_EQ(Run("key Down\nclose ok\nkey Down\n", 8, 1, false, 100, 52), 2);
  EXPECT_EQ(InputStatus, 10);
  EXPECT_EQ(ProgramClosing, 1);
  byte choice = 1;
  ChooseFromMenu(8, 1, false, false, 100, 52, choice);
  EXPECT_EQ(InputStatus, 10);
}

TEST_F(MenuTest, AChoiceOutOfRangeStartsOnTheFirstItem) {
  FillNumberedItems(8);
  Start("key Enter\n");
  byte choice = 9;
  ChooseFromMenu(8, 9, false, false, 100, 52, choice);
  EXPECT_EQ(choice, 1);
}
