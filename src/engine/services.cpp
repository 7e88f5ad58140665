#include "engine/services.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Rejection sampling: of the 2^64 engine outputs, the lowest 2^64 mod span are
  // refused, so the remaining ones fall on every residue equally often.
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
  const std::uint64_t refused = (0 - span) % span;
  std::uint64_t draw = engine_();
  while (draw < refused) draw = engine_();
  return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

}  // namespace engine
