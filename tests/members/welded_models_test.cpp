// The welded and built-up section builders on typed sizes: when a form is asked again,
// the properties of a few sections worked out by hand, and the rib forms.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../screen/screen_fixture.h"
#include "members/stiffened_models.h"
#include "members/welded_models.h"
#include "section_samples.h"
#include "support/scenario_keys.h"

namespace {

TWorkSection& Work = WorkSection;

// Second moment of a composite section about its own centroid, from its rectangles
// (width, height, centre y) and extra areas with their own moments (A, I, y).
struct TPiece {
  double A, I, y;
};
TPiece Rect(double b, double h, double y) { return {b * h, b * h * h * h / 12, y}; }
void Composite(const std::vector<TPiece>& pieces, double& A, double& yc, double& J) {
  A = 0;
  double S = 0;
  for (const TPiece& p : pieces) A += p.A, S += p.A * p.y;
  yc = S / A;
  J = 0;
  for (const TPiece& p : pieces) J += p.I + p.A * (p.y - yc) * (p.y - yc);
}

}  // namespace

class WeldedModelsTest : public ScreenTest {
 protected:
  // Runs the builder of `type` on a fresh working section and the key script; returns
  // the beeps, that is the times the form was asked again.
  int Build(byte type, const std::string& script) {
    Start(script);
    LoadElementSection(1);
    Work.Type = type;
    BuildSectionOfPlates(type);
    return NewBeeps();
  }
};

TEST_F(WeldedModelsTest, SizesOnTheirLimitsAndJustBeyond) {
  struct Case {
    const char* what;
    byte type;
    std::vector<const char*> first;  // asked again when `again`, else accepted
    bool again;
  } cases[] = {
      {"welded I h = 2 tf", 13, {"24", "100", "12", "8"}, true},
      {"welded I h = 2 tf + 0.1 mm", 13, {"24.1", "100", "12", "8"}, false},
      {"welded I tw = bf", 13, {"300", "8", "12", "8"}, true},
      {"monosymmetric I bf1 = bf2", 14, {"300", "150", "150", "8", "12", "10"}, false},
      {"monosymmetric I bf1 < bf2", 14, {"300", "150", "150.1", "8", "12", "10"}, true},
      {"monosymmetric I h = tf1 + tf2", 14, {"22", "150", "100", "8", "12", "10"}, true},
      {"welded T h = tf", 18, {"12", "150", "12", "8"}, true},
      {"tube t = d/2", 15, {"100", "50"}, false},
      {"tube t > d/2", 15, {"100", "50.1"}, true},
      {"cruciform h = t", 16, {"20", "20"}, true},
      {"rectangular tube r = 0", 17, {"200", "100", "0", "8"}, true},
      {"rectangular tube b = 2 r + 2 t", 17, {"200", "36", "10", "8"}, true},
      {"rectangular tube b = 2 r + 2 t + 0.1", 17, {"200", "36.1", "10", "8"}, false},
      {"box b = bf + 2 tw", 19, {"300", "200", "216", "12", "8"}, false},
      {"box b = bf + 2 tw + 0.1", 19, {"300", "200", "216.1", "12", "8"}, true},
      {"box b = 2 tw", 19, {"300", "20", "16", "12", "8"}, true},
      {"box b = bf - 18 tf", 19, {"300", "400", "184", "12", "8"}, false},
      {"box b below bf - 18 tf", 19, {"300", "400", "183.9", "12", "8"}, true},
      {"plate b = t", 23, {"10", "10"}, true},
      {"flat with rib h = 2 b + t", 27, {"10", "50", "110"}, false},
      {"flat with rib h < 2 b + t", 27, {"10", "50", "109.9"}, true},
  };
  for (const Case& c : cases) {
    std::string script = Typed(c.first);
    if (c.again) script += "key Esc\n";
    int beeps = Build(c.type, script);
    EXPECT_EQ(beeps, c.again ? 1 : 0) << c.what;
    EXPECT_EQ(InputStatus, c.again ? 1 : 0) << c.what;
  }
}

TEST_F(WeldedModelsTest, EscInTheFirstFieldLeavesTheSizes) {
  EXPECT_EQ(Build(13, "key Esc\n"), 0);
  EXPECT_EQ(InputStatus, 1);
  EXPECT_DOUBLE_EQ(Work.H, SecH[1]);
  EXPECT_DOUBLE_EQ(Work.Bf, SecBf[1]);
  EXPECT_DOUBLE_EQ(Work.Tf, SecTf[1]);
}

