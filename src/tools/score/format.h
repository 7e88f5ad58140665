// The calculator's two output forms: the Japanese text and the JSON object.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mahjong/hand.h"
#include "mahjong/score.h"

namespace tools {

/// Raised only when a field changes meaning or goes away; adding a field keeps it.
inline constexpr int kSchema = 1;

/// The Japanese text form of a score, as a player writes it down. `riichiSticks`
/// adds the line of the deposits the winner collects.
std::string FormatText(const mahjong::Hand& hand, const mahjong::Score& score,
                       std::optional<int> riichiSticks = std::nullopt);

/// Appends the JSON form of a score (winning or not) to `out` as one line without
/// its newline, fields in their documented order; `riichiSticks` adds `deposits`.
/// The bytes are those of a compact JSON dump: no blanks, strings in UTF-8 with
/// only `"`, `\` and control characters escaped.
void AppendScoreJson(std::string& out, const mahjong::Score& score, std::optional<int> riichiSticks = std::nullopt);

/// The most bytes WriteScoreJson writes for `score`.
std::size_t ScoreJsonBound(const mahjong::Score& score);

/// Writes the same JSON as AppendScoreJson at `at`, which has room for
/// ScoreJsonBound(score) bytes; returns the end of what it wrote.
char* WriteScoreJson(char* at, const mahjong::Score& score, std::optional<int> riichiSticks = std::nullopt);

/// Appends the JSON form of an error: `error` (the message, made one line of valid
/// UTF-8 by OneLine), `error_id`, and `line` when it is not negative.
void AppendErrorJson(std::string& out, std::string_view message, std::string_view error_id, long line = -1);

/// `s` as one line of valid UTF-8: control characters and bytes that are not
/// UTF-8 written as `\n`, `\t`, `\xff`.
std::string OneLine(std::string_view s);

}  // namespace tools
