// Forms with their events and buttons, the application and its message processing,
// over whichever backend is chosen.
#include "platform/window.h"

#include <algorithm>

#include "platform/backend_impl.h"
#include "platform/form_impl.h"

namespace plat {

namespace {
// Kept for the whole run (never destroyed), so that forms destroyed at exit find it.
std::vector<Form*>& Forms() {
  static auto* forms = new std::vector<Form*>;
  return *forms;
}
Form* g_mainForm = nullptr;
bool g_terminated = false;
std::string& Title() {
  static auto* title = new std::string;
  return *title;
}

// A push button: face, light top and left edges, dark bottom and right, caption centred.
void DrawButton(Canvas& c, const FormButton& b) {
  Pen pen = c.pen;
  Brush brush = c.brush;
  Font font = c.font;
  int x1 = b.x, y1 = b.y, x2 = b.x + b.width - 1, y2 = b.y + b.height - 1;
  c.brush = {Rgb(212, 208, 200), BrushStyle::Solid};
  c.FillRect(x1, y1, x2 + 1, y2 + 1);
  auto line = [&](Color col, int ax, int ay, int bx, int by) {
    c.pen = {col, PenStyle::Solid, 1};
    c.MoveTo(ax, ay);
    c.LineTo(bx, by);
  };
  line(Rgb(0, 0, 0), x1, y1, x2, y1);
  line(Rgb(0, 0, 0), x2, y1, x2, y2);
  line(Rgb(0, 0, 0), x2, y2, x1, y2);
  line(Rgb(0, 0, 0), x1, y2, x1, y1);
  line(Rgb(255, 255, 255), x1 + 1, y2 - 1, x1 + 1, y1 + 1);
  line(Rgb(255, 255, 255), x1 + 1, y1 + 1, x2 - 1, y1 + 1);
  line(Rgb(128, 128, 128), x2 - 1, y1 + 1, x2 - 1, y2 - 1);
  line(Rgb(128, 128, 128), x2 - 1, y2 - 1, x1 + 1, y2 - 1);
  c.font = Font{"MS Sans Serif", 8, 0, false, 0, Rgb(0, 0, 0)};
  c.brush.style = BrushStyle::Clear;
  int tw = c.TextWidth(b.caption), th = c.TextHeight(b.caption);
  c.TextOut(b.x + (b.width - tw) / 2, b.y + (b.height - th) / 2, b.caption);
  c.pen = pen;
  c.brush = brush;
  c.font = font;
}

// Fills the client area outside the old size with the form's colour.
void FillNewArea(Form::Impl& m, int oldW, int oldH) {
  Canvas& c = *m.canvas;
  Brush b = c.brush;
  c.brush = {m.color, BrushStyle::Solid};
  if (c.Width() > oldW) c.FillRect(oldW, 0, c.Width(), c.Height());
  if (c.Height() > oldH) c.FillRect(0, oldH, std::min(oldW, c.Width()), c.Height());
  c.brush = b;
}
}  // namespace

Form::Form() : impl_(std::make_unique<Impl>()) {
  impl_->outerWidth = 640 + kFrameWidth;
  impl_->outerHeight = 480 + kFrameHeight;
  impl_->canvas = std::make_unique<Canvas>(640, 480);
  Brush b{impl_->color, BrushStyle::Solid};
  impl_->canvas->brush = b;
  impl_->canvas->FillRect(0, 0, 640, 480);
  impl_->canvas->brush = Brush{};
  Forms().push_back(this);
}

Form::~Form() {
  if (impl_->created && HasBackend()) CurrentBackend().DestroyWindow(*this);
  auto& f = Forms();
  f.erase(std::remove(f.begin(), f.end(), this), f.end());
  if (g_mainForm == this) g_mainForm = nullptr;
}

void Form::Create() {
  if (impl_->created) return;
  CurrentBackend().CreateWindow(*this);
  impl_->created = true;
  OnCreate();
}

Canvas& Form::GetCanvas() { return *impl_->canvas; }

void Form::SetCaption(const std::string& cp1250) {
  impl_->caption = cp1250;
  if (impl_->created) CurrentBackend().SetCaption(*this);
}

const std::string& Form::Caption() const { return impl_->caption; }

void Form::SetClientSize(int width, int height) {
  SetOuterSize(width + kFrameWidth, height + kFrameHeight);
}

void Form::SetOuterSize(int width, int height) {
  Impl& m = *impl_;
  if (width == m.outerWidth && height == m.outerHeight) return;
  m.outerWidth = width;
  m.outerHeight = height;
  int oldW = m.canvas->Width(), oldH = m.canvas->Height();
  m.canvas->SetSize(std::max(1, width - kFrameWidth), std::max(1, height - kFrameHeight));
  FillNewArea(m, oldW, oldH);
  if (m.created) {
    CurrentBackend().SetSize(*this);
    OnResize();
  }
}

int Form::ClientWidth() const { return impl_->canvas->Width(); }
int Form::ClientHeight() const { return impl_->canvas->Height(); }
int Form::OuterWidth() const { return impl_->outerWidth; }
int Form::OuterHeight() const { return impl_->outerHeight; }

// The window erases its client area in the new colour (the buttons stay on top).
void Form::SetColor(Color c) {
  Impl& m = *impl_;
  m.color = c;
  Canvas& cv = *m.canvas;
  Brush b = cv.brush;
  cv.brush = {c, BrushStyle::Solid};
  cv.FillRect(0, 0, cv.Width(), cv.Height());
  cv.brush = b;
  for (const FormButton& btn : m.buttons) DrawButton(cv, btn);
}

Color Form::GetColor() const { return impl_->color; }

void Form::Show() {
  impl_->visible = true;
  impl_->closed = false;
  if (impl_->created) CurrentBackend().ShowWindow(*this, true);
}

void Form::Hide() {
  impl_->visible = false;
  if (impl_->created) CurrentBackend().ShowWindow(*this, false);
}

bool Form::Visible() const { return impl_->visible; }
void Form::SetEnabled(bool enabled) { impl_->enabled = enabled; }
bool Form::Enabled() const { return impl_->enabled; }

void Form::SetFocus() {
  if (impl_->created) CurrentBackend().Focus(*this);
}

void Form::Close() {
  if (!OnCloseQuery()) return;
  Hide();
  impl_->closed = true;
  if (g_mainForm == this) Terminate();
}

bool Form::Closed() const { return impl_->closed; }

void Form::AddButton(int id, int x, int y, int width, int height, const std::string& caption) {
  impl_->buttons.push_back({id, x, y, width, height, caption});
  DrawButton(*impl_->canvas, impl_->buttons.back());
}

void Form::SetOverlay(int id, const Canvas* picture, int x, int y, bool visible, Color transparent) {
  impl_->overlays[id] = {picture, x, y, visible, transparent};
  Present();
}

void Form::MoveOverlay(int id, int x, int y) {
  auto it = impl_->overlays.find(id);
  if (it == impl_->overlays.end()) return;
  it->second.x = x;
  it->second.y = y;
  Present();
}

void Form::ShowOverlay(int id, bool visible) {
  auto it = impl_->overlays.find(id);
  if (it == impl_->overlays.end()) return;
  it->second.visible = visible;
  Present();
}

void Form::Present() {
  if (impl_->created && impl_->visible) CurrentBackend().Present(*this);
}

const std::vector<Form*>& AllForms() { return Forms(); }
Form* MainForm() { return g_mainForm; }
const std::string& ApplicationTitle() { return Title(); }

void DeliverKeyDown(Form& form, uint16_t key, ShiftState shift) {
  if (!form.Enabled()) return;
  const auto& buttons = form.impl()->buttons;
  if (!buttons.empty() && (key == VK_RETURN || key == VK_SPACE)) {
    form.OnButtonClick(buttons.front().id);
    return;
  }
  form.OnKeyDown(key, shift);
}

const FormButton* ButtonAt(const Form& form, int x, int y) {
  for (const FormButton& b : form.impl()->buttons)
    if (x >= b.x && x < b.x + b.width && y >= b.y && y < b.y + b.height) return &b;
  return nullptr;
}

void DeliverMouseDown(Form& form, int button, int x, int y) {
  if (!form.Enabled()) return;
  if (const FormButton* b = ButtonAt(form, x, y)) {
    form.OnButtonClick(b->id);
    return;
  }
  form.OnMouseDown(button, x, y);
}

void DrawOverlays(const Form& form, uint32_t* pixels, int strideBytes, int width, int height) {
  int stride = strideBytes / 4;
  for (const auto& [id, o] : form.impl()->overlays) {
    if (!o.visible || !o.picture) continue;
    const uint32_t* src = o.picture->Data();
    int ss = o.picture->Stride() / 4;
    for (int y = 0; y < o.picture->Height(); ++y) {
      int ty = o.y + y;
      if (ty < 0 || ty >= height) continue;
      for (int x = 0; x < o.picture->Width(); ++x) {
        int tx = o.x + x;
        if (tx < 0 || tx >= width) continue;
        uint32_t p = src[y * ss + x] & 0xFFFFFF;
        if (p != (o.transparent & 0xFFFFFF)) pixels[ty * stride + tx] = p;
      }
    }
  }
}

void SetApplicationTitle(const std::string& cp1250) { Title() = cp1250; }
void ProcessMessages() { CurrentBackend().ProcessMessages(); }
void WaitForMessages(int ms) { CurrentBackend().WaitForMessages(ms); }

void RunApplication(Form& mainForm) {
  g_mainForm = &mainForm;
  g_terminated = false;
  CurrentBackend().RunApplication(mainForm);
}

void Terminate() { g_terminated = true; }
bool Terminated() { return g_terminated; }

}  // namespace plat
