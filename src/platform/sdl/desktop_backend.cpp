// The desktop backend: SDL2 windows showing the forms' canvases, their key, mouse and
// window events, message boxes, the CUPS print dialog and jobs, the X11 clipboard.
#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <thread>

#include "platform/backend.h"
#include "platform/backend_impl.h"
#include "platform/sdl/cups_printing.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/tone.h"
#include "platform/sdl/x11_clipboard.h"
#include "platform/text_encoding.h"
#include "platform/window.h"

namespace plat {
namespace sdl {

namespace {

constexpr const char* kFormKey = "velmira.form";
// While the clipboard is ours its connection is looked at this often during a wait.
constexpr int kClipboardPollMs = 10;
// The print dialog offers at most this many destinations.
constexpr int kMaxPrintButtons = 8;

// The window of one form and what it showed last.
struct FormWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // of the texture
  bool stale = true;          // must be presented whatever the counters say
  uint64_t canvasChanges = 0;
  std::vector<OverlayState> overlays;
};

// The PNG file bytes of a canvas (through cairo's PNG writer).
std::string EncodePng(const Canvas& c) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, c.Width(), c.Height());
  cairo_surface_flush(s);
  unsigned char* dst = cairo_image_surface_get_data(s);
  int dstStride = cairo_image_surface_get_stride(s);
  const auto* src = reinterpret_cast<const unsigned char*>(c.Data());
  for (int y = 0; y < c.Height(); ++y)
    std::copy_n(src + size_t(y) * c.Stride(), size_t(c.Width()) * 4, dst + size_t(y) * dstStride);
  cairo_surface_mark_dirty(s);
  std::string png;
  cairo_surface_write_to_png_stream(
      s,
      [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok ? png : std::string();
}

class DesktopBackend : public Backend {
 public:
  ~DesktopBackend() override {
    for (auto& [form, w] : windows_) Release(w);
    windows_.clear();
    SDL_Quit();
  }

  void CreateWindow(Form& form) override {
    FormWindow& w = windows_[&form];
    if (w.window) return;
    std::string caption = Cp1250ToUtf8(form.Caption());
    w.window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, form.ClientWidth()), std::max(1, form.ClientHeight()),
                                SDL_WINDOW_HIDDEN);
    if (!w.window) {
      std::fprintf(stderr, "vel-mira: cannot create a window: %s\n", SDL_GetError());
      return;
    }
    SDL_SetWindowData(w.window, kFormKey, &form);
    w.renderer = SDL_CreateRenderer(w.window, -1, 0);
    if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
  }

  void DestroyWindow(Form& form) override {
    auto it = windows_.find(&form);
    if (it == windows_.end()) return;
    Release(it->second);
    windows_.erase(it);
    if (focused_ == &form) focused_ = nullptr;
  }

  void ShowWindow(Form& form, bool visible) override {
    FormWindow* w = WindowOf(form);
    if (!w) return;
    if (visible) {
      SDL_ShowWindow(w->window);
      w->stale = true;
      PresentWindow(form, *w);
    } else {
      SDL_HideWindow(w->window);
    }
  }

  void SetCaption(Form& form) override {
    if (FormWindow* w = WindowOf(form)) SDL_SetWindowTitle(w->window, Cp1250ToUtf8(form.Caption()).c_str());
  }

  void SetSize(Form& form) override {
    FormWindow* w = WindowOf(form);
    if (!w) return;
    SDL_SetWindowSize(w->window, std::max(1, form.ClientWidth()), std::max(1, form.ClientHeight()));
    w->stale = true;
  }

  void Focus(Form& form) override {
    FormWindow* w = WindowOf(form);
    if (!w) return;
    focused_ = &form;
    if (!(SDL_GetWindowFlags(w->window) & SDL_WINDOW_SHOWN)) return;
    SDL_RaiseWindow(w->window);
    // Without a window manager (a bare X server) nothing else gives the window the keys.
    SDL_SetWindowInputFocus(w->window);
  }

  void Present(Form& form) override {
    if (FormWindow* w = WindowOf(form)) PresentWindow(form, *w);
  }

  void ProcessMessages() override {
    clipboard_.HandleEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
    PresentAll();
    tone_.CloseWhenDone();
  }

