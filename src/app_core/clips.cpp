#include "app_core/clips.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace app_core {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::vector<float> Silence(double seconds) {
  return std::vector<float>(static_cast<std::size_t>(seconds * kSampleRate), 0.0f);
}

// A short linear fade-in, so that no clip starts with a step.
double Attack(double t, double length = 0.003) { return t < length ? t / length : 1.0; }

// Adds a bell-like note: a sine with two softer overtones, decaying exponentially.
void AddBell(std::vector<float>& out, double start, double frequency, double decay, double gain) {
  const std::size_t first = static_cast<std::size_t>(start * kSampleRate);
  for (std::size_t i = first; i < out.size(); ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    const double envelope = Attack(t) * std::exp(-t / decay);
    const double w = 2.0 * kPi * frequency * t;
    const double wave =
        std::sin(w) + 0.35 * std::sin(2.0 * w) * std::exp(-t / (decay * 0.4)) + 0.12 * std::sin(3.0 * w);
    out[i] += static_cast<float>(gain * envelope * wave / 1.47);
  }
}

// Adds a buzz: two slightly detuned, softened square waves under a flat envelope.
void AddBuzz(std::vector<float>& out, double start, double length, double frequency, double gain) {
  const std::size_t first = static_cast<std::size_t>(start * kSampleRate);
  const std::size_t last = std::min(out.size(), first + static_cast<std::size_t>(length * kSampleRate));
  for (std::size_t i = first; i < last; ++i) {
    const double t = static_cast<double>(i - first) / kSampleRate;
    const double release = std::min(1.0, (length - t) / 0.02);
    const double envelope = Attack(t, 0.006) * std::max(0.0, release);
    // tanh of a strong sine: a square wave with its harsh edges rounded.
    const double a = std::tanh(4.0 * std::sin(2.0 * kPi * frequency * t));
    const double b = std::tanh(4.0 * std::sin(2.0 * kPi * frequency * 1.035 * t));
    out[i] += static_cast<float>(gain * envelope * 0.5 * (a + b));
  }
}

}  // namespace

Clip SynthesizeClick() {
  Clip clip{Silence(0.04)};
  // A damped high sine with a quick noise-like edge from a second, inharmonic partial.
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double envelope = Attack(t, 0.0008) * std::exp(-t / 0.006);
    const double wave = 0.7 * std::sin(2.0 * kPi * 1900.0 * t) + 0.3 * std::sin(2.0 * kPi * 4730.0 * t);
    clip.samples[i] = static_cast<float>(0.55 * envelope * wave);
  }
  return clip;
}

Clip SynthesizeCorrect() {
  Clip clip{Silence(1.0)};
  AddBell(clip.samples, 0.0, 1318.5, 0.10, 0.45);   // E6, short
  AddBell(clip.samples, 0.16, 1046.5, 0.28, 0.50);  // C6, ringing on
  // Fade the tail to zero at the end of the buffer.
  const std::size_t tail = kSampleRate / 10;
  for (std::size_t i = 0; i < tail; ++i) clip.samples[clip.samples.size() - 1 - i] *= static_cast<float>(i) / tail;
  return clip;
}

Clip SynthesizeWrong() {
  Clip clip{Silence(0.62)};
  AddBuzz(clip.samples, 0.0, 0.13, 146.8, 0.32);   // D3, short
  AddBuzz(clip.samples, 0.19, 0.40, 146.8, 0.32);  // and long
  return clip;
}

std::map<std::string, Clip> SynthesizeClips() {
  std::map<std::string, Clip> clips;
  clips.emplace("click", SynthesizeClick());
  clips.emplace("correct", SynthesizeCorrect());
  clips.emplace("wrong", SynthesizeWrong());
  return clips;
}

}  // namespace app_core
