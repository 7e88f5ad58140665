#pragma once

#include <string_view>

// Every text of the statistics screen, the title's top row and the kept progress, in one
// place.
namespace scene::stats_texts {

// The title's top row.
inline constexpr std::string_view kContinue = "続きから";
inline constexpr std::string_view kStatsMode = "成績";
inline constexpr std::string_view kSoundOn = "音：オン";
inline constexpr std::string_view kSoundOff = "音：オフ";

// The statistics screen.
inline constexpr std::string_view kHeading = "成績";
inline constexpr std::string_view kExport = "書き出す";
inline constexpr std::string_view kImport = "読み込む";
inline constexpr std::string_view kBack = "タイトルへ";
inline constexpr std::string_view kEmpty =
    "まだ記録がありません。\n練習で答えると、\n日ごとの解答数と正解率がここに表示されます。";

// The figures on the statistics card. A count of answers is followed by 問.
inline constexpr std::string_view kQuestions = "問";
inline constexpr std::string_view kPercent = "％";
inline constexpr std::string_view kTenThousand = "万";
inline constexpr std::string_view kTotalAnswers = "解答数";
inline constexpr std::string_view kTotal = "合計";
inline constexpr std::string_view kAccuracy = "正解率";
inline constexpr std::string_view kLongestStreak = "最長連続正解";
inline constexpr std::string_view kNoAccuracy = "－";
inline constexpr std::string_view kDaysCaption = "この30日の解答数";
inline constexpr std::string_view kDaysMost = "最多";
inline constexpr std::string_view kToday = "今日";
inline constexpr std::string_view kOtherDaysNone = "ほかの日は0問";
inline constexpr std::string_view kNoDays = "この30日は解答なし";
inline constexpr std::string_view kKindColumn = "種類";
inline constexpr std::string_view kConceptColumn = "間違えやすい項目";
inline constexpr std::string_view kMissedColumn = "間違い";
inline constexpr std::string_view kNoMisses = "間違えた項目はまだありません。";

// The drill's kinds, by their ids, as the drill's menu names them.
inline constexpr std::string_view kKindFu = "符";
inline constexpr std::string_view kKindHan = "翻";
inline constexpr std::string_view kKindPoints = "点数";
inline constexpr std::string_view kKindTable = "早見表";

// The payment rules among the concepts (the fu items and yaku are named by the engine).
inline constexpr std::string_view kConceptDealer = "親の点数";
inline constexpr std::string_view kConceptTsumoSplit = "ツモの支払い";
inline constexpr std::string_view kConceptRounding = "点数の切り上げ";
inline constexpr std::string_view kConceptLimit = "満貫以上の点数";
inline constexpr std::string_view kConceptHonba = "積み棒";

// Moving the progress on and off the device.
inline constexpr std::string_view kExported = "成績をファイルに書き出しました。";
inline constexpr std::string_view kImported = "成績を読み込みました：新しい解答";

}  // namespace scene::stats_texts