  // Sleeps in the event queue (the X connection's file) until an event comes or ms
  // have passed; while the clipboard is ours its connection is looked at between
  // short sleeps.
  void WaitForMessages(int ms) override {
    PresentAll();
    auto deadline = SDL_GetTicks64() + uint64_t(std::max(ms, 0));
    for (;;) {
      uint64_t now = SDL_GetTicks64();
      if (now >= deadline) break;
      int slice = int(deadline - now);
      if (clipboard_.Owning()) slice = std::min(slice, kClipboardPollMs);
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, slice)) {
        HandleEvent(event);
        break;
      }
      clipboard_.HandleEvents();
    }
    ProcessMessages();
  }

  bool MessageBox(const std::string& text, const std::string& title, DialogButtons buttons) override {
    std::vector<std::string> labels{"OK"};
    if (buttons == DialogButtons::OkCancel) labels.push_back("Anuluj");
    int escape = int(labels.size()) - 1;
    int pressed = ShowMessageBox(ParentWindow(), Cp1250ToUtf8(title), Cp1250ToUtf8(text), labels, 0, escape);
    MarkAllStale();
    return pressed == 0;
  }

  bool PrintDialog() override {
    std::vector<PrintDestination> dests = ListPrintDestinations();
    if (dests.empty()) {
      MessageBox(W("Brak drukarki: nie znaleziono żadnej drukarki."), W("Drukowanie"), DialogButtons::Ok);
      return false;
    }
    if (dests.size() > kMaxPrintButtons) dests.resize(kMaxPrintButtons);
    std::vector<std::string> labels;
    for (const PrintDestination& d : dests) labels.push_back(d.Label());
    labels.push_back("Anuluj");
    int cancel = int(labels.size()) - 1;
    int pressed = ShowMessageBox(ParentWindow(), "Drukowanie", "Wybierz drukarkę:", labels, 0, cancel);
    MarkAllStale();
    if (pressed < 0 || pressed >= cancel) return false;
    chosen_ = dests[size_t(pressed)];
    return true;
  }

  void NoteMessage(const std::string&) override {}

  void Beep() override { tone_.Beep(); }

  void SleepMs(int ms) override {
    if (ms > 0) SDL_Delay(Uint32(ms));
  }

  int64_t TickCountMs() override { return int64_t(SDL_GetTicks64()); }

  DateTime Now() override {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                    local.tm_hour,        local.tm_min,     local.tm_sec};
  }

  bool PutImageOnClipboard(const Canvas& bitmap) override { return clipboard_.Offer(EncodePng(bitmap)); }

  // Sends the job to the destination chosen in the print dialog, or to the default
  // one; the PDF file is removed afterwards. A failure is told in a message box.
  bool SubmitPrintJob(const std::string& pdfPath, const std::string& title) override {
    std::string error;
    bool ok = PrintPdfFile(pdfPath, title, chosen_.value_or(PrintDestination{}), &error);
    std::remove(pdfPath.c_str());
    if (!ok) MessageBox(error, W("Drukowanie"), DialogButtons::Ok);
    return ok;
  }

 private:
  static void Release(FormWindow& w) {
    if (w.texture) SDL_DestroyTexture(w.texture);
    if (w.renderer) SDL_DestroyRenderer(w.renderer);
    if (w.window) SDL_DestroyWindow(w.window);
    w = FormWindow{};
  }

  FormWindow* WindowOf(Form& form) {
    auto it = windows_.find(&form);
    return it != windows_.end() && it->second.window ? &it->second : nullptr;
  }

  // The form of an event's window, when it still has one.
  Form* FormOf(Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    if (!window) return nullptr;
    auto* form = static_cast<Form*>(SDL_GetWindowData(window, kFormKey));
    return form && windows_.count(form) ? form : nullptr;
  }

  SDL_Window* ParentWindow() {
    FormWindow* w = focused_ ? WindowOf(*focused_) : nullptr;
    return w && (SDL_GetWindowFlags(w->window) & SDL_WINDOW_SHOWN) ? w->window : nullptr;
  }

  void MarkAllStale() {
    for (auto& [form, w] : windows_) w.stale = true;
  }

  void PresentAll() {
    for (auto& [form, w] : windows_)
      if (w.window && form->Visible()) PresentWindow(*form, w);
  }

  // Shows the canvas with the overlays above it when either changed since the window
  // last showed them, or when the window must be drawn again anyway.
  void PresentWindow(Form& form, FormWindow& w) {
    Canvas& canvas = form.GetCanvas();
    std::vector<OverlayState> overlays = OverlaysOf(form);
    if (!w.stale && canvas.Changes() == w.canvasChanges && overlays == w.overlays) return;
    if (!w.renderer) return;
    if (!w.texture || w.width != canvas.Width() || w.height != canvas.Height()) {
      if (w.texture) SDL_DestroyTexture(w.texture);
      w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    canvas.Width(), canvas.Height());
      w.width = canvas.Width();
      w.height = canvas.Height();
      if (!w.texture) return;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(w.texture, nullptr, &pixels, &pitch) != 0) return;
    auto* dst = static_cast<unsigned char*>(pixels);
    const auto* src = reinterpret_cast<const unsigned char*>(canvas.Data());
    for (int y = 0; y < w.height; ++y)
      std::copy_n(src + size_t(y) * canvas.Stride(), size_t(w.width) * 4, dst + size_t(y) * pitch);
    for (const OverlayState& o : overlays)
      if (o.visible) DrawOverlay(o, dst, pitch, w.width, w.height);
    SDL_UnlockTexture(w.texture);
    SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);
    SDL_RenderPresent(w.renderer);
    w.stale = false;
    w.canvasChanges = canvas.Changes();
    w.overlays = std::move(overlays);
  }

  static void DrawOverlay(const OverlayState& o, unsigned char* dst, int pitch, int width, int height) {
    const Canvas& pic = *o.picture;
    for (int y = 0; y < pic.Height(); ++y) {
      int ty = o.y + y;
      if (ty < 0 || ty >= height) continue;
      auto* row = reinterpret_cast<uint32_t*>(dst + size_t(ty) * pitch);
      const uint32_t* from = pic.Data() + size_t(y) * (pic.Stride() / 4);
      for (int x = 0; x < pic.Width(); ++x) {
        int tx = o.x + x;
        uint32_t c = from[x] & 0xFFFFFF;
        if (tx >= 0 && tx < width && c != o.transparent) row[tx] = c;
      }
    }
  }

  void HandleEvent(const SDL_Event& e) {
    switch (e.type) {
      case SDL_KEYDOWN:
        if (Form* form = InputForm(e.key.windowID)) {
          uint16_t key = VirtualKeyOf(e.key.keysym);
          if (key == 0) break;
          if ((key == VK_RETURN || key == VK_SPACE) && ClickDefaultButton(*form)) break;
          form->OnKeyDown(key, ShiftStateOf(e.key.keysym.mod));
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (Form* form = InputForm(e.button.windowID)) {
          int button = e.button.button == SDL_BUTTON_RIGHT ? 2 : e.button.button == SDL_BUTTON_MIDDLE ? 3 : 1;
          if (ClickButtonAt(*form, e.button.x, e.button.y)) break;
          form->OnMouseDown(button, e.button.x, e.button.y);
        }
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(e.window);
        break;
      case SDL_QUIT:
        if (Form* form = focused_ ? focused_ : FirstVisibleForm()) form->Close();
        break;
      default:
        break;
    }
  }

  void HandleWindowEvent(const SDL_WindowEvent& e) {
    Form* form = FormOf(e.windowID);
    if (!form) return;
    switch (e.event) {
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
        form->OnPaint();
        if (FormWindow* w = WindowOf(*form)) {
          w->stale = true;
          PresentWindow(*form, *w);
        }
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED:
        focused_ = form;
        break;
      case SDL_WINDOWEVENT_CLOSE:
        form->Close();
        break;
      default:
        break;
    }
  }

  // The form that takes a key or a click: the event's own, while it is shown and enabled.
  Form* InputForm(Uint32 windowId) {
    Form* form = FormOf(windowId);
    if (!form) form = focused_;
    return form && form->Visible() && form->Enabled() ? form : nullptr;
  }

  Form* FirstVisibleForm() {
    for (auto& [form, w] : windows_)
      if (form->Visible()) return form;
    return nullptr;
  }

  std::map<Form*, FormWindow> windows_;
  Form* focused_ = nullptr;
  std::optional<PrintDestination> chosen_;
  X11Clipboard clipboard_;
  Tone tone_;
};

}  // namespace
}  // namespace sdl

bool UseDesktopBackend(std::string* error) {
  // A terminal's Ctrl+C ends the program as usual, the last window closing is only a
  // form's close (its question decides), and the screen saver keeps working.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = std::string("no display: cannot open the window (") + SDL_GetError() + "; is DISPLAY set?)";
    return false;
  }
  SDL_StopTextInput();
  static sdl::DesktopBackend backend;
  SetBackend(&backend);
  return true;
}

}  // namespace plat
