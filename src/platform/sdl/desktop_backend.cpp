// The desktop backend: SDL2 windows showing the forms' canvases, their key, mouse and
// window events, message boxes, the CUPS print dialog and jobs, the X11 clipboard.
#include <SDL.h>
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/backend_impl.h"
#include "platform/form_impl.h"
#include "platform/sdl/cups_printing.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/message_box.h"
#include "platform/sdl/tone.h"
#include "platform/sdl/x11_clipboard.h"
#include "platform/sdl/x11_wait.h"
#include "platform/text_encoding.h"
#include "platform/window.h"

namespace plat {
namespace sdl {

namespace {

constexpr const char* kFormKey = "velmira.form";
// Without X11, while the clipboard is ours its connection is looked at this often
// during a wait.
constexpr int kClipboardPollMs = 10;
// SDL holds some events back for a while (a focus change, 200 ms): after events came,
// it reads its connection once more this long after the last ones, even if nothing new
// arrives.
constexpr uint64_t kFollowUpPumpMs = 250;
// The print dialog offers at most this many destinations.
constexpr int kMaxPrintButtons = 8;

// A visible overlay as the window showed it when it was last presented.
struct ShownOverlay {
  int id;
  FormOverlay overlay;
  uint64_t pictureChanges;
  bool operator==(const ShownOverlay& o) const {
    return id == o.id && overlay.picture == o.overlay.picture && overlay.x == o.overlay.x &&
           overlay.y == o.overlay.y && overlay.transparent == o.overlay.transparent &&
           pictureChanges == o.pictureChanges;
  }
  Rect Box() const {
    return {overlay.x, overlay.y, overlay.x + overlay.picture->Width(), overlay.y + overlay.picture->Height()};
  }
};

// The overlays the form shows (moving a hidden one shows nothing).
std::vector<ShownOverlay> OverlaysOf(const Form& form) {
  std::vector<ShownOverlay> list;
  for (const auto& [id, o] : form.impl()->overlays)
    if (o.visible && o.picture) list.push_back({id, o, o.picture->Changes()});
  return list;
}

// Where the window shows differently from the overlays `before` to those `now`: the
// boxes of the overlays that are not shown alike in both.
std::vector<Rect> OverlayChanges(const std::vector<ShownOverlay>& before, const std::vector<ShownOverlay>& now) {
  std::vector<Rect> boxes;
  for (const auto* from : {&before, &now}) {
    const auto& other = from == &before ? now : before;
    for (const ShownOverlay& o : *from)
      if (std::find(other.begin(), other.end(), o) == other.end()) boxes.push_back(o.Box());
  }
  return boxes;
}

// The SDL window of one form and what it showed last.
struct SdlWindow : BackendWindow {
  ~SdlWindow() override {
    if (frame) SDL_FreeSurface(frame);
    if (window) SDL_DestroyWindow(window);
  }
  SDL_Window* window = nullptr;
  // The picture as shown, when the window's surface has another pixel layout than the
  // canvas (else the picture is made on the window's surface itself).
  SDL_Surface* frame = nullptr;
  SDL_Surface* shownOn = nullptr;  // the window's surface at the last present
  bool stale = true;               // must be presented whole whatever the counters say
  uint64_t canvasChanges = 0;
  std::vector<ShownOverlay> overlays;
};

SdlWindow* WindowOf(const Form& form) { return static_cast<SdlWindow*>(form.impl()->window.get()); }

// The PNG file bytes of a canvas (cairo's PNG writer).
std::string EncodePng(const Canvas& c) {
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(c.Data())), CAIRO_FORMAT_RGB24, c.Width(),
      c.Height(), c.Stride());
  std::string png;
  auto append = [](void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  bool ok = cairo_surface_write_to_png_stream(s, append, &png) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok ? png : std::string();
}

class DesktopBackend : public Backend {
 public:
  ~DesktopBackend() override {
    for (Form* form : AllForms()) form->impl()->window.reset();
    SDL_Quit();
  }

