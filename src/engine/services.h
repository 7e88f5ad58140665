#pragma once

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/color.h"

namespace engine {

/// Local wall-clock date and time.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;
/// UTC date and time.
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// The smallest date and time there is: 1 January of year 1, 00:00:00.
inline UtcTime MinUtcTime() {
  using namespace std::chrono;
  return UtcTime{sys_days{year{1} / January / 1}.time_since_epoch()};
}

/// The engine's log: ordinary and error lines, kept until drained.
class Log {
 public:
  enum class Level { Info, Error };
  struct Line {
    Level level;
    std::string text;
  };
  void Info(std::string text) { lines_.push_back({Level::Info, std::move(text)}); }
  void Error(std::string text) { lines_.push_back({Level::Error, std::move(text)}); }
  /// The lines written since the previous drain.
  std::vector<Line> Drain() { return std::exchange(lines_, {}); }
  const std::vector<Line>& lines() const { return lines_; }

 private:
  std::vector<Line> lines_;
};

/// The shared pseudo-random generator.
class Random {
 public:
  Random() : engine_(std::random_device{}()) {}
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  /// An integer drawn uniformly from [minInclusive, maxExclusive); minInclusive when the
  /// range is empty.
  int Range(int minInclusive, int maxExclusive);

 private:
  std::mt19937_64 engine_;
};

/// The screen: its size in pixels and its safe area.
struct Screen {
  int width = 1080;   ///< pixels
  int height = 1920;  ///< pixels
  /// The safe area in pixels, lower-left origin, as the platform reports it.
  Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
};

}  // namespace engine
