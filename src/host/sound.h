#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "app_core/clips.h"
#include "engine/platform.h"

// The app's sounds through SDL audio.
namespace host {

/// Adds the clips that are playing into an output buffer. Overlapping clips are summed
/// and the sum limited to -1..1; a clip that reaches its end is dropped. The oldest clip
/// gives way when kMaxVoices are already playing.
class Mixer {
 public:
  static constexpr std::size_t kMaxVoices = 8;
  /// Starts `clip` from its beginning; the clip must outlive its playing.
  void Start(const app_core::Clip& clip);
  /// Writes `frames` mono samples: the sum of the playing clips, or silence.
  void Mix(float* out, int frames);
  /// Number of clips playing.
  std::size_t voices() const { return voices_.size(); }

 private:
  struct Voice {
    const app_core::Clip* clip;
    std::size_t position;
  };
  std::vector<Voice> voices_;
};

/// Sound output through the default SDL audio device, opened by Start on a thread of its
/// own, so that neither the device nor the clips' synthesis holds up the window's first
/// frame. Without an audio device (or without an audio driver) it stays silent, reports
/// nothing and shuts the audio subsystem down again, so that nothing of it runs while the
/// app is idle; SDL's wait for its device watcher then passes on that thread too.
class SdlAudio : public engine::AudioOut {
 public:
  SdlAudio() = default;
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  /// Opens the device and synthesises the clips, on a thread; once only.
  void Start();
  /// Waits until what Start began is done.
  void WaitUntilStarted();

  /// Plays the player's clip from its start, over whatever is playing; an unknown clip
  /// name plays nothing, and so does every clip until the device is open.
  void Play(const engine::SoundPlayer& player) override;
  /// Whether a device is open.
  bool open() const { return ready_.load(std::memory_order_acquire); }

 private:
  void Open();
  static void Callback(void* self, Uint8* stream, int bytes);

  SDL_Thread* starter_ = nullptr;  ///< opens the device and makes the clips
  bool started_ = false;
  std::map<std::string, app_core::Clip> clips_;  // written by the starter before ready_
  Mixer mixer_;
  bool subsystem_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::atomic<bool> ready_{false};
};

}  // namespace host
