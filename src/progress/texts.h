#pragma once

#include <string>
#include <string_view>

/// Every text of the progress store and its backends that a player sees: the one-line
/// notices and the import's refusals. `{}` stands for a path, filled in where it is known.
namespace progress::texts {

// The store.
inline constexpr std::string_view kRefused = "記録を保存できませんでした。ここからの記録はアプリを閉じると消えます";
inline constexpr std::string_view kSkippedRecords = "読めない記録を飛ばしました";

// The import.
inline constexpr std::string_view kImportNotJson = "読み込めません：JSONのファイルではありません";
inline constexpr std::string_view kImportNotProgress = "読み込めません：Tallymoraの記録ファイルではありません";
inline constexpr std::string_view kImportNewer = "読み込めません：新しい版のTallymoraで書き出された記録です";
inline constexpr std::string_view kImportBadAnswer = "読み込めません：記録の{}件目が壊れています";
inline constexpr std::string_view kImportBadSettings = "読み込めません：設定が壊れています";
inline constexpr std::string_view kImportRefused = "読み込めません：記録を保存できませんでした";

// The desktop file.
inline constexpr std::string_view kTailDropped = "記録の最後が壊れていたので、その部分を捨てました";
inline constexpr std::string_view kMovedNewer = "新しい版の記録ファイルを{}に移しました";
inline constexpr std::string_view kMovedUnreadable = "読めない記録ファイルを{}に移しました";
inline constexpr std::string_view kRebuilt =
    "記録の途中が壊れていたので、読めた記録で作り直しました（元のファイルは{}）";
inline constexpr std::string_view kLocked =
    "ほかのTallymoraが記録を使っています。ここからの記録はアプリを閉じると消えます";
inline constexpr std::string_view kCannotOpen = "記録ファイルを開けません。ここからの記録はアプリを閉じると消えます";

// The browser's storage.
inline constexpr std::string_view kBrowserRefused =
    "このブラウザーでは記録を保存できません。ここからの記録はページを閉じると消えます";

/// `pattern` with its `{}` replaced by `value`.
std::string Fill(std::string_view pattern, std::string_view value);

}  // namespace progress::texts
