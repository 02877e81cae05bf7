// The data menu of the end-plate bolted joint: the entry check of element I and its
// welds, the exit item after a refused entry, and the definition taken only after a
// whole layout.
#include <gtest/gtest.h>

#include "members/section_samples.h"
#include "screen/screen_fixture.h"
#include "connections/common/data_menus.h"
#include "connections/end_plate/end_plate_menu.h"
#include "platform/headless/headless.h"
#include "platform/text_encoding.h"
#include "state/bolts.h"
#include "state/end_plate.h"
#include "state/joint.h"
#include "state/menus.h"
#include "state/sections.h"
#include "state/steel.h"
#include "state/welds.h"

namespace {

class EndPlateMenuTest : public ScreenTest {
 protected:
  std::vector<std::string> Messages() {
    std::vector<std::string> m;
    for (const std::string& line : plat::headless::Log())
      if (line.rfind("message: ", 0) == 0) m.push_back(line.substr(9));
    return m;
  }
  static void SetThroats(double af, double aw, double ar) {
    WeldThroatNominal[1] = af;
    WeldThroatNominal[2] = aw;
    WeldThroatNominal[3] = ar;
  }
};

TEST_F(EndPlateMenuTest, EntryCheckOfShapesAndWelds) {
  const std::string shapes =
      "W AKTUALNEJ WERSJI OBLICZANE SĄ DWUTEOWNIKI BIS., | DWUTEOWNIKI BIS.Z ŻEBRAMI, PŁASKOWNIKI, PŁASKOWNIKI | "
      "Z ŻEBRAMI I PRZEKROJE KRZYŻOWE Z PŁASKOWNIKA!";
  struct Case {
    const char* name;
    byte type;
    double af, aw, ar;
    byte status;
    std::vector<std::string> messages;
  } const cases[] = {
      {"a halved I", 7, 0.5, 0.4, 0, 1, {shapes}},
      {"a tube", 15, 0.5, 0.4, 0, 1, {shapes}},
      {"HEB, no welds: a full butt weld", 3, 0, 0, 0, 0, {"PEŁNA SPOINA CZOŁOWA W POŁĄCZENIU Z BL. CZOŁOWĄ!"}},
      {"HEB without flange fillets: butt-welded flanges", 3, 0, 0.4, 0, 0, {}},
      {"HEB without web fillets", 3, 0.5, 0, 0, 1, {"BRAK SPOIN PACHWINOWYCH W POŁ: ŚRODNIKA!"}},
      {"rib without its welds", 24, 0.5, 0.4, 0, 1, {"BRAK SPOIN PACHWINOWYCH W POŁ: ŻEBRA!"}},
      {"rib and flanges without welds: shown twice", 24, 0, 0.4, 0, 1,
       {"BRAK SPOIN PACHWINOWYCH W POŁ: PASA! ŻEBRA!", "BRAK SPOIN PACHWINOWYCH W POŁ: PASA! ŻEBRA!"}},
      {"one-sided rib without flange fillets", 28, 0, 0.4, 0.4, 1, {"BRAK SPOIN PACHWINOWYCH W POŁ: PASA!"}},
      {"a plate", 23, 0.5, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    Start("key Space\nkey Space");
    ElementSectionTypes[1] = c.type;
    SetThroats(c.af, c.aw, c.ar);
    CheckEndPlateElementAndWelds();
    EXPECT_EQ(InputStatus, c.status) << c.name;
    EXPECT_EQ(Messages(), c.messages) << c.name;
  }
}

// A refused entry leaves the exit item, not the calculate item of the visit before.
TEST_F(EndPlateMenuTest, RefusedEntryLeavesTheExitItem) {
  Start("key Space");
  ElementSectionTypes[1] = 7;
  EndPlateMenuItem = 8;
  EndPlateDataMenu();
  EXPECT_EQ(EndPlateMenuItem, 9);
  EXPECT_EQ(InputStatus, 1);
}

TEST_F(EndPlateMenuTest, JointAngleFrom30To150) {
  Start("key K\ntype 29.9\nkey Enter\ntype 150\nkey Enter\nkey W");
  PutSampleRolled(1, 3);  // HEB 200
  SetThroats(0.5, 0.4, 0);
  JointAngle = 90;
  EndPlateDataMenu();
  EXPECT_DOUBLE_EQ(JointAngle, 150);
  EXPECT_EQ(NewBeeps(), 1);
}

class EndPlateDefinitionTest : public EndPlateMenuTest {
 protected:
  void SetUp() override {
    EndPlateMenuTest::SetUp();
    Prepare();
  }
  static void Prepare() {
    PutSampleRolled(1, 2);  // IPE 300
    SetThroats(0.5, 0.4, 0);
    JointAngle = 90;
    BoltMenuIndex = 35, BoltDiameter = 2.0, BoltName = "M20  5.8";
    WrenchWallDistance = 3.5, WrenchBoltDistance = 5.0;
    ElementSectionTypes[2] = 100, SecT[2] = 2.0, SecDefined[2] = 1;
    SteelGradeName[2] = "St3S";
    EndPlateLayoutType = 1;
    EndPlateMenuItem = 1;
    // A definition made before.
    EndPlateLayoutFamily = kEndPlateFamilyI;
    ElementSectionTypes[5] = 99;
    EndPlateLayoutBoltD = 9;
  }
};

TEST_F(EndPlateDefinitionTest, AWholeLayoutTakesTheCopies) {
  // Layout item, type 1, its two distances, the key prompt after the plate size; exit.
  Start("key R\nkey Enter\nkey Enter\nkey Enter\nkey Space\nkey W");
  Prepare();
  EndPlateDataMenu();
  EXPECT_EQ(EndPlateLayoutFamily, kEndPlateFamilyI);
  EXPECT_EQ(ElementSectionTypes[5], 2);
  EXPECT_EQ(SecH[5], 30);
  EXPECT_EQ(ElementSectionTypes[9], 100);
  EXPECT_DOUBLE_EQ(EndPlateLayoutBoltD, 2.0);
  EXPECT_DOUBLE_EQ(EndPlateLayoutAngle, 90);
  EXPECT_DOUBLE_EQ(EndPlateDefThroat1, 0.5);
  EXPECT_DOUBLE_EQ(EndPlateDefThroat2, 0.4);
  EXPECT_DOUBLE_EQ(EndPlateDefThroat3, 0);
  EXPECT_DOUBLE_EQ(EndPlateHalfWidth, 7.5);
  EXPECT_EQ(EndPlateMenuItem, 9);
}

// Esc in the type choice, Esc in the distance form, and a bolt too large: the layout
// variables hold a part of a layout, so the definition is dropped and no copy is taken.
TEST_F(EndPlateDefinitionTest, AnUnfinishedLayoutLeavesNoDefinition) {
  struct Case {
    const char* name;
    const char* keys;
    double tf;
  } const cases[] = {
      {"Esc in the type choice", "key R\nkey Esc\nkey W", 1.07},
      {"Esc in the distance form", "key R\nkey Enter\nkey Enter\nkey Esc\nkey W", 1.07},
      {"a bolt too large", "key R\nkey Space\nkey W", 13.0},
  };
  for (const Case& c : cases) {
    Start(c.keys);
    Prepare();
    SecTf[1] = c.tf;
    EndPlateDataMenu();
    EXPECT_EQ(EndPlateLayoutFamily, kEndPlateFamilyNone) << c.name;
    EXPECT_EQ(ElementSectionTypes[5], 99) << c.name;
    EXPECT_DOUBLE_EQ(EndPlateLayoutBoltD, 9) << c.name;
  }
}

TEST_F(EndPlateDefinitionTest, LayoutNeedsTheSteelOfTheEndPlate) {
  Start("key R\nkey Space\nkey W");
  Prepare();
  SteelGradeName[2].clear();
  EndPlateDataMenu();
  EXPECT_EQ(Messages(), std::vector<std::string>{"BRAK WŁASNOŚCI STALI ELEMENTU II!"});
  EXPECT_EQ(EndPlateLayoutFamily, kEndPlateFamilyI);  // the definition before stays
}

}  // namespace
