#include "engine/services.h"

namespace engine {

namespace {

// The high and low 64 bits of the 128-bit product a × b.
void Multiply(std::uint64_t a, std::uint64_t b, std::uint64_t& high, std::uint64_t& low) {
  const std::uint64_t aLow = a & 0xffffffffu, aHigh = a >> 32;
  const std::uint64_t bLow = b & 0xffffffffu, bHigh = b >> 32;
  const std::uint64_t p0 = aLow * bLow, p1 = aLow * bHigh, p2 = aHigh * bLow, p3 = aHigh * bHigh;
  const std::uint64_t middle = (p0 >> 32) + (p1 & 0xffffffffu) + (p2 & 0xffffffffu);
  high = p3 + (p1 >> 32) + (p2 >> 32) + (middle >> 32);
  low = (middle << 32) | (p0 & 0xffffffffu);
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Lemire's nearly divisionless draw from the 64-bit generator, written out rather than
  // left to std::uniform_int_distribution, whose algorithm each standard library picks
  // for itself: a seed must draw the same quizzes on the desktop and in the browser. It
  // is the draw that GCC's library makes, so the desktop's seeded runs are unchanged.
  const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  std::uint64_t high = 0, low = 0;
  Multiply(engine_(), range, high, low);
  if (low < range) {
    const std::uint64_t threshold = (0 - range) % range;
    while (low < threshold) Multiply(engine_(), range, high, low);
  }
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(high));
}

}  // namespace engine
