// Texts of the main bar, the data menu, the connection-type, variant and axis menus.
#include "screen/menu_texts.h"

#include <string>

#include "platform/text_encoding.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/sections.h"

void SetMenuRow(byte row, const TMenuRow& r) {
  MenuItems[row] = r.text;
  MenuHotMarks[row] = r.mark;
  MenuHotKeys[row] = r.key;
}

namespace {

const std::string& ExitText() { return W(" YJŚCIE"); }

}  // namespace

void SetHotLetterRow(byte row, const std::string& text, char key) {
  const size_t pos = text.find(key);
  MenuItems[row] = text;
  MenuItems[row][pos] = ' ';
  MenuHotMarks[row] = std::string(pos, ' ') + key;
  MenuHotKeys[row] = key;
}

void SetMainMenuTexts() {
  const TMenuRow rows[] = {
      {W(" ONFIG."), "K", 'K'}, {W(" ANE"), "D", 'D'},    {W(" BLICZ."), "O", 'O'}, {W(" RZEGL."), "P", 'P'},
      {W("DOPI ."), "    S", 'S'}, {W("DR K."), "  U", 'U'}, {W(" YJŚC."), "W", 'W'},
  };
  for (byte i = 0; i < 7; ++i) SetMenuRow(i + 1, rows[i]);
}

void SetDataMenuTexts() {
  const TMenuRow rows[] = {
      {W(" ANE WSTĘPNE"), "D", 'D'},
      {W(" SZTAŁTOWNIK WALC.  -EL.I"), "K", 'K'},
      {W(" NNE (SPAWANE) KSZT.-EL.I"), "I", 'I'},
      {W(" ATUNEK STALI       -EL.I"), "G", 'G'},
      {W(" IŁY WEWNĘTRZNE     -EL.I"), "S", 'S'},
      {W(" ODZAJ POŁĄCZENIA"), "R", 'R'},
      {W(" AŁA STATYKA"), "M", 'M'},
      {ExitText(), "W", 'W'},
  };
  for (byte i = 0; i < 8; ++i) SetMenuRow(i + 1, rows[i]);
}

void SetConnectionKindRow(byte kind) {
  const TMenuRow rows[] = {
      {W(" OPRZECZNE   -  SPAWANE"), "P", 'P'},   {W("P ZYLGOWE    -  SPAWANE"), " R", 'R'},
      {W(" OCZOŁOWE  -  ŚRUBOWE *"), "D", 'D'},   {W("PR YLGOWE  -  ŚRUBOWE *"), "  Z", 'Z'},
      {W("P DCIĄG-BELKA PRZYLG. *"), " O", 'O'},  {W("B LKA  -ŻEBRO PRZYLG. *"), " E", 'E'},
  };
  if (kind >= 1 && kind <= 6) SetMenuRow(kind, rows[kind - 1]);
}

// Six kinds for doubly symmetric I-sections and channels.
void SetConnectionTypeTexts(byte& n) {
  for (byte kind = 1; kind <= 4; ++kind) SetConnectionKindRow(kind);
  n = 4;
  byte type = ElementSectionTypes[1];
  if (IsDoublySymmetricI(type) || IsChannel(type)) {
    n = 6;
    SetConnectionKindRow(5);
    SetConnectionKindRow(6);
  }
  SetMenuRow(n + 1, {ExitText(), "W", 'W'});
}

void SetJointVariantTexts() {
  const TMenuRow rows[] = {
      {W("Z  LACHĄ CZOŁOWĄ"), "  B", 'B'},
      {W("Z PASEM  WUTEOWNIKA"), "        D", 'D'},
      {W("Z PASEM PRZ. SKRZYNKOWEGO"), "             S", 'S'},
      {ExitText(), "W", 'W'},
  };
  for (byte i = 0; i < 4; ++i) SetMenuRow(i + 1, rows[i]);
}

void SetStaticsAxisMenuTexts() {
  const TMenuRow rows[] = {
      {W("OŚ  "), "   X", 'X'},
      {W("OŚ  "), "   Y", 'Y'},
      {ExitText(), "W", 'W'},
  };
  for (byte i = 0; i < 3; ++i) SetMenuRow(i + 1, rows[i]);
}
