// The length rules of the lap welds (PN-90/B-03200 6.3.2.2 c)) at their boundaries.
#include "connections/lap_welded/lap_weld_rules.h"

#include "calculations/calc_fixture.h"
#include "state/codes.h"
#include "state/lap_welded.h"

namespace {

class LapWeldRulesTest : public CalcTest {
 protected:
  // The message shown by the last check, "" when none was.
  std::string Check(byte group, size_t& before) {
    before = Messages().size();
    InputStatus = kInputAbandoned;  // a pass must not leave what the caller had
    CheckLapWeldLengths(group);
    return Messages().size() > before ? Messages().back() : "";
  }
  // A rectangular overlap 80 mm wide (edges 1, 3) and 120 mm long (edges 2, 4).
  static void SetOverlap(double l1, double l2, double l3, double l4) {
    const double X[5] = {0, -4, 4, 4, -4}, Y[5] = {0, -6, -6, 6, 6}, L[5] = {0, l1, l2, l3, l4};
    for (int i = 1; i <= 4; ++i) LapCornerX[i] = X[i], LapCornerY[i] = Y[i], LapWeldLength[i] = L[i];
    LapWallWidth = 8, LapWallThickness = 1;
    ElementSectionTypes[1] = kSecPlate;
  }
};

TEST_F(LapWeldRulesTest, LeastLengthIsTenThroatsAndFortyMillimetres) {
  EXPECT_EQ(LeastLapWeldLength(0.3), 4.0);
  EXPECT_EQ(LeastLapWeldLength(0.4), 4.0);
  EXPECT_EQ(LeastLapWeldLength(0.6), 6.0);
}

TEST_F(LapWeldRulesTest, FlangeCoverPlateWelds) {
  struct Case {
    const char* what;
    double a, af, l1, bfn, tfn, bf;
    byte transverse;
    const char* message;  // "" for a pass
  } cases[] = {
      {"39 mm with a = 3 mm", 0.3, 4.0, 0.1, 10, 1.0, 15, 0, "ZA MAŁA DŁUGOŚĆ SPOINY PASA!"},
      {"40 mm with a = 3 mm, as wide", 0.3, 4.1, 0.1, 4.0, 1.0, 15, 0, ""},
      {"a transverse weld: nothing checked", 0.3, 4.0, 0.1, 10, 1.0, 15, 1, ""},
      {"longer than the narrower of plate and flange", 0.3, 29.0, 1.0, 30, 1.0, 28, 0, ""},
      {"shorter than the flange under a wider plate", 0.3, 26.0, 1.0, 30, 1.0, 28, 0,
       "WYMAGANA JEST SPOINA POPRZECZNA PASA!"},
      {"30 tfn below the width", 0.3, 29.0, 1.0, 30, 0.8, 28, 0, "WYMAGANA JEST SPOINA POPRZECZNA PASA!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WeldThroatNominal[2] = c.a;
    LapLengthAf = c.af, LapGapL1 = c.l1, FlangePlateWidth = c.bfn, FlangePlateThickness = c.tfn;
    SecBf[1] = c.bf;
    CoverTransverseWeldFlange = c.transverse;
    size_t before;
    const std::string shown = Check(2, before);
    if (*c.message) {
      EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
      EXPECT_EQ(InputStatus, kInputAbandoned);
    } else {
      EXPECT_EQ(shown, "");
      EXPECT_EQ(InputStatus, kInputEntered);
    }
  }
}

TEST_F(LapWeldRulesTest, WeldsAroundTheOverlap) {
  struct Case {
    const char* what;
    double a, l1, l2, l3, l4, width, thickness;
    byte typeI;
    const char* message;
    byte status;
    bool shortOverlap = false;  // edges 2 and 4 only 35 mm long
  } cases[] = {
      {"all four edges welded whole", 0.9, 8, 12, 8, 12, 8, 1, kSecPlate, "", kInputEntered},
      {"35 mm on a 35 mm edge alone", 0.4, 0, 3.5, 0, 3.5, 8, 1, kSecPlate, "ZA MAŁA DŁUGOŚĆ SPOINY 2!",
       kInputAbandoned, true},
      {"35 mm edges welded round the welded end", 0.4, 8, 3.5, 0, 3.5, 8, 1, kSecPlate, "", kInputEntered, true},
      {"a short weld along a long edge", 0.5, 8, 4.5, 8, 12, 8, 1, kSecPlate, "ZA MAŁA DŁUGOŚĆ SPOINY 2!",
       kInputAbandoned},
      {"longitudinal welds only, long enough", 0.4, 0, 12, 0, 12, 8, 1, kSecPlate, "", kInputEntered},
      {"longitudinal welds shorter than b", 0.4, 0, 7, 0, 12, 8, 1, kSecPlate, "WYMAGANA JEST SPOINA POPRZECZNA!",
       kInputAbandoned},
      {"b above 30 t", 0.4, 0, 12, 0, 12, 8, 0.25, kSecPlate, "WYMAGANA JEST SPOINA POPRZECZNA!", kInputAbandoned},
      {"never for a circular tube", 0.4, 0, 7, 0, 7, 8, 0.25, kSecCircularTube, "", kInputEntered},
      {"a missing longitudinal weld is only noted", 0.4, 8, 12, 8, 0, 8, 1, kSecPlate, "BRAK SPOINY PODŁUŻNEJ!",
       kInputEntered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetOverlap(c.l1, c.l2, c.l3, c.l4);
    if (c.shortOverlap) LapCornerY[3] = LapCornerY[4] = -2.5;
    LapWallWidth = c.width, LapWallThickness = c.thickness;
    ElementSectionTypes[1] = c.typeI;
    WeldThroatNominal[1] = c.a;
    size_t before;
    const std::string shown = Check(1, before);
    if (*c.message)
      EXPECT_NE(shown.find(c.message), std::string::npos) << shown;
    else
      EXPECT_EQ(shown, "");
    EXPECT_EQ(InputStatus, c.status);
  }
}

}  // namespace
