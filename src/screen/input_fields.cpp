// Polish letters, the number and text fields, the boxed label and the second work-area clear.
#include "screen/input_fields.h"

#include <algorithm>

#include "screen/format.h"
#include "screen/graphics.h"
#include "screen/keyboard.h"
#include "screen/main_window.h"
#include "screen/number_text.h"
#include "state/codes.h"
#include "state/menus.h"
#include "state/report.h"
#include "state/screen_vars.h"

namespace {

constexpr int kNumberCells = 10;
constexpr int kTextCells = 120;

// The whole text must be one number; "." alone is 0, "" and "-" are none.
bool ConvertFieldText(const std::string& text, double& value) {
  double v = 0;
  if (text.empty() || ScanDecimal(text, v) != text.size()) return false;
  value = v;
  return true;
}

// The cell after the text, or the last cell of a full field.
int NextCell(size_t length, int width) { return std::clamp(int(length) + 1, 1, width); }

// Draws characters into the cells of the field being edited: background on accent.
void DrawCells(word x, word y, int firstCell, const std::string& s) {
  OutTextField(AccentColor, 0, int(s.size()), x + 8 * (firstCell - 1), y, s);
}

}  // namespace

void ApplyPolishLetters() {
  struct TLetter {
    char& letter;
    unsigned char code;
    char plain;
  };
  const TLetter letters[] = {
      {PlSmallA, 0xB9, 'a'},     {PlSmallC, 0xE6, 'c'}, {PlSmallE, 0xEA, 'e'},   {PlSmallL, 0xB3, 'l'},
      {PlSmallN, 0xF1, 'n'},     {PlSmallO, 0xF3, 'o'}, {PlSmallS, 0x9C, 's'},   {PlSmallZDot, 0xBF, 'z'},
      {PlSmallZAcute, 0x9F, 'z'}, {PlCapA, 0xA5, 'A'},   {PlCapC, 0xC6, 'C'},     {PlCapE, 0xCA, 'E'},
      {PlCapL, 0xA3, 'L'},       {PlCapN, 0xD1, 'N'},   {PlCapO, 0xD3, 'O'},     {PlCapS, 0x8C, 'S'},
      {PlCapZDot, 0xAF, 'Z'},    {PlCapZAcute, 0x8F, 'Z'},
  };
  if (CfgPolishLetters != 0 && CfgPolishLetters != 1) return;
  for (const TLetter& l : letters) l.letter = CfgPolishLetters == 1 ? char(l.code) : l.plain;
}

// Every key rule of the number field: the first typed key replaces the start text, "0"
// as the first character of a field with decimals gives "0.", no leading zeros in whole
// numbers, Backspace takes "0." at once, the last cell is overwritten with a beep. Enter
// refuses a text that is no number; Esc, Up and Down store what the field holds, and
// 1E-9 (decimals) or 0 (none) when that is no number or 0.
void InputReal(double& value, word x, word y, byte width, byte decimals, bool allowMinus, bool allowUp) {
  InputStatus = kInputEntered;
  int w = std::clamp(int(width), 1, kNumberCells);
  int mark = 0;  // 0 nothing typed yet, 1 a new text just started, 2 the new text drawn whole
  SetFillStyle(1, 7);
  std::string text = FormatReal(value, 0, decimals).substr(0, kNumberCells);
  OutTextField(AccentColor, 0, w, x, y, text);
  int pos = std::max<int>(1, int(text.size()));

  auto finish = [&](byte status, bool zeroRule) {
    double v = 0;
    bool converted = ConvertFieldText(text, v);
    if (zeroRule && (!converted || v == 0)) v = decimals > 0 ? 1E-9 : 0;
    value = v;
    OutTextField(0, AccentColor, w, x, y, FormatReal(value, 0, decimals));
    InputStatus = status;
  };
  auto leadingMinus = [&] { return pos == 2 && !text.empty() && text[0] == '-'; };

  for (;;) {
    byte key = ReadKey();
    if (key == kKeyExtended) {
      byte code = ReadKey();
      if (code == kKeyUp && allowUp) {
        finish(kInputUp, true);
        return;
      }
      if (code == kKeyDown) {
        finish(kInputEntered, true);
        return;
      }
      Beep();
      continue;
    }
    if (key == kKeyEnter) {
      double v;
      if (!ConvertFieldText(text, v)) {
        Beep();
        continue;
      }
      finish(kInputEntered, false);
      return;
    }
    if (key == kKeyEsc) {
      finish(kInputAbandoned, true);
      return;
    }
    if (key == kKeyBackspace) {
      mark = 1;
      size_t removed = (text == "0." || text == "-0.") ? 2 : (text.empty() ? 0 : 1);
      if (removed > 0) {
        text.resize(text.size() - removed);
        DrawCells(x, y, int(text.size()) + 1, std::string(removed, ' '));
      }
      if (text.empty()) Beep();
      pos = NextCell(text.size(), w);
      continue;
    }
    bool digit = key >= '0' && key <= '9';
    bool passes = (key == '-' && allowMinus) || (key == '.' && decimals > 0) ||
                  (digit && !(decimals == 0 && pos == 2 && !text.empty() && text[0] == '0'));
    if (!passes) {
      Beep();
      continue;
    }
    if (mark == 0) {
      mark = 1;
      pos = 1;
    }
    size_t before = text.size();
    bool autoPoint = false;
    if (key == '-') {
      if (pos != 1) continue;  // a minus only leads
    } else if (key == '.') {
      bool leads = pos == 1 || leadingMinus();
      if (!leads && text.substr(0, pos - 1).find('.') != std::string::npos) {
        Beep();
        continue;
      }
    } else if (key == '0' && decimals > 0 && (pos == 1 || leadingMinus())) {
      autoPoint = true;
    }
    text = text.substr(0, pos - 1) + char(key);
    if (autoPoint) {
      text += '.';
      pos = std::min(pos + 1, w);
    }
    if (mark == 1 && (pos == 1 || text == "0.")) {
      OutTextField(AccentColor, 0, w, x, y, text);
      mark = 2;
    } else if (text.size() < before) {
      OutTextField(AccentColor, 0, w, x, y, text);  // a start text wider than the field
    } else if (autoPoint) {
      DrawCells(x, y, pos - 1, "0.");
    } else {
      DrawCells(x, y, pos, std::string(1, char(key)));
    }
    if (pos == w && w > 1) Beep();
    if (pos < w) ++pos;
  }
}

