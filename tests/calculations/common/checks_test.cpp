// Checks before a calculation: each refusal with its message and box, and what passes.
#include "calculations/calc_fixture.h"
#include "calculations/calculations.h"
#include "calculations/common/checks.h"
#include "state/bolts.h"
#include "state/codes.h"
#include "state/end_plate.h"
#include "state/lap_welded.h"

namespace {

class ChecksTest : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    SetIpe300EndPlateJoint();
  }
  // Runs check with one key for its message; the box position is read from a snap.
  template <class F>
  void RunWithSnap(F check) {
    Start("snap m\nkey Space\nsnap m2\nkey Space\n");
    check();
  }
};

TEST_F(ChecksTest, ElementIIReadyRefusesMissingSectionSteelOrForces) {
  struct Case {
    const char* what;
    void (*spoil)();
    const char* message;
    int x, top;
  } cases[] = {
      {"no section", [] { SecDefined[2] = 0; }, "BRAK OKREŚLONEGO PRZEKROJU ELEMENTU II!", 12, 403},
      {"no steel", [] { SteelGradeName[2].clear(); }, "BRAK WŁASNOŚCI STALI ELEMENTU II!", 20, 183},
      {"no forces", [] { ForceN = ForceMx = ForceVy = 0; }, "BRAK SIŁ WEWNĘTRZNYCH!", 20, 183},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetIpe300EndPlateJoint();
    c.spoil();
    bool refused = false;
    RunWithSnap([&] { refused = CheckElementIIReady(); });
    EXPECT_TRUE(refused);
    EXPECT_EQ(SnapRunAt("m", c.x, c.top), c.message);
  }
  SetIpe300EndPlateJoint();
  ForceN = ForceMx = ForceVy = 0;
  ForceMs = 0.0001;  // the smallest force passes; only six exact zeros are refused
  EXPECT_FALSE(CheckElementIIReady());
}

