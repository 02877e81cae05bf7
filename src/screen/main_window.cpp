// The main window: fixed size and colour, back buffer, key mapping, clicks, close question.
#include "screen/main_window.h"

#include <array>
#include <memory>

#include "platform/dialogs.h"
#include "platform/text_encoding.h"
#include "screen/graphics.h"
#include "screen/keyboard.h"
#include "state/screen_vars.h"

TForm2* Form2 = nullptr;

plat::Canvas& ScreenCanvas() { return Form2->GetCanvas(); }

namespace {

constexpr int kIconWidth = 20, kIconHeight = 18;
constexpr plat::Color kIconGround = plat::Rgb(255, 255, 255);  // shown transparent

// The pictures of the four arrows, made once when the window is created.
std::array<std::unique_ptr<plat::Canvas>, 5> ArrowPictures;

// An up arrow 16 pixels high: head from the tip down to row 8, shaft to row 16.
struct IconPoint {
  int x, y;
};
constexpr IconPoint kUpArrow[] = {{9, 1}, {16, 8}, {12, 8}, {12, 16}, {6, 16}, {6, 8}, {2, 8}, {9, 1}};
constexpr IconPoint kUpArrowInside = {9, 12};

// The up arrow turned for icon i (1 left, 2 up, 3 down, 4 right).
IconPoint TurnForIcon(int i, IconPoint p) {
  switch (i) {
    case 1: return {p.y, p.x};
    case 3: return {p.x, kIconHeight - 1 - p.y};
    case 4: return {kIconWidth - 2 - p.y, p.x};
    default: return p;
  }
}

// A bright blue arrow outlined in black on the transparent ground.
std::unique_ptr<plat::Canvas> DrawArrowPicture(int i) {
  auto c = std::make_unique<plat::Canvas>(kIconWidth, kIconHeight);
  c->brush = {kIconGround, plat::BrushStyle::Solid};
  c->FillRect(0, 0, kIconWidth, kIconHeight);
  c->pen = {plat::Rgb(0, 0, 0), plat::PenStyle::Solid, 1};
  IconPoint p = TurnForIcon(i, kUpArrow[0]);
  c->MoveTo(p.x, p.y);
  for (const IconPoint& q : kUpArrow) {
    p = TurnForIcon(i, q);
    c->LineTo(p.x, p.y);
  }
  c->brush = {plat::Rgb(0, 0, 255), plat::BrushStyle::Solid};
  p = TurnForIcon(i, kUpArrowInside);
  c->FloodFill(p.x, p.y, plat::Rgb(0, 0, 0));
  return c;
}

}  // namespace

void HideArrowIcons() {
  for (int i = 1; i <= 4; ++i) {
    Form2->MoveOverlay(i, kArrowIconHomeLeft[i], kArrowIconTop);
    Form2->ShowOverlay(i, false);
  }
}

void ShowArrowIcon(int i, int x) {
  Form2->MoveOverlay(i, x, kArrowIconTop);
  Form2->ShowOverlay(i, true);
}

// Window creation. The desktop has no Windows version to ask, so the window takes the
// size and colour of a current Windows: 655 x 525 outside, RGB(212, 208, 200).
void TForm2::FormCreate() {
  plat::Canvas& canvas = GetCanvas();
  FontName = "Courier";
  TextFontSize = 8;
  canvas.font.name = FontName;
  canvas.font.sizePt = TextFontSize;
  ProgramClosing = 0;
  CurrentFillPattern = 0;
  CurrentColorIndex = 0;
  BackgroundColor = plat::Rgb(212, 208, 200);
  FixedFormWidth = 655;
  FixedFormHeight = 525;
  Form::SetColor(BackgroundColor);
  SetOuterSize(FixedFormWidth, FixedFormHeight);
  SetCaption("VEL-MIRA");
  // The back buffer takes the client size the fixed outer size leaves; the whole
  // client area counts as drawn, so the first wait copies all of it.
  ScreenBitmap = std::make_unique<plat::Canvas>(ClientWidth(), ClientHeight());
  canvas.MarkChanged({0, 0, ClientWidth(), ClientHeight()});
  for (int i = 1; i <= 4; ++i) {
    ArrowPictures[i] = DrawArrowPicture(i);
    SetOverlay(i, ArrowPictures[i].get(), kArrowIconHomeLeft[i], kArrowIconTop, false, kIconGround);
  }
}

void TForm2::FormResize() {
  if (OuterWidth() != FixedFormWidth || OuterHeight() != FixedFormHeight)
    SetOuterSize(FixedFormWidth, FixedFormHeight);
}

// The close question. OK sets ProgramClosing, after which every key read returns Esc.
bool TForm2::FormCloseQuery() {
  if (!plat::MessageBox(W("Czy zakończyć program?"), "Koniec programu", plat::DialogButtons::OkCancel))
    return false;
  ProgramClosing = 1;
  return true;
}

// Turns a virtual-key code into the one-key queue: extended keys as 0 and a scan code,
// the mapped punctuation as its character, every other key as its low byte.
void TForm2::FormKeyDown(uint16_t key, plat::ShiftState) {
  using namespace plat;
  if (key == VK_SHIFT || key == VK_CONTROL || key == VK_MENU) return;
  if (KeyCount > 0) {
    ::Beep();
    return;
  }
  switch (key) {
    case VK_LEFT: QueueExtendedKey(kKeyLeft); break;
    case VK_UP: QueueExtendedKey(kKeyUp); break;
    case VK_RIGHT: QueueExtendedKey(kKeyRight); break;
    case VK_DOWN: QueueExtendedKey(kKeyDown); break;
    case VK_PRIOR: QueueExtendedKey(kKeyPgUp); break;
    case VK_NEXT: QueueExtendedKey(kKeyPgDn); break;
    case VK_END: QueueExtendedKey(kKeyEnd); break;
    case VK_HOME: QueueExtendedKey(kKeyHome); break;
    case VK_F1: QueueExtendedKey(kKeyF1); break;
    case VK_F2: QueueExtendedKey(kKeyF2); break;
    case VK_MULTIPLY: QueueKeyChar('*'); break;
    case VK_ADD: QueueKeyChar('+'); break;
    case VK_SUBTRACT: QueueKeyChar('-'); break;
    case VK_DIVIDE: QueueKeyChar('/'); break;
    case VK_OEM_COMMA: QueueKeyChar(','); break;
    case VK_OEM_MINUS: QueueKeyChar('-'); break;
    case VK_OEM_PERIOD: QueueKeyChar('.'); break;
    case VK_OEM_2: QueueKeyChar('/'); break;
    case VK_OEM_5: QueueKeyChar('\\'); break;
    default: QueueKey(byte(key & 0xFF)); break;
  }
}

// A click on a registered rectangle (the first that holds the point) queues 0, 255 and
// sets ClickedButton; any other click queues a space. Either replaces a queued key.
void TForm2::FormMouseDown(int, int x, int y) {
  for (int i = 1; i <= MouseButtonCount; ++i) {
    if (MouseButtonRects[0][i] <= x && x <= MouseButtonRects[2][i] && MouseButtonRects[1][i] <= y &&
        y <= MouseButtonRects[3][i]) {
      ClickedButton = i;
      QueueExtendedKey(kKeyClick);
      return;
    }
  }
  QueueKey(' ');
}

void TForm2::FormPaint() {
  if (ScreenSaveCount > 0)
    GetCanvas().CopyRect(0, 0, *ScreenBitmap, {0, 0, ScreenBitmap->Width(), ScreenBitmap->Height()});
}
