// The menu texts of the statics tool, put into the shared menu tables.
#include "statics/statics_menus.h"

#include <string>

#include "platform/text_encoding.h"
#include "state/menus.h"

namespace {

// An item's text and the place (1-based) of its hot letter.
struct TMenuItemText {
  std::string Text;
  int Hot;
};

// The text with its hot letter blank, the letter alone at its place, its key.
void SetItem(byte n, const TMenuItemText& item) {
  const char letter = item.Text[item.Hot - 1];
  MenuItems[n] = item.Text;
  MenuItems[n][item.Hot - 1] = ' ';
  MenuHotMarks[n] = std::string(item.Hot - 1, ' ') + letter;
  MenuHotKeys[n] = letter;
}

void SetItems(const std::string& title, const TMenuItemText* items, byte count) {
  MenuTitle = title;
  for (byte n = 1; n <= count; ++n) SetItem(n, items[n - 1]);
}

}  // namespace

void SetMemberKindMenu() {
  static const TMenuItemText items[] = {{"BELKA    - NOWE DANE", 1}, {"WSPORNIK - NOWE DANE", 2}, {"WYNIKI", 2},
                                        {"POPRAWIANIE DANYCH", 1}, {W("WYJŚCIE------------->"), 1}};
  SetItems("** RODZAJ PRETA **", items, 5);
}

void SetLoadMenu(const TStaticsWork& w) {
  static const TMenuItemText entries[] = {{W("SIŁA SKUP."), 1}, {"MOM. SKUP.", 1},  {"OBC. C. L.Z.", 1},
                                          {"OBC. C. ST.", 2},   {"OBC. C. TR.", 3}, {"WYNIKI", 2},
                                          {W("WYJŚCIE------->"), 1}};
  MenuTitle = "* RODZAJ OBC. *";
  for (byte n = 1; n <= w.VisibleItems; ++n) SetItem(n, entries[w.LoadMenuMap[n] - 1]);
}

void SetResultsMenu() {
  static const TMenuItemText items[] = {{W("SIŁY WEWNĘTRZNE"), 1}, {W("UGIĘCIE"), 1}, {W("WARTOŚCI LICZB. L,P,M,q"), 2},
                                        {"ZAPIS DO PLIKU TEKST.", 1}, {W("WYJŚCIE------------->"), 1}};
  SetItems(W("* RODZAJ WYNIKÓW *"), items, 5);
}

void SetTextOutputMenu() {
  static const TMenuItemText items[] = {{W("SILY WEWNĘTRZNE(z)"), 1}, {W("UGIĘCIE(z)"), 1},
                                        {W("WARTOŚCI LICZB. L,P,M,q"), 2}, {W("WYJŚCIE------------->"), 1}};
  SetItems("", items, 4);
}