  void CreateWindow(Form& form) override {
    if (WindowOf(form)) return;
    auto w = std::make_unique<SdlWindow>();
    std::string caption = Cp1250ToUtf8(form.Caption());
    w->window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 std::max(1, form.ClientWidth()), std::max(1, form.ClientHeight()),
                                 SDL_WINDOW_HIDDEN);
    if (!w->window) {
      std::fprintf(stderr, "vel-mira: cannot create a window: %s\n", SDL_GetError());
      return;
    }
    SDL_SetWindowData(w->window, kFormKey, &form);
    wait_.Attach(w->window);
    form.impl()->window = std::move(w);
  }

  void DestroyWindow(Form& form) override {
    form.impl()->window.reset();
    if (focused_ == &form) focused_ = nullptr;
  }

  void ShowWindow(Form& form, bool visible) override {
    SdlWindow* w = WindowOf(form);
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
    if (SdlWindow* w = WindowOf(form)) SDL_SetWindowTitle(w->window, Cp1250ToUtf8(form.Caption()).c_str());
  }

  void SetSize(Form& form) override {
    SdlWindow* w = WindowOf(form);
    if (!w) return;
    SDL_SetWindowSize(w->window, std::max(1, form.ClientWidth()), std::max(1, form.ClientHeight()));
    w->stale = true;
  }

  void Focus(Form& form) override {
    SdlWindow* w = WindowOf(form);
    if (!w) return;
    focused_ = &form;
    if (!(SDL_GetWindowFlags(w->window) & SDL_WINDOW_SHOWN)) return;
    SDL_RaiseWindow(w->window);
    // Without a window manager (a bare X server) nothing else gives the window the keys.
    SDL_SetWindowInputFocus(w->window);
  }

  // An overlay changed: shown with the canvas when the program next waits or handles
  // its events, so that the hiding and showing of overlays while a key is answered
  // reach the window as one picture.
  void Present(Form&) override {}

  void ProcessMessages() override {
    Pump();
    HandlePending();
  }

  // Sleeps on the X connections (SDL's and the clipboard's) until an event comes, ms
  // have passed (ms < 0: no limit) or a timer of the backend is due (closing the audio
  // device, SDL's held-back events): a wait costs one poll(), and a program waiting for
  // a key with nothing due sleeps until the next event. Without X11 it sleeps in SDL's
  // queue, looking at the clipboard between short sleeps while it is ours.
  void WaitForMessages(int ms) override {
    PresentAll();
    int limit = EarliestOf(ms, MsUntilTimers());
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
      // Handled below at once.
    } else if (wait_.Attached()) {
      bool readable = wait_.Wait(limit, clipboard_.ConnectionFd());
      if (readable || FollowUpPumpDue()) Pump();
    } else {
      WaitInSdlQueue(limit);
    }
    HandlePending();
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
    int pressed = ShowMessageBox(ParentWindow(), Cp1250ToUtf8(W("Drukowanie")), Cp1250ToUtf8(W("Wybierz drukarkę:")),
                                 labels, 0, cancel);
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
  // one (CUPS has its own copy once this returns; the printer removes the file). A
  // failure is told in a message box.
  bool SubmitPrintJob(const std::string& pdfPath, const std::string& title) override {
    std::string error;
    bool ok = PrintPdfFile(pdfPath, title, chosen_.value_or(PrintDestination{}), &error);
    if (!ok) MessageBox(error, W("Drukowanie"), DialogButtons::Ok);
    return ok;
  }

 private:
  // The form of an event's window, when it still has one.
  static Form* FormOf(Uint32 windowId) {
    SDL_Window* window = SDL_GetWindowFromID(windowId);
    return window ? static_cast<Form*>(SDL_GetWindowData(window, kFormKey)) : nullptr;
  }

  SDL_Window* ParentWindow() {
    SdlWindow* w = focused_ ? WindowOf(*focused_) : nullptr;
    return w && (SDL_GetWindowFlags(w->window) & SDL_WINDOW_SHOWN) ? w->window : nullptr;
  }

  void Pump() {
    SDL_PumpEvents();
    if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) followUpPumpAtMs_ = SDL_GetTicks64() + kFollowUpPumpMs;
  }

  bool FollowUpPumpDue() {
    if (followUpPumpAtMs_ == 0 || SDL_GetTicks64() < followUpPumpAtMs_) return false;
    followUpPumpAtMs_ = 0;
    return true;
  }

