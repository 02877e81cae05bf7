// The end-plate bolted calculation as a whole: its refusals before and after the report
// starts (what each leaves in the report file and the number), the class advice, the
// category inputs, the checks of the rows' shape, and the after-calculation menu.
#include "calculations/end_plate/end_plate_joint.h"

#include <algorithm>

#include "end_plate_fixture.h"

namespace {

// The thickness message, then "WYJŚCIE" in the after-calculation menu; a web-only plate
// shows no thickness message.
const char* const kThicknessThenExit = "key Enter\nkey Down\nkey Down\nkey Enter\n";
// The exit lies two Downs below the item the menu opens on; a leading Enter here would pick that
// first item instead, so the two scripts can't be swapped.
const char* const kExit = "key Down\nkey Down\nkey Enter\n";

// Runs the whole calculation over a marked report and number, so that what is left behind tells
// how far it got. Old text with 7 means a refusal before the report was opened, an empty file with
// 8 one just after it. A closing broken-off line means a stop after the head, and the end line a
// complete run.
class EndPlateJoint : public EndPlateTest {
 protected:
  // A previous report numbered 7 in the file; then the calculation on the key script.
  void Calculate(const std::string& keys) {
    // Assigning a new screen directly would build it while the old one is still alive; the reset
    // makes sure the first is gone before the second starts.
    screen_.reset();
    screen_ = std::make_unique<HeadlessScreen>(keys);
    // The unnamed stream is destroyed at the end of this statement, so the text is on disk and the
    // file closed before the calculation opens it.
    std::ofstream(ReportFile.Name, std::ios::binary) << "PREVIOUS\n";
    // A run that takes a number leaves 8, one that is refused earlier leaves 7.
    CalcNumber = 7;
    CalcEndPlateBoltedJoint();
  }
  bool ReportUntouched() { return ReportBytes() == "PREVIOUS\n" && CalcNumber == 7; }
  bool ReportEmptyWithNumberUsed() { return ReportBytes().empty() && CalcNumber == 8; }
  // The marker has to be the very last line, and the number has to be used. The test for an empty
  // list comes first because back() on an empty vector is undefined.
  bool BrokenOff() {
    const std::vector<std::string> lines = ReportLines();
    return CalcNumber == 8 && !lines.empty() && lines.back() == "OBLICZENIA PRZERWANE!";
  }
  // The end line is the last but one, as one more line follows it. The size check keeps the index
  // valid, and the 8 in the text shows the number that this run took.
  bool Finished() {
    const std::vector<std::string> lines = ReportLines();
    return lines.size() > 2 && lines[lines.size() - 2] == "KONIEC OBLICZENIA:8";
  }
};

// Brackets the limits: for Vx between 0.00005 and 0.0002, for My and Ms between 0.00001 and
// 0.00002. The last case holds both moments at 0.00001; their sum of 0.00002 would be refused as a
// single moment, so the two are not added together.
TEST_F(EndPlateJoint, ForcesOtherThanNMxVyAreRefusedBeforeTheReport) {
  struct Case {
    double Vx, My, Ms;
    bool refused;
  };
  for (const Case& c : {Case{0.00005, 0, 0, false}, Case{0.0002, 0, 0, true}, Case{0, 0.00002, 0, true},
                        Case{0, 0, 0.00002, true}, Case{0, 0.00001, 0.00001, false}}) {
    SCOPED_TRACE(testing::Message() << c.Vx << " " << c.My << " " << c.Ms);
    // Restores the joint and clears the forces of the case before; without it a refused component
    // would carry over into the next case.
    Start("");
    ForceVx = c.Vx, ForceMy = c.My, ForceMs = c.Ms;
    Calculate(kThicknessThenExit);
    if (c.refused) {
      EXPECT_TRUE(ReportUntouched());
      EXPECT_EQ(Messages(), std::vector<std::string>{"NIEDOZWOLONE: My<>0 LUB Vx<>0 LUB Ms<>0!"});
    } else {
      EXPECT_TRUE(Finished());
      // What passes the limit is set to exactly 0, not carried along: the 0.00005 of the first
      // case does not survive the calculation.
      EXPECT_EQ(ForceVx, 0);
      EXPECT_EQ(ForceMy, 0);
    }
  }
}

// Start has already saved the definition, so changing one value makes the joint differ from its
// saved copy. Where a case is about another rule, the saved angle or throat is changed along with
// the present one, so that the two still agree.
TEST_F(EndPlateJoint, RefusalsBeforeTheReportLeaveItAndItsNumber) {
  struct Case {
    const char* what;
    void (*change)();
    const char* message;
  };
  const Case cases[] = {
      {"element II not a plate", [] { ElementSectionTypes[2] = 1; }, "ELEMENT II - TYLKO BLACHA CZOŁOWA!!"},
      {"a channel", [] { ElementSectionTypes[1] = 5; }, "ELEMENTEM I - TYLKO DWUT. BISYMETRYCZNY!!"},
      {"section changed", [] { SecH[1] = 31; }, "NIEDOZWOLONA ZMIANA PRZEKROJU ELEMENTU I | PO ZDEFINIOWANIU POŁĄCZENIA!"},
      {"plate changed", [] { SecT[2] = 2.5; }, "NIEDOZWOLONA ZMIANA PRZEKROJU ELEMENTU II | PO ZDEFINIOWANIU POŁĄCZENIA!"},
      {"no definition", [] { EndPlateLayoutFamily = kEndPlateFamilyNone; }, "NIE ZDEFINIOWANE ROZMIESZCZENIE OTWORÓW!"},
      {"turned about y at 60", [] { JointRotation = 1, JointAngle = EndPlateLayoutAngle = 60; },
       "NIEDOZWOLONE: POŁOŻENIE * 1 * PRZY KĄCIE ß<>90!"},
      {"flanges without welds at 80",
       [] { WeldThroatNominal[1] = EndPlateDefThroat1 = 0, JointAngle = EndPlateLayoutAngle = 80; },
       "NIEDOZWOLONE: BRAK SPOIN PASÓW PRZY KĄCIE ß<>90!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start("");
    c.change();
    Calculate(kThicknessThenExit);
    EXPECT_TRUE(ReportUntouched());
    // The whole list is compared, so a second message from a later check would fail the case too.
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  }
}

// These checks run once the old report has been emptied and its number taken, but before the first
// line is written; that is why no broken-off line is expected.
TEST_F(EndPlateJoint, RefusalsAfterTheRewriteLeaveAnEmptyReportAndUseTheNumber) {
  struct Case {
    const char* what;
    void (*change)();
    const char* message;
  };
  // The changes are measured against the joint of Start: the angle 89.9 against 90, the bolt 2.4
  // against 2.0 cm, the web throat 0.5 against 0.4 and the rib throat 0.3 against 0. A tenth of a
  // degree is enough for a refusal.
  const Case cases[] = {
      {"no forces", [] { ForceMx = ForceVy = 0; }, "BRAK SIŁ WEWNĘTRZNYCH!"},
      {"no steel grade", [] { SteelGradeName[2].clear(); }, "BRAK WŁASNOŚCI STALI ELEMENTU II!"},
      {"grade left unfinished", [] { SteelMissing[2] = 1; }, "BRAK WŁASNOŚCI STALI ELEMENTU II!"},
      {"strengths zero", [] { SteelFd[2] = 0; }, "BRAK WŁASNOŚCI STALI ELEMENTU II!"},
      {"angle changed", [] { JointAngle = 89.9; }, "NIEDOZWOLONA ZMIANA KĄTA EL.I - EL.II | PO ZDEFINIOWANIU POŁĄCZENIA!"},
      {"bolt size changed", [] { BoltDiameter = 2.4; },
       "NIEDOZWOLONA ZMIANA  ŚREDNICY TRZPIENIA ŚRUBY | PO ZDEFINIOWANIU POŁĄCZENIA!"},
      {"web throat changed", [] { WeldThroatNominal[2] = 0.5; },
       "NIEDOZWOLONA ZMIANA POŁĄCZENIA NA SPOINY PACHWINOWE | PO ZDEFINIOWANIU POŁĄCZENIA NA ŚRUBY!"},
      {"rib throat added", [] { WeldThroatNominal[3] = 0.3; },
       "NIEDOZWOLONA ZMIANA POŁĄCZENIA NA SPOINY PACHWINOWE | PO ZDEFINIOWANIU POŁĄCZENIA NA ŚRUBY!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start("");
    c.change();
    Calculate(kThicknessThenExit);
    EXPECT_TRUE(ReportEmptyWithNumberUsed());
    EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
  }
}

// Counterpart of the refused case at 60 degrees: the same position passes because Start leaves the
// angle at 90.
TEST_F(EndPlateJoint, TurnedAboutYAtARightAngleIsComputed) {
  JointRotation = 1;
  Calculate(kThicknessThenExit);
  EXPECT_TRUE(Finished());
}

TEST_F(EndPlateJoint, ClassAdviceShowsItsTextAndTakesTheGridItemFromSizeAndClass) {
  // Preloaded 5.8 (left by another kind with a grid item of M10 3.6): the advice, and
  // the class menu from 5.8 three down to 8.8 gives M20 8.8, grid item 38.
  struct Case {
    byte cls, prestressed;
    const char* keys;
    const char* advice;
    byte chosen, item;
  };
  // Three steps up from 8.8 pass 6.8 and 6.6 and end on 5.8. The grid item is ten per bolt size
  // plus the class index, and M20 is the fourth size: 3 10 + 8 = 38, 3 10 + 5 = 35.
  const Case cases[] = {
      {5, 1, "snap advice\nkey Down\nkey Down\nkey Down\nkey Enter\n", "ZALECANE KLASY ŚRUB: 8.8 10.9 12.9", 8, 38},
      {8, 2, "snap advice\nkey Up\nkey Up\nkey Up\nkey Enter\n", "ZALECANE KLASY ŚRUB: 3.6 DO 6.8", 5, 35},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.advice);
    Start("");
    PutBolts(2.0, c.cls, c.prestressed);
    // PutBolts has just set an item that fits the bolt; the wrong 1 put over it shows that the
    // calculation works the item out afresh from size and class.
    BoltMenuIndex = 1;
    // Lies inside the test's own folder, so TearDown removes the snapshots with it.
    const std::string out = dir_ + "/snaps";
    std::filesystem::create_directories(out);
    screen_.reset();
    screen_ = std::make_unique<HeadlessScreen>(std::string(c.keys) + kThicknessThenExit, out);
    // Called directly and not through Calculate, whose screen is made without a snapshot folder.
    CalcEndPlateBoltedJoint();
    std::ifstream snap(out + "/advice.txt");
    std::ostringstream text;
    text << snap.rdbuf();
    EXPECT_NE(text.str().find(c.advice), std::string::npos) << text.str();
    EXPECT_EQ(BoltClassIndex, c.chosen);
    EXPECT_EQ(BoltMenuIndex, c.item);
    // The name is eight characters long, as in "M20  8.8", so this compares the start of the line
    // with the class just chosen: the report is written with the new bolt, not the old one.
    EXPECT_EQ(ReportLines()[2].substr(0, 8), BoltName);
  }
}

TEST_F(EndPlateJoint, EscInTheClassAdviceBreaksOffWhereTheStepsLookForIt) {
  // The class menu left with Esc leaves InputStatus 10: category D with the I rows goes
  // on; category F without a hole menu breaks off, and so does a web-only plate in D.
  struct Case {
    const char* what;
    void (*change)();
    bool finished;
  };
  // The web-only case also clears the moment, because such a plate refuses bending and would then
  // break off for a reason other than the Esc.
  const Case cases[] = {
      {"category D, I rows", [] {}, true},
      {"category F, no shear", [] { BoltCategory = 3, ForceVy = 0; }, false},
      {"category D, web only", [] {
         WeldThroatNominal[1] = EndPlateDefThroat1 = 0;
         EndPlateLayoutType = 1;
         EndPlateHeightPart1 = 12;
         EndPlateLayoutFamily = kEndPlateFamilyButtFlange;
         ForceMx = 0;
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start("");
    PutBolts(2.0, 5, 1);
    c.change();
    Calculate(std::string("key Esc\n") + kThicknessThenExit);
    // Each outcome has its own check, so a case expected to break off must show the broken-off
    // line and can't pass merely by not finishing.
    EXPECT_EQ(c.finished ? Finished() : BrokenOff(), true);
  }
}

TEST_F(EndPlateJoint, BendingOnAFlatPartAndTensionOnAWebOnlyPlate) {
  struct Case {
    const char* what;
    bool web;
    double N, Mx;
    bool refused;
  };
  // The moment is refused from 0.0001 on for both shapes. On the web-only plate tension passes at
  // 0.005 and is refused at 0.01, while compression passes even at 500 kN; the flat part takes its
  // 100 kN of tension.
  const Case cases[] = {
      {"flat, Mx 0.0001", false, 100, 0.0001, true}, {"flat, Mx 0.00009", false, 100, 0.00009, false},
      {"web, N 0.005", true, 0.005, 0, false},        {"web, N 0.01", true, 0.01, 0, true},
      {"web, N -500", true, -500, 0, false},          {"web, Mx 0.0001", true, 0, 0.0001, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start("");
    if (c.web) {
      WeldThroatNominal[1] = 0;
      EndPlateLayoutType = 1;
      EndPlateHeightPart1 = EndPlateHeightPart2 = 12;
    } else {
      PutBuiltUp(1, 23, 20, 0, 0, 2.0);
      WeldThroatNominal[1] = 0.6;
      WeldThroatNominal[2] = 0;
      EndPlateLayoutType = 2;
      EndPlateRowDistances[1] = 90;
      EndPlateColDistances[1] = 50;
      EndPlateHeightPart1 = EndPlateHeightPart2 = 10;
    }
    // Must come after the section, welds and layout are set; otherwise the calculation would
    // refuse them as changed since the definition. The forces are no part of that copy and may
    // follow.
    SaveDefinition();
    ForceN = c.N, ForceMx = c.Mx;
    Calculate(c.web ? kExit : kThicknessThenExit);
    if (c.refused) {
      EXPECT_TRUE(BrokenOff());
      EXPECT_EQ(Messages().front(), c.web ? "NIEDOPUSZCZALNE: MOM. ZGINAJĄCY LUB SIŁA ROZC.!"
                                          : "NIEDOPUSZCZALNE: MOM. ZGINAJĄCY!");
    } else {
      EXPECT_TRUE(Finished());
    }
  }
}

// Type 12 is reported as type 3 of the second page, nine lower, and the sign is kept: -12 becomes
// -3. Type 5 gets no such note.
TEST_F(EndPlateJoint, LayoutTypeLineNamesTheSecondPage) {
  // Set once for all three types, as the loop doesn't call Start, which would put the distance
  // back to 0.
  EndPlateColDistances[3] = 50;
  for (auto [type, line] : {std::pair{12, "ROZMIESZCZENIE SRUB: typ 12 (typ 3 str.2) - patrz RYS. Z EKRANU"},
                            std::pair{-12, "ROZMIESZCZENIE SRUB: typ -12 (typ -3 str.2) - patrz RYS. Z EKRANU"},
                            std::pair{5, "ROZMIESZCZENIE SRUB: typ 5 - patrz RYS. Z EKRANU"}}) {
    EndPlateLayoutType = type;
    Calculate(kThicknessThenExit);
    // Only this line of the head is looked at; the test doesn't ask whether the calculation
    // finishes.
    EXPECT_EQ(ReportLines()[8], line);
  }
}

TEST_F(EndPlateJoint, CategoryDLeavesTheCharacteristicFactor) {
  // Stands for the result of an earlier calculation. Start chooses category D, which must leave it
  // exactly as it was.
  UtilisationCharacteristic = 0.77;
  Calculate(kThicknessThenExit);
  EXPECT_TRUE(Finished());
  EXPECT_EQ(UtilisationCharacteristic, 0.77);
}

TEST_F(EndPlateJoint, NoBoltRowIsRefusedInsteadOfAZeroResult) {
  // A web-only layout type outside 1..9 forms no row.
  WeldThroatNominal[1] = 0;
  EndPlateLayoutType = 10;
  EndPlateHeightPart1 = EndPlateHeightPart2 = 12;
  // The 60 kNm of Start are not allowed on a web-only plate, and that refusal could hide the one
  // about the layout.
  ForceMx = 0;
  SaveDefinition();
  Calculate(kThicknessThenExit);
  EXPECT_TRUE(BrokenOff());
  EXPECT_EQ(Messages(), std::vector<std::string>{"TEN TYP ROZMIESZCZENIA NIE DAJE SZEREGU ŚRUB: | "
                                                 "ZDEFINIUJ PONOWNIE ROZMIESZCZENIE OTWORÓW!"});
}

TEST_F(EndPlateJoint, EveryRefusalAfterTheHeadBreaksOffTheReport) {
  // Each refusal of the rows, the thickness or an input after the head: its message,
  // the report ending in the broken-off line with its number used (for the rows of an
  // I with ribs, closed with no further line and no end line), and the panel's
  // previous (failing) factor left, not a pass of this calculation.
  enum Element { kIpe, kRibbed28, kRibbed29, kRibbed30, kFlat };
  struct Case {
    const char* what;
    Element element;
    int layout;
    double c1, c2, c5, t, Mx;
    byte category;
    const char* message;  // a part of the last message shown
  };
  const Case cases[] = {
      {"I, row 1 on the flange weld", kIpe, -3, 208, 40, 0, 2.0, 60, 1, "SZEREGU 1 NA SPOINIE"},
      {"flat, plate too thin", kFlat, 2, 50, 0, 0, 0.4, 0, 1, "< tmin"},
      {"E, service forces left with Esc", kIpe, -3, 208, 81, 0, 2.0, 60, 2, ""},
      {"rib 30, layout 8 with c2 0: row 6 on the weld", kRibbed30, 8, 104, 0, 204, 2.0, 80, 1, "SZEREGU 6 NA SPOINIE"},
      {"rib 28, layout 9 forms no row", kRibbed28, 9, 104, 81, 204, 2.0, 80, 1, "NIE DAJE SZEREGU"},
      {"rib 28, row 5 too near the compressed flange", kRibbed28, 2, 104, 81, 80, 2.0, -40, 1,
       "NIE PRZENOSI MOMENTU"},
      {"rib 28, plate too thin", kRibbed28, 2, 104, 81, 204, 0.8, 80, 1, "< tmin"},
      {"ribs 29, plate too thin", kRibbed29, 0, 360, 420, 0, 0.8, 80, 1, "< tmin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start("");
    if (c.element == kFlat) {
      PutBuiltUp(1, 23, 20, 0, 0, 2.0);
      WeldThroatNominal[1] = 0.6;
      WeldThroatNominal[2] = 0;
      EndPlateRowDistances[1] = 90;
      EndPlateHeightPart1 = EndPlateHeightPart2 = 10;
      ForceN = 300;
    } else if (c.element != kIpe) {
      // Only the type and one width are changed; the other dimensions stay those of the IPE 300.
      ElementSectionTypes[1] = c.element == kRibbed28 ? 28 : c.element == kRibbed29 ? 29 : 30;
      SecB[1] = 10;
      // Class 5.8 without preload lies in the range advised for such bolts, so no class menu opens
      // and takes an Esc of the empty script.
      PutBolts(2.0, 5, 2);
      EndPlateHeightPart1 = 21.5;
      EndPlateHeightPart2 = 25.71;
    }
    EndPlateLayoutType = c.layout;
    EndPlateColDistances[1] = c.c1;
    EndPlateColDistances[2] = c.c2;
    EndPlateColDistances[5] = c.c5;
    SecT[2] = c.t;
    ForceMx = c.Mx;
    BoltCategory = c.category;
    // The plate thickness and the section were changed above; saved any earlier, they would be
    // refused before the report and the case would never reach its own check.
    SaveDefinition();
    UtilisationDesign = 3.5;
    // With no keys each wait reads Esc, which is also what leaves the input of the service forces
    // in the category E case.
    Calculate("");
    if (c.element == kRibbed28 || c.element == kRibbed29 || c.element == kRibbed30) {
      const std::vector<std::string> lines = ReportLines();
      EXPECT_EQ(CalcNumber, 8);
      ASSERT_FALSE(lines.empty());
      EXPECT_NE(lines.back(), "OBLICZENIA PRZERWANE!");
      for (const std::string& line : lines) EXPECT_EQ(line.find("KONIEC OBLICZENIA"), std::string::npos);
    } else {
      EXPECT_TRUE(BrokenOff());
    }
    EXPECT_EQ(UtilisationDesign, 3.5);
    const std::vector<std::string> messages = Messages();
    // An empty text marks the case that asks nothing of the messages.
    if (*c.message) {
      ASSERT_FALSE(messages.empty());
      EXPECT_NE(messages.back().find(c.message), std::string::npos) << messages.back();
    }
  }
}

// The class is changed from the menu after the report is complete: the program's bolt becomes
// 10.9, while the report keeps the 8.8 it was calculated with.
TEST_F(EndPlateJoint, AfterTheCalculationTheClassChangesWithoutANewReport) {
  // "ZMIANA KLASY ŚRUB", then 8.8 one down to 10.9.
  Calculate("key Enter\nkey Down\nkey Enter\nkey Down\nkey Enter\n");
  EXPECT_TRUE(Finished());
  EXPECT_EQ(ReportLines()[2], "M20  8.8   KATEGORIA POLACZ: D");
  EXPECT_EQ(BoltClassIndex, 9);
  EXPECT_EQ(BoltName, "M20 10.9");
  // Fourth size and class index 9: 3 10 + 9 = 39.
  EXPECT_EQ(BoltMenuIndex, 39);
}

}  // namespace

namespace {

TEST_F(EndPlateJoint, CategoryETakesTheServiceForcesAndChecksSlipAndOpening) {
  // The service forces accepted as proposed (the design forces over 1.3): N 0, Vy 92.31,
  // Mx 46.15; fitted holes. Set 2 with factor row 3 (0.7, 1.0) and the outer row at its
  // full lever: 2 0.7 32.965 + 2 24.865 = 95.88, so row 2 takes 159.54 28.93 / 95.88 =
  // 48.14 kN and row 1 33.70. Slip: SRs = 0.2 (132.18 - St) = 19.70, 16.81, 26.44 kN;
  // every row slips at 92.31 / 125.88 = 0.73; the opening of row 2 is 48.14 / 112.35.
  BoltCategory = 2;
  // The six Enters accept the inputs of category E as they are offered; the next one, from the
  // appended script, belongs to the thickness message. One too many or too few would shift every
  // key after it.
  Calculate(std::string("key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n") + kThicknessThenExit);
  EXPECT_TRUE(Finished());
  const std::vector<std::string> lines = ReportLines();
  const auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(has("Otwory okragle sredniodokladne."));
  EXPECT_TRUE(has("PODSTAWIONE WARTOSCI SIL WEWN. CHARAKTERYST.:"));
  EXPECT_TRUE(has("N[kN]=0.00 Vy[kN]=92.31 Mx[kN]=46.15"));
  EXPECT_TRUE(has("i   beta  SRs     Sv     St  Wsp. wyk. wytrz. char."));
  // The shear is shared in proportion to SRs, so each row comes to the same factor: 19.70 0.733 =
  // 14.4 kN here. The other factor is the opening, 33.70 / 112.35 = 0.30.
  EXPECT_TRUE(has("1   1.00  19.7   14.4    33.7      0.30       0.73"));
  EXPECT_TRUE(has("2   1.00  16.8   12.3    48.1      0.43       0.73"));
  // Row 5 has no tension to reduce its slip resistance, so it keeps the full 0.2 132.18 = 26.44 kN
  // and takes the largest share of the shear.
  EXPECT_TRUE(has("5   1.00  26.4   19.4     0.0      0.00       0.73"));
  // Follows from the opening of row 2 and not from the slip: 46.15 112.35 / 48.14 = 107.7.
  EXPECT_TRUE(has("MxRj_ch[kNm]=107.72"));
  EXPECT_TRUE(has("Wspolczynnik wykorzyst. wytrzym. charakt.=0.73"));
  // The larger of the two factors counts: slip 92.31 / 125.88 = 0.733 against opening 0.43.
  EXPECT_NEAR(UtilisationCharacteristic, 0.7332984, 1e-6);
}

}  // namespace
