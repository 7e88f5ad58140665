#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/platform.h"
#include "host/clips.h"

// The app's sounds through SDL audio.
namespace host {

/// Adds the clips that are playing into an output buffer. Overlapping clips are summed
/// and the sum limited to -1..1; a clip that reaches its end is dropped. The oldest clip
/// gives way when kMaxVoices are already playing.
class Mixer {
 public:
  static constexpr std::size_t kMaxVoices = 8;
  /// Starts `clip` from its beginning; the clip must outlive its playing.
  void Start(const Clip& clip);
  /// Writes `frames` mono samples: the sum of the playing clips, or silence.
  void Mix(float* out, int frames);
  /// Number of clips playing.
  std::size_t voices() const { return voices_.size(); }

 private:
  struct Voice {
    const Clip* clip;
    std::size_t position;
  };
  std::vector<Voice> voices_;
};

/// Sound output through the default SDL audio device. Without an audio device (or
/// without an audio driver) it stays silent, reports nothing and shuts the audio
/// subsystem down again, so that nothing of it runs while the app is idle.
class SdlAudio : public engine::AudioOut {
 public:
  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  /// Plays the player's clip from its start, over whatever is playing; an unknown clip
  /// name plays nothing.
  void Play(const engine::SoundPlayer& player) override;
  /// Whether a device is open.
  bool open() const { return device_ != 0; }

 private:
  static void Callback(void* self, Uint8* stream, int bytes);

  std::map<std::string, Clip> clips_;
  Mixer mixer_;
  bool subsystem_ = false;
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace host
