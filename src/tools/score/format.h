// The calculator's two output forms: the Japanese text and the JSON object.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "mahjong/hand.h"
#include "mahjong/score.h"

namespace tools {

/// Raised only when a field changes meaning or goes away; adding a field keeps it.
inline constexpr int kSchema = 1;

/// The Japanese text form of a score, as a player writes it down.
std::string FormatText(const mahjong::Hand& hand, const mahjong::Score& score);

/// The JSON form of a score (winning or not), fields in their documented order.
nlohmann::ordered_json ScoreJson(const mahjong::Score& score);

/// The JSON form of an error: `error` (the message) and `error_id`.
nlohmann::ordered_json ErrorJson(std::string_view message, std::string_view error_id);

/// The stable ASCII id of a limit (`mangan`, ...); empty for none.
std::string_view LimitKey(mahjong::Limit limit);

/// `s` as one line of valid UTF-8: control characters and bytes that are not
/// UTF-8 written as `\n`, `\t`, `\xff`.
std::string OneLine(std::string_view s);

}  // namespace tools
