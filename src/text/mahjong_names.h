// The names of what the scoring engine finds, from the text table: the engine gives
// stable ids (mahjong::YakuKey, FuKey, LimitKey, NotWinningKey) and no display text.
#pragma once

#include <string>
#include <string_view>

#include "mahjong/fu.h"
#include "mahjong/points.h"
#include "mahjong/score.h"
#include "mahjong/yaku.h"

namespace text {

/// A yaku's name as a player writes it (「立直」「国士無双十三面待ち」「場風牌　東」).
std::string_view YakuName(mahjong::YakuId id, bool variant = false, mahjong::Wind wind = mahjong::Wind::East);
inline std::string_view YakuName(const mahjong::Yaku& y) { return YakuName(y.id, y.variant, y.wind); }
/// What earns a fu item (「副底」「暗刻（幺九牌）」「嵌張待ち」).
std::string_view FuReason(mahjong::FuKind kind);
/// A limit's name (「満貫」); empty for Limit::None.
std::string_view LimitName(mahjong::Limit limit);
/// Why a hand does not win (「役がありません」); empty for NotWinning::None.
std::string_view NotWinningReason(mahjong::NotWinning why);
/// The same names in `language`, whatever language is current (the calculator's JSON
/// writes Japanese and English).
std::string_view YakuNameIn(std::string_view language, mahjong::YakuId id, bool variant = false,
                            mahjong::Wind wind = mahjong::Wind::East);
inline std::string_view YakuNameIn(std::string_view language, const mahjong::Yaku& y) {
  return YakuNameIn(language, y.id, y.variant, y.wind);
}
std::string_view FuReasonIn(std::string_view language, mahjong::FuKind kind);
std::string_view LimitNameIn(std::string_view language, mahjong::Limit limit);
std::string_view NotWinningReasonIn(std::string_view language, mahjong::NotWinning why);
/// An honour's or a suited tile's name (「東」「白」「5萬」).
std::string KindName(int kind);

/// The keys of these names in the text table, for the checks that every name exists.
std::string YakuNameKey(mahjong::YakuId id, bool variant = false, mahjong::Wind wind = mahjong::Wind::East);
std::string FuReasonKey(mahjong::FuKind kind);
std::string LimitNameKey(mahjong::Limit limit);
std::string NotWinningReasonKey(mahjong::NotWinning why);
std::string KindNameKey(int kind);

}  // namespace text
