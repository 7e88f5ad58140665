#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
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

/// A record of events kept until drained: the latest `kCapacity` entries, and how many
/// older ones were dropped to keep it that size, so that a record nobody reads stays small.
template <class T>
class Record {
 public:
  static constexpr std::size_t kCapacity = 10000;

  void Add(T entry) {
    if (entries_.size() == kCapacity) {
      entries_.pop_front();
      ++dropped_;
    }
    entries_.push_back(std::move(entry));
  }
  /// The entries added since the previous drain, oldest first; `dropped` receives how
  /// many older ones were dropped meanwhile.
  std::vector<T> Drain(std::size_t* dropped = nullptr) {
    if (dropped != nullptr) *dropped = dropped_;
    dropped_ = 0;
    std::vector<T> out(std::make_move_iterator(entries_.begin()), std::make_move_iterator(entries_.end()));
    entries_.clear();
    return out;
  }
  std::size_t size() const { return entries_.size(); }

 private:
  std::deque<T> entries_;
  std::size_t dropped_ = 0;
};

/// The engine's log: ordinary and error lines, kept until drained (the latest
/// Record::kCapacity of them).
class Log {
 public:
  enum class Level { Info, Error };
  struct Line {
    Level level;
    std::string text;
  };
  void Info(std::string text) { lines_.Add({Level::Info, std::move(text)}); }
  void Error(std::string text) { lines_.Add({Level::Error, std::move(text)}); }
  /// The lines written since the previous drain; `dropped` receives how many older lines
  /// were dropped meanwhile.
  std::vector<Line> Drain(std::size_t* dropped = nullptr) { return lines_.Drain(dropped); }

 private:
  Record<Line> lines_;
};

/// The shared pseudo-random generator. The engine is the standard's mt19937_64, whose
/// output the standard fixes; the draw from a range is our own, so a seed gives the same
/// draws with every standard library.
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
