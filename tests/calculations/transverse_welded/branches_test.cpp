// Branches of the transverse welded joint that the golden reports do not take: the
// monosymmetric I with its own lower-flange throat, an I with a T rib under torsion of
// an inclined joint, butt welds on a channel (its multiplier by (44)), a rectangular
// and a circular tube, a box as element II trimming fillet and butt welds, and a weld
// group without any throat. The expected values are worked in
// fixtures/branches_derivation.py from the inputs in fixtures/branch_inputs/.
#include <cmath>
#include <functional>

#include "calculations/calc_fixture.h"
#include "calculations/calculations.h"
#include "members/section_samples.h"

namespace {

class BranchesTest : public CalcTest {
 protected:
  std::string ReportUtf8() const { return plat::Cp1250ToUtf8(Report()); }
};

void ButtWelds() {
  WeldKind = 2;
  WeldThroatNominal[1] = WeldThroatNominal[2] = 0;
}

void BoxFlangeAsElementII() {
  PutBuiltUp(2, 19, 30, 20, 2.0, 1.5, 16);
  SecName[2] = "SKRZ";
  SteelFd[2] = 215, SteelRe[2] = 235;
  SecT[2] = SecTf[2];
  TransverseJointKind = 3;
  ForceN = 60, ForceVx = 5, ForceVy = 80, ForceMx = 50, ForceMy = 3;
}

void SetForces(double n, double vx, double vy, double mx, double my, double ms) {
  ForceN = n, ForceVx = vx, ForceVy = vy, ForceMx = mx, ForceMy = my, ForceMs = ms;
}

struct Case {
  const char* name;
  std::function<void()> setUp;  // on the IPE 300 end-plate joint
  const char* keys;
  double utilisation;
  std::vector<std::string> rows;  // rows of the results table, each a whole line
};

TEST_F(BranchesTest, UtilisationAndTheMostStressedWeldByBranch) {
  const Case cases[] = {
      {"monosymmetric I, a3 on the lower flange",
       [] {
         PutSampleBuiltUp(1, 14);
         SecA[1] = 60, SecAv[1] = 21.6, SecAf[1] = 42, SecJx[1] = 9000, SecJy[1] = 1100, SecE[1] = 11.125;
         WeldThroatNominal[1] = 0.6, WeldThroatNominal[2] = 0.4, WeldThroatNominal[3] = 0.5;
         SetForces(50, 30, 60, 40, 5, 0);
       },
       "key w\n", 0.613673, {" 8      126.5       10.0      125.8       94.8       10.0       94.7"}},
      {"I with a T rib on top at 60 degrees, My turned into torsion",
       [] {
         PutSampleBuiltUp(1, 28);
         WeldThroatNominal[1] = 0.5, WeldThroatNominal[2] = 0.4;
         JointAngle = 60;
         SetForces(40, 20, 50, 30, 2, 0);
       },
       "key w\n", 0.294008, {" 8       60.4        6.5       60.3       44.9        6.5       45.2"}},
      {"channel with butt welds, multiplier by (44)",
       [] {
         PutSampleRolled(1, 5);
         ButtWelds();
         SetForces(20, 10, 60, 15, 1, 0);
       },
       "key w\n", 0.645309,
       {"    5      -75.9       0.17       35.3       97.6", "    6      115.4       0.17       35.3      132.3"}},
      {"rectangular tube with butt welds, turned about y at 70 degrees",
       [] {
         PutSampleBuiltUp(1, 17);
         SecA[1] = 48, SecAv[1] = 30, SecAf[1] = 18, SecJx[1] = 2500, SecJy[1] = 1000;
         ButtWelds();
         JointAngle = 70, JointRotation = 1;
         SetForces(40, 20, 30, 10, 5, 3);
       },
       "key w\n", 0.387541,
       {"   19       66.4       0.68      -11.1       76.2", "   20       69.4       0.68      -11.1       79.4"}},
      {"circular tube with butt welds at 60 degrees",
       [] {
         PutSampleBuiltUp(1, 15);
         SecA[1] = 59.7, SecAv[1] = 38, SecAf[1] = 38, SecJx[1] = 2700, SecJy[1] = 2700;
         ButtWelds();
         JointAngle = 60;
         SetForces(80, 10, 20, 12, 4, 2);
       },
       "key w\n", 0.250409, {"   10       44.9       0.19      -13.4       51.3"}},
      {"box as element II, fillet welds cut to its effective zone",
       [] { BoxFlangeAsElementII(); }, "key Space\nkey Enter\nkey w\n", 0.840764,
       {" 8      182.6        1.6      180.8      155.7        1.6      154.1"}},
      {"box as element II, butt welds on the effective section",
       [] {
         BoxFlangeAsElementII();
         ButtWelds();
       },
       "key Space\nkey Enter\nkey w\n", 1.001984,
       {"   15      189.5       0.80        1.6      215.4", "   16      159.5       0.80        1.6      181.4"}},
      {"no throat in the used weld groups: the area becomes A / 1 000 000 (without a shear, which is refused)",
       [] {
         WeldThroatNominal[1] = 0, WeldThroatNominal[2] = 0, WeldThroatNominal[3] = 0.5;
         ForceVy = 0;
       },
       "key w\n",
       522984.422497, {"Naprężenia zredukowane > 9999 MPa!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetIpe300EndPlateJoint();
    c.setUp();
    BuildWeldLines();
    DefineWelds();
    Start(c.keys);
    CalcWeldedEndJoint();
    const std::string report = ReportUtf8();
    EXPECT_NE(report.find("KONIEC OBLICZENIA:"), std::string::npos) << report;
    EXPECT_NEAR(UtilisationDesign, c.utilisation, 1e-6 * std::fmax(1, c.utilisation)) << report;
    for (const std::string& row : c.rows) EXPECT_NE(report.find("\n" + row + "\n"), std::string::npos) << row;
  }
}

}  // namespace
