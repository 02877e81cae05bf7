// The data menu of the lap welded joint and its inputs on the headless main window: the
// numbering of its two layouts, the copies of a cover-plate weld definition, the welds of
// a circular tube.
#include "connections/lap_welded/lap_welded_menu.h"

#include "calculations/calc_fixture.h"
#include "connections/common/data_menus.h"
#include "connections/lap_welded/lap_member_geometry.h"
#include "state/codes.h"
#include "state/lap_welded.h"
#include "state/menus.h"

namespace {

using LapWeldedMenuTest = CalcTest;

TEST_F(LapWeldedMenuTest, EightOrNineItemsNumberedAsTheNineItemLayout) {
  struct Case {
    byte typeI;
    const char* keys;
    byte items, stored;
  } cases[] = {
      {kSecIPE, "key M\n", 9, 7}, {kSecTeeIPE, "key M\n", 8, 7},
      {kSecIPE, "key L\n", 9, 8}, {kSecTeeIPE, "key L\n", 8, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int(c.typeI) << " " << c.keys);
    PutSampleRolled(1, 2);
    ElementSectionTypes[1] = c.typeI;
    byte count = 0;
    BuildType2DataMenu(count);
    EXPECT_EQ(count, c.items);
    EXPECT_EQ(MenuItems[1], c.items == 9 ? W(" AKŁADKI Z BLACH") : W(" SZTAŁTOWNIK"));
    Type2MenuItem = 1;
    Start(c.keys);
    RunType2DataMenu();
    EXPECT_EQ(Type2MenuItem, c.stored);
  }
}

TEST_F(LapWeldedMenuTest, ElementIThatTakesNoLapJointIsRefused) {
  PutSampleRolled(1, 2);
  ElementSectionTypes[1] = kSecWeldedMonoI;
  Type2MenuItem = 8;
  const size_t before = Messages().size();
  Start("");
  RunType2DataMenu();
  ASSERT_EQ(Messages().size(), before + 1);
  EXPECT_NE(Messages().back().find("ELEMENTEM I MOŻE BYĆ:"), std::string::npos);
  EXPECT_EQ(Type2MenuItem, 8);  // kept; the calculation refuses the element again
}

// Cover-plate welds defined over a joint described at 60 degrees: the angle and its copy
// become 90, and the copies name the arrangement and the transverse welds.
TEST_F(LapWeldedMenuTest, CoverPlateWeldsSetTheAngleTo90) {
  SetIpe300EndPlateJoint();
  ConnectionType = kKindLapWelded;
  JointAngle = 60;
  Type2DefAngle = 60;
  Type2MenuItem = 1;
  Start("key N\ntype 2\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey G\nkey Enter\n"
        "key O\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n"
        "key P\nkey Down 3\nkey Enter\nkey Down 18\nkey Enter\nkey Down 11\nkey Enter\nkey Enter\nkey W\n");
  RunType2DataMenu();
  EXPECT_EQ(ElementSectionTypes[2], kSecCoverPlates);
  EXPECT_EQ(JointAngle, 90);
  EXPECT_EQ(Type2DefAngle, 90);
  EXPECT_EQ(Type2DefArrangement, kType2CoverPlates);
  EXPECT_EQ(Type2DefTransverseWeldFlange, 1);
  EXPECT_EQ(WeldThroatNominal[1], 0.5);
  EXPECT_EQ(WeldThroatNominal[2], 0.6);
  EXPECT_EQ(Type2DefThroat2, 0.6);
}

// A circular tube as element I has no weld on the end and the far edge; only the two
// longitudinal welds are asked.
TEST_F(LapWeldedMenuTest, CircularTubeHasOnlyTheLongitudinalWelds) {
  PutSampleRolled(1, 2);
  PutSampleRolled(2, 8);
  ElementSectionTypes[1] = kSecCircularTube;
  SecD[1] = 10, SecT[1] = 0.5;
  LapWallWidth = 10, LapWallOffset = 0, LapWallThickness = 0.5;
  LapMemberWallWidth = 12, LapMemberWallOffset = 0, LapMemberWallThickness = 1;
  LapEdgeOrientation = 1, CoverPlateType = 2, JointAngle = 90;
  LapChoice[1] = 1, LapChoice[2] = 4;
  Start("key Enter\nkey Enter\n");
  double zoom = 0;
  byte choice = 0;
  InputLapWeldGeometry(220, 300, 3, zoom, choice, 0, 2, 1.0);
  EXPECT_EQ(InputStatus, kInputEntered);
  EXPECT_EQ(LapWeldLength[1], 0);
  EXPECT_EQ(LapWeldLength[3], 0);
  EXPECT_NEAR(LapWeldLength[2], 10, 1e-9);  // from y -6 + 2 to 6
  EXPECT_NEAR(LapWeldLength[4], 10, 1e-9);
  EXPECT_EQ(choice, 2);
}

}  // namespace
