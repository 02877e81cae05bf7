// The beep of the real window: a short tone through SDL audio, opened when first needed.
#pragma once
#include <SDL.h>

#include <cstdint>

namespace plat::sdl {

class Tone {
 public:
  ~Tone();
  // Starts the tone and returns at once; does nothing when there is no audio device.
  void Beep();
  // Closes the device and the audio subsystem once the tone has played, so an idle
  // program keeps no audio thread running.
  void CloseWhenDone();
  // Milliseconds until CloseWhenDone has work (0 when it has now), -1 while no device
  // is open.
  int MsUntilClose() const;

 private:
  bool Open();
  bool unavailable_ = false;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec spec_{};
  uint64_t closeAfterMs_ = 0;
};

}  // namespace plat::sdl
