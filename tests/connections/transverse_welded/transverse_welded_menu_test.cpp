// The data menu of the transverse welded joint run on its own: element II in the three
// variants, the angle, the steel, the welds and the record of their definition that the
// calculation compares, Esc at each level.
#include <gtest/gtest.h>

#include <string>

#include "members/section_samples.h"
#include "shell/shell_fixture.h"
#include "connections/common/data_menus.h"
#include "platform/text_encoding.h"
#include "state/codes.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/sections.h"
#include "state/start_values.h"
#include "state/steel.h"
#include "state/transverse_welded.h"
#include "state/welds.h"

class Type1MenuTest : public ShellTest {
 protected:
  void SetUp() override {
    SetStartValues();
    ShellTest::SetUp();
    ProgramDir = std::string(VELMIRA_SOURCE_DIR) + "/data/";
    PutSampleBuiltUp(1, kSecIPE);  // an IPE 300
    SteelGradeName[1] = "St3";
    SteelFd[1] = 215;
    SteelMissing[1] = 0;
    ConnectionType = kKindTransverseWelded;
  }
  // Runs the menu of variant `variant` on the key script.
  void Run(const std::string& script, byte variant = 1) {
    Start(script);
    TransverseJointKind = variant;
    RunType1DataMenu();
  }
  // Element II an end plate of 20 mm with St3 (fd 205), through the menu.
  void GiveEndPlateWithSt3() {
    Run("key B\ntype 20\nkey Enter\nkey G\nkey Enter\nkey M\n");
    ASSERT_EQ(SteelFd[2], 205);
  }
  static std::string Messages() {
    std::string s;
    for (const std::string& l : plat::headless::Log())
      if (l.rfind("message: ", 0) == 0) s += l.substr(9) + "|";
    return s;
  }
};

// a1 = 6 mm (item 7), a2 = 4 mm (item 22), "KONIEC" (item 35), the pause, "OBLICZENIE".
const char kFilletWelds[] = "key O\nkey P\nkey Down 4\nkey Enter\nkey Down 15\nkey Enter\nkey Down 13\nkey Enter\n"
                            "key Space\n";

TEST_F(Type1MenuTest, FilletWeldsOnAnEndPlateAreRecordedWithTheirDefinition) {
  GiveEndPlateWithSt3();
  Run(std::string(kFilletWelds) + "key L\n");
  EXPECT_EQ(Type1MenuItem, 8);
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(WeldKind, 1);
  EXPECT_EQ(WeldGroupCount, 2);
  EXPECT_DOUBLE_EQ(WeldThroatNominal[1], 0.6);
  EXPECT_DOUBLE_EQ(WeldThroatNominal[2], 0.4);
  EXPECT_EQ(WeldThroatText[1], "6");
  EXPECT_EQ(WeldThroatText[2], "4");
  // The limits against the 20 mm plate: flanges 10.7 mm, web 7.1 mm.
  EXPECT_EQ(WeldThroatMinText[1], "4.0");
  EXPECT_EQ(WeldThroatMaxText[1], "7");
  EXPECT_EQ(WeldThroatMaxText[2], "5");
  // The definition record: element I in slot 3, element II in slot 7, the arrangement.
  EXPECT_EQ(ElementSectionTypes[3], kSecIPE);
  EXPECT_DOUBLE_EQ(SecH[3], 30);
  EXPECT_DOUBLE_EQ(SecTf[3], 1.07);
  EXPECT_EQ(ElementSectionTypes[7], kSecEndPlate);
  EXPECT_DOUBLE_EQ(SecT[7], 2.0);
  EXPECT_DOUBLE_EQ(WeldDefAngle, 90);
  EXPECT_EQ(WeldDefRotation, 2);
  EXPECT_EQ(WeldDefKind, 1);
  EXPECT_DOUBLE_EQ(WeldDefThroat[1], 0.6);
  EXPECT_DOUBLE_EQ(WeldDefThroat[2], 0.4);

  // Butt welds: all throats 0, the kind kept with the definition.
  Run("key O\nkey C\nkey Space\nkey L\n");
  EXPECT_EQ(WeldKind, 2);
  EXPECT_EQ(WeldDefKind, 2);
  for (byte g = 1; g <= 3; ++g) {
    EXPECT_EQ(WeldThroatNominal[g], 0);
    EXPECT_EQ(WeldDefThroat[g], 0);
  }
  EXPECT_EQ(Type1MenuItem, 8);
}