// Every kind refuses to calculate with a strength that is missing: a strength form
// left with Esc (an end plate of 18G2 made 60 mm thick, beyond the grade's table, once
// computed with the fd of 20 mm), a strength of 0, or flange cover plates whose
// strengths were settled for another grade or thickness (the girder joint's stiffener
// shares their place). Each kind's joint on the IPE 300 gets as far as its steel; the
// same joint with its strengths settled is not refused for them.
TEST_F(ChecksTest, EveryKindRefusesACalculationWithAMissingStrength) {
  struct Kind {
    byte kind;
    void (*set)();
    void (*calculate)();
  } kinds[] = {
      {kKindTransverseWelded, [] {}, CalcWeldedEndJoint},
      {kKindLapWelded,
       [] {
         ElementSectionTypes[2] = kSecCoverPlates;
         WebPlateThickness = 0.8, WebPlateWidth = 20, FlangePlateThickness = 1.2, FlangePlateWidth = 12;
         SettleFlangePlateSteel();
       },
       CalcLapWeldedJoint},
      {kKindEndPlate,
       [] {
         CopySectionRecord(5);
         CopySectionRecord2(9);
         EndPlateLayoutFamily = kEndPlateFamilyI;
         BoltsPrestressed = 2, BoltClassIndex = 5;
       },
       CalcEndPlateBoltedJoint},
      {kKindLapBolted,
       [] {
         ElementSectionTypes[2] = kSecCoverPlates;
         WebPlateThickness = 0.8, WebPlateWidth = 24, FlangePlateThickness = 1.0, FlangePlateWidth = 15;
         SettleFlangePlateSteel();
       },
       [] { CalcBoltedCoverPlateJoint(false); }},
      {kKindGirderBeam, [] { PutSampleRolled(2, 2); }, CalcGirderBeamJoint},
      {kKindBeamStiffener, [] { ElementSectionTypes[2] = kSecCoverPlates; }, [] { CalcBoltedCoverPlateJoint(true); }},
  };
  struct Spoil {
    const char* what;
    void (*spoil)();
    const char* message;  // "" for the settled strengths
    bool flangePlatesOnly;
  } spoils[] = {
      {"settled", [] {}, "", false},
      {"element I's form left with Esc", [] { SteelMissing[1] = 1; }, "BRAK WŁASNOŚCI STALI ELEMENTU I!", false},
      {"element II's form left with Esc", [] { SteelMissing[2] = 1; }, "BRAK WŁASNOŚCI STALI ELEMENTU II!", false},
      {"element II's Rm of 0", [] { SteelRm[2] = 0; }, "BRAK WŁASNOŚCI STALI ELEMENTU II!", false},
      {"the flange plates' form left with Esc", [] { SteelMissing[3] = 1; }, "BRAK WŁASNOŚCI STALI NAKŁADEK PASA!",
       true},
      {"flange plates made thicker since", [] { FlangePlateThickness += 0.4; },
       "BRAK WŁASNOŚCI STALI NAKŁADEK PASA!", true},
      {"the third part settled for the stiffener of element I's grade",
       [] { SteelGradeUsed[3] = byte(SteelGradeIndex[2] + 1); }, "BRAK WŁASNOŚCI STALI NAKŁADEK PASA!", true},
  };
  for (const Kind& k : kinds) {
    for (const Spoil& s : spoils) {
      const bool flangePlates = k.kind == kKindLapWelded || k.kind == kKindLapBolted;
      if (s.flangePlatesOnly && !flangePlates) continue;
      SCOPED_TRACE(testing::Message() << "kind " << int(k.kind) << ", " << s.what);
      SetIpe300EndPlateJoint();
      for (byte n = 1; n <= 3; ++n) SteelFd[n] = 215, SteelRe[n] = 235, SteelRm[n] = 375, SteelMissing[n] = 0;
      ConnectionType = k.kind;
      k.set();
      s.spoil();
      Write(ReportFile.Name, "THE REPORT BEFORE\n");
      UtilisationDesign = 0.33;
      Start("snap m\nkey Space\nkey Esc\nkey Esc\nkey Esc\nkey w\n");
      k.calculate();
      const std::vector<std::string> shown = Messages();
      const std::string first = shown.empty() ? "" : shown[0];
      if (*s.message == 0) {
        EXPECT_NE(first.rfind("BRAK WŁASNOŚCI STALI", 0), 0u) << first;
        continue;
      }
      EXPECT_EQ(shown.size(), 1u) << first;
      EXPECT_EQ(first, s.message);
      EXPECT_EQ(SnapRunAt("m", 20, 183), s.message);
      EXPECT_EQ(Report().find("KONIEC OBLICZENIA"), std::string::npos);
      EXPECT_EQ(UtilisationDesign, 0.33);
    }
  }
}

TEST_F(ChecksTest, SectionsUnchangedComparesTheDimensionsOfTheType) {
  EXPECT_TRUE(CheckSectionsUnchanged(3));
  EXPECT_TRUE(CheckElementIISectionUnchanged(7));
  // A rolled IPE (type 2) is compared by type code and height only.
  SecTw[1] += 0.1;
  EXPECT_TRUE(CheckSectionsUnchanged(3));
  SecH[1] += 0.1;
  RunWithSnap([] { EXPECT_FALSE(CheckSectionsUnchanged(3)); });
  EXPECT_EQ(SnapRunAt("m", 20, 170), "NIEDOZWOLONA ZMIANA PRZEKROJU ELEMENTU I");
  EXPECT_EQ(SnapRunAt("m", 20, 183), "PO ZDEFINIOWANIU POŁĄCZENIA!");
  // A circular tube whose height changed but whose wall and diameter did not passes.
  PutBuiltUp(1, 15, 20, 0, 0, 0, 0, 0.8, 0, 16);
  CopySectionRecord(3);
  SecH[1] = 99;
  EXPECT_TRUE(CheckSectionsUnchanged(3));
  SecD[1] = 17;
  RunWithSnap([] { EXPECT_FALSE(CheckSectionsUnchanged(3)); });
  // The end plate is compared by its thickness.
  SecT[2] = 2.5;
  RunWithSnap([] { EXPECT_FALSE(CheckElementIISectionUnchanged(7)); });
  EXPECT_EQ(SnapRunAt("m", 20, 170), "NIEDOZWOLONA ZMIANA PRZEKROJU ELEMENTU II");
}

