// Internal forces of element I: the forces a section type cannot carry, the panel
// texts, the design-force screen and the serviceability forces with their factor.
#include <gtest/gtest.h>

#include <string>

#include "../screen/screen_fixture.h"
#include "members/forces.h"
#include "platform/headless/headless.h"
#include "state/forces.h"
#include "state/sections.h"

namespace {

int MessagesLogged() {
  int n = 0;
  for (const std::string& l : plat::headless::Log()) n += l.rfind("message: ", 0) == 0;
  return n;
}

std::string LastMessage() {
  const auto& log = plat::headless::Log();
  for (auto it = log.rbegin(); it != log.rend(); ++it)
    if (it->rfind("message: ", 0) == 0) return *it;
  return "";
}

}  // namespace

class ForcesTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetForces(0, 0, 0, 0, 0, 0);
    ElementSectionTypes[1] = 2;
    SecH[1] = 30;
    SecBf[1] = 15;
    SecTf[1] = 1.07;
    SecTw[1] = 0.71;
    SecDrawScale[1] = 100 / 30.0;
  }
  void SetForces(double n, double mx, double my, double vx, double vy, double ms) {
    ForceN = n;
    ForceMx = mx;
    ForceMy = my;
    ForceVx = vx;
    ForceVy = vy;
    ForceMs = ms;
  }
};

// Each note once, and only when a force had to go.
TEST_F(ForcesTest, ForcesTheSectionCannotCarryAreZeroedWithOneNote) {
  struct Case {
    byte type;
    double ms, mx, rest;  // rest: My, Vx and Vy
    int notes;
    const char* note;
  } cases[] = {
      {11, 0, 5, 0, 1, "Mx=0, Vx=0, My=0, Vy=0, Ms=0"},  // angle: only N
      {12, 0, 0, 0, 0, ""},                              // nothing to drop: no note
      {23, 5, 0, 2, 1, "Vx=0, My=0, Ms=0"},              // plate: no second note for Ms
      {2, 1, 0, 2, 1, "Ms=0"},
      {17, 1, 0, 2, 0, ""},  // a rectangular tube keeps its torsion
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.type));
    Start("");
    ElementSectionTypes[1] = c.type;
    SetForces(7, c.mx, c.rest, c.rest, c.rest, c.ms);
    const int before = MessagesLogged();
    ZeroForcesBySectionType();
    EXPECT_EQ(MessagesLogged() - before, c.notes);
    if (c.notes) {
      EXPECT_NE(LastMessage().find(c.note), std::string::npos) << LastMessage();
    }
    EXPECT_EQ(ForceN, 7);
    if (c.type == 11) {
      EXPECT_TRUE(ForceMx == 0 && ForceMy == 0 && ForceVx == 0 && ForceVy == 0);
    }
    if (c.type == 23) {
      EXPECT_TRUE(ForceMy == 0 && ForceVx == 0 && ForceVy == 2);
    }
    EXPECT_EQ(ForceMs, c.type == 17 ? 1 : 0);
  }
}

// Six characters per force: one decimal when it fits, else whole, else an overflow
// mark; never a number cut into another.
TEST_F(ForcesTest, PanelTextsNeverCutANumberIntoAnother) {
  struct Case {
    double n;
    const char* text;
  } cases[] = {{-3, "-3.0"},        {1234.56, "1234.6"}, {12345.67, "12346"},  {-12345.67, "-12346"},
               {-123456.7, "******"}, {999999.4, "999999"}, {1e9, "******"}, {-0.04, "0.0"}};
  for (const Case& c : cases) {
    SetForces(c.n, 0, 0, 0, 0, 0);
    ShowForcesPanel();
    EXPECT_EQ(ForcesPanelTexts[1], c.text) << c.n;
    EXPECT_EQ(RowText(296), std::string("N[kN]=") + c.text) << c.n;
  }
}

TEST_F(ForcesTest, PanelRowsInTheirOrder) {
  SetForces(1, 2, 3, 4, 5, 6);
  ShowForcesPanel();
  const char* rows[] = {"N[kN]=1.0", "Mx[kNm]=2.0", "Vx[kN]=4.0", "My[kNm]=3.0", "Vy[kN]=5.0", "Ms[kNm]=6.0"};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(RowText(296 + 15 * r), rows[r]);
}

