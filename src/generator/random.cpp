#include "generator/random.h"

namespace generator {

namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random(std::uint64_t seed) {
  for (std::uint64_t& s : s_) s = SplitMix(seed);
}

std::uint64_t Random::Bits() {
  const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

std::uint32_t Random::Below(std::uint32_t n) {
  // Lemire's multiply-and-shift on 32 random bits: the high half of x n is the number.
  // The low halves below 2^32 mod n would make some numbers a little likelier; they are
  // drawn again (rarely: the division that finds them is made only when one may be).
  std::uint64_t m = (Bits() >> 32) * n;
  auto low = static_cast<std::uint32_t>(m);
  if (low < n) {
    const std::uint32_t floor = (0u - n) % n;
    while (low < floor) {
      m = (Bits() >> 32) * n;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::uint32_t>(m >> 32);
}

bool Random::Chance(double p) {
  if (!(p > 0)) return false;
  if (p >= 1) return true;
  // 53 bits against p scaled to them: one rounding of an IEEE product, the same everywhere.
  const auto threshold = static_cast<std::uint64_t>(p * 9007199254740992.0);
  return (Bits() >> 11) < threshold;
}

}  // namespace generator
