#include "host/sound.h"

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cstdio>

#include "engine/ui.h"

namespace host {

namespace {

// Standard error pointed at /dev/null for as long as it lives. Without a sound card the
// audio libraries below SDL write their complaints straight to standard error; the app
// is to start silently instead.
class QuietStderr {
 public:
  QuietStderr() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStderr() {
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

void Mixer::Start(const app_core::Clip& clip) {
  if (clip.samples.empty()) return;
  if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
  voices_.push_back(Voice{&clip, 0});
}

void Mixer::Mix(float* out, int frames) {
  const std::size_t n = frames > 0 ? static_cast<std::size_t>(frames) : 0;
  std::fill(out, out + n, 0.0f);
  for (Voice& v : voices_) {
    const std::size_t count = std::min(n, v.clip->samples.size() - v.position);
    for (std::size_t i = 0; i < count; ++i) out[i] += v.clip->samples[v.position + i];
    v.position += count;
  }
  for (std::size_t i = 0; i < n; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  std::erase_if(voices_, [](const Voice& v) { return v.position >= v.clip->samples.size(); });
}

void SdlAudio::Start() {
  // An SDL thread rather than a std::thread: SDL keeps per-thread data (its error
  // message, set when no device opens) that it frees only when one of its own threads
  // ends.
  if (started_) return;
  started_ = true;
  starter_ = SDL_CreateThread(
      [](void* self) {
        static_cast<SdlAudio*>(self)->Open();
        return 0;
      },
      "audio start", this);
  if (starter_ == nullptr) Open();  // no thread to be had: open it here
}

void SdlAudio::WaitUntilStarted() {
  if (starter_ != nullptr) {
    SDL_WaitThread(starter_, nullptr);
    starter_ = nullptr;
  }
}

void SdlAudio::Open() {
  // The drivers write their complaints to standard error when no device answers.
  QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no audio: stay silent
  subsystem_ = true;
  SDL_AudioSpec want{};
  want.freq = app_core::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = 512;  // about 10 ms, so a click follows the tap closely
  want.callback = &SdlAudio::Callback;
  want.userdata = this;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ != 0) {
    clips_ = app_core::SynthesizeClips();
    SDL_PauseAudioDevice(device_, 0);
    ready_.store(true, std::memory_order_release);
    return;
  }
  // No device: nothing of the subsystem may keep running (its device watcher would
  // wake the idle app).
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystem_ = false;
}

SdlAudio::~SdlAudio() {
  WaitUntilStarted();
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Play(const engine::SoundPlayer& player) {
  if (!open()) return;
  auto it = clips_.find(player.clip);
  if (it == clips_.end()) return;
  SDL_LockAudioDevice(device_);
  mixer_.Start(it->second);
  SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
  auto* audio = static_cast<SdlAudio*>(self);
  audio->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace host
