// The text output of the statics tool: the blocks written into the working report file.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/text_encoding.h"
#include "state/statics.h"
#include "statics/beam_calculation.h"
#include "statics/statics_results.h"

namespace {

class StaticsTextOutput : public testing::Test {
 protected:
  void SetUp() override {
    StaticsSpan = 10;
    work.J = 8356;
    work.Dz = StaticsSpan / 400;
  }
  std::string Block(byte block) {
    std::ostringstream out;
    WriteStaticsBlock(out, block, view, work);
    return out.str();
  }
  TStaticsWork work;
  TStaticsView view;
};

TEST_F(StaticsTextOutput, ValuesAtTheCursor) {
  // A central force of 10 kN on 10 m: at its own point the shear of the left side.
  work.LoadP[1] = 10, work.LoadZP[1] = 5;
  CalcBeam(work);
  view.CursorNew = 200;
  EXPECT_EQ(Block(1), W("\nMAŁA STATYKA, BELKA OS X - WARTOŚCI LICZBOWE SIŁ WEWN.:\n") +
                          "z[m]=5.000 V[kN]=5.0 M[kNm]=25.00\n\n");
  work.Axis = 2;
  EXPECT_EQ(Block(2), W("\nMAŁA STATYKA, BELKA OS Y - WARTOŚCI LICZB. UGIĘCIA.:\n") +
                          "z[m]=5.000 ugiecie w[m]=0.012 I[cm4]=8356.00\n\n");
  view.CursorNew = 0;
  EXPECT_EQ(Block(2), W("\nMAŁA STATYKA, BELKA OS Y - WARTOŚCI LICZB. UGIĘCIA.:\n") +
                          "z[m]=0.000 ugiecie w[m]=0.000 I[cm4]=8356.00\n\n");
}

TEST_F(StaticsTextOutput, OneForceAsTheLoadData) {
  work.MemberKind = 2;
  work.LoadP[1] = 12.5, work.LoadZP[1] = 2;
  EXPECT_EQ(Block(3), W("\nMAŁA STATYKA, WSPORNIK- OS X - WARTOŚCI LICZBOWE OBCIĄŻENIA (DANE):\n") +
                          W("DŁUGOŚĆ L[m]=10.000\n") +
                          "P[kN]   =      12.5\n"
                          "zP[m]   =     2.000\n"
                          "\n");
}

TEST_F(StaticsTextOutput, EveryKindOfLoadInTheLoadData) {
  for (int i = 1; i <= 9; ++i) work.LoadP[i] = i, work.LoadZP[i] = i / 2.0;
  work.LoadM[1] = -3.25, work.LoadZM[1] = 1;
  work.LoadQ1[1] = 2, work.LoadQ2[1] = 0, work.LoadZ1[1] = 0.5, work.LoadZ2[1] = 1.5;
  work.LoadQ1[2] = 0, work.LoadQ2[2] = -1, work.LoadZ1[2] = 4, work.LoadZ2[2] = 9;
  work.LoadTrapQ1 = 1, work.LoadTrapQ2 = 0;
  work.LoadQ = 4.5;
  EXPECT_EQ(Block(3), W("\nMAŁA STATYKA, BELKA- OS X - WARTOŚCI LICZBOWE OBCIĄŻENIA (DANE):\n") +
                          W("DŁUGOŚĆ L[m]=10.000\n") +
                          "P[kN]   =       1.0       2.0       3.0       4.0       5.0\n"
                          "zP[m]   =     0.500     1.000     1.500     2.000     2.500\n"
                          "P[kN]   =       6.0       7.0       8.0       9.0\n"
                          "zP[m]   =     3.000     3.500     4.000     4.500\n"
                          "M[kNm]  =      -3.2\n"
                          "zM[m]   =     1.000\n"
                          "q1[kN/m]=      2.00      0.00\n"
                          "q2[kN/m]=      0.00     -1.00\n"
                          "z1[m]   =     0.500     4.000\n"
                          "z2[m]   =     1.500     9.000\n"
                          "z1=0 q1[kN/m]=1.00 z2=L q2[kN/m]=0.00\n"
                          "z1=0 z2=L q[kN/m]=4.50\n"
                          "\n");
}

}  // namespace
