// The X11 CLIPBOARD selection with an image/png target, answered by hand (ICCCM),
// with INCR transfers for images larger than one request.
#include "platform/sdl/x11_clipboard.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace plat::sdl {

namespace {

// How long the end of the program waits for a clipboard manager to take the image.
constexpr int kHandOverMs = 2000;

// Xlib's default error handler ends the process; a client that vanished in the middle of
// a transfer must only end that transfer. Errors of the clipboard's own connection are
// ignored while the trap is set; those of other connections go to the previous handler.
class ErrorTrap {
 public:
  explicit ErrorTrap(Display* d) : display_(d) {
    trapped_ = d;
    previous_ = XSetErrorHandler(&Handle);
  }
  ~ErrorTrap() {
    XSync(display_, False);
    XSetErrorHandler(previous_);
    trapped_ = nullptr;
  }

 private:
  static int Handle(Display* d, XErrorEvent* e) {
    if (d == trapped_) return 0;
    return previous_ ? previous_(d, e) : 0;
  }
  Display* display_;
  static inline Display* trapped_ = nullptr;
  static inline XErrorHandler previous_ = nullptr;
};

}  // namespace

// The connection, its unmapped window and the image it offers.
struct X11Clipboard::Connection {
  // A transfer in pieces (INCR) to a client that asked for a large image.
  struct Transfer {
    Window requestor;
    Atom property;
    size_t offset;
  };

  ~Connection() {
    if (!display_) return;
    HandOver();
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
  }
  bool Open();
  bool Offer(std::string png);
  void HandleEvents();
  void Dispatch(const XEvent& event);
  void HandOver();
  void AnswerRequest(const XSelectionRequestEvent& request);
  void ContinueTransfer(const XPropertyEvent& event);

  Display* display_ = nullptr;
  Window window_ = 0;
  Atom clipboard_ = 0, targets_ = 0, png_type_ = 0, incr_ = 0;
  size_t chunk_ = 0;  // the largest piece sent in one request
  std::string png_;
  std::vector<Transfer> transfers_;
};

X11Clipboard::X11Clipboard() = default;
X11Clipboard::~X11Clipboard() = default;

bool X11Clipboard::Offer(std::string png) {
  if (png.empty()) return false;
  if (!x_) {
    auto x = std::make_unique<Connection>();
    if (!x->Open()) return false;
    x_ = std::move(x);
  }
  return x_->Offer(std::move(png));
}

bool X11Clipboard::Owning() const { return x_ && !x_->png_.empty(); }

void X11Clipboard::HandleEvents() {
  if (x_) x_->HandleEvents();
}

int X11Clipboard::ConnectionFd() const { return x_ ? ConnectionNumber(x_->display_) : -1; }

bool X11Clipboard::Connection::Open() {
  display_ = XOpenDisplay(nullptr);
  if (!display_) return false;
  window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
  clipboard_ = XInternAtom(display_, "CLIPBOARD", False);
  targets_ = XInternAtom(display_, "TARGETS", False);
  png_type_ = XInternAtom(display_, "image/png", False);
  incr_ = XInternAtom(display_, "INCR", False);
  long maxRequest = XExtendedMaxRequestSize(display_);
  if (maxRequest == 0) maxRequest = XMaxRequestSize(display_);
  // A request is counted in 4-byte units; leave room for the request's own header.
  chunk_ = size_t(std::min<long>(maxRequest, 65536)) * 4 - 1024;
  return true;
}

bool X11Clipboard::Connection::Offer(std::string png) {
  transfers_.clear();
  XSetSelectionOwner(display_, clipboard_, window_, CurrentTime);
  if (XGetSelectionOwner(display_, clipboard_) != window_) {
    png_.clear();
    return false;
  }
  png_ = std::move(png);
  XFlush(display_);
  return true;
}

void X11Clipboard::Connection::HandleEvents() {
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    Dispatch(event);
  }
}