TEST_F(ChecksTest, AKindNeverDefinedIsRefusedWithTheMessageOfItsKind) {
  ElementSectionTypes[4] = 0;
  ConnectionType = 2;
  RunWithSnap([] { EXPECT_FALSE(CheckSectionsUnchanged(4)); });
  EXPECT_EQ(Messages().back(),
            "NIE ZDEFINIOWANE SPOINY PACHWINOWE LUB | NIEDOZWOLONA ZMIANA PRZEKROJU ELEMENTU I | "
            "PO ZDEFINIOWANIU POŁĄCZENIA!");
  ConnectionType = 4;
  ElementSectionTypes[6] = 0;
  RunWithSnap([] { EXPECT_FALSE(CheckSectionsUnchanged(6)); });
  EXPECT_EQ(Messages().back(),
            "NIE ZDEFINIOWANE SRUBY LUB | NIEDOZWOLONA ZMIANA PRZEKROJU ELEMENTU I | PO ZDEFINIOWANIU POŁĄCZENIA!");
}

TEST_F(ChecksTest, AChangedFlangeOfElementIIShowsTwoMessagesInTurn) {
  SetHeb200FlangeAsElementII();
  EXPECT_TRUE(CheckSectionsUnchanged(3));
  SecTf[2] += 0.1;
  RunWithSnap([] { EXPECT_FALSE(CheckSectionsUnchanged(3)); });
  const auto messages = Messages();
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[messages.size() - 2], "NIEDOZWOLONA ZMIANA PRZEKROJU ELEMENTU II | PO ZDEFINIOWANIU POŁĄCZENIA!");
  EXPECT_EQ(messages.back(), "ZDEFINIUJ PONOWNIE ELEMENT II!");
}

TEST_F(ChecksTest, CoverPlatesAreComparedWithTheirSavedCopies) {
  WebPlateWidth = 20, WebPlateThickness = 1, FlangePlateWidth = 0, FlangePlateThickness = 0;
  LapLengthAw = 30, LapLengthAf = 0, LapGapL1 = 1, CoverPlateType = 2;
  // No plates in the saved copies.
  RunWithSnap([] { EXPECT_TRUE(CheckCoverPlatesDefined(2, 0, 0, 1, 0, 30, 0, 1)); });
  EXPECT_EQ(Messages().back(), "BRAK NAKŁADEK!!");
  EXPECT_FALSE(CheckCoverPlatesDefined(2, 20, 0, 1, 0, 30, 0, 1));
  // Plates removed after the definition read as a changed geometry.
  WebPlateThickness = 0;
  RunWithSnap([] { EXPECT_TRUE(CheckCoverPlatesDefined(2, 20, 0, 1, 0, 30, 0, 1)); });
  EXPECT_EQ(Messages().back(),
            "NIE ZDEFINIOWANE POŁĄCZENIE | LUB NIEDOZWOLONA ZMIANA GEOMETRII | PO ZDEFINIOWANIU POŁĄCZENIA!");
}

TEST_F(ChecksTest, WeldThroatsAreComparedWhereASavedThroatIsAboveZero) {
  EXPECT_FALSE(CheckWeldThroatsUnchanged(0, 0, 0));
  EXPECT_FALSE(CheckWeldThroatsUnchanged(0.6, 0, 0));
  RunWithSnap([] { EXPECT_TRUE(CheckWeldThroatsUnchanged(0.6, 0.5, 0)); });
  EXPECT_EQ(SnapRunAt("m", 20, 170), "NIEDOZWOLONA ZMIANA GRUB. SPOIN PACHWINOWYCH");
}

}  // namespace
