// The bolt choice: the 6 x 10 grid of sizes and classes, the shear plane and wrench
// distances, the category with preloading or friction.
#include <gtest/gtest.h>

#include "screen/screen_fixture.h"
#include "connections/common/bolt_choice.h"
#include "platform/text_encoding.h"
#include "state/bolts.h"
#include "state/menus.h"

namespace {

// Drives the bolt menus with scripted keys and clicks on a headless screen and checks the global
// bolt state they leave behind. Start loads the script, the test then sets the globals a menu
// opens with, and the call under test consumes the keys until it returns. Results are read from
// those globals, with InputStatus telling how the input ended and NewBeeps how often it was
// refused or a field filled up. The order matters: the starting globals decide which item or
// default is highlighted, so they must be set before the call.
class BoltChoiceTest : public ScreenTest {
 protected:
  void SetBolt(byte menuIndex) {
    BoltMenuIndex = menuIndex;
    DeriveBoltFromMenuIndex();
  }
};

// The index runs down the columns: 10 * (column - 1) + row, with the size as column and the class
// as row. Item 38 is column 4 (M20), row 8 (8.8); Right adds 10, so 35 becomes 45. Esc reports
// status 10 but still takes the highlighted item.
TEST_F(BoltChoiceTest, GridItemGivesSizeClassAndName) {
  struct Case {
    const char* keys;
    byte index;
    double d;
    byte classIndex;
    const char* name;
    byte status;
  } const cases[] = {
      {"key Enter", 35, 2.0, 5, "M20  5.8", 0},
      {"key Down\nkey Down\nkey Down\nkey Enter", 38, 2.0, 8, "M20  8.8", 0},
      {"key PgDn\nkey Enter", 40, 2.0, 10, "M20 12.9", 0},
      {"key Home\nkey PgUp\nkey Enter", 1, 1.0, 1, "M10  3.6", 0},
      // The sixth column: the menu holds all 60 items.
      {"key End\nkey PgDn\nkey Enter", 60, 3.0, 10, "M30 12.9", 0},
      {"key Right\nkey Esc", 45, 2.4, 5, "M24  5.8", 10},
  };
  for (const Case& c : cases) {
    Start(c.keys);
    SetBolt(35);
    ChooseBoltSizeAndClass(150, 160);
    EXPECT_EQ(BoltMenuIndex, c.index) << c.keys;
    EXPECT_DOUBLE_EQ(BoltDiameter, c.d) << c.keys;
    EXPECT_EQ(BoltClassIndex, c.classIndex) << c.keys;
    EXPECT_EQ(BoltName, c.name) << c.keys;
    EXPECT_EQ(InputStatus, c.status) << c.keys;
  }
}

TEST_F(BoltChoiceTest, TheSixthColumnCanBeClicked) {
  // Item 58 (M30 8.8): column 6, row 8 of a menu at (150, 160) with its title row.
  const int x = 150 + 5 * (8 * 4 + 15) + 4, y = 160 + 13 + 7 * 13;
  // The point is (389, 264): five columns of 47 pixels plus 4 into the sixth, and one title row
  // plus seven item rows of 13 pixels.
  Start("click " + std::to_string(x) + " " + std::to_string(y));
  SetBolt(35);
  ChooseBoltSizeAndClass(150, 160);
  EXPECT_EQ(BoltMenuIndex, 58);
  EXPECT_EQ(BoltName, "M30  8.8");
}

// The first key answers the shear plane menu, the later ones the wall and bolt fields in turn.
// Typed figures are millimetres, so 40 is stored as 4.0.
TEST_F(BoltChoiceTest, WrenchDistancesStartFromTheSizeAndAreStoredInCm) {
  struct Case {
    byte bolt;
    const char* keys;
    byte plane;
    double wall, bolts;
    int beeps;
    byte status;
  } const cases[] = {
      {25, "key Enter\nkey Enter\nkey Enter", 1, 3.0, 4.0, 0, 0},           // M16: 30 and 40 mm
      // Two digits fill the field (a beep); below 1.25 d a second beep, the value kept.
      {35, "key R\ntype 20\nkey Enter\nkey Enter", 2, 2.0, 5.0, 2, 0},
      {35, "key Enter\ntype 40\nkey Esc", 1, 4.0, 9.9, 1, 1},  // Esc: the bolt distance stays
      {35, "key Enter\ntype 44\nkey Enter\nkey Up\nkey Enter\nkey Enter", 1, 3.5, 5.0, 1, 0},  // Up: defaults again
      {5, "key Enter\nkey Enter\nkey Enter", 1, 3.0, 3.5, 0, 0},            // M10: 30 and 35 mm
      {55, "key Enter\nkey Enter\nkey Enter", 1, 4.5, 7.5, 0, 0},           // M30: 45 and 75 mm
  };
  for (const Case& c : cases) {
    Start(c.keys);
    SetBolt(c.bolt);
    BoltShearPlane = 1;
    // 9.9 matches no default, so a distance that still reads 9.9 was never written.
    WrenchWallDistance = 9.9;
    WrenchBoltDistance = 9.9;
    ChooseShearPlaneAndWrenchClearance(104, 312);
    EXPECT_EQ(BoltShearPlane, c.plane) << c.keys;
    EXPECT_DOUBLE_EQ(WrenchWallDistance, c.wall) << c.keys;
    EXPECT_DOUBLE_EQ(WrenchBoltDistance, c.bolts) << c.keys;
    EXPECT_EQ(NewBeeps(), c.beeps) << c.keys;
    EXPECT_EQ(InputStatus, c.status) << c.keys;
  }
}

TEST_F(BoltChoiceTest, ExitOfTheShearPlaneMenuChangesNothing) {
  Start("key W");
  BoltShearPlane = 2;
  WrenchWallDistance = 9.9;
  ChooseShearPlaneAndWrenchClearance(104, 312);
  EXPECT_EQ(BoltShearPlane, 2);
  EXPECT_DOUBLE_EQ(WrenchWallDistance, 9.9);
}

// Categories 1, 2 and 3 stand for D, E and F; prestressed is 1 for yes and 2 for no. Only D opens
// the preload menu, while E and F set preloading themselves and go on to the friction field. The
// result is false when a menu is left by Esc or the exit item, even though Esc has stored the
// highlighted choice.
TEST_F(BoltChoiceTest, CategoryWithPreloadingOrFriction) {
  struct Case {
    const char* name;
    byte category, prestressed;
    const char* keys;
    bool through;
    byte newCategory, newPrestressed;
    double mu;
    int beeps;
  } const cases[] = {
      // 1.00 beeps; the fourth character of 0.99 fills the field (a beep).
      {"E preloads without asking; 1.00 beeps, 0.99 is taken", 1, 2, "key E\ntype 1\nkey Enter\ntype 099\nkey Enter",
       true, 2, 1, 0.99, 2},
      {"F", 1, 2, "key F\nkey Enter", true, 3, 1, 0.2, 0},
      {"Esc on E stores it, preloaded", 1, 2, "key Down\nkey Esc", false, 2, 1, 0.2, 0},
      {"an emptied friction field left with Esc is asked again", 1, 2,
       "key E\nkey Backspace\nkey Backspace\nkey Backspace\nkey Esc\ntype 05\nkey Enter", true, 2, 1, 0.5, 2},
      {"D asks for preloading", 2, 2, "key D\nkey S", true, 1, 1, 0.2, 0},
      {"D, not preloaded", 1, 1, "key D\nkey N", true, 1, 2, 0.2, 0},
      {"exit of the preload menu", 1, 2, "key D\nkey W", false, 1, 2, 0.2, 0},
      {"Esc in the preload menu keeps the highlighted answer", 1, 2, "key D\nkey Up\nkey Esc", false, 1, 1, 0.2, 0},
      {"exit of the category menu", 3, 1, "key W", false, 3, 1, 0.2, 0},
  };
  for (const Case& c : cases) {
    Start(c.keys);
    BoltCategory = c.category;
    BoltsPrestressed = c.prestressed;
    // D never asks for friction, so its cases must still show this 0.2.
    FrictionCoefficient = 0.2;
    EXPECT_EQ(ChooseBoltCategory(3), c.through) << c.name;
    EXPECT_EQ(BoltCategory, c.newCategory) << c.name;
    EXPECT_EQ(BoltsPrestressed, c.newPrestressed) << c.name;
    EXPECT_DOUBLE_EQ(FrictionCoefficient, c.mu) << c.name;
    EXPECT_EQ(NewBeeps(), c.beeps) << c.name;
  }
}

TEST_F(BoltChoiceTest, CategoryLettersFollowTheKind) {
  FillCategoryMenuItems(3);
  EXPECT_EQ(std::string(&MenuHotKeys[1], 4), "DEFW");
  // The category letter is not in the item text but in MenuHotKeys; the first item alone is
  // padded, to 20 characters.
  EXPECT_EQ(MenuItems[1], std::string("  *") + std::string(17, ' '));
  EXPECT_EQ(MenuItems[2], "  *");
  EXPECT_EQ(MenuTitle, W("KATEGORIA POŁĄCZENIA"));
  FillCategoryMenuItems(4);
  EXPECT_EQ(std::string(&MenuHotKeys[1], 4), "ABCW");
  // MenuTitle is global and would otherwise stay set after this test.
  MenuTitle.clear();
}

}  // namespace
