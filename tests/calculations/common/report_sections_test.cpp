// The forces in the joint plane and the report sections that the kinds share: the
// force sections, the element description, the weld utilisation line.
#include <cmath>
#include <limits>

#include "calculations/calc_fixture.h"
#include "calculations/common/calc_frame.h"
#include "calculations/common/element_description.h"
#include "calculations/common/joint_plane_forces.h"
#include "calculations/common/weld_utilisation.h"
#include "screen/input_fields.h"

namespace {

using ReportSectionsTest = CalcTest;

// One row holds the entered forces with the eccentricities ex and ey, then the six plane forces
// expected from them.
struct PlaneCase {
  const char* what;
  byte rotation;
  double angle, N, Vx, Vy, Mx, My, Ms, ex, ey;
  double pN, pVx, pVy, pMx, pMy, pMs;
};

// Arrangement 1 mixes N with Vx and Mx with Ms, leaving Vy and My as entered; arrangement 2 mixes
// N with Vy. With N 100 alone at 60 degrees, arrangement 2 gives N 86.6 and Vy 50. At 90 degrees
// nothing is turned.
TEST_F(ReportSectionsTest, ForcesTurnedIntoTheJointPlane) {
  const double s60 = std::sin(M_PI / 3), c60 = std::cos(M_PI / 3);
  const PlaneCase cases[] = {
      {"90 degrees: the design forces", 2, 90, 10, 2, 3, 4, 5, 6, 0, 0, 10, 2, 3, 4, 5, 6},
      {"60 degrees, arrangement 2", 2, 60, 100, 0, 0, 0, 0, 0, 0, 0, 100 * s60, 0, 100 * c60, 0, 0, 0},
      {"60 degrees, arrangement 1", 1, 60, 100, 10, 5, 20, 7, 2, 0, 0, 100 * s60 + 10 * c60, 10 * s60 - 100 * c60, 5,
       20 * s60 + 2 * c60, 7, 2 * s60 - 20 * c60},
      {"eccentric axial force", 2, 90, 100, 0, 0, 1, 2, 0, 3, 5, 100, 0, 0, 6, 5, 0},
  };
  for (const PlaneCase& c : cases) {
    SCOPED_TRACE(c.what);
    JointRotation = c.rotation;
    JointAngle = c.angle;
    ForceN = c.N, ForceVx = c.Vx, ForceVy = c.Vy, ForceMx = c.Mx, ForceMy = c.My, ForceMs = c.Ms;
    // An eccentric N adds N e/100 to the moments, ey to Mx and ex to My: N 100 with ex 3 and ey 5
    // raises Mx from 1 to 6 and My from 2 to 5.
    TurnForcesIntoJointPlane(c.ex, c.ey);
    EXPECT_NEAR(PlaneN, c.pN, 1e-9);
    EXPECT_NEAR(PlaneVx, c.pVx, 1e-9);
    EXPECT_NEAR(PlaneVy, c.pVy, 1e-9);
    EXPECT_NEAR(PlaneMx, c.pMx, 1e-9);
    EXPECT_NEAR(PlaneMy, c.pMy, 1e-9);
    EXPECT_NEAR(PlaneMs, c.pMs, 1e-9);
  }
}

TEST_F(ReportSectionsTest, ForceSectionsOfTheReport) {
  // Values picked for their rounding: -0.001 must print as 0.00 without a minus sign, and 1.005
  // prints as 1.00 because the nearest double lies just below it.
  ForceN = -12.345, ForceVx = 0, ForceVy = 80, ForceMx = 50, ForceMy = -0.001, ForceMs = 1.005;
  JointRotation = 2;
  JointAngle = 60;
  // The second section shows the turned forces: N = -12.345 sin 60 - 80 cos 60 = -50.69, and My
  // takes half of Ms, 0.50.
  TurnForcesIntoJointPlane(0, 0);
  StartReportFile();
  WriteSubstitutedForces();
  WriteJointPlaneForces();
  CloseReportFile();
  EXPECT_EQ(plat::Cp1250ToUtf8(Report()),
            "\nPODSTAWIONE WARTOŚCI SIŁ WEWN.:\n"
            "N[kN]=-12.35 Vx[kN]=0.00 Vy[kN]=80.00\n"
            "Mx[kNm]=50.00 My[kNm]=0.00 Ms[kNm]=1.00\n\n"
            "\nPOŁOŻENIE: * 2 * ,  KĄT ß[stop.]=60.0\n"
            "WARTOŚCI SIŁ WEW. W PŁASZCZYŹNIE POŁĄCZENIA CZOŁOWEGO:\n"
            "N[kN]=-50.69 Vx[kN]=0.00 Vy[kN]=63.11\n"
            "Mx[kNm]=50.00 My[kNm]=0.50 Ms[kNm]=0.87\n\n");
  // The angle sign is the one byte 0xDF.
  EXPECT_NE(Report().find(std::string("K") + char(0xA5) + "T \xDF[stop.]"), std::string::npos);
}

// Sizes are held in cm and printed in mm with one decimal, so a height of 30 reads 300.0. A rib on
// a rolled base prints only the rib's own sizes after the name, a rib on a welded base prints the
// base's sizes first. 123456.78 cm would be 1234567.8 and loses its tail at 7 characters.
TEST_F(ReportSectionsTest, ElementDescriptionByTypeCode) {
  struct Case {
    const char* what;
    void (*set)();
    const char* line;
  } cases[] = {
      {"rolled", [] { PutSampleRolled(1, 2); SecName[1] = "IPE 300"; }, "IPE 300"},
      {"welded I", [] { PutBuiltUp(1, 13, 30, 20, 1.2, 0.8); SecName[1] = "DWUTEOWNIK"; },
       "I DWUTEOWNIK 300.0/200.0/12.0/8.0"},
      {"two channels", [] { PutBuiltUp(1, 20, 30, 20, 1.2, 0.8); SecName[1] = "2C"; }, "O 2C "},
      {"rib on a rolled base", [] { PutBuiltUp(1, 24, 30, 15, 1.07, 0.71, 12, 1.0); SecRolled[1] = 1; SecName[1] = "IPE"; },
       "I ż G IPE 120.0/10.0"},
      {"rib on a welded base", [] { PutBuiltUp(1, 28, 30, 15, 1.2, 0.8, 12); SecName[1] = "W"; },
       "I żT G W 300.0/150.0/12.0/8.0 120.0"},
      {"long dimensions cut to 7 characters", [] { PutBuiltUp(1, 23, 123456.78, 0, 0, 1.5); SecName[1] = "P"; },
       "l P 1234567/15.0"},
      {"end plate", [] { ElementSectionTypes[1] = 100; SecName[1] = "BLACHA"; }, " BLACHA "},
  };
  // Set once for all cases: every expected text ends with this grade and fd, so the setters in the
  // table must leave both alone.
  SteelGradeName[1] = "18G2";
  SteelFd[1] = 305;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.set();
    StartReportFile();
    WriteElementDescription(1);
    CloseReportFile();
    EXPECT_EQ(plat::Cp1250ToUtf8(Report()), std::string("\nELEMENT I:\n") + c.line + "\n18G2 fd[MPa]=305.0\n\n");
  }
  // Only the heading is compared here, since this test sets no name or steel for element II.
  CfgPolishLetters = 0;
  ApplyPolishLetters();
  StartReportFile();
  WriteElementDescription(2);
  CloseReportFile();
  EXPECT_EQ(Report().substr(0, 13), "\nELEMENT II:\n");
}

