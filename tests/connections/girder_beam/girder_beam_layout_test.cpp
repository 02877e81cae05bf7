// The notch and bolt layout rules of the girder-to-beam joint: least sizes from the
// girder, the limits of PN-90/B-03200, the count checks and the spacing input.
#include <gtest/gtest.h>

#include "calculations/girder_beam/girder_beam_support.h"
#include "connections/common/data_menus.h"
#include "connections/girder_beam/girder_bolt_layout.h"
#include "connections/girder_beam/girder_notch_input.h"
#include "calculations/common/calc_frame.h"
#include "platform/text_encoding.h"
#include "shell/shell_fixture.h"
#include "state/start_values.h"

namespace {

class GirderLayoutTest : public ShellTest {
 protected:
  void SetUp() override {
    SetStartValues();
    ShellTest::SetUp();
    PutIpe300(1);
    PutIpe200(2);
    PutSt3(0.6);
    PutGirderBolts(5);
    GirderNotchD = 0.8, GirderNotchB = 7.2, GirderNotchF = 1.6;
    GirderStiffenerRoom = 7.5;
  }
};

// tw 8.6 mm: dmin 4.3 -> 5 mm, d 10 mm; tf 13.5, r 21 mm: fmin = max(13.5 + 7, 16.2) =
// 20.5 -> 21 mm; bf 200 mm with d 20 mm: bmin 80 mm.
TEST_F(GirderLayoutTest, LeastNotchFromTheGirder) {
  SecTw[1] = 0.86, SecTf[1] = 1.35, SecR[1] = 2.1, SecBf[1] = 20;
  const TGirderNotchLimits lim = GirderNotchLimits();
  EXPECT_EQ(lim.DMin, 5);
  EXPECT_EQ(lim.FMin, 21);
  EXPECT_EQ(GirderNotchBMin(20), 80);
  const TGirderNotch n = GirderNotchDefaults();
  EXPECT_DOUBLE_EQ(n.D, 1.0);
  EXPECT_DOUBLE_EQ(n.F, 2.1);
  EXPECT_DOUBLE_EQ(n.B, 9.6);  // 100 - 4.3 = 95.7 -> 96 mm
  EXPECT_DOUBLE_EQ(n.T, 0.6);  // tw of IPE 200, 5.6 -> 6 mm
  EXPECT_DOUBLE_EQ(n.StiffenerRoom, 10);
}

// IPE 200 on IPE 300, M20 with wrench distances 35 and 50 mm, unsheltered:
// a1 = 30, a2 = max(30, 35 - 8 + 3.55) = 31, a = 50, top = max(30 + 16, 10.7 + 35) = 46,
// c1 = max(8.5 + 12 + 25, 8.5 + 35) = 46, c = 200 - 46 - 46 = 108 mm; Pe = min(67.2,
// 62.4) down to 62 mm, Ps = min(72, 64) = 64 mm, height limit 200 - 62 - 16 = 122 mm.
TEST_F(GirderLayoutTest, LimitsOfTheLayout) {
  TGirderBoltLayout layout{};
  TGirderBoltLimits limits{};
  CalcGirderBoltLimits(false, layout, limits);
  EXPECT_DOUBLE_EQ(layout.A1, 3.0);
  EXPECT_DOUBLE_EQ(layout.A2, 3.1);
  EXPECT_DOUBLE_EQ(layout.A, 5.0);
  EXPECT_DOUBLE_EQ(layout.TopMin, 4.6);
  EXPECT_DOUBLE_EQ(layout.C1, 4.6);
  EXPECT_DOUBLE_EQ(layout.C, 10.8);
  EXPECT_DOUBLE_EQ(limits.Pe, 6.2);
  EXPECT_DOUBLE_EQ(limits.Ps, 6.4);
  EXPECT_DOUBLE_EQ(layout.HeightMin, 12.2);
  CalcGirderBoltLimits(true, layout, limits);  // sheltered: 12 tw = 67.2 -> 67 mm
  EXPECT_DOUBLE_EQ(limits.Pe, 6.7);
  // nyMax = 108 / 50 + 1 = 3, nyMin 2, Pp = min(78.4, 84) -> 78 mm; the stiffener room
  // of 75 mm takes 30 + 31 + 8 mm for one column, not 50 mm more for a second.
  Start("");
  InputStatus = 0;
  CheckGirderBoltSize(CurrentGirderNotch(), layout, limits);
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(limits.NyMax, 3);
  EXPECT_EQ(limits.NyMin, 2);
  EXPECT_EQ(limits.NxMax, 1);
  EXPECT_DOUBLE_EQ(limits.Pp, 7.8);
}

// The largest edge distances are rounded down to mm and the least height of the top
// bolt up, so the a2 field never admits more than the standard's limit. The girder an
// HEB 300 (tw 11, bf 300 mm), notch dn 11, f 28 mm, M20 with wrench distances 35 and
// 50 mm: a2 = max(30, 35 - 11 + 5.5) = 30 mm, the stiffener room 150 - 11 = 139 mm.
// IPE 270 (tw 6.6 mm): unsheltered Pe = min(79.2, 4 x 6.6 + 40 = 66.4) = 66 mm, so a2
// may grow by 36 (67 and 37 before); sheltered 79 (+49); least top-bolt height 270 - 66
// - 28 = 176 mm. IPE 200 (tw 5.6 mm): Pe = min(67.2, 62.4) = 62 (+32), sheltered 67
// (+37); height 200 - 62 - 28 = 110 mm. The stiffener of 6 mm: Ps = min(72, 64) = 64 mm
// unsheltered, 72 sheltered.
TEST_F(GirderLayoutTest, LargestEdgeDistancesRoundDownToMm) {
  struct TCase {
    const char* what;
    bool ipe270, sheltered;
    double pe, ps, heightMin;
    const char* a2Change;
  };
  const TCase cases[] = {
      {"IPE 270 unsheltered", true, false, 6.6, 6.4, 17.6, "(+36)"},
      {"IPE 270 sheltered", true, true, 7.9, 7.2, 16.3, "(+49)"},
      {"IPE 200 unsheltered", false, false, 6.2, 6.4, 11.0, "(+32)"},
      {"IPE 200 sheltered", false, true, 6.7, 7.2, 10.5, "(+37)"},
  };
  PutHeb300(1);
  GirderNotchD = 1.1, GirderNotchF = 2.8;
  for (const TCase& t : cases) {
    SCOPED_TRACE(t.what);
    if (t.ipe270)
      PutGirderSection(2, 2, "IPE270", {27, 13.5, 0.66, 1.02, 1.5, 0, 45.9, 5790, 420});
    else
      PutIpe200(2);
    TGirderBoltLayout layout{};
    TGirderBoltLimits limits{};
    CalcGirderBoltLimits(t.sheltered, layout, limits);
    EXPECT_DOUBLE_EQ(layout.A2, 3.0);
    EXPECT_DOUBLE_EQ(limits.Pe, t.pe);
    EXPECT_DOUBLE_EQ(limits.Ps, t.ps);
    EXPECT_DOUBLE_EQ(layout.HeightMin, t.heightMin);
    layout.Nx = 1, layout.Ny = 2;
    Start("key Esc\n");
    InputGirderBoltSpacings(CurrentGirderNotch(), limits, layout);
    EXPECT_NE(RowText(46).find(t.a2Change), std::string::npos) << RowText(46);
  }
}

// 2.5 d is taken as 24.999 d before it is rounded up: M12 gives 30 mm, not 31.
TEST_F(GirderLayoutTest, LeastPitchOfTwoAndAHalfDiameters) {
  WebBoltDiameter = 1.2;
  WebWrenchBoltDistance = 1.0;
  TGirderBoltLayout layout{};
  TGirderBoltLimits limits{};
  CalcGirderBoltLimits(false, layout, limits);
  EXPECT_DOUBLE_EQ(layout.A, 3.0);
}

TEST_F(GirderLayoutTest, BoltsTooLargeAreRefused) {
  struct TCase {
    const char* what;
    double c, pe, stiffener;
    const char* message;
  };
  const TCase cases[] = {
      // A beam too shallow for the limits: c < 0, not one bolt fits.
      {"no room for a bolt", -0.5, 6.3, 0.6, "ZA DUŻE ŚRUBY!!"},
      // A thin stiffener: Pp = 14 x 3 = 42 mm below a = 50 mm.
      {"pitch limit below the least pitch", 10.8, 6.3, 0.3, "ZA DUŻE ŚRUBY W STOSUNKU DO GRUBOŚCI ŚCIANKI!!"},
      // Pe of 10 mm asks ceil((200 - 10 - 16) / 78) = 3 bolts where 68 / 50 + 1 = 2 fit.
      {"edge and pitch limits ask more bolts than fit", 6.8, 1.0, 0.6,
       "ZA DUŻE ŚRUBY W STOSUNKU DO GRUBOŚCI ŚCIANKI!!"},
  };
  for (const TCase& t : cases) {
    SCOPED_TRACE(t.what);
    TGirderBoltLayout layout{};
    TGirderBoltLimits limits{};
    CalcGirderBoltLimits(false, layout, limits);
    layout.C = t.c;
    limits.Pe = t.pe;
    TGirderNotch notch = CurrentGirderNotch();
    notch.T = t.stiffener;
    Start("key Enter\n");
    InputStatus = 0;
    CheckGirderBoltSize(notch, layout, limits);
    EXPECT_EQ(InputStatus, 1);
    EXPECT_TRUE(LogHas(std::string("message: ") + t.message));
  }
}

// An upper limit below the value offered leaves the value: Enter in every field takes it
// instead of beeping for ever.
TEST_F(GirderLayoutTest, SpacingsNeverOfferAnEmptyRange) {
  TGirderBoltLayout layout{};
  TGirderBoltLimits limits{};
  CalcGirderBoltLimits(false, layout, limits);
  layout.Nx = 1, layout.Ny = 1;
  limits.Pe = 2.0;  // below a2 = 31 mm
  limits.Ps = 2.0;  // below a1 = 30 mm
  layout.TopMin = 15;  // no free height: m < 0
  Start("key Enter\nkey Enter\nkey Enter\nkey Enter\n");
  InputGirderBoltSpacings(CurrentGirderNotch(), limits, layout);
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(NewBeeps(), 0);
  EXPECT_DOUBLE_EQ(layout.A2, 3.1);
  EXPECT_DOUBLE_EQ(layout.A1, 3.0);
  EXPECT_DOUBLE_EQ(layout.C1, 12.2);
}

// When the limits allow one count only, the field offers it: Enter takes two bolts in
// one column without a beep.
TEST_F(GirderLayoutTest, CountFieldOffersAnAllowedCount) {
  TGirderBoltLayout layout{};
  TGirderBoltLimits limits{};
  CalcGirderBoltLimits(false, layout, limits);
  limits.NyMin = limits.NyMax = 2;
  limits.NxMax = 1;
  Start("key Enter\nkey Enter\n");
  InputGirderBoltCounts(layout, limits);
  EXPECT_EQ(InputStatus, 0);
  EXPECT_EQ(layout.Ny, 2);
  EXPECT_EQ(layout.Nx, 1);
  EXPECT_EQ(NewBeeps(), 0);
}

// Esc in the spacings leaves the layout as it was.
TEST_F(GirderLayoutTest, EscInTheSpacingsChangesNothing) {
  TGirderBoltLayout layout{};
  TGirderBoltLimits limits{};
  CalcGirderBoltLimits(false, layout, limits);
  layout.Nx = 1, layout.Ny = 2;
  const TGirderBoltLayout before = layout;
  Start("type 40\nkey Enter\nkey Esc\n");
  InputGirderBoltSpacings(CurrentGirderNotch(), limits, layout);
  EXPECT_EQ(InputStatus, 1);
  EXPECT_DOUBLE_EQ(layout.A2, before.A2);
}

}  // namespace

namespace {

// The beam's height between 4 tf and h - tf - r/3 of the girder, both limits included.
TEST_F(GirderLayoutTest, BeamHeightLimitsOfTheNotch) {
  struct TCase {
    const char* what;
    double h2;
    const char* refusal;  // "" when the notch input opens
  };
  const double low = 4 * SecTf[1], high = SecH[1] - SecTf[1] - SecR[1] / 3;
  const TCase cases[] = {
      {"4 tf", low, ""},
      {"below 4 tf", low - 0.01, "ZA MAŁA WYSOKOŚĆ ELEMENTU II!"},
      {"h - tf - r/3", high, ""},
      {"above h - tf - r/3", high + 0.01, "ZA DUŻA WYSOKOŚĆ ELEMENTU II!"},
  };
  for (const TCase& t : cases) {
    SCOPED_TRACE(t.what);
    SecH[2] = t.h2;
    GirderMenuItem = 5;
    Start("key Enter\nkey Esc\nkey W\n");
    GirderBeamDataMenu();
    if (*t.refusal) {
      EXPECT_TRUE(LogHas(t.refusal));
    } else {
      EXPECT_FALSE(LogHas("WYSOKOŚĆ ELEMENTU II"));
    }
  }
}

}  // namespace
