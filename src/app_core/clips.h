#pragma once

#include <map>
#include <string>
#include <vector>

// The app's sounds, synthesised at start-up: the same clips for the desktop's SDL audio
// and the browser's Web Audio.
namespace app_core {

/// Samples per second of every clip and of the output.
inline constexpr int kSampleRate = 48000;

/// A mono clip of float samples from -1 to 1 at kSampleRate.
struct Clip {
  std::vector<float> samples;
};

/// The button click: a short, soft tick.
Clip SynthesizeClick();
/// The right-answer chime: two bell notes, high then lower ("pin-pon").
Clip SynthesizeCorrect();
/// The wrong-answer buzz: two low buzzes, short then long.
Clip SynthesizeWrong();
/// Every clip by the name a sound player uses: "click", "correct", "wrong".
std::map<std::string, Clip> SynthesizeClips();

}  // namespace app_core
