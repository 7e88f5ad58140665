// Every text of the drill a player sees, in one place.
#pragma once

#include <string>
#include <string_view>

namespace drill::texts {

inline constexpr std::string_view kPromptFu = "この手は何符？";
inline constexpr std::string_view kPromptHan = "役とドラを合わせて、この手は何翻？";
inline constexpr std::string_view kPromptPointsRon = "この手のアガリ点は何点？";
inline constexpr std::string_view kPromptPointsTsumo = "この手のアガリ点は？（子の支払い/親の支払い）";
inline constexpr std::string_view kPromptPointsDealerTsumo = "この手のアガリ点は？（一人あたりの支払い）";

inline constexpr std::string_view kDealer = "親";
inline constexpr std::string_view kNonDealer = "子";
inline constexpr std::string_view kRon = "ロン";
inline constexpr std::string_view kTsumo = "ツモ";

/// What a right answer says.
inline constexpr std::string_view kPraise = "正解です";
/// What a wrong answer that matches no known mistake says, before the right answer.
inline constexpr std::string_view kRightIs = "正解は";
inline constexpr std::string_view kRightIsEnd = "です";
/// A typed answer that cannot be read.
inline constexpr std::string_view kUnreadable = "数字で入力してください（ツモは 1300/2600 か 2600オール の形）";
/// A hand that is already answered.
inline constexpr std::string_view kAlreadyAnswered = "この手はもう答えました";

/// The unit of a payment, the word after a dealer's tsumo share, and the one between a
/// non-dealer's tsumo shares.
inline constexpr std::string_view kPointsUnit = "点";
inline constexpr std::string_view kAll = "オール";
inline constexpr std::string_view kSplit = "/";

/// The names of sets in the detail of a mistake.
inline constexpr std::string_view kMinkou = "明刻";
inline constexpr std::string_view kAnkou = "暗刻";
inline constexpr std::string_view kMinkan = "明槓";
inline constexpr std::string_view kAnkan = "暗槓";
inline constexpr std::string_view kPair = "雀頭";
inline constexpr std::string_view kOf = "の";
inline constexpr std::string_view kDetailOpen = "（";
inline constexpr std::string_view kDetailClose = "）";
inline constexpr std::string_view kDetailSep = "　";

/// The table question, "子　３翻40符　ロンは何点？": seat, han and fu, win, then this.
inline constexpr std::string_view kTablePromptEnd = "は何点？";
inline constexpr std::string_view kSpace = "　";

struct MistakeText {
  std::string_view id;
  std::string_view line;
};

/// Every mistake with its line, in the order of the documentation.
inline constexpr MistakeText kMistakes[] = {
    {"menzen_ron_forgotten", "門前でロンしたので10符を足します"},
    {"tsumo_fu_forgotten", "ツモアガリには２符がつきます（平和のツモを除く）"},
    {"pinfu_tsumo_fu_added", "平和のツモにはツモ符がつかず、20符のままです"},
    {"terminal_set_as_simple", "幺九牌の刻子・槓子は中張牌の倍の符です"},
    {"simple_set_as_terminal", "中張牌の刻子・槓子は幺九牌の半分の符です"},
    {"open_set_as_concealed", "鳴いた刻子・槓子は明刻・明槓で、暗刻・暗槓の半分の符です"},
    {"ron_triplet_as_concealed", "ロンで完成した刻子は明刻として数えます"},
    {"concealed_set_as_open", "自分で揃えた刻子・槓子は暗刻・暗槓で、明刻・明槓の倍の符です"},
    {"kan_as_triplet", "槓子の符は刻子の４倍です"},
    {"pair_fu_forgotten", "役牌の雀頭には符がつきます"},
    {"wait_fu_forgotten", "嵌張・辺張・単騎待ちには２符がつきます"},
    {"ryanmen_wait_fu_added", "両面待ちには待ちの符がつきません"},
    {"fu_not_rounded", "符は10符単位に切り上げます"},
    {"fu_rounded_down", "符は切り捨てず、10符単位に切り上げます"},
    {"seven_pairs_30_fu", "七対子は25符固定です"},
    {"open_pinfu_not_30", "鳴いて20符の手は30符として数えます"},
    {"dora_missed", "ドラを見落としています"},
    {"ura_dora_missed", "裏ドラを見落としています"},
    {"red_five_missed", "赤ドラを見落としています"},
    {"yaku_missed", "役を見落としています"},
    {"open_han_not_reduced", "鳴くと１翻下がる役があります"},
    {"dealer_swapped", "親と子の点数を取り違えています"},
    {"ron_tsumo_swapped", "ロンとツモの受け取り方を取り違えています"},
    {"tsumo_split_rounded_wrong", "ツモの支払いは一人ずつ100点単位に切り上げます"},
    {"honba_forgotten", "積み棒１本につき300点（ツモは一人100点）を足します"},
    {"mangan_missed", "基本点が2,000点を超えたら満貫です"},
    {"kiriage_applied", "切り上げ満貫はなしなので、満貫には届きません"},
    {"neighbour", "数え方を見直しましょう"},
};

/// The table question for a cell: "子　３翻40符　ロンは何点？" (no fu from 5 han).
std::string TablePrompt(int han, int fu, bool dealer, bool tsumo);
/// The line of a mistake id; empty for an unknown one.
std::string_view MistakeLine(std::string_view id);

}  // namespace drill::texts
