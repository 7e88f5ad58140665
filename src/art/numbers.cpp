/*
 * Formats counts as display text: FuText and HanText both go through SmallNumber and append their
 * unit.
 */
#include "art/numbers.h"

#include <array>

namespace art {

std::string SmallNumber(int n) {
  static constexpr std::array<const char*, 10> kDigits{"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  // Negative n skips the array: -1 gives "-1".
  return n >= 0 && n < 10 ? std::string(kDigits[static_cast<std::size_t>(n)]) : std::to_string(n);
}

std::string FuText(int fu) { return SmallNumber(fu) + "符"; }

std::string HanText(int han) { return SmallNumber(han) + "翻"; }

}  // namespace art