// An angle carries only N: the screen asks N alone and drops what an earlier section
// left in the other forces, with the note.
TEST_F(ForcesTest, AngleAsksOnlyN) {
  Start("type 120\nkey Enter\nkey Enter\n");
  ElementSectionTypes[1] = 11;
  SecH[1] = SecBf[1] = 10;
  SecT[1] = 1;
  SecDrawScale[1] = 10;
  SetForces(0, 5, 0, 0, 0, 0);
  InputInternalForces();
  EXPECT_EQ(ForceN, 120);
  EXPECT_EQ(ForceMx, 0);
  EXPECT_EQ(MessagesLogged(), 1);
  EXPECT_EQ(plat::headless::ItemsLeft(), 0u);
}

TEST_F(ForcesTest, UpGoesBackAndEscKeepsWhatWasTyped) {
  Start("type 10\nkey Enter\ntype 20\nkey Up\ntype 11\nkey Enter\nkey Enter\ntype 30\nkey Esc\n");
  InputInternalForces();
  EXPECT_EQ(ForceN, 11);
  EXPECT_EQ(ForceMx, 20);
  EXPECT_EQ(ForceVy, 30);
}

// N 130 by the factor 1.3 gives 100; a factor field emptied and left with Esc (or the
// window closed there), or left with Up below 1 before an Esc in a force field, keeps
// 1.3 instead of dividing by what the field holds; a typed factor of 1 or more left with
// Esc stands.
TEST_F(ForcesTest, ServiceForcesDivideByTheFactorNeverByAnEmptiedField) {
  struct Case {
    const char* what;
    const char* script;
    int status;
    double divisor = 1.3;
  } cases[] = {
      {"factor 1.3 accepted", "key Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n", 0},
      {"factor 2.6 typed, Esc", "key Enter 5\nkey Backspace 4\ntype 2.6\nkey Esc\n", 1, 2.6},
      {"factor emptied, Esc", "key Enter 5\nkey Backspace 4\nkey Esc\nkey Enter\n", 1},
      {"factor emptied, window closed", "key Enter 5\nkey Backspace 4\nclose ok\n", 1},
      {"Esc in Vy", "key Enter\nkey Enter\nkey Esc\nkey Enter\n", 1},
      {"factor emptied, Up, Esc in Vx", "key Enter 5\nkey Backspace 4\nkey Up\nkey Esc\nkey Enter\n", 1},
      {"factor 0.5, Up, window closed", "key Enter 5\nkey Backspace 4\ntype 0.5\nkey Up\nclose ok\n", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.script);
    SetForces(130, 13, 0, 0, 0, 0);
    InputServiceForces(4);
    EXPECT_NEAR(CharN, 130 / c.divisor, 1e-9);
    EXPECT_NEAR(CharMx, 13 / c.divisor, 1e-9);
    EXPECT_EQ(ServiceForceDivisor, 1.0);
    EXPECT_EQ(InputStatus, c.status);
  }
}

TEST_F(ForcesTest, EndPlateRefusesServiceForcesOfTheOtherSign) {
  Start("type -5\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\nkey Enter\n");
  SetForces(130, 13, 0, 0, 8, 0);
  InputServiceForces(3);
  EXPECT_EQ(InputStatus, 1);
  EXPECT_NE(LastMessage().find("ZNAKI"), std::string::npos) << LastMessage();
}

TEST_F(ForcesTest, GirderKindAsksOnlyVyWhereUpBeeps) {
  Start("key Up\ntype 26\nkey Enter\nkey Enter\nkey Enter\n");
  SetForces(130, 13, 0, 0, 8, 0);
  InputServiceForces(5);
  EXPECT_NEAR(CharVy, 20, 1e-9);
  EXPECT_NEAR(CharN, 100, 1e-9);  // not asked, taken from the design force
  EXPECT_GE(NewBeeps(), 1);
}
