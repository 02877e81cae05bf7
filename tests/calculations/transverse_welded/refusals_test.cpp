// Every refusal of the transverse welded joint: its message and box, what it leaves in
// the report and the number, and the neighbouring values that are computed.
#include <cmath>

#include "calculations/calc_fixture.h"
#include "calculations/calculations.h"
#include "members/section_samples.h"
#include "state/codes.h"
#include "state/lap_welded.h"

namespace {

// Number 5 follows from Calculate(), which sets CalcNumber to 4 before each run; the calculation
// takes the next number even when it refuses.
const char kHead[] = "NR OBLICZENIA:5\n";
const char kFilletTitle[] = "NR OBLICZENIA:5\nOBLICZENIE POŁĄCZENIA DOCZOŁOWEGO NA SPOINY PACHWINOWE:\n";

// The size test comes first because the sizes are unsigned: for a text shorter than the ending,
// size() - end.size() would wrap and compare() would throw.
bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Fixture in which each test starts from the sound IPE 300 joint and then spoils it. The joint
// lives in global variables, so a test that runs several cases has to set it up again for each
// one.
class RefusalsTest : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    SetIpe300EndPlateJoint();
    // A marker value: a refused calculation has to leave the last factor alone, so the tests look
    // for exactly 0.33 afterwards.
    UtilisationDesign = 0.33;
  }
  // Runs the calculation (4 before it) with a key for every message and "WYJŚCIE" for
  // the after-calculation menu; the first message box is snapped as "m".
  void Calculate(const std::string& keys = "snap m\nkey Space\nkey Space\nkey w\n") {
    Start(keys);
    // Set on every run, so that repeated calculations within one test all carry number 5 and can
    // share the same expected texts.
    CalcNumber = 4;
    CalcWeldedEndJoint();
  }
  // The report is written in Windows-1250, while the expected texts here are UTF-8 literals; it is
  // converted before any comparison.
  std::string ReportUtf8() const { return plat::Cp1250ToUtf8(Report()); }
  // The closing line with its number is written only by a calculation that ran through; a refused
  // one breaks off with "OBLICZENIA PRZERWANE!" or leaves the report empty.
  bool Computed() const { return ReportUtf8().find("KONIEC OBLICZENIA:5") != std::string::npos; }
  // An angle 100 x 10 welded all round with a 5 mm throat.
  void SetAngleJoint() {
    // The section and throats must be in place before BuildWeldLines, and DefineWelds comes last:
    // a section or throat changed after the definition is itself refused, which would hide the
    // refusal under test.
    PutSampleRolled(1, 11);
    WeldThroatNominal[1] = 0.5, WeldThroatNominal[2] = 0;
    BuildWeldLines();
    DefineWelds();
  }
  // A tee 100 x 90 in an inclined joint turned about the y axis.
  void SetInclinedTeeJoint(double angle) {
    // Only the section and the arrangement change here; the throats stay as the joint set before
    // gave them.
    PutSampleRolled(1, 7);
    JointRotation = 1;
    JointAngle = angle;
    BuildWeldLines();
    DefineWelds();
  }
};

// One way to spoil a sound joint and what must come of it. The spoil function is a lambda without
// captures, so it can act only on the global state.
struct RefusalCase {
  const char* what;
  void (*spoil)();
  const char* message;  // its lines from the top, joined by " | "
  int x, top;           // the top line of the box
  // The whole report, not a part of it: empty when the refusal comes before anything is written,
  // otherwise the number line and the line that breaks off.
  const char* report;
};