// Esc in "SPOINA:" and its "WYJŚCIE" change nothing, whatever the cursor stands on.
TEST_F(Type1MenuTest, EscInTheWeldKindMenuChangesNothing) {
  GiveEndPlateWithSt3();
  Run(std::string(kFilletWelds) + "key O\nkey Down\nkey Esc\nkey O\nkey W\nkey L\n");
  EXPECT_EQ(WeldKind, 1);
  EXPECT_EQ(WeldDefKind, 1);
  EXPECT_DOUBLE_EQ(WeldThroatNominal[1], 0.6);
  EXPECT_DOUBLE_EQ(WeldThroatNominal[2], 0.4);
  EXPECT_EQ(Type1MenuItem, 8);
}

TEST_F(Type1MenuTest, WeldsAreRefusedWithoutAGradeOfElementII) {
  Run("key B\ntype 20\nkey Enter\nkey O\nkey Space\nkey M\n");
  EXPECT_EQ(Messages(), "BRAK WŁASNOSCI STALI ELEMENTU II!|");
  EXPECT_EQ(WeldDefKind, 0);
  EXPECT_EQ(Type1MenuItem, 7);
}

// Esc in the throat menu applies the throat under the cursor, defines the welds and
// leaves the menu by its exit path.
TEST_F(Type1MenuTest, EscInTheThroatMenuDefinesTheWeldsAndLeaves) {
  GiveEndPlateWithSt3();
  Run("key O\nkey P\nkey Esc\nkey Space\n");
  EXPECT_EQ(InputStatus, 10);
  EXPECT_EQ(Type1MenuItem, 5);
  EXPECT_DOUBLE_EQ(WeldThroatNominal[1], 0.3);
  EXPECT_EQ(WeldDefKind, 1);
}

TEST_F(Type1MenuTest, WebWeldLengthOfASquareIWithoutFlangeWelds) {
  GiveEndPlateWithSt3();
  // a1 = 0 (item 1), a2 = 4 mm (item 22), "KONIEC"; 249 beeps, 200 is taken.
  const std::string throats = "key O\nkey P\nkey Up 2\nkey Enter\nkey Down 21\nkey Enter\nkey Down 13\nkey Enter\n";
  Run(throats + "type 249\nkey Enter\ntype 200\nkey Enter\nkey Space\nkey L\n");
  EXPECT_EQ(NewBeeps(), 2);  // 249, and the message box of the pause
  EXPECT_DOUBLE_EQ(WebWeldLength, 200);
  for (byte i = 5; i <= 6; ++i) {
    EXPECT_DOUBLE_EQ(WeldLines[i].Length, 20);
    EXPECT_DOUBLE_EQ(WeldLines[i].Y1, 10);
    EXPECT_DOUBLE_EQ(WeldLines[i].Y2, -10);
  }
  // At 80 degrees nothing is asked: the pause follows the throat menu at once.
  JointAngle = 80;
  WebWeldLength = 0;
  Run(throats + "key Space\nkey L\n");
  EXPECT_DOUBLE_EQ(WebWeldLength, 0);
  EXPECT_EQ(Type1MenuItem, 8);
}

