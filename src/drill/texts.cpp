/*
 * Builds the drill's longer texts from entries of the text table, and finds a mistake's line by
 * its id with a linear search of kMistakes. The functions outside the texts namespace give callers
 * of drill.h the same lines and ids.
 */
#include "drill/texts.h"

#include <string>

#include "drill/drill.h"
#include "text/numbers.h"

namespace drill {

namespace texts {

std::string_view MistakeLine(std::string_view id) {
  for (const MistakeText& m : kMistakes) {
    if (m.id == id) return text::Get(m.key);
  }
  return {};
}

std::string LineWithDetail(std::string_view id, std::string_view detail) {
  const std::string_view line = MistakeLine(id);
  if (detail.empty()) return std::string(line);
  return text::Format("drill.mistake_detail.line", {{"line", line}, {"detail", detail}});
}

std::string TablePrompt(int han, int fu, bool dealer, bool tsumo) {
  const std::string_view seat = dealer ? text::Get("drill.seat.dealer") : text::Get("drill.seat.non_dealer");
  const std::string_view win = tsumo ? text::Get("drill.win.tsumo") : text::Get("drill.win.ron");
  const std::string hanText = text::HanText(han);
  // Leaves before the fu text is made, because from 5 han the payment no longer depends on fu.
  if (han >= 5) return text::Format("drill.prompt.table_limit", {{"seat", seat}, {"han", hanText}, {"win", win}});
  const std::string fuText = text::FuText(fu);
  return text::Format("drill.prompt.table", {{"seat", seat}, {"han", hanText}, {"fu", fuText}, {"win", win}});
}

}  // namespace texts

// The texts:: qualifier is needed: without it the call would find this function and recurse.
std::string_view MistakeLine(std::string_view mistakeId) { return texts::MistakeLine(mistakeId); }

std::vector<std::string_view> MistakeIds() {
  std::vector<std::string_view> out;
  for (const texts::MistakeText& m : texts::kMistakes) out.push_back(m.id);
  return out;
}

}  // namespace drill