TEST_F(WeldedModelsTest, UpInTheFourthBoxFieldReturnsToTheThird) {
  // h, bf, b, then Up from tf back to b: the b typed again replaces the first one.
  Build(19, Typed({"300", "200", "150"}) + "key Up\n" + Typed({"190", "12", "8"}));
  EXPECT_EQ(InputStatus, 0);
  EXPECT_DOUBLE_EQ(Work.B, 19.0);
  EXPECT_DOUBLE_EQ(Work.Tf, 1.2);
}

TEST_F(WeldedModelsTest, PlateAndWeldedIByHand) {
  Build(23, Typed({"200", "10"}));
  EXPECT_NEAR(Work.A, 20, 1e-12);
  EXPECT_NEAR(Work.Jx, 666.67, 0.01);
  EXPECT_NEAR(Work.Av, 18, 1e-12);
  EXPECT_EQ(Work.Name, "b/t");

  Build(13, Typed({"300", "150", "12", "8"}));
  double A, yc, J;
  Composite({Rect(15, 1.2, 14.4), Rect(0.8, 27.6, 0), Rect(15, 1.2, -14.4)}, A, yc, J);
  EXPECT_NEAR(Work.A, A, 1e-9);
  EXPECT_NEAR(Work.Yc, 15, 1e-9);
  EXPECT_NEAR(Work.E, 14.4, 1e-9);
  EXPECT_NEAR(Work.Jx, J, 0.001 * J);  // the flanges' own moments (4.3 cm4) are left out
  EXPECT_NEAR(Work.Jy, 2 * 1.2 * 15 * 15 * 15 / 12, 1e-9);
  EXPECT_NEAR(Work.Wx1, Work.Jx / 15, 1e-9);
  EXPECT_NEAR(Work.Av, 22.08, 1e-9);
  EXPECT_DOUBLE_EQ(Work.Bf2, 15);
  EXPECT_DOUBLE_EQ(Work.Tf2, 1.2);
  EXPECT_DOUBLE_EQ(Work.R, 0);
  EXPECT_EQ(Work.PartCount, 5);
  EXPECT_NEAR(Work.Parts[3][PartLength], 27.6, 1e-9);
  EXPECT_DOUBLE_EQ(Work.Tmax, 1.2);
  EXPECT_EQ(Work.Name, "h/bf/tf/tw");
}

TEST_F(WeldedModelsTest, WeldedTeeAndTheGoverningFlange) {
  Build(18, Typed({"200", "150", "15", "10"}));
  EXPECT_DOUBLE_EQ(Work.Bf2, 0.00001);
  EXPECT_DOUBLE_EQ(Work.Tf2, 0.00001);
  EXPECT_EQ(Work.PartCount, 3);
  EXPECT_EQ(Work.Parts[3][PartKind], 2.0);
  double A, yc, J;
  Composite({{22.5, 0, 19.25}, Rect(1.0, 18.5, 9.25)}, A, yc, J);  // a flange without its own moment
  EXPECT_NEAR(Work.Yc, 20 - yc, 1e-3);  // from the outer face of the flange
  EXPECT_NEAR(Work.Jx, J, 0.01);  // the web 0.0001 mm short of the flange
  // Equal slenderness of both flanges (150/10, 120/8): the second one governs.
  Build(14, Typed({"300", "150", "120", "6", "10", "8"}));
  EXPECT_DOUBLE_EQ(Work.BGov, 12);
  EXPECT_DOUBLE_EQ(Work.TGov, 0.8);
}

TEST_F(WeldedModelsTest, SolidBarTubeAndBoxByHand) {
  Build(15, Typed({"100", "50"}));
  EXPECT_NEAR(Work.A, M_PI * 100 / 4, 1e-9);
  EXPECT_DOUBLE_EQ(Work.Tmax, 5);
  Build(19, Typed({"300", "200", "180", "12", "8"}));
  double A, yc, J;
  Composite({Rect(20, 1.2, 14.4), Rect(20, 1.2, -14.4), Rect(0.8, 27.6, 0), Rect(0.8, 27.6, 0)}, A, yc, J);
  EXPECT_NEAR(Work.A, A, 1e-9);
  EXPECT_NEAR(Work.Jx, J, 0.001 * J);
  EXPECT_EQ(Work.PartCount, 4);
  EXPECT_NEAR(Work.Parts[2][PartX1], -(9 - 0.4), 1e-9);  // the left web's centre line
}