  // Milliseconds until the backend's next timer (0: due now), -1 when none is set.
  int MsUntilTimers() const {
    int ms = tone_.MsUntilClose();
    if (followUpPumpAtMs_ != 0) {
      uint64_t now = SDL_GetTicks64();
      ms = EarliestOf(ms, now >= followUpPumpAtMs_ ? 0 : int(followUpPumpAtMs_ - now));
    }
    return ms;
  }

  // The shorter of two time-outs, where -1 is no limit.
  static int EarliestOf(int a, int b) {
    if (a < 0) return b;
    if (b < 0) return a;
    return std::min(a, b);
  }

  void WaitInSdlQueue(int ms) {
    uint64_t start = SDL_GetTicks64();
    for (;;) {
      int slice = ms < 0 ? -1 : ms - int(SDL_GetTicks64() - start);
      if (ms >= 0 && slice <= 0) return;
      if (clipboard_.Owning()) slice = EarliestOf(slice, kClipboardPollMs);
      if (slice < 0 ? SDL_WaitEvent(nullptr) : SDL_WaitEventTimeout(nullptr, slice)) return;
      clipboard_.HandleEvents();
    }
  }

  // Handles the events SDL has already read (each SDL_PollEvent would read the X
  // connection again), then shows what they changed.
  void HandlePending() {
    clipboard_.HandleEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) HandleEvent(event);
    PresentAll();
    tone_.CloseWhenDone();
  }

  static void MarkAllStale() {
    for (Form* form : AllForms())
      if (SdlWindow* w = WindowOf(*form)) w->stale = true;
  }

  static void PresentAll() {
    for (Form* form : AllForms())
      if (SdlWindow* w = WindowOf(*form); w && form->Visible()) PresentWindow(*form, *w);
  }

  // Shows the canvas with the overlays above it when either changed since the window
  // last showed them, or when the window must be drawn again anyway. Only what changed
  // goes to the window: the box of what was drawn on the canvas since, and the places
  // an overlay left or took. An expose, a dialog or a new size shows the whole picture.
  static void PresentWindow(Form& form, SdlWindow& w) {
    Canvas& canvas = form.GetCanvas();
    std::vector<ShownOverlay> overlays = OverlaysOf(form);
    if (!w.stale && canvas.Changes() == w.canvasChanges && overlays == w.overlays) return;
    SDL_Surface* screen = SDL_GetWindowSurface(w.window);
    if (!screen) return;
    const int width = std::min(canvas.Width(), screen->w), height = std::min(canvas.Height(), screen->h);
    bool whole = w.stale || screen != w.shownOn;
    SDL_Surface* frame = screen;
    if (screen->format->format != SDL_PIXELFORMAT_RGB888) {
      if (!w.frame || w.frame->w != width || w.frame->h != height) {
        if (w.frame) SDL_FreeSurface(w.frame);
        w.frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
        if (!w.frame) return;
        whole = true;
      }
      frame = w.frame;
    }
    // What goes to the window: all of it, or what was drawn on the canvas since (glyphs
    // may reach a pixel or two past the box of their text) and the overlays' changes.
    std::vector<Rect> parts{{0, 0, width, height}};
    if (!whole) {
      parts = OverlayChanges(w.overlays, overlays);
      const Rect drawn = canvas.ChangedSince(w.canvasChanges);
      if (!drawn.Empty()) parts.push_back({drawn.x1 - 2, drawn.y1 - 2, drawn.x2 + 2, drawn.y2 + 2});
    }
    std::vector<SDL_Rect> areas;
    for (const Rect& p : parts) {
      const Rect r{std::max(p.x1, 0), std::max(p.y1, 0), std::min(p.x2, width), std::min(p.y2, height)};
      if (!r.Empty()) areas.push_back({r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1});
    }
    if (!areas.empty()) {
      if (SDL_MUSTLOCK(frame) && SDL_LockSurface(frame) != 0) return;
      auto* dst = static_cast<unsigned char*>(frame->pixels);
      const auto* src = reinterpret_cast<const unsigned char*>(canvas.Data());
      for (const SDL_Rect& a : areas)
        for (int y = a.y; y < a.y + a.h; ++y)
          std::copy_n(src + size_t(y) * canvas.Stride() + size_t(a.x) * 4, size_t(a.w) * 4,
                      dst + size_t(y) * frame->pitch + size_t(a.x) * 4);
      // The overlays are drawn whole: outside the areas that gives again what the
      // window shows.
      DrawOverlays(form, static_cast<uint32_t*>(frame->pixels), frame->pitch, width, height);
      if (SDL_MUSTLOCK(frame)) SDL_UnlockSurface(frame);
      if (frame != screen)
        for (SDL_Rect a : areas) {
          SDL_Rect to = a;
          SDL_BlitSurface(frame, &a, screen, &to);
        }
      SDL_UpdateWindowSurfaceRects(w.window, areas.data(), int(areas.size()));
    }
    w.stale = false;
    w.shownOn = screen;
    w.canvasChanges = canvas.Changes();
    w.overlays = std::move(overlays);
  }

  void HandleEvent(const SDL_Event& e) {
    switch (e.type) {
      case SDL_KEYDOWN:
        if (Form* form = InputForm(e.key.windowID))
          if (uint16_t key = VirtualKeyOf(e.key.keysym)) DeliverKeyDown(*form, key, ShiftStateOf(e.key.keysym.mod));
        break;
      case SDL_MOUSEBUTTONDOWN:
        // Left, right and middle button (the side buttons are no buttons to the forms).
        if (Form* form = InputForm(e.button.windowID)) {
          int button = e.button.button == SDL_BUTTON_LEFT    ? 1
                       : e.button.button == SDL_BUTTON_RIGHT ? 2
                       : e.button.button == SDL_BUTTON_MIDDLE ? 3
                                                              : 0;
          if (button) DeliverMouseDown(*form, button, e.button.x, e.button.y);
        }
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(e.window);
        break;
      case SDL_QUIT:
        if (Form* form = focused_ && focused_->Visible() ? focused_ : MainForm()) form->Close();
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
        // The form paints (from its back buffer); the window is presented once the
        // pending events are handled.
        form->OnPaint();
        if (SdlWindow* w = WindowOf(*form)) w->stale = true;
        break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The window's surface is made anew, blank.
        if (SdlWindow* w = WindowOf(*form)) w->stale = true;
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

  // The form that takes a key or a click: the event's own, while it is shown.
  Form* InputForm(Uint32 windowId) {
    Form* form = FormOf(windowId);
    if (!form) form = focused_;
    return form && form->Visible() ? form : nullptr;
  }

  Form* focused_ = nullptr;
  uint64_t followUpPumpAtMs_ = 0;  // 0: no follow-up read is due
  std::optional<PrintDestination> chosen_;
  X11Clipboard clipboard_;
  X11Wait wait_;
  Tone tone_;
};

}  // namespace
}  // namespace sdl

