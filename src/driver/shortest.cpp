#include "driver/shortest.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <version>

namespace driver {

namespace {

long long Power10(int n) {
  long long p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

}  // namespace

double ShortestDecimalBySearch(float value) {
  if (!std::isfinite(value) || value == 0.0f) return static_cast<double>(value);
  for (int digits = 1; digits <= 9; ++digits) {
    // The nearest decimal of this many digits, as mantissa and exponent...
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    // "-d.ddde-XX": the digits without the point, with their sign, and the exponent.
    long long mantissa = 0;
    const char* c = text;
    const bool negative = *c == '-';
    if (negative) ++c;
    for (; *c != 'e'; ++c) {
      if (*c != '.') mantissa = mantissa * 10 + (*c - '0');
    }
    if (negative) mantissa = -mantissa;
    const int exponent = std::atoi(c + 1);
    // printf rounds to the nearest decimal of that length, a tie to the even one, as
    // to_chars chooses among decimals that read back. When the float lies at a power of
    // two (its gap below is half the gap above) a neighbour may read back where the
    // nearest does not.
    for (const long long m : {mantissa, mantissa - 1, mantissa + 1}) {
      std::snprintf(text, sizeof text, "%llde%d", m, exponent - (digits - 1));
      if (std::strtof(text, nullptr) != value) continue;
      // to_chars writes whichever of the fixed and the scientific form is shorter; a
      // fixed form that needs more integer digits than the shortest decimal has shows
      // the float's exact value (67108872, not 67108870).
      const int x = exponent + (std::llabs(m) >= Power10(digits) ? 1 : 0);
      const int scientific = digits + (digits > 1 ? 1 : 0) + 2 + (std::abs(x) >= 100 ? 3 : 2);
      const int fixed = x >= 0 ? std::max(x + 1, digits) + (digits > x + 1 ? 1 : 0) : digits + 1 - x;
      if (fixed <= scientific && x + 1 > digits) return static_cast<double>(value);
      return std::strtod(text, nullptr);
    }
  }
  return static_cast<double>(value);
}

double ShortestDecimal(float value) {
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  if (!std::isfinite(value)) return static_cast<double>(value);
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  double out = 0.0;
  std::from_chars(text, end, out);
  return out;
#else
  return ShortestDecimalBySearch(value);
#endif
}

}  // namespace driver
