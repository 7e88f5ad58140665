// The generator's random numbers: xoshiro256** seeded through splitmix64, with its own
// integer and probability mappings, so that a seed gives the same hands with every
// standard library and on every machine.
#pragma once

#include <cstdint>

namespace generator {

class Random {
 public:
  explicit Random(std::uint64_t seed);

  /// The next 64 random bits.
  std::uint64_t Bits();
  /// A whole number in [0, n); n must be at least 1. Unbiased (rejection).
  std::uint32_t Below(std::uint32_t n);
  /// True with probability p (clamped to [0, 1]).
  bool Chance(double p);

 private:
  std::uint64_t s_[4];
};

}  // namespace generator