bool UseDesktopBackend(std::string* error) {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!x11 || !*x11) && (!wayland || !*wayland)) {
    *error = "no display: cannot open the window (DISPLAY is not set)";
    return false;
  }
  // A terminal's Ctrl+C ends the program as usual, the last window closing is only a
  // form's close (its question decides), and the screen saver keeps working.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The window's own surface (X shared memory), which takes the changed rectangles
  // alone: a few frames a second of one small picture need no GPU, and SDL would
  // otherwise put a renderer behind the surface, loading a software OpenGL with a
  // thread per core just to find that out.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Without a session bus SDL's D-Bus client would start one (dbus-launch) only to ask
  // it about the screen saver and input methods, which the program does not use.
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  std::string userBus = runtimeDir ? std::string(runtimeDir) + "/bus" : std::string();
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS") && (userBus.empty() || access(userBus.c_str(), F_OK) != 0))
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = std::string("no display: cannot open the window (") + SDL_GetError() + ")";
    return false;
  }
  // SDL falls back to drivers that show nothing (offscreen, dummy): that is no display.
  std::string driver = SDL_GetCurrentVideoDriver();
  if (driver != "x11" && driver != "wayland") {
    SDL_Quit();
    *error = "no display: cannot open the window (no X11 or Wayland display could be opened)";
    return false;
  }
  SDL_StopTextInput();
  static sdl::DesktopBackend backend;
  SetBackend(&backend);
  return true;
}

}  // namespace plat