void X11Clipboard::Connection::Dispatch(const XEvent& event) {
  switch (event.type) {
    case SelectionRequest:
      AnswerRequest(event.xselectionrequest);
      break;
    case SelectionClear:
      if (event.xselectionclear.selection == clipboard_) {
        png_.clear();
        png_.shrink_to_fit();
        transfers_.clear();
      }
      break;
    case PropertyNotify:
      ContinueTransfer(event.xproperty);
      break;
    default:
      break;
  }
}

// The image would leave with the program: a clipboard manager, when one runs, is asked
// to keep a copy (SAVE_TARGETS of the freedesktop clipboard manager convention), and
// its requests are answered until it says it has it, for at most kHandOverMs.
void X11Clipboard::Connection::HandOver() {
  Atom manager = XInternAtom(display_, "CLIPBOARD_MANAGER", False);
  if (png_.empty() || XGetSelectionOwner(display_, manager) == None) return;
  Atom save = XInternAtom(display_, "SAVE_TARGETS", False);
  Atom property = XInternAtom(display_, "VELMIRA_SAVE_TARGETS", False);
  XChangeProperty(display_, window_, property, XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&png_type_), 1);
  XConvertSelection(display_, manager, save, property, window_, CurrentTime);
  XFlush(display_);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHandOverMs);
  for (;;) {
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      if (event.type == SelectionNotify && event.xselection.selection == manager) return;
      Dispatch(event);
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    pollfd fd{ConnectionNumber(display_), POLLIN, 0};
    poll(&fd, 1, int(left.count()));
  }
}

void X11Clipboard::Connection::AnswerRequest(const XSelectionRequestEvent& request) {
  XSelectionEvent reply{};
  reply.type = SelectionNotify;
  reply.display = request.display;
  reply.requestor = request.requestor;
  reply.selection = request.selection;
  reply.target = request.target;
  reply.time = request.time;
  // Clients from before ICCCM name no property: the target then serves as one.
  reply.property = request.property != None ? request.property : request.target;

  ErrorTrap trap(display_);
  if (request.selection != clipboard_ || png_.empty()) {
    reply.property = None;
  } else if (request.target == targets_) {
    Atom offered[] = {targets_, png_type_};
    XChangeProperty(display_, request.requestor, reply.property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(offered), 2);
  } else if (request.target == png_type_ && png_.size() <= chunk_) {
    XChangeProperty(display_, request.requestor, reply.property, png_type_, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(png_.data()), int(png_.size()));
  } else if (request.target == png_type_) {
    // INCR: announce the size; the pieces follow each time the client deletes the property.
    XSelectInput(display_, request.requestor, PropertyChangeMask);
    long size = long(png_.size());
    XChangeProperty(display_, request.requestor, reply.property, incr_, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&size), 1);
    std::erase_if(transfers_, [&](const Transfer& t) {
      return t.requestor == request.requestor && t.property == reply.property;
    });
    transfers_.push_back({request.requestor, reply.property, 0});
  } else {
    reply.property = None;
  }
  XSendEvent(display_, request.requestor, False, NoEventMask, reinterpret_cast<XEvent*>(&reply));
}

void X11Clipboard::Connection::ContinueTransfer(const XPropertyEvent& event) {
  if (event.state != PropertyDelete) return;
  auto t = std::find_if(transfers_.begin(), transfers_.end(), [&](const Transfer& t) {
    return t.requestor == event.window && t.property == event.atom;
  });
  if (t == transfers_.end()) return;
  ErrorTrap trap(display_);
  // The last piece is empty: it tells the client that the image is complete.
  size_t length = std::min(chunk_, png_.size() - t->offset);
  XChangeProperty(display_, t->requestor, t->property, png_type_, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(png_.data() + t->offset), int(length));
  t->offset += length;
  if (length == 0) {
    XSelectInput(display_, t->requestor, NoEventMask);
    transfers_.erase(t);
  }
}

}  // namespace plat::sdl
