// The X11 CLIPBOARD selection holding one PNG image, owned through a connection of its
// own (SDL offers text only).
#pragma once
#include <memory>
#include <string>

namespace plat::sdl {

class X11Clipboard {
 public:
  X11Clipboard();
  // Hands the image to a clipboard manager when one runs, so that it outlives the
  // program (waits up to two seconds for it).
  ~X11Clipboard();
  X11Clipboard(const X11Clipboard&) = delete;
  X11Clipboard& operator=(const X11Clipboard&) = delete;

  // Puts the PNG file bytes on the clipboard as image/png. False when there is no X
  // display or another client keeps the selection.
  bool Offer(std::string png);
  // True while the selection is ours (until another client takes it).
  bool Owning() const;
  // Answers the requests of other clients; returns at once when none is pending.
  void HandleEvents();
  // The file of the clipboard's connection to wait on, or -1 before the first Offer.
  int ConnectionFd() const;

 private:
  struct Connection;
  std::unique_ptr<Connection> x_;
};

}  // namespace plat::sdl
