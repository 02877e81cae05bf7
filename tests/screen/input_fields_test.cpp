// The number and text fields key by key, the Polish letters and the boxed label.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/text_encoding.h"
#include "screen/input_fields.h"
#include "screen_fixture.h"
#include "state/report.h"

namespace {

constexpr word kX = 100, kY = 100;  // the field; its text has its top at kY - 4

struct NumberCase {
  const char* name;
  double start;
  byte width, decimals;
  bool allowMinus, allowUp;
  const char* script;  // the keys typed; the script's end closes the program
  double value;
  byte status;
  int beeps;
  const char* shown;  // the field once left
};

const NumberCase kNumberCases[] = {
    {"first key replaces the start text", 12.5, 4, 1, false, false, "type 7\nkey Enter", 7, 0, 0, "7.0"},
    {"Backspace first edits the start text", 12.5, 4, 1, false, false, "key Backspace\ntype 7\nkey Enter", 12.7, 0,
     1, "12.7"},
    {"0 gives 0. in a field with decimals", 0, 6, 2, false, false, "type 05\nkey Enter", 0.5, 0, 0, "0.50"},
    {"Enter on 0. stores 0", 0, 6, 2, false, false, "type 0\nkey Enter", 0, 0, 0, "0.00"},
    {"Esc on 0. stores 1E-9", 0, 6, 2, false, false, "type 0\nkey Esc", 1E-9, 1, 0, "0.00"},
    {"Esc on an empty whole field stores 0", 7, 3, 0, false, false, "key Backspace\nkey Esc", 0, 1, 1, "0"},
    {"no leading zero in whole numbers", 5, 4, 0, false, false, "type 05\nkey Enter", 0, 0, 1, "0"},
    {"no point in whole numbers", 5, 4, 0, false, false, "type 1.2\nkey Enter", 12, 0, 1, "12"},
    {"a second point beeps", 0, 8, 2, false, false, "type 1.5.\nkey Enter", 1.5, 0, 1, "1.50"},
    {"no minus when not allowed", 3, 4, 1, false, false, "type -2\nkey Enter", 2, 0, 1, "2.0"},
    {"a minus after the first character is ignored", 3, 4, 1, true, false, "type 5-3\nkey Enter", 53, 0, 0,
     "53.0"},
    {"minus zero point", 3, 6, 2, true, false, "type -05\nkey Enter", -0.5, 0, 0, "-0.50"},
    {"Backspace on -0. leaves -", 3, 6, 2, true, false, "type -0\nkey Backspace\nkey Enter\ntype 4\nkey Enter", -4,
     0, 1, "-4.00"},
    {"Backspace on 0. empties the field and beeps", 3, 6, 2, false, false, "type 0\nkey Backspace\ntype 4\nkey Enter",
     4, 0, 1, "4.00"},
    {"Enter refuses a lone minus", 3, 6, 1, true, false, "type -\nkey Enter\nkey Esc", 1E-9, 1, 1, "0.0"},
    {"a fifth character replaces the fourth and beeps", 0, 4, 0, false, false, "type 12345\nkey Enter", 1235, 0, 2,
     "1235"},
    {"Up without allowUp beeps, Down ends with the zero rule", 0, 6, 2, false, false, "key Up\nkey Down", 1E-9, 0, 1,
     "0.00"},
    {"Up with allowUp", 2, 6, 1, false, true, "key Up", 2, 3, 0, "2.0"},
    {"Enter keeps the shown decimals", 1.2345, 6, 2, false, false, "key Enter", 1.23, 0, 0, "1.23"},
    {"Esc keeps what was typed", 5, 4, 0, false, false, "type 8\nkey Esc", 8, 1, 0, "8"},
    {"a typed value keeps all its decimals", 0, 8, 2, false, false, "type 1.234\nkey Enter", 1.234, 0, 0, "1.23"},
    {"a closing program ends the field like Esc", 4, 4, 0, false, false, "type 6\nclose ok", 6, 1, 0, "6"},
};

void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.name; }