TEST_F(WeldedModelsTest, CruciformOfRolledI) {
  LoadElementSection(1);
  Work.Type = 21;
  Work.PartCount = 5;
  BuildRolledInWork(3, {20, 20, 0.9, 1.5, 1.8, 0, 78.1, 5700, 2000});
  BuildCruciformOfISection();
  EXPECT_NEAR(Work.A, 2 * 78.1 - 0.81, 1e-9);
  EXPECT_DOUBLE_EQ(Work.Jx, Work.Jy);
  EXPECT_DOUBLE_EQ(Work.Jx, 5700);
  EXPECT_EQ(Work.PartCount, 12);
  EXPECT_NEAR(Work.Parts[3][PartY2], 0.45, 1e-12);
  EXPECT_NEAR(Work.Parts[9][PartX1], Work.Parts[3][PartY1], 1e-12);
}

TEST_F(WeldedModelsTest, PlateRibsMoveTheCentroidBySideOrNotAtAll) {
  double yc[31] = {};
  for (byte type : {24, 25, 26}) {
    Start("");
    LoadElementSection(1);
    Work.Type = type;
    Work.PartCount = 5;
    BuildRolledInWork(2, {30, 15, 0.71, 1.07, 1.5, 0, 53.8, 8360, 604});  // IPE 300
    Work.B = 8;
    Work.T = 1;
    BuildIWithRibsSection();
    yc[type] = Work.Yc;
    double A, c, J;
    std::vector<TPiece> pieces = {{53.8, 8360, 0}};
    if (type != 26) pieces.push_back(Rect(1, 8, 19));
    if (type != 24) pieces.push_back(Rect(1, 8, -19));
    Composite(pieces, A, c, J);
    EXPECT_NEAR(Work.A, A, 1e-9) << int(type);
    EXPECT_NEAR(Work.Yc, c, 1e-9) << int(type);
    EXPECT_NEAR(Work.Jx, J, 1e-6) << int(type);
    EXPECT_EQ(Work.PartCount, type == 25 ? 7 : 6);
  }
  EXPECT_EQ(yc[25], 0);
  EXPECT_GT(yc[24], 0);
  EXPECT_DOUBLE_EQ(yc[26], -yc[24]);
}

TEST_F(WeldedModelsTest, TRibsOnAWeldedBaseByHand) {
  // Welded I 300/150/12/8 with T-ribs 100 mm high cut from it: flange 150 x 12, stem
  // 88 x 8. With r = 0 the rib formulas are exact for rectangles; the base's flanges
  // count without their own moments, as in the welded I.
  for (byte type : {28, 29, 30}) {
    Build(13, Typed({"300", "150", "12", "8"}));
    Work.Type = type;
    Work.B = 10;
    BuildIWithRibsTSection();
    std::vector<TPiece> pieces = {{18, 0, 14.4}, Rect(0.8, 27.6, 0), {18, 0, -14.4}};
    int ribs = 0;
    for (int s : {1, -1}) {
      if ((s > 0 && type == 30) || (s < 0 && type == 28)) continue;
      pieces.push_back(Rect(0.8, 8.8, s * 19.4));
      pieces.push_back(Rect(15, 1.2, s * 24.4));
      ++ribs;
    }
    double A, yc, J;
    Composite(pieces, A, yc, J);
    EXPECT_NEAR(Work.A, A, 1e-9) << int(type);
    EXPECT_NEAR(Work.Yc, yc, 1e-9) << int(type);
    EXPECT_NEAR(Work.Jx, J, 1e-6) << int(type);
    EXPECT_NEAR(Work.Av, 22.08 + ribs * 8.8 * 0.8, 1e-9) << int(type);
    EXPECT_EQ(Work.PartCount, type == 29 ? 11 : 8) << int(type);
    // The rib flanges' centre lines about the section's centroid.
    int top = type == 29 ? 8 : 7, bottom = type == 29 ? 10 : 7;
    if (type != 30) {
      EXPECT_NEAR(Work.Parts[top][PartY1], 24.4 - yc, 1e-9) << int(type);
    }
    if (type != 28) {
      EXPECT_NEAR(Work.Parts[bottom][PartY1], -24.4 - yc, 1e-9) << int(type);
    }
  }
}
