// The image on the X11 clipboard as another client reads it: the targets, the bytes
// in one piece and in INCR pieces, and giving the selection up.
#include "platform/sdl/x11_clipboard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <atomic>
#include <random>
#include <thread>

#include "sdl/x_session.h"
#include "support/required_tools.h"

// After gtest: Xlib's macros (None, Bool) would break its templates.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Another X client asking for the CLIPBOARD selection, with the owner answering in
// the same thread.
class Requestor {
 public:
  explicit Requestor(plat::sdl::X11Clipboard& owner) : owner_(owner) {
    display_ = XOpenDisplay(nullptr);
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display_, window_, PropertyChangeMask);
    clipboard_ = XInternAtom(display_, "CLIPBOARD", False);
    property_ = XInternAtom(display_, "VELMIRA_TEST", False);
    incr_ = XInternAtom(display_, "INCR", False);
  }
  ~Requestor() {
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
  }

  // The selection converted to target, or nullopt when refused or after 5 s.
  std::optional<std::string> Convert(const char* target, Atom* type = nullptr) {
    XConvertSelection(display_, clipboard_, XInternAtom(display_, target, False), property_, window_, CurrentTime);
    XFlush(display_);
    std::string data;
    bool incremental = false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      owner_.HandleEvents();
      if (XPending(display_) == 0) {
        usleep(1000);
        continue;
      }
      XEvent e;
      XNextEvent(display_, &e);
      if (e.type == SelectionNotify) {
        if (e.xselection.property == None) return std::nullopt;
        Atom got = TakeProperty(&data);
        if (type) *type = got;
        if (got != incr_) return data;
        incremental = true;
        data.clear();
      } else if (incremental && e.type == PropertyNotify && e.xproperty.state == PropertyNewValue &&
                 e.xproperty.atom == property_) {
        std::string piece;
        TakeProperty(&piece);
        if (piece.empty()) return data;
        data += piece;
      }
    }
    return std::nullopt;
  }

  void TakeSelection() {
    XSetSelectionOwner(display_, clipboard_, window_, CurrentTime);
    XFlush(display_);
  }

 private:
  // Reads and deletes the property; returns its type.
  Atom TakeProperty(std::string* data) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* bytes = nullptr;
    XGetWindowProperty(display_, window_, property_, 0, 1L << 28, True, AnyPropertyType, &type, &format,
                       &count, &after, &bytes);
    size_t unit = format == 32 ? sizeof(long) : format / 8;
    if (bytes) data->assign(reinterpret_cast<char*>(bytes), count * unit);
    XFree(bytes);
    XFlush(display_);
    return type;
  }

  plat::sdl::X11Clipboard& owner_;
  Display* display_;
  Window window_;
  Atom clipboard_, property_, incr_;
};

class X11ClipboardTest : public testing::Test {
 protected:
  void SetUp() override {
    if (server_.Display().empty()) SKIP_FOR_MISSING_TOOL("Xvfb is not available");
    display_.emplace(server_.Display());
  }
  xtest::XvfbServer server_;
  std::optional<xtest::DisplayVariable> display_;
};

TEST_F(X11ClipboardTest, AnotherClientReadsTheImageWholeAndInPieces) {
  std::mt19937 random(7);
  for (size_t size : {size_t(2000), size_t(1) << 20}) {  // below and above one request
    std::string png(size, '\0');
    for (char& c : png) c = char(random());
    plat::sdl::X11Clipboard clipboard;
    ASSERT_TRUE(clipboard.Offer(png));
    Requestor other(clipboard);

    Atom type = None;
    std::optional<std::string> targets = other.Convert("TARGETS", &type);
    ASSERT_TRUE(targets) << size;
    EXPECT_EQ(type, XA_ATOM);
    auto* atoms = reinterpret_cast<const long*>(targets->data());
    std::vector<long> offered(atoms, atoms + targets->size() / sizeof(long));
    Display* d = XOpenDisplay(nullptr);
    EXPECT_NE(std::find(offered.begin(), offered.end(), long(XInternAtom(d, "image/png", False))), offered.end());
    XCloseDisplay(d);

    std::optional<std::string> image = other.Convert("image/png");
    ASSERT_TRUE(image) << size;
    EXPECT_EQ(image->size(), png.size());
    EXPECT_TRUE(*image == png) << size;
    EXPECT_FALSE(other.Convert("UTF8_STRING")) << "only the image is offered";
  }
}

TEST_F(X11ClipboardTest, GivesTheSelectionUpWhenAnotherClientTakesIt) {
  plat::sdl::X11Clipboard clipboard;
  ASSERT_TRUE(clipboard.Offer("picture"));
  Requestor other(clipboard);
  other.TakeSelection();
  for (int i = 0; i < 200 && clipboard.Owning(); ++i) {
    usleep(10000);
    clipboard.HandleEvents();
  }
  EXPECT_FALSE(clipboard.Owning());
}

// A clipboard manager: owns CLIPBOARD_MANAGER and, asked to SAVE_TARGETS, fetches the
// image from the clipboard's owner before it confirms.
void RunClipboardManager(std::atomic<bool>* ready, std::string* saved) {
  Display* d = XOpenDisplay(nullptr);
  Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(d, XInternAtom(d, "CLIPBOARD_MANAGER", False), w, CurrentTime);
  XSync(d, False);
  *ready = true;
  Atom property = XInternAtom(d, "MANAGER_COPY", False);
  XSelectionRequestEvent save{};
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    if (XPending(d) == 0) {
      usleep(1000);
      continue;
    }
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == SelectionRequest && e.xselectionrequest.target == XInternAtom(d, "SAVE_TARGETS", False)) {
      save = e.xselectionrequest;
      XConvertSelection(d, XInternAtom(d, "CLIPBOARD", False), XInternAtom(d, "image/png", False), property, w,
                        CurrentTime);
      XFlush(d);
    } else if (e.type == SelectionNotify && e.xselection.property == property) {
      Atom type;
      int format;
      unsigned long count, after;
      unsigned char* bytes = nullptr;
      XGetWindowProperty(d, w, property, 0, 1 << 20, True, AnyPropertyType, &type, &format, &count, &after, &bytes);
      if (bytes) saved->assign(reinterpret_cast<char*>(bytes), count);
      XFree(bytes);
      XSelectionEvent done{};
      done.type = SelectionNotify;
      done.requestor = save.requestor;
      done.selection = save.selection;
      done.target = save.target;
      done.property = save.property;
      done.time = save.time;
      XSendEvent(d, save.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&done));
      XFlush(d);
      break;
    }
  }
  XDestroyWindow(d, w);
  XCloseDisplay(d);
}

TEST_F(X11ClipboardTest, AClipboardManagerKeepsTheImageWhenTheProgramEnds) {
  std::atomic<bool> ready = false;
  std::string saved;
  std::thread manager(RunClipboardManager, &ready, &saved);
  while (!ready) usleep(1000);
  {
    plat::sdl::X11Clipboard clipboard;
    EXPECT_TRUE(clipboard.Offer("picture"));
  }
  manager.join();
  EXPECT_EQ(saved, "picture");
}

TEST(X11ClipboardNoDisplay, RefusesWithoutADisplay) {
  xtest::DisplayVariable none(":9999");
  plat::sdl::X11Clipboard clipboard;
  EXPECT_FALSE(clipboard.Offer("picture"));
}

}  // namespace
