// The weld table and the weld group of the transverse welded joint: design throats by
// the execution of the welds, shear areas, the tube by its formulas, ν of butt welds.
#include <cmath>

#include "calculations/calc_fixture.h"
#include "calculations/transverse_welded/end_weld_work.h"

namespace {

class WeldGroupTest : public CalcTest {
 protected:
  void SetUp() override {
    CalcTest::SetUp();
    SetIpe300EndPlateJoint();
    WeldTable = new TWeldLine[23]();
    w.DirFactorX = w.DirFactorY = 1;
  }
  void TearDown() override {
    delete[] WeldTable;
    WeldTable = nullptr;
    CalcTest::TearDown();
  }
  TEndWeldWork w{};
};

TEST_F(WeldGroupTest, DesignThroatsByTheExecutionOfTheWelds) {
  struct Case {
    byte mode;
    double a, design;
  } cases[] = {{2, 0.5, 0.6}, {2, 1.2, 1.4}, {2, 0, 0}, {1, 0.5, 0.65}, {3, 0.5, 0.5}, {4, 0.5, 0.5}, {7, 0.5, 0.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode) * 100 + c.a);
    WeldExecutionMode = c.mode;
    w.Throat[1] = c.a;
    w.Throat[2] = 0.4;
    BuildFilletWeldTable(w);
    EXPECT_NEAR(WeldTable[1].Value5, c.design, 1e-12);
    EXPECT_NEAR(WeldTable[9].Value5, c.design, 1e-12);
    EXPECT_EQ(WeldTable[1].Value7, 1.0);
    EXPECT_EQ(WeldTable[5].Value7, 2.0);
    EXPECT_EQ(WeldLines[1].Value5, WeldTable[1].Value5);  // written into the weld lines as well
  }
}

TEST_F(WeldGroupTest, AnISectionWithoutWebWeldsHasNoShearAreaAlongY) {
  WeldExecutionMode = 3;
  w.Throat[1] = 0.6;
  w.Throat[2] = 0;
  BuildFilletWeldTable(w);
  CalcWeldShearAreas(w);
  double flanges = 0;
  for (int i : {1, 2, 3, 4, 7, 8, 9, 10}) flanges += 0.6 * WeldLines[i].Length;
  EXPECT_EQ(w.Avys, 0);
  EXPECT_NEAR(w.Avxs, flanges, 1e-12);
}

TEST_F(WeldGroupTest, ACircularTubeAtRightAnglesByItsFormulas) {
  PutBuiltUp(1, 15, 16, 0, 0, 0, 0, 0.8, 0, 16);
  BuildWeldLines();
  WeldExecutionMode = 3;
  w.Throat[1] = 0.5;
  BuildFilletWeldTable(w);
  CalcWeldShearAreas(w);
  CalcWeldGroupTorsionConstants(w);
  CalcWeldGroupArea(w);
  CalcWeldGroupInertia(w);
  EXPECT_NEAR(w.As, M_PI * 16 * 0.5, 1e-9);
  EXPECT_NEAR(w.Ixs, M_PI * 0.5 * 512, 1e-9);
  EXPECT_NEAR(w.Iys, M_PI * 0.5 * 512, 1e-9);
  EXPECT_NEAR(w.Fs, M_PI * 256 / 4, 1e-9);
  EXPECT_NEAR(w.Avxs, 2 * 16 * 0.5, 1e-12);
  EXPECT_EQ(WeldTable[1].Length, 0);  // only the start points are copied
}

TEST_F(WeldGroupTest, NiOfButtWelds) {
  EXPECT_EQ(CalcButtWeldNi(100, 100), 1);
  EXPECT_EQ(CalcButtWeldNi(100, -100), 0);
  EXPECT_EQ(CalcButtWeldNi(100, 50), 0.75);
  EXPECT_EQ(CalcButtWeldNi(-100, -50), 0);
}

}  // namespace
