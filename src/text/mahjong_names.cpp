#include "text/mahjong_names.h"

#include <array>

#include "mahjong/tile.h"
#include "text/table.h"

namespace text {

namespace {

constexpr std::string_view kWindKeys[] = {"east", "south", "west", "north"};
constexpr std::string_view kHonorKeys[] = {"east", "south", "west", "north", "white", "green", "red"};
constexpr std::string_view kSuitKeys[] = {"m", "p", "s"};

}  // namespace

std::string YakuNameKey(mahjong::YakuId id, bool variant, mahjong::Wind wind) {
  std::string key = "yaku." + std::string(mahjong::YakuKey(id));
  if (id == mahjong::YakuId::YakuhaiSeatWind || id == mahjong::YakuId::YakuhaiRoundWind) {
    key += '.';
    key += kWindKeys[static_cast<int>(wind)];
  } else if (variant && !mahjong::YakuVariantKey(id).empty()) {
    key += '.';
    key += mahjong::YakuVariantKey(id);
  }
  return key;
}

std::string FuReasonKey(mahjong::FuKind kind) { return "fu." + std::string(mahjong::FuKey(kind)); }

std::string LimitNameKey(mahjong::Limit limit) {
  return limit == mahjong::Limit::None ? std::string() : "limit." + std::string(mahjong::LimitKey(limit));
}

std::string NotWinningReasonKey(mahjong::NotWinning why) {
  return why == mahjong::NotWinning::None ? std::string() : "not_winning." + std::string(mahjong::NotWinningKey(why));
}

std::string KindNameKey(int kind) {
  if (mahjong::IsHonor(kind)) return "tile." + std::string(kHonorKeys[kind - 27]);
  return "tile.suited." + std::string(kSuitKeys[kind / 9]);
}

namespace {

// The names in the current language, looked up once per language: the calculator names
// every yaku and fu item of every hand it scores.
struct Names {
  std::string_view language;
  std::array<std::string_view, mahjong::kYakuIdCount> yaku{}, variant{};
  std::array<std::string_view, 4> seatWind{}, roundWind{};
  std::array<std::string_view, mahjong::kFuKindCount> fu{};
  std::array<std::string_view, 7> limit{};       // by mahjong::Limit
  std::array<std::string_view, 3> notWinning{};  // by mahjong::NotWinning
};

const Names& CurrentNames() {
  static Names names;
  if (names.language == CurrentLanguage() && !names.language.empty()) return names;
  names.language = CurrentLanguage();
  for (int i = 0; i < mahjong::kYakuIdCount; ++i) {
    const auto id = static_cast<mahjong::YakuId>(i);
    names.yaku[i] = Get(YakuNameKey(id));
    names.variant[i] = Get(YakuNameKey(id, true));
  }
  for (int w = 0; w < 4; ++w) {
    names.seatWind[w] = Get(YakuNameKey(mahjong::YakuId::YakuhaiSeatWind, false, static_cast<mahjong::Wind>(w)));
    names.roundWind[w] = Get(YakuNameKey(mahjong::YakuId::YakuhaiRoundWind, false, static_cast<mahjong::Wind>(w)));
  }
  for (int k = 0; k < mahjong::kFuKindCount; ++k) names.fu[k] = Get(FuReasonKey(static_cast<mahjong::FuKind>(k)));
  for (int l = 1; l < 7; ++l) names.limit[l] = Get(LimitNameKey(static_cast<mahjong::Limit>(l)));
  for (int r = 1; r < 3; ++r) names.notWinning[r] = Get(NotWinningReasonKey(static_cast<mahjong::NotWinning>(r)));
  return names;
}

}  // namespace

std::string_view YakuName(mahjong::YakuId id, bool variant, mahjong::Wind wind) {
  const Names& n = CurrentNames();
  const auto w = static_cast<std::size_t>(wind);
  if (id == mahjong::YakuId::YakuhaiSeatWind) return n.seatWind[w];
  if (id == mahjong::YakuId::YakuhaiRoundWind) return n.roundWind[w];
  const auto i = static_cast<std::size_t>(id);
  return variant ? n.variant[i] : n.yaku[i];
}

std::string_view FuReason(mahjong::FuKind kind) { return CurrentNames().fu[static_cast<std::size_t>(kind)]; }

std::string_view LimitName(mahjong::Limit limit) { return CurrentNames().limit[static_cast<std::size_t>(limit)]; }

std::string_view NotWinningReason(mahjong::NotWinning why) {
  return CurrentNames().notWinning[static_cast<std::size_t>(why)];
}

std::string KindName(int kind) {
  if (mahjong::IsHonor(kind)) return std::string(Get(KindNameKey(kind)));
  return Format(KindNameKey(kind), {{"number", std::to_string(mahjong::NumberOf(kind))}});
}

}  // namespace text
