#pragma once

#include <array>
#include <string_view>

// Every text of the drill's screens that the scene writes, in one place.
namespace scene::drill_texts {

inline constexpr std::string_view kTitleEntry = "練習ドリル";

// The menu.
inline constexpr std::string_view kMenuHeading = "練習ドリル";
inline constexpr std::string_view kMenuLead = "毎回ちがう手で、何問でも練習できます";
inline constexpr std::string_view kKindLabel = "出題";
inline constexpr std::string_view kRoundLabel = "問題数";
inline constexpr std::string_view kInputLabel = "答え方";
/// The kinds in the order of drill::Kind: the button and the note under the row.
inline constexpr std::array<std::string_view, 4> kKindCaptions = {"符", "翻", "点数", "早見表"};
inline constexpr std::array<std::string_view, 4> kKindNotes = {
    "手牌の符を答えます",
    "役を数えて翻数を答えます",
    "支払いまでの点数を答えます",
    "翻数と符数から点数を答えます",
};
inline constexpr std::array<std::string_view, 3> kRoundCaptions = {"10問", "20問", "終わりなし"};
inline constexpr std::array<std::string_view, 2> kInputCaptions = {"４択", "数字を入力"};
/// What marks the chosen button of a row, besides its plate.
inline constexpr std::string_view kChosenMark = "● ";
inline constexpr std::string_view kStart = "練習を始める";
inline constexpr std::string_view kBackTitle = "タイトルへ";

// The drill screen.
inline constexpr std::string_view kBackMenu = "＜＜　戻る";
inline constexpr std::string_view kEndRound = "終わる";
inline constexpr std::string_view kShowAnswer = "答えを見る";
inline constexpr std::string_view kNextHand = "次の問題へ";
inline constexpr std::string_view kToSummary = "結果を見る";
/// Where the keypad's figure shows, before anything is typed.
inline constexpr std::string_view kTypedEmpty = "数字を入力してください";
inline constexpr std::string_view kTypedPrefix = "答え：";
/// The keypad's keys in the order of GameEnum::DrillKeypadButton.
inline constexpr std::array<std::string_view, 14> kKeyCaptions = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "／", "オール", "消す", "決定",
};
/// What the slash and オール keys type.
inline constexpr std::string_view kTypedSlash = "/";
inline constexpr std::string_view kTypedAll = "オール";
inline constexpr std::string_view kNotStored = "記録を保存できませんでした";

// The round summary.
inline constexpr std::string_view kSummaryHeading = "ラウンドの結果";
inline constexpr std::string_view kRightFirst = "１回目で正解：";
inline constexpr std::string_view kQuestions = "問";
inline constexpr std::string_view kTimePerHand = "１問あたり：";
inline constexpr std::string_view kSeconds = "秒";
inline constexpr std::string_view kMissedLead = "間違えた項目（押すとレッスンへ）";
inline constexpr std::string_view kNoneAnswered = "まだ答えた問題はありません";
inline constexpr std::string_view kAllRight = "全問１回目で正解でした";
/// Hands missed that test no concept a lesson teaches (a score-table cell).
inline constexpr std::string_view kNoConcept = "間違えた問題をもう一度見直しましょう";
inline constexpr std::string_view kNextRound = "もう一度";
inline constexpr std::string_view kBackMenuFromSummary = "メニューへ";

}  // namespace scene::drill_texts