TEST_F(RefusalsTest, RefusedBeforeTheHeadTheReportIsEmptyAndTheNumberUsed) {
  const RefusalCase cases[] = {
      {"element II missing", [] { SecDefined[2] = 0; }, "BRAK OKREŚLONEGO PRZEKROJU ELEMENTU II!", 12, 403, ""},
      {"angle changed by 0.1 degree", [] { JointAngle = 90.1; },
       "NIEDOZWOLONA ZMIANA GEOMETRII UKŁADU EL.I - EL.II | PO ZDEFINIOWANIU POŁĄCZENIA!", 20, 170, ""},
      {"arrangement changed", [] { JointRotation = 1; },
       "NIEDOZWOLONA ZMIANA GEOMETRII UKŁADU EL.I - EL.II | PO ZDEFINIOWANIU POŁĄCZENIA!", 20, 170, ""},
      {"element I changed", [] { SecH[1] = 27; },
       "NIEDOZWOLONA ZMIANA PRZEKROJU ELEMENTU I | PO ZDEFINIOWANIU POŁĄCZENIA!", 20, 170, ""},
      {"end plate changed", [] { SecT[2] = 2.5; },
       "NIEDOZWOLONA ZMIANA PRZEKROJU ELEMENTU II | PO ZDEFINIOWANIU POŁĄCZENIA!", 20, 170, ""},
      {"throats changed by the lap welded input", [] { WeldThroatNominal[2] = 0.3; },
       "NIEDOZWOLONA ZMIANA GRUB. SPOIN PACHWINOWYCH | PO ZDEFINIOWANIU POŁĄCZENIA!", 20, 170, ""},
      {"a throat given where the definition had none", [] { WeldThroatNominal[3] = 0.3; },
       "NIEDOZWOLONA ZMIANA GRUB. SPOIN PACHWINOWYCH | PO ZDEFINIOWANIU POŁĄCZENIA!", 20, 170, ""},
      {"butt welds chosen after fillet welds were defined", [] { WeldKind = 2; },
       "NIEDOZWOLONA ZMIANA GRUB. SPOIN PACHWINOWYCH | PO ZDEFINIOWANIU POŁĄCZENIA!", 20, 170, ""},
      {"torsion on an open section", [] { ForceMs = 0.00002; }, "NIEDOZWOLONY MOMENT SKRĘCAJĄCY PRZEKRÓJ OTWARTY!", 20,
       183, ""},
      {"channel on the flange of an I-section",
       [] {
         // Both sections are replaced without a new DefineWelds, yet the first message expected
         // concerns the kind of element I, not a section changed after the definition.
         PutSampleRolled(1, 5);
         PutSampleRolled(2, 3);
         TransverseJointKind = 2;
       },
       "ELEMENTEM I - TYLKO DWUT. BISYMETRYCZNY!!", 10, 283, ""},
      {"the wall of a channel as element II", [] { PutSampleRolled(2, 5); },
       "ELEMENT II - DWUT. BISYMETRYCZNY, PRZEKR.  | SKRZYNKOWY LUB BLACHA CZOŁOWA!", 10, 270, ""},
      {"fillet welds with the radiographic condition",
       [] {
         // The two texts are set along with the mode because the message shows them as its first
         // two lines.
         WeldExecutionMode = 7;
         WeldExecutionText = "SPOINA KONTROLOWANA RADIOLOGICZNIE ";
         WeldExecutionText2 = W("ß sp.cz., napr.norm.=1");
       },
       "SPOINA KONTROLOWANA RADIOLOGICZNIE  | ß sp.cz., napr.norm.=1 | OPCJA TECHNOLOGICZNA DLA SP. CZOŁOWEJ!", 12, 207,
       "NR OBLICZENIA:5\nOBLICZENIA PRZERWANE!\n"},
      {"no fillet weld",
       [] {
         // The throats kept from the definition are zeroed too; otherwise the difference would be
         // refused as a change of throats before the missing welds are noticed.
         WeldThroatNominal[1] = WeldThroatNominal[2] = 0;
         WeldDefThroat[1] = WeldDefThroat[2] = 0;
       },
       "BRAK SPOIN PACHWINOWYCH!", 12, 333, "NR OBLICZENIA:5\nOBLICZENIA PRZERWANE!\n"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetIpe300EndPlateJoint();
    c.spoil();
    // An older report is put in the file first, so an empty file afterwards shows that the
    // calculation cleared it and not that nothing was ever written.
    Write(ReportFile.Name, "THE REPORT BEFORE\n");
    Calculate();
    EXPECT_EQ(Messages().at(0), c.message);
    // Only the top line of the box is compared with the screen. A message of one line has no " |
    // ", so find() gives npos and substr() keeps it whole.
    std::string top = std::string(c.message).substr(0, std::string(c.message).find(" | "));
    // A top line may end in a space, as "SPOINA KONTROLOWANA RADIOLOGICZNIE " does; it is cut
    // before the comparison with the text read from the screen.
    top.erase(top.find_last_not_of(' ') + 1);
    EXPECT_EQ(SnapRunAt("m", c.x, c.top), top);
    EXPECT_EQ(ReportUtf8(), c.report);
    EXPECT_EQ(CalcNumber, 5);
    EXPECT_EQ(RowText(408), "") << "the panel shows no factor for a refused calculation";
    EXPECT_EQ(UtilisationDesign, 0.33);
  }
}

// A shear in the joint plane that no weld of the group takes is refused before the
// head: a flat bar has welds along y only, so the Vx that turning about y makes of N
// (200 x 10 bar, N 200 kN: Vx = -200 cos 45 = -141.42 kN) was left out of its stresses;
// a weld group whose throat is 0 in one direction takes no shear along it. The same
// joints turned so that their welds take the shear are computed: the bar at 90 degrees
// under N alone gives sigma = 10 N / As = 100 MPa on As = 2 x 200 x 5 mm, reduced
// 0.7 sqrt(2) 100 MPa against fd 205 of the end plate.
TEST_F(RefusalsTest, APlaneShearThatNoWeldTakesIsRefusedBeforeTheHead) {
  const std::string vx = "NIEDOZWOLONE: SIŁA Vx<>0 W PŁASZCZYŹNIE POŁĄCZENIA | BEZ SPOIN PRZENOSZĄCYCH Vx!";
  const std::string vy = "NIEDOZWOLONE: SIŁA Vy<>0 W PŁASZCZYŹNIE POŁĄCZENIA | BEZ SPOIN PRZENOSZĄCYCH Vy!";
  // Throats are in cm (0.5 is 5 mm) and weldKind 2 stands for butt welds, whose throats are given
  // as 0. A turned joint makes a shear of N cos(angle): N 200 kN at 30 degrees gives 173.2 kN, N
  // 100 kN at 60 degrees gives 50 kN, and at 90 degrees none.
  struct Case {
    const char* what;
    byte type, rotation;
    double angle, a1, a2;
    byte weldKind;
    double n, vy;
    std::string message;  // empty: computed
  } cases[] = {
      {"flat bar turned about y at 45 degrees", 23, 1, 45, 0.5, 0, 1, 200, 0, vx},
      {"flat bar turned about y at 30 degrees", 23, 1, 30, 0.5, 0, 1, 200, 0, vx},
      {"flat bar with butt welds turned about y at 45 degrees", 23, 1, 45, 0, 0, 2, 200, 0, vx},
      {"flat bar turned about y at 90 degrees", 23, 1, 90, 0.5, 0, 1, 200, 0, ""},
      {"flat bar turned about x at 45 degrees: its welds take Vy", 23, 2, 45, 0.5, 0, 1, 200, 0, ""},
      {"IPE 300 with web welds only turned about y at 60 degrees", 2, 1, 60, 0, 0.4, 1, 100, 80, vx},
      {"IPE 300 with web welds only under Vy at 90 degrees", 2, 2, 90, 0, 0.4, 1, 100, 80, ""},
      {"IPE 300 with flange welds only under Vy", 2, 2, 90, 0.6, 0, 1, 100, 80, vy},
      {"IPE 300 with flange welds only turned about x at 60 degrees", 2, 2, 60, 0.6, 0, 1, 100, 0, vy},
      {"channel with flange welds only under Vy", 5, 2, 90, 0.6, 0, 1, 100, 80, vy},
      {"tee with flange welds only under Vy", 7, 2, 90, 0.6, 0, 1, 100, 80, vy},
      {"angle turned about y at 60 degrees", 11, 1, 60, 0.5, 0, 1, 100, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetIpe300EndPlateJoint();
    if (c.type == kSecPlate) PutSampleBuiltUp(1, c.type);
    else PutSampleRolled(1, c.type);
    // Arrangement, weld kind and throats are all set before BuildWeldLines and DefineWelds below,
    // so that no case is refused for a change after the definition.
    JointRotation = c.rotation, JointAngle = c.angle;
    WeldKind = c.weldKind;
    WeldThroatNominal[1] = c.a1, WeldThroatNominal[2] = c.a2;
    ForceN = c.n, ForceVy = c.vy, ForceMx = 0;
    BuildWeldLines();
    DefineWelds();
    Write(ReportFile.Name, "THE REPORT BEFORE\n");
    // Set again for each case, since the computed cases in the table overwrite the factor.
    UtilisationDesign = 0.33;
    Calculate("snap m\nkey Space\nkey w\n");
    if (c.message.empty()) {
      EXPECT_TRUE(Computed()) << ReportUtf8();
      EXPECT_TRUE(Messages().empty());
      continue;
    }
    // Exactly one message is allowed. ASSERT leaves the test here, so the index below is not
    // reached with an empty list.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], c.message);
    EXPECT_EQ(SnapRunAt("m", 20, 170), c.message.substr(0, c.message.find(" | ")));
    EXPECT_EQ(ReportUtf8(), "");
    EXPECT_EQ(CalcNumber, 5);
    EXPECT_EQ(UtilisationDesign, 0.33);
  }
  // The bar at 90 degrees once more, now for its value; the angle is the one the end plate joint
  // comes with. As = 2 x 20 x 0.5 = 20 cm2, sigma = 10 x 200 / 20 = 100 MPa, reduced 98.99 MPa,
  // factor 98.99 / 205 = 0.483.
  SetIpe300EndPlateJoint();
  PutSampleBuiltUp(1, kSecPlate);
  JointRotation = 1;
  WeldThroatNominal[1] = 0.5, WeldThroatNominal[2] = 0;
  ForceN = 200, ForceVy = 0, ForceMx = 0;
  BuildWeldLines();
  DefineWelds();
  Calculate("key w\n");
  EXPECT_NEAR(UtilisationDesign, 0.7 * std::sqrt(2.0) * 100 / 205, 1e-9);
}

TEST_F(RefusalsTest, ButtWeldsRefuseTheAutomaticConditionsOfFilletWelds) {
  for (byte mode = 1; mode <= 7; ++mode) {
    SCOPED_TRACE(int(mode));
    SetIpe300EndPlateJoint();
    WeldKind = 2;
    // The definition follows the change of weld kind; butt welds chosen after fillet welds were
    // defined would be refused as changed throats.
    DefineWelds();
    WeldExecutionMode = mode;
    Calculate();
    // Modes 1 and 2 are refused for butt welds, 3 to 7 are computed. Mode 7 is thus accepted here,
    // though the same mode is refused for fillet welds.
    if (mode < 3) {
      // Only the last line of the message is compared, because the lines above it vary with the
      // mode; 3 is the length of the separator " | ".
      EXPECT_EQ(Messages().at(0).substr(Messages().at(0).rfind(" | ") + 3),
                "OPCJA TECHNOLOGICZNA DLA SP. PACHWINOWEJ!");
      EXPECT_EQ(ReportUtf8(), std::string(kHead) + "OBLICZENIA PRZERWANE!\n");
    } else {
      EXPECT_TRUE(Computed());
    }
  }
}

TEST_F(RefusalsTest, TorsionOfAnAngleIsRefusedAboveTheSmallestValue) {
  SetAngleJoint();
  // The limit lies between the two values tried: 0.00002 kNm is refused and 0.00001 kNm is still
  // computed.
  ForceMs = 0.00002;
  Calculate();
  EXPECT_EQ(Messages().at(0), "NIEDOZWOLONY MOMENT SKRĘCAJĄCY PRZEKRÓJ OTWARTY!");
  SetAngleJoint();
  ForceMs = 0.00001;
  Calculate();
  EXPECT_TRUE(Computed());
}

// In an inclined joint turned about the y axis, Mx of a tee turns partly into torsion
// in the joint plane: Ms = -Mx cos 60.
TEST_F(RefusalsTest, TheTurnedTorsionOfATeeIsRefusedFrom5Thousandths) {
  SetInclinedTeeJoint(60);
  // 0.01 cos 60 = 0.005 kNm is refused, while 0.0098 cos 60 = 0.0049 kNm below is computed. This
  // refusal comes after the forces are written, so the report keeps its title and data.
  ForceN = 100, ForceVy = 0, ForceMx = 0.01;
  Calculate();
  EXPECT_EQ(Messages().at(0), "POŁĄCZENIE JEST SKRĘCANE - W OBECNEJ WERSJI PROGRAMU | BRAK MOŻLIWOŚCI OBLICZENIA");
  const std::string report = ReportUtf8();
  EXPECT_EQ(report.substr(0, std::string(kFilletTitle).size()), kFilletTitle);
  EXPECT_NE(report.find("Mx[kNm]=0.01 My[kNm]=0.00 Ms[kNm]=0.00\n\nOBLICZENIA PRZERWANE!\n"), std::string::npos);
  SetInclinedTeeJoint(60);
  ForceN = 100, ForceVy = 0, ForceMx = 0.0098;
  Calculate();
  EXPECT_TRUE(Computed());
}

TEST_F(RefusalsTest, KappaOutsidePn90IsRefusedAfterTheDataOfTheJoint) {
  // The limit itself is allowed: 461 MPa is refused and 460 MPa, tried below, is computed.
  SteelRe[2] = 461;
  Calculate();
  EXPECT_EQ(Messages().at(0), "Re min>460MPa, WSP. kapa poza PN-90");
  const std::string report = ReportUtf8();
  EXPECT_NE(report.find("WARTOŚCI SIŁ WEW. W PŁASZCZYŹNIE POŁĄCZENIA CZOŁOWEGO:"), std::string::npos);
  EXPECT_TRUE(EndsWith(report, "Ms[kNm]=0.00\n\nOBLICZENIA PRZERWANE!\n")) << report;
  EXPECT_EQ(report.find("WYKORZYSTANIE"), std::string::npos);
  SteelRe[2] = 460;
  Calculate();
  EXPECT_TRUE(Computed());
}

TEST_F(RefusalsTest, EffectiveWidthRefusals) {
  // The keys differ by case because the course does: Space closes a message, and Enter on the
  // stiffening menu as it opens leaves element II unstiffened, which leads to the second message.
  // Where the set function is empty, the refusal comes from the keys alone.
  struct Case {
    const char* what;
    void (*set)();
    const char* keys;
    const char* messages;
  } cases[] = {
      {"web and radii wider than the flange of element II", [] { SecBf[2] = 3.0; }, "key Space\n", "DANE BEZ SENSU!"},
      {"Tab. 19 not met and element II not stiffened", [] { PutSampleRolled(2, 2); },
       "key Space\nkey Enter\nkey Space\n",
       "be<0.7b, WAR. Z Tab.19 NIE SPEŁNIONY! / be<0.7bf BELKI, WAR. Z Tab.19 NADAL NIE SPEŁNIONY!"},
      {"the stiffening menu left with Esc", [] {}, "key Space\nkey Esc\n", "be z Tabl.19 < bf BELKI!"},
      {"the stiffening menu left on WYJŚCIE", [] {}, "key Space\nkey w\n", "be z Tabl.19 < bf BELKI!"},
      {"a box whose effective zone misses the flange of element I",
       [] {
         PutBuiltUp(2, 19, 40, 40, 2, 1, 30);
         SecBf[1] = 18;
       },
       "key Space\n", "BRAK SPOINY xbmin_t>=bf ELEMENTU I!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetIpe300EndPlateJoint();
    SetHeb200FlangeAsElementII();
    SteelFd[2] = 215;
    c.set();
    // Defined after the case has changed the sections, so that they count as the joint's own and
    // the calculation gets as far as the effective width.
    DefineWelds();
    Calculate(c.keys);
    std::string shown;
    // All messages are joined in order, so a missing, extra or misplaced one fails the case as
    // well.
    for (const std::string& m : Messages()) shown += (shown.empty() ? "" : " / ") + m;
    EXPECT_EQ(shown, c.messages);
    const std::string report = ReportUtf8();
    EXPECT_EQ(report.substr(0, std::string(kFilletTitle).size()), kFilletTitle);
    // Each of these refusals comes after the forces in the joint plane are written, and no result
    // follows them.
    EXPECT_TRUE(EndsWith(report, "Ms[kNm]=0.00\n\nOBLICZENIA PRZERWANE!\n")) << report;
  }
}

TEST_F(RefusalsTest, TheStiffenedFlangeWorksWhole) {
  SetHeb200FlangeAsElementII();
  PutSampleRolled(2, 2);  // IPE 300: Tab. 19 not met
  DefineWelds();
  // Up before Enter picks the stiffened answer. The same section of element II is refused in the
  // test above when the menu is answered with Enter alone.
  Calculate("key Space\nkey Up\nkey Enter\nkey w\n");
  EXPECT_TRUE(Computed());
  EXPECT_EQ(ElementIIStiffened, 1);
  EXPECT_NE(ReportUtf8().find("Założono usztywnienie el. II żebrami\n"), std::string::npos);
}

}  // namespace
