// The X11 CLIPBOARD selection holding one PNG image, owned through a connection of its
// own (SDL offers text only).
#pragma once
#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace plat::sdl {

class X11Clipboard {
 public:
  X11Clipboard() = default;
  ~X11Clipboard();
  X11Clipboard(const X11Clipboard&) = delete;
  X11Clipboard& operator=(const X11Clipboard&) = delete;

  // Puts the PNG file bytes on the clipboard as image/png. False when there is no X
  // display or another client keeps the selection.
  bool Offer(std::string png);
  // True while the selection is ours (until another client takes it).
  bool Owning() const { return !png_.empty(); }
  // Answers the requests of other clients; returns at once when none is pending.
  void HandleEvents();

 private:
  // A transfer in pieces (INCR) to a client that asked for a large image.
  struct Transfer {
    Window requestor;
    Atom property;
    size_t offset;
  };
  bool Connect();
  void AnswerRequest(const XSelectionRequestEvent& request);
  void ContinueTransfer(const XPropertyEvent& event);

  Display* display_ = nullptr;
  Window window_ = 0;
  Atom clipboard_ = 0, targets_ = 0, png_type_ = 0, incr_ = 0;
  size_t chunk_ = 0;  // the largest piece sent in one request
  std::string png_;
  std::vector<Transfer> transfers_;
};

}  // namespace plat::sdl
