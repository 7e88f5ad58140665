#include "text/mahjong_names.h"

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

std::string_view YakuName(mahjong::YakuId id, bool variant, mahjong::Wind wind) {
  return Get(YakuNameKey(id, variant, wind));
}

std::string_view FuReason(mahjong::FuKind kind) { return Get(FuReasonKey(kind)); }

std::string_view LimitName(mahjong::Limit limit) {
  return limit == mahjong::Limit::None ? std::string_view() : Get(LimitNameKey(limit));
}

std::string_view NotWinningReason(mahjong::NotWinning why) {
  return why == mahjong::NotWinning::None ? std::string_view() : Get(NotWinningReasonKey(why));
}

std::string KindName(int kind) {
  if (mahjong::IsHonor(kind)) return std::string(Get(KindNameKey(kind)));
  return Format(KindNameKey(kind), {{"number", std::to_string(mahjong::NumberOf(kind))}});
}

}  // namespace text
