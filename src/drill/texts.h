// The drill's texts a player sees: each is an entry of the text table under a `drill.`
// key (po/ja.po); these are the ones made of more than one entry, and the mistakes'
// lines by id.
#pragma once

#include <string>
#include <string_view>

#include "text/table.h"

namespace drill::texts {

struct MistakeText {
  std::string_view id;
  std::string_view key;
};

/// Every mistake with the key of its line, in the order of the documentation.
inline constexpr MistakeText kMistakes[] = {
    {"menzen_ron_forgotten", text::Key("drill.mistake.menzen_ron_forgotten")},
    {"tsumo_fu_forgotten", text::Key("drill.mistake.tsumo_fu_forgotten")},
    {"pinfu_tsumo_fu_added", text::Key("drill.mistake.pinfu_tsumo_fu_added")},
    {"terminal_set_as_simple", text::Key("drill.mistake.terminal_set_as_simple")},
    {"simple_set_as_terminal", text::Key("drill.mistake.simple_set_as_terminal")},
    {"open_set_as_concealed", text::Key("drill.mistake.open_set_as_concealed")},
    {"ron_triplet_as_concealed", text::Key("drill.mistake.ron_triplet_as_concealed")},
    {"concealed_set_as_open", text::Key("drill.mistake.concealed_set_as_open")},
    {"kan_as_triplet", text::Key("drill.mistake.kan_as_triplet")},
    {"pair_fu_forgotten", text::Key("drill.mistake.pair_fu_forgotten")},
    {"wait_fu_forgotten", text::Key("drill.mistake.wait_fu_forgotten")},
    {"ryanmen_wait_fu_added", text::Key("drill.mistake.ryanmen_wait_fu_added")},
    {"fu_not_rounded", text::Key("drill.mistake.fu_not_rounded")},
    {"fu_rounded_down", text::Key("drill.mistake.fu_rounded_down")},
    {"seven_pairs_30_fu", text::Key("drill.mistake.seven_pairs_30_fu")},
    {"open_pinfu_not_30", text::Key("drill.mistake.open_pinfu_not_30")},
    {"dora_missed", text::Key("drill.mistake.dora_missed")},
    {"ura_dora_missed", text::Key("drill.mistake.ura_dora_missed")},
    {"red_five_missed", text::Key("drill.mistake.red_five_missed")},
    {"yaku_missed", text::Key("drill.mistake.yaku_missed")},
    {"open_han_not_reduced", text::Key("drill.mistake.open_han_not_reduced")},
    {"dealer_swapped", text::Key("drill.mistake.dealer_swapped")},
    {"ron_tsumo_swapped", text::Key("drill.mistake.ron_tsumo_swapped")},
    {"tsumo_split_rounded_wrong", text::Key("drill.mistake.tsumo_split_rounded_wrong")},
    {"honba_forgotten", text::Key("drill.mistake.honba_forgotten")},
    {"mangan_missed", text::Key("drill.mistake.mangan_missed")},
    {"kiriage_applied", text::Key("drill.mistake.kiriage_applied")},
    {"neighbour", text::Key("drill.mistake.neighbour")},
};

/// The table question for a cell: "子　３翻40符　ロンは何点？" (no fu from 5 han).
std::string TablePrompt(int han, int fu, bool dealer, bool tsumo);
/// The line of a mistake id in the current language; empty for an unknown id.
std::string_view MistakeLine(std::string_view id);
/// A mistake's line with what it concerns: "役を見落としています（平和　１翻）"; the
/// line alone when `detail` is empty.
std::string LineWithDetail(std::string_view id, std::string_view detail);

}  // namespace drill::texts