TEST_F(Type1MenuTest, AngleBoundsAndTheArrangement) {
  struct Case {
    const char* typed;
    int beeps;
    double angle;
  } cases[] = {{"29.9\nkey Enter\ntype 30", 1, 30}, {"160\nkey Enter\ntype 150", 1, 150}, {"45", 0, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    JointAngle = 90;
    JointRotation = 2;
    Run(std::string("key K\nkey Up\nkey Enter\ntype ") + c.typed + "\nkey Enter\nkey M\n");
    EXPECT_EQ(NewBeeps(), c.beeps);
    EXPECT_DOUBLE_EQ(JointAngle, c.angle);
    EXPECT_EQ(JointRotation, 1);
  }
  // Esc in the arrangement menu keeps both.
  Run("key K\nkey Down\nkey Esc\nkey M\n");
  EXPECT_EQ(JointRotation, 1);
  EXPECT_DOUBLE_EQ(JointAngle, 45);
}

// A section choice left with Esc changes nothing of element II: neither its wall nor
// its strengths.
TEST_F(Type1MenuTest, AnAbandonedSectionChoiceLeavesElementII) {
  GiveEndPlateWithSt3();
  Run("key C\nkey Esc\nkey M\n");
  EXPECT_EQ(ElementSectionTypes[2], kSecEndPlate);
  EXPECT_DOUBLE_EQ(SecT[2], 2.0);
  EXPECT_DOUBLE_EQ(SecTmax[2], 2.0);
  EXPECT_EQ(SteelFd[2], 205);
  EXPECT_EQ(Type1MenuItem, 7);
}

// A rolled HEB as element II in variant 1: its web ("ŚRODNIK") is the wall the welds
// join, and the strengths follow it.
TEST_F(Type1MenuTest, ARolledElementIIGivesItsFlangeOrWeb) {
  GiveEndPlateWithSt3();
  Run("key C\nkey Down 2\nkey Enter\nkey Enter\nkey R\nkey M\n");
  ASSERT_EQ(ElementSectionTypes[2], kSecHEB);
  EXPECT_EQ(ElementIIWallPart, 2);
  EXPECT_DOUBLE_EQ(SecT[2], SecTw[2]);
  EXPECT_DOUBLE_EQ(SecTmax[2], SecTw[2]);
  EXPECT_DOUBLE_EQ(SecTmaxUsed[2], SecTw[2]);
  EXPECT_EQ(SteelFd[2], 215);
  // "WYJŚCIE" in the flange/web menu keeps the flange.
  Run("key C\nkey Down 2\nkey Enter\nkey Enter\nkey W\nkey M\n");
  EXPECT_EQ(ElementIIWallPart, 1);
  EXPECT_DOUBLE_EQ(SecT[2], SecTf[2]);
}

// Variant 2: the items keep the numbers of variant 1 and the menu reopens one further
// down; the flange of the I chosen is the wall.
TEST_F(Type1MenuTest, VariantTwoNumbersItsItemsAsVariantOne) {
  JointRotation = 1;
  Run("key E\nkey Esc\nkey Esc\n", 2);
  EXPECT_EQ(JointRotation, 2);  // variants 2 and 3 turn the member
  EXPECT_EQ(Type1MenuItem, 3);  // Esc on the second item shown, "KĄT: ELEM.I - ELEM.II"
  EXPECT_EQ(InputStatus, 10);
  Run("key E\nkey Down 2\nkey Enter\nkey Enter\nkey Space\nkey M\n", 2);
  ASSERT_EQ(ElementSectionTypes[2], kSecHEB);
  EXPECT_DOUBLE_EQ(SecT[2], SecTf[2]);
  EXPECT_EQ(Type1MenuItem, 7);
}

// Variant 3: a box narrower in its flanges than between its webs is refused and chosen
// again; abandoning the re-choice puts the element II before it back.
TEST_F(Type1MenuTest, VariantThreeRefusesABoxWithBfBelowB) {
  PutSampleBuiltUp(2, kSecHEB);
  const double bf = SecBf[2];
  const std::string name = SecName[2];
  const std::string box = "key E\nkey Enter\ntype 300\nkey Enter\ntype 150\nkey Enter\ntype 160\nkey Enter\n"
                          "type 12\nkey Enter\ntype 8\nkey Enter\n";
  Run(box + "key Space\nkey Esc\nkey L\n", 3);
  EXPECT_EQ(Messages(), "PODSTAW bf>=b!|");
  EXPECT_EQ(ElementSectionTypes[2], kSecHEB);
  EXPECT_DOUBLE_EQ(SecBf[2], bf);
  EXPECT_EQ(SecName[2], name);
  EXPECT_EQ(Type1MenuItem, 8);  // "OBLICZENIE", item 7 on the screen
  // A box with bf >= b on the second try is taken, its flange the wall.
  Run(box + "key Space\nkey Enter\ntype 300\nkey Enter\ntype 160\nkey Enter\ntype 150\nkey Enter\n"
            "type 12\nkey Enter\ntype 8\nkey Enter\nkey Space\nkey M\n",
      3);
  EXPECT_EQ(ElementSectionTypes[2], kSecWeldedBox);
  EXPECT_DOUBLE_EQ(SecBf[2], 16);
  EXPECT_DOUBLE_EQ(SecT[2], 1.2);
}
