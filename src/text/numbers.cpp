#include "text/numbers.h"

#include <array>

#include "text/table.h"

namespace text {

std::string SmallNumber(int n) {
  // Japanese sets a one-digit count full-width, beside the kanji it counts; other
  // languages keep their digits as they are.
  if (CurrentLanguage() != "ja") return std::to_string(n);
  static constexpr std::array<const char*, 10> kDigits{"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  return n >= 0 && n < 10 ? std::string(kDigits[static_cast<std::size_t>(n)]) : std::to_string(n);
}

std::string FuText(int fu) { return text::Format("number.fu", {{"n", SmallNumber(fu)}}); }

std::string HanText(int han) { return text::Format("number.han", {{"n", SmallNumber(han)}}); }

std::string GroupedNumber(int n) {
  // Through long long, so the lowest int has a magnitude too.
  const long long value = n;
  const std::string digits = std::to_string(value < 0 ? -value : value);
  std::string out = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes wherever a multiple of three digits remains: 12345 gets one at i = 2, giving
    // 12,345.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace text
