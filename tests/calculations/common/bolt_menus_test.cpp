// The hole type and bolt class menus of the bolted calculations.
#include "calculations/calc_fixture.h"
#include "calculations/common/bolt_menus.h"
#include "calculations/common/calc_frame.h"
#include "state/bolts.h"

namespace {

using BoltMenusTest = CalcTest;

TEST_F(BoltMenusTest, HoleTypeIsStoredAndWrittenAlsoAfterEsc) {
  struct Case {
    const char* keys;
    byte hole, status;
    const char* sentence;
  } cases[] = {
      {"key Enter\n", 1, 0, "Otwory okrągłe średniodokładne.\n"},
      {"key k\n", 2, 0, "Otwory okrągłe powiększone\n"},
      {"key Down\nkey Esc\n", 2, 10, "Otwory okrągłe powiększone\n"},
      {"key w\n", 1, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Start(c.keys);
    // Enter must turn this 2 into 1, so the menu does not open on the stored type. Leaving with w
    // also ends at 1, but with status 1 and no sentence written.
    HoleType = 2;
    StartReportFile();
    ChooseHoleType();
    // Closed before Report() reads the file back from disk.
    CloseReportFile();
    EXPECT_EQ(HoleType, c.hole);
    EXPECT_EQ(InputStatus, c.status);
    EXPECT_EQ(plat::Cp1250ToUtf8(Report()), c.sentence);
  }
}

TEST_F(BoltMenusTest, BoltClassKeepsTheSizeAndNamesTheBolt) {
  struct Case {
    const char* keys;
    byte index, menuIndex;
    const char* name;
    byte status;
  } cases[] = {
      {"key Down\nkey Down\nkey Down\nkey Down\nkey Enter\n", 9, 39, "M20 10.9", 0},
      {"key Up\nkey Up\nkey Up\nkey Enter\n", 2, 32, "M20  4.6", 0},
      {"key Esc\n", 5, 35, "M20  5.8", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Start(c.keys);
    // The menu index is 30 for this size plus the class index: four Downs take 5 to 9 and 35 to
    // 39, three Ups take them to 2 and 32. Esc keeps both and still names the bolt, with status
    // 10.
    BoltDiameter = 2.0;
    BoltClassIndex = 5;
    BoltMenuIndex = 35;
    ChooseBoltClass();
    EXPECT_EQ(BoltClassIndex, c.index);
    EXPECT_EQ(BoltMenuIndex, c.menuIndex);
    EXPECT_EQ(BoltName, c.name);
    EXPECT_EQ(InputStatus, c.status);
  }
}

}  // namespace
