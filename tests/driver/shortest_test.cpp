#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "driver/shortest.h"

namespace {

double ToChars(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  (void)ec;
  return std::stod(std::string(buffer, end));
}

// The browser build has no floating-point std::to_chars and searches instead; the
// driver's numbers must be the ones to_chars gives either way.
TEST(ShortestDecimal, GivesWhatToCharsGives) {
  std::vector<float> values = {0.25098041f,     1.0f,     0.5f,        0.1f,    1.0f / 3.0f,
                               1e-10f,          3.4e38f,  -2.5f,       1080.0f, 0.06f,
                               1.17549435e-38f, 1.4e-45f, 16777217.0f, -0.0f};
  for (int i = 0; i <= 255; ++i) values.push_back(static_cast<float>(i) / 255.0f);  // colour channels
  // Powers of two and their neighbours, where the gaps on either side differ.
  for (int e = -149; e <= 127; ++e) {
    const float p = std::ldexp(1.0f, e);
    values.insert(values.end(),
                  {p, std::nextafter(p, 0.0f), std::nextafter(p, std::numeric_limits<float>::infinity())});
  }
  std::mt19937 bits(12345);
  while (values.size() < 200000) {
    const float f = std::bit_cast<float>(static_cast<std::uint32_t>(bits()));
    if (std::isfinite(f)) values.push_back(f);
  }
  for (const float v : values) {
    const double reference = ToChars(v);
    for (const double ours : {driver::ShortestDecimal(v), driver::ShortestDecimalBySearch(v)}) {
      ASSERT_EQ(std::bit_cast<std::uint64_t>(ours), std::bit_cast<std::uint64_t>(reference))
          << "float bits " << std::bit_cast<std::uint32_t>(v) << ": " << ours << " vs " << reference;
    }
  }
}

}  // namespace
