/*
 * Turns the scoring engine's ids into text-table keys and, through those keys, into display names.
 * The ...Key functions build the keys. NamesIn uses them to fill one Names record per language the
 * first time that language is asked for, and the ...In functions then only index into that record.
 * The forms without a language pass CurrentLanguage() on each call, so a language switch needs no
 * cache reset. KindName bypasses the cache and asks the table directly.
 */
#include "text/mahjong_names.h"

#include <array>
#include <memory>
#include <vector>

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
  // The two wind yaku take their suffix from the wind, and variant is ignored for them. For other
  // ids a variant without a key of its own falls back to the plain name's key.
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

// None gives an empty key rather than a bare "limit." prefix.
std::string LimitNameKey(mahjong::Limit limit) {
  return limit == mahjong::Limit::None ? std::string() : "limit." + std::string(mahjong::LimitKey(limit));
}

std::string NotWinningReasonKey(mahjong::NotWinning why) {
  return why == mahjong::NotWinning::None ? std::string() : "not_winning." + std::string(mahjong::NotWinningKey(why));
}

std::string KindNameKey(int kind) {
  if (mahjong::IsHonor(kind)) return "tile." + std::string(kHonorKeys[kind - 27]);
  // Suited kinds run in blocks of nine, so kind 13 gives 13 / 9 = 1 and "tile.suited.p". Honours
  // start at 27, so kind 31 gives index 4, "white".
  return "tile.suited." + std::string(kSuitKeys[kind / 9]);
}

namespace {

// The names of one language, looked up once: the calculator names every yaku and fu item
// of every hand it scores, and its JSON writes two languages.
struct Names {
  std::string language;
  std::array<std::string_view, mahjong::kYakuIdCount> yaku{}, variant{};
  std::array<std::string_view, 4> seatWind{}, roundWind{};
  std::array<std::string_view, mahjong::kFuKindCount> fu{};
  std::array<std::string_view, 7> limit{};       // by mahjong::Limit
  std::array<std::string_view, 3> notWinning{};  // by mahjong::NotWinning
};

const Names& NamesIn(std::string_view language) {
  // Records are held by pointer so that growing the vector does not move them; last and the
  // references already returned stay valid.
  static std::vector<std::unique_ptr<Names>> cache;  // a few languages at most
  static const Names* last = nullptr;
  if (last != nullptr && last->language == language) return *last;
  for (const auto& names : cache) {
    if (names->language == language) return *(last = names.get());
  }
  auto names = std::make_unique<Names>();
  names->language = std::string(language);
  auto get = [&](const std::string& key) { return GetIn(language, key); };
  for (int i = 0; i < mahjong::kYakuIdCount; ++i) {
    const auto id = static_cast<mahjong::YakuId>(i);
    // For the two wind yaku this slot holds the east name, but YakuNameIn returns from the wind
    // arrays before it would read it.
    names->yaku[i] = get(YakuNameKey(id));
    names->variant[i] = get(YakuNameKey(id, true));
  }
  for (int w = 0; w < 4; ++w) {
    names->seatWind[w] = get(YakuNameKey(mahjong::YakuId::YakuhaiSeatWind, false, static_cast<mahjong::Wind>(w)));
    names->roundWind[w] = get(YakuNameKey(mahjong::YakuId::YakuhaiRoundWind, false, static_cast<mahjong::Wind>(w)));
  }
  for (int k = 0; k < mahjong::kFuKindCount; ++k) names->fu[k] = get(FuReasonKey(static_cast<mahjong::FuKind>(k)));
  // Starts at 1 because None has no key; slot 0 keeps its empty view, which is the name returned
  // for None. The next loop does the same.
  for (int l = 1; l < 7; ++l) names->limit[l] = get(LimitNameKey(static_cast<mahjong::Limit>(l)));
  for (int r = 1; r < 3; ++r) names->notWinning[r] = get(NotWinningReasonKey(static_cast<mahjong::NotWinning>(r)));
  cache.push_back(std::move(names));
  return *(last = cache.back().get());
}

}  // namespace

// The id and the wind are used as array indexes unchecked, so both must be real enumeration
// values.
std::string_view YakuNameIn(std::string_view language, mahjong::YakuId id, bool variant, mahjong::Wind wind) {
  const Names& n = NamesIn(language);
  const auto w = static_cast<std::size_t>(wind);
  if (id == mahjong::YakuId::YakuhaiSeatWind) return n.seatWind[w];
  if (id == mahjong::YakuId::YakuhaiRoundWind) return n.roundWind[w];
  const auto i = static_cast<std::size_t>(id);
  return variant ? n.variant[i] : n.yaku[i];
}

std::string_view YakuName(mahjong::YakuId id, bool variant, mahjong::Wind wind) {
  return YakuNameIn(CurrentLanguage(), id, variant, wind);
}

std::string_view FuReasonIn(std::string_view language, mahjong::FuKind kind) {
  return NamesIn(language).fu[static_cast<std::size_t>(kind)];
}

std::string_view FuReason(mahjong::FuKind kind) { return FuReasonIn(CurrentLanguage(), kind); }

std::string_view LimitNameIn(std::string_view language, mahjong::Limit limit) {
  return NamesIn(language).limit[static_cast<std::size_t>(limit)];
}

std::string_view LimitName(mahjong::Limit limit) { return LimitNameIn(CurrentLanguage(), limit); }

std::string_view NotWinningReasonIn(std::string_view language, mahjong::NotWinning why) {
  return NamesIn(language).notWinning[static_cast<std::size_t>(why)];
}

std::string_view NotWinningReason(mahjong::NotWinning why) { return NotWinningReasonIn(CurrentLanguage(), why); }

std::string KindName(int kind) {
  if (mahjong::IsHonor(kind)) return std::string(Get(KindNameKey(kind)));
  // A suit shares one pattern for its tiles, and the tile's number is passed in for {number}.
  return Format(KindNameKey(kind), {{"number", std::to_string(mahjong::NumberOf(kind))}});
}

}  // namespace text
