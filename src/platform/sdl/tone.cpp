// A 100 ms tone of 880 Hz through SDL audio.
#include "platform/sdl/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace plat::sdl {

namespace {
constexpr int kToneHz = 880;
constexpr int kToneMs = 100;
// How long the device stays open after a tone: the samples must have played, and the
// beeps of fast typing should not each pay for opening it.
constexpr int kCloseDelayMs = 3000;
}  // namespace

Tone::~Tone() {
  if (device_) SDL_CloseAudioDevice(device_);
}

bool Tone::Open() {
  if (device_) return true;
  if (unavailable_) return false;
  if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    unavailable_ = true;
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = 22050;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &spec_, 0);
  if (device_ == 0) {
    // No audio device: beeps stay silent for the rest of the run.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    unavailable_ = true;
    return false;
  }
  return true;
}

void Tone::Beep() {
  if (!Open()) return;
  int frames = spec_.freq * kToneMs / 1000;
  std::vector<int16_t> samples(size_t(frames) * spec_.channels);
  for (int i = 0; i < frames; ++i) {
    // A short fade at both ends keeps the tone from clicking.
    double fade = std::min({1.0, i / 200.0, (frames - i) / 200.0});
    auto v = int16_t(8000 * fade * std::sin(2 * std::numbers::pi * kToneHz * i / spec_.freq));
    for (int c = 0; c < spec_.channels; ++c) samples[size_t(i) * spec_.channels + c] = v;
  }
  SDL_ClearQueuedAudio(device_);
  SDL_QueueAudio(device_, samples.data(), Uint32(samples.size() * sizeof(int16_t)));
  SDL_PauseAudioDevice(device_, 0);
  closeAfterMs_ = SDL_GetTicks64() + kToneMs + kCloseDelayMs;
}

void Tone::CloseWhenDone() {
  if (!device_ || SDL_GetTicks64() < closeAfterMs_ || SDL_GetQueuedAudioSize(device_) > 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  // The audio subsystem keeps a thread that looks for new devices: stop it as well.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Tone::MsUntilClose() const {
  if (!device_) return -1;
  uint64_t now = SDL_GetTicks64();
  // While samples are still queued past the delay, look again shortly.
  return now >= closeAfterMs_ ? kToneMs : int(closeAfterMs_ - now);
}

}  // namespace plat::sdl

