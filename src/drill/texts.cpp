#include "drill/texts.h"

#include <string>

#include "drill/drill.h"
#include "text/numbers.h"

namespace drill {

namespace texts {

std::string_view MistakeLine(std::string_view id) {
  for (const MistakeText& m : kMistakes) {
    if (m.id == id) return m.line;
  }
  return {};
}

std::string TablePrompt(int han, int fu, bool dealer, bool tsumo) {
  std::string out(dealer ? kDealer : kNonDealer);
  out += kSpace;
  out += text::HanText(han);
  if (han < 5) out += text::FuText(fu);
  out += kSpace;
  out += tsumo ? kTsumo : kRon;
  out += kTablePromptEnd;
  return out;
}

}  // namespace texts

std::string_view MistakeLine(std::string_view mistakeId) { return texts::MistakeLine(mistakeId); }

std::vector<std::string_view> MistakeIds() {
  std::vector<std::string_view> out;
  for (const texts::MistakeText& m : texts::kMistakes) out.push_back(m.id);
  return out;
}

}  // namespace drill
