#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <cstdlib>
#include <string>

#include "engine/ui.h"
#include "host/sound.h"

namespace {

TEST(Sound, ClipsAreShortBoundedAndStartAndEndInSilence) {
  const auto clips = app_core::SynthesizeClips();
  for (const char* name : {"click", "correct", "wrong"}) {
    ASSERT_TRUE(clips.contains(name)) << name;
    const std::vector<float>& s = clips.at(name).samples;
    ASSERT_FALSE(s.empty()) << name;
    EXPECT_LE(s.size(), static_cast<std::size_t>(app_core::kSampleRate)) << name << " is longer than a second";
    float peak = 0.0f;
    for (float v : s) peak = std::max(peak, std::fabs(v));
    EXPECT_GT(peak, 0.2f) << name << " is too quiet";
    EXPECT_LE(peak, 1.0f) << name;
    // No step at either end, which would sound as a crackle.
    EXPECT_LT(std::fabs(s.front()), 0.01f) << name;
    EXPECT_LT(std::fabs(s.back()), 0.01f) << name;
  }
}

TEST(Sound, MixerSumsOverlappingClipsAndDropsFinishedOnes) {
  const app_core::Clip longClip{std::vector<float>(100, 0.6f)};
  const app_core::Clip shortClip{std::vector<float>(10, 0.3f)};
  host::Mixer mixer;
  std::vector<float> out(50, 1.0f);
  mixer.Mix(out.data(), 50);
  EXPECT_EQ(out, std::vector<float>(50, 0.0f)) << "silence without clips";

  mixer.Start(longClip);
  mixer.Start(shortClip);
  mixer.Start(longClip);  // the same clip twice overlaps with itself
  mixer.Mix(out.data(), 50);
  EXPECT_FLOAT_EQ(out[0], 1.0f) << "0.6 + 0.3 + 0.6 is limited to 1";
  EXPECT_FLOAT_EQ(out[9], 1.0f);
  EXPECT_FLOAT_EQ(out[10], 1.0f) << "0.6 + 0.6 after the short clip ended";
  EXPECT_EQ(mixer.voices(), 2u);
  mixer.Mix(out.data(), 50);
  EXPECT_EQ(mixer.voices(), 0u);
  mixer.Mix(out.data(), 50);
  EXPECT_FLOAT_EQ(out[0], 0.0f);

  for (std::size_t i = 0; i < host::Mixer::kMaxVoices + 3; ++i) mixer.Start(shortClip);
  EXPECT_EQ(mixer.voices(), host::Mixer::kMaxVoices);
}

}  // namespace

namespace {

// Without a device the audio subsystem must not stay up: its driver's device watcher
// would wake the idle app many times a second.
TEST(Sound, NoDeviceLeavesNoAudioSubsystemRunning) {
  const char* oldDriver = std::getenv("SDL_AUDIODRIVER");
  const char* oldDevice = std::getenv("AUDIODEV");
  const std::string savedDriver = oldDriver ? oldDriver : "", savedDevice = oldDevice ? oldDevice : "";
  // ALSA with a card that no machine has: the driver starts, the device cannot open.
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "hw:97,0", 1);
  ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  {
    host::SdlAudio audio;
    audio.Start();
    engine::SoundPlayer player("click");
    audio.Play(player);  // while it opens: silent, and no crash
    audio.WaitUntilStarted();
    EXPECT_FALSE(audio.open());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    audio.Play(player);  // silent, and no crash
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  if (oldDriver)
    setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  if (oldDevice)
    setenv("AUDIODEV", savedDevice.c_str(), 1);
  else
    unsetenv("AUDIODEV");
}

}  // namespace