// The text field takes blanks, digits, punctuation and letters; the first typed key
// replaces the start text; the last cell is overwritten with a beep. Enter, Esc and Up
// (when allowed) all keep the text typed so far in s.
void InputText(std::string& s, word x, word y, byte width, bool allowUp) {
  InputStatus = kInputEntered;
  int w = std::clamp(int(width), 1, kTextCells);
  int mark = 0;
  std::string text = s.substr(0, kTextCells);
  OutTextField(AccentColor, 0, w, x, y, text);
  int pos = std::max<int>(1, int(text.size()));

  auto finish = [&](byte status) {
    s = text;
    OutTextField(0, AccentColor, w, x, y, s);
    InputStatus = status;
  };

  for (;;) {
    byte key = ReadKey();
    if (key == kKeyExtended) {
      if (ReadKey() == kKeyUp && allowUp) {
        finish(kInputUp);
        return;
      }
      Beep();
      continue;
    }
    if (key == kKeyEnter || key == kKeyEsc) {
      finish(key == kKeyEnter ? kInputEntered : kInputAbandoned);
      return;
    }
    if (key == kKeyBackspace) {
      mark = 1;
      if (!text.empty()) {
        DrawCells(x, y, int(text.size()), " ");
        text.pop_back();
      }
      if (text.empty()) Beep();
      pos = NextCell(text.size(), w);
      continue;
    }
    if (!((key >= 32 && key <= 93) || (key >= 97 && key <= 122))) {
      Beep();
      continue;
    }
    if (mark == 0) {
      mark = 1;
      pos = 1;
    }
    size_t before = text.size();
    text = text.substr(0, pos - 1) + char(key);
    if (mark == 1 && pos == 1) {
      OutTextField(AccentColor, 0, w, x, y, text);
      mark = 2;
    } else if (text.size() < before) {
      OutTextField(AccentColor, 0, w, x, y, text);  // a start text wider than the field
    } else {
      DrawCells(x, y, pos, std::string(1, char(key)));
    }
    if (pos == w) Beep();
    if (pos < w) ++pos;
  }
}

// Leaves the pen, the font colour, the fill and CurrentColorIndex as it found them.
void OutTextOnBar(int fg, int bg, word x, word y, const std::string& s) {
  plat::Canvas& canvas = ScreenCanvas();
  plat::Color pen = canvas.pen.color, font = canvas.font.color;
  word colourIndex = CurrentColorIndex, pattern = CurrentFillPattern;
  int fill = FillColorIndex;
  SetFillStyle(1, bg);
  Bar(x - 1, y - 3, x + 8 * int(s.size()), y + 8);
  SetColor(fg);
  OutTextXY(x, y, s);
  SetFillColor(fill);
  SetFillPattern(pattern);
  canvas.pen.color = pen;
  canvas.font.color = font;
  CurrentColorIndex = colourIndex;
}

void ClearWorkArea2() { ClearArea(6, 40, 437, 460); }
