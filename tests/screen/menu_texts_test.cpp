// The shell's own menus as the user reads them: stored text and hot mark joined, and
// the hot key that the mark shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_encoding.h"
#include "screen/menu_texts.h"
#include "state/menus.h"
#include "state/sections.h"

namespace {

struct Row {
  const char* shown;  // UTF-8
  char key;
};

// Checks rows 1.. of the tables: the mark is blanks up to the hot letter and the letter
// (the key), the stored text is blank under it (except where `letterKept` says the text
// holds the letter itself), and text and mark together read `shown`.
void ExpectRows(const std::vector<Row>& rows, int letterKept = 0) {
  for (size_t i = 0; i < rows.size(); ++i) {
    const int row = int(i) + 1;
    SCOPED_TRACE(rows[i].shown);
    const std::string& text = MenuItems[row];
    const std::string& mark = MenuHotMarks[row];
    const size_t at = mark.find_first_not_of(' ');
    ASSERT_EQ(at + 1, mark.size()) << "one letter after the blanks";
    EXPECT_EQ(mark[at], rows[i].key);
    EXPECT_EQ(MenuHotKeys[row], rows[i].key);
    ASSERT_LT(at, text.size());
    EXPECT_EQ(text[at], row == letterKept ? rows[i].key : ' ');
    std::string joined = text;
    joined[at] = mark[at];
    EXPECT_EQ(joined, plat::Utf8ToCp1250(rows[i].shown));
  }
}

TEST(MenuTexts, MainBarDataMenuVariantAndAxisMenus) {
  SetMainMenuTexts();
  ExpectRows({{"KONFIG.", 'K'}, {"DANE", 'D'}, {"OBLICZ.", 'O'}, {"PRZEGL.", 'P'}, {"DOPIS.", 'S'},
              {"DRUK.", 'U'}, {"WYJŚC.", 'W'}});
  SetDataMenuTexts();
  ExpectRows({{"DANE WSTĘPNE", 'D'},
              {"KSZTAŁTOWNIK WALC.  -EL.I", 'K'},
              {"INNE (SPAWANE) KSZT.-EL.I", 'I'},
              {"GATUNEK STALI       -EL.I", 'G'},
              {"SIŁY WEWNĘTRZNE     -EL.I", 'S'},
              {"RODZAJ POŁĄCZENIA", 'R'},
              {"MAŁA STATYKA", 'M'},
              {"WYJŚCIE", 'W'}});
  SetJointVariantTexts();
  ExpectRows({{"Z BLACHĄ CZOŁOWĄ", 'B'}, {"Z PASEM DWUTEOWNIKA", 'D'}, {"Z PASEM PRZ. SKRZYNKOWEGO", 'S'},
              {"WYJŚCIE", 'W'}},
             3);
  SetStaticsAxisMenuTexts();
  ExpectRows({{"OŚ X", 'X'}, {"OŚ Y", 'Y'}, {"WYJŚCIE", 'W'}});
}

// Six kinds for rolled I-sections and channels and the welded I, four for the rest; in
// the four-kind layout the exit is row 5 and row 6 keeps what stood there.
TEST(MenuTexts, ConnectionTypesFollowTheSectionOfElementI) {
  const std::vector<Row> kinds = {{"POPRZECZNE   -  SPAWANE", 'P'}, {"PRZYLGOWE    -  SPAWANE", 'R'},
                                  {"DOCZOŁOWE  -  ŚRUBOWE *", 'D'},  {"PRZYLGOWE  -  ŚRUBOWE *", 'Z'},
                                  {"PODCIĄG-BELKA PRZYLG. *", 'O'},  {"BELKA  -ŻEBRO PRZYLG. *", 'E'}};
  const std::vector<Row> four(kinds.begin(), kinds.begin() + 4);
  for (byte type = 1; type <= 30; ++type) {
    SCOPED_TRACE(int(type));
    ElementSectionTypes[1] = type;
    MenuItems[6] = "EARLIER";
    byte n = 0;
    SetConnectionTypeTexts(n);
    const bool six = type <= 6 || type == 13;
    EXPECT_EQ(n, six ? 6 : 4);
    std::vector<Row> rows = six ? kinds : four;
    rows.push_back({"WYJŚCIE", 'W'});
    ExpectRows(rows);
    if (!six) {
      EXPECT_EQ(MenuItems[6], "EARLIER");
    }
  }
  ElementSectionTypes[1] = 1;
}

}  // namespace