TEST_F(ReportSectionsTest, WeldUtilisationLineAndItsWarning) {
  struct Case {
    double u, limit;
    const char* lines;
  } cases[] = {
      {0.698, 1.0, "WYKORZYSTANIE WYTRZYMAŁOŚCI=0.70\n"},
      {10.0, 1.0, "WYKORZYSTANIE WYTRZYMAŁOŚCI=10.00\nWYTRZYMAŁOŚĆ SPOINY PRZEKROCZONA!!\n"},
      {10.01, 1.0, "WYKORZYSTANIE WYTRZYMAŁOŚCI > 10!\nWYTRZYMAŁOŚĆ SPOINY PRZEKROCZONA!!\n"},
      {1.005, 1.0, "WYKORZYSTANIE WYTRZYMAŁOŚCI=1.00\n"},
      {1.006, 1.0, "WYKORZYSTANIE WYTRZYMAŁOŚCI=1.01\nWYTRZYMAŁOŚĆ SPOINY PRZEKROCZONA!!\n"},
      {std::nan(""), 1.0, "WYKORZYSTANIE WYTRZYMAŁOŚCI > 10!\nWYTRZYMAŁOŚĆ SPOINY PRZEKROCZONA!!\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.u);
    UtilisationDesign = c.u;
    CfgUtilisationLimit = c.limit;
    StartReportFile();
    WriteWeldUtilisation();
    CloseReportFile();
    EXPECT_EQ(plat::Cp1250ToUtf8(Report()), c.lines);
  }
}

// The upper end of each yield band belongs to the band: 255 still gives 0.7 and 255.5 already
// 0.85. Above 460 there is no factor and the choice is refused.
TEST_F(ReportSectionsTest, FilletWeldFactorsByYieldPointAndExecution) {
  const std::pair<double, double> kappas[] = {{235, 0.7}, {255, 0.7}, {255.5, 0.85}, {355, 0.85}, {460, 1.0}};
  for (auto [re, kappa] : kappas) {
    SteelRe[2] = re;
    double k = 0;
    EXPECT_TRUE(ChooseFilletKappa(2, k));
    EXPECT_EQ(k, kappa) << re;
  }
  // The refusal opens a message box, so the keys are queued beforehand: the snap catches the box,
  // then Space closes it.
  Start("snap m\nkey Space\n");
  SteelRe[2] = 461;
  // 0.5 is none of the factors, so a refusal that wrote to k would show.
  double k = 0.5;
  InputStatus = 0;
  EXPECT_FALSE(ChooseFilletKappa(2, k));
  EXPECT_EQ(k, 0.5);
  EXPECT_EQ(InputStatus, 1);
  EXPECT_EQ(SnapRunAt("m", 20, 183), "Re min>460MPa, WSP. kapa poza PN-90");
  // Indexed by the execution mode, which starts at 1; entry 0 is only a filler.
  const double factors[8] = {0, 1.0, 1.0, 1.0, 0.8, 0.9, 0.7, 1.0};
  for (byte mode = 1; mode <= 7; ++mode) {
    WeldExecutionMode = mode;
    EXPECT_EQ(WeldExecutionFactor(), factors[mode]) << int(mode);
  }
}

}  // namespace