class InputRealTest : public ScreenTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(InputRealTest, KeysGiveValueStatusBeepsAndField) {
  const NumberCase& c = GetParam();
  Start(c.script);
  double value = c.start;
  InputReal(value, kX, kY, c.width, c.decimals, c.allowMinus, c.allowUp);
  EXPECT_NEAR(value, c.value, 1E-12);
  EXPECT_EQ(InputStatus, c.status);
  EXPECT_EQ(NewBeeps(), c.beeps);
  EXPECT_EQ(RowText(kY - 4), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, InputRealTest, ::testing::ValuesIn(kNumberCases),
                         [](const auto& info) {
                           std::string n;
                           for (const char* p = info.param.name; *p; ++p) n += std::isalnum(*p) ? *p : '_';
                           return n;
                         });

// What the field shows while it is being edited, from snaps taken between the keys.
class FieldDisplayTest : public ScreenTest {
 protected:
  std::string SnapRow(const std::string& snap) {
    std::ifstream f(std::filesystem::path(OutDir()) / (snap + ".txt"));
    std::string line, row;
    while (std::getline(f, line)) {
      std::istringstream in(line);
      std::string x, y, colour, text;
      std::getline(in, x, ',');
      std::getline(in, y, ',');
      std::getline(in, colour, ',');
      std::getline(in, text);
      if (std::stoi(y) == kY - 4) row += (row.empty() ? "" : "|") + text;
    }
    return row;
  }
};

TEST_F(FieldDisplayTest, ZeroShowsZeroPointAndTheFirstKeyWipesTheStartText) {
  Start("type 0\nsnap zero\nkey Backspace\nsnap empty\ntype 7\nsnap seven\nkey Enter");
  double value = 123.45;
  InputReal(value, kX, kY, 8, 2, false, false);
  EXPECT_EQ(SnapRow("zero"), "0.");
  EXPECT_EQ(SnapRow("empty"), "");
  EXPECT_EQ(SnapRow("seven"), "7");
  EXPECT_EQ(value, 7);
}

struct TextCase {
  const char* name;
  const char* start;
  byte width;
  bool allowUp;
  const char* script;
  const char* text;
  byte status;
  int beeps;
};

const TextCase kTextCases[] = {
    {"first key replaces the start text", "beznazwy", 8, true, "type X\nkey Enter", "X", 0, 0},
    {"Backspace first edits the start text", "beznazwy", 8, true, "key Backspace\ntype A\nkey Enter", "beznazwA", 0,
     1},
    {"the last cell beeps and is replaced, Esc keeps the text", "", 8, false, "type ABCDEFGHI\nkey Esc", "ABCDEFGI",
     1, 2},
    {"a one-cell field beeps at every character", "", 1, false, "type AB\nkey Enter", "B", 0, 2},
    {"Down and Up without allowUp beep", "A", 4, false, "key Down\nkey Up\nkey Enter", "A", 0, 2},
    {"Up with allowUp", "A", 4, true, "type B\nkey Up", "B", 3, 0},
    {"blanks, punctuation and small letters are typed", "", 12, false, "type A-1 /.\nkey KP1\nkey Enter", "A-1 /.a",
     0, 0},
    {"keys outside the accepted codes beep", "", 12, false, "key KP0\nkey F12\ntype Z\nkey Enter", "Z", 0, 2},
    {"Backspace on an empty field beeps", "AB", 4, false, "key Backspace 3\ntype C\nkey Enter", "C", 0, 2},
    {"a closing program ends the field like Esc", "Q", 6, false, "type RS\nclose ok", "RS", 1, 0},
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class InputTextTest : public ScreenTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(InputTextTest, KeysGiveTextStatusAndBeeps) {
  const TextCase& c = GetParam();
  Start(c.script);
  std::string s = c.start;
  InputText(s, kX, kY, c.width, c.allowUp);
  EXPECT_EQ(s, c.text);
  EXPECT_EQ(InputStatus, c.status);
  EXPECT_EQ(NewBeeps(), c.beeps);
  EXPECT_EQ(RowText(kY - 4), c.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, InputTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) {
                           std::string n;
                           for (const char* p = info.param.name; *p; ++p) n += std::isalnum(*p) ? *p : '_';
                           return n;
                         });

TEST(PolishLettersTest, CodesPlainLettersOrUnchanged) {
  CfgPolishLetters = 1;
  ApplyPolishLetters();
  std::string one = {PlSmallA, PlSmallC, PlSmallE, PlSmallL, PlSmallN, PlSmallO, PlSmallS, PlSmallZDot,
                     PlSmallZAcute, PlCapA, PlCapC, PlCapE, PlCapL, PlCapN, PlCapO, PlCapS, PlCapZDot, PlCapZAcute};
  EXPECT_EQ(one, W("ąćęłńóśżźĄĆĘŁŃÓŚŻŹ"));
  CfgPolishLetters = 0;
  ApplyPolishLetters();
  std::string zero = {PlSmallA, PlSmallC, PlSmallE, PlSmallL, PlSmallN, PlSmallO, PlSmallS, PlSmallZDot,
                      PlSmallZAcute, PlCapA, PlCapC, PlCapE, PlCapL, PlCapN, PlCapO, PlCapS, PlCapZDot, PlCapZAcute};
  EXPECT_EQ(zero, "acelnoszzACELNOSZZ");
  CfgPolishLetters = 2;
  ApplyPolishLetters();
  EXPECT_EQ(PlCapL, 'L');
}

TEST_F(ScreenTest, TextOnBarFillsItsBoxAndRestoresColourAndPattern) {
  SetColor(4);
  SetFillStyle(3, 2);
  OutTextOnBar(15, AccentColor, 200, 300, "ABC");
  // The box runs from (x - 1, y - 3) to (x + 8 * length, y + 8), right and bottom excluded.
  EXPECT_EQ(Px(199, 297), Pal(AccentColor));
  EXPECT_EQ(Px(199, 307), Pal(AccentColor));
  EXPECT_NE(Px(199, 308), Pal(AccentColor));
  EXPECT_NE(Px(224, 300), Pal(AccentColor));
  EXPECT_EQ(RowText(296), "ABC");
  EXPECT_EQ(Screen().pen.color, Pal(4));
  EXPECT_EQ(CurrentColorIndex, 2);  // the last colour looked up before, by SetFillStyle
  EXPECT_EQ(CurrentFillPattern, 3);
  EXPECT_EQ(GetFillColor(), 2);
}

}  // namespace
