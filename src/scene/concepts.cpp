/*
 * Finds the display name for a concept id by trying the yaku keys, then the fu item keys, then the
 * five payment rules, and returns the id unchanged when nothing matches. The order matters only if
 * two groups share a key, in which case the yaku wins.
 */
#include "scene/concepts.h"

#include "mahjong/fu.h"
#include "mahjong/yaku.h"
#include "text/mahjong_names.h"
#include "text/table.h"

namespace scene {

std::string ConceptName(std::string_view id) {
  // The cast needs the YakuId values to run from 0 to kYakuIdCount - 1 without gaps; the fu loop
  // below relies on the same for FuKind.
  for (int i = 0; i < mahjong::kYakuIdCount; ++i) {
    const auto yaku = static_cast<mahjong::YakuId>(i);
    if (mahjong::YakuKey(yaku) != id) continue;
    // The engine names a yakuhai with its tile; the concept is the yakuhai of any wind,
    // and the dragons' are one name.
    switch (yaku) {
      case mahjong::YakuId::YakuhaiSeatWind: return text::Text("concept.yakuhai_seat_wind");
      case mahjong::YakuId::YakuhaiRoundWind: return text::Text("concept.yakuhai_round_wind");
      case mahjong::YakuId::YakuhaiHaku:
      case mahjong::YakuId::YakuhaiHatsu:
      case mahjong::YakuId::YakuhaiChun: return text::Text("concept.yakuhai_dragon");
      // Every other yaku leaves the switch and takes the engine's own name.
      default: break;
    }
    return std::string(text::YakuName(yaku));
  }
  for (int i = 0; i < mahjong::kFuKindCount; ++i) {
    const auto kind = static_cast<mahjong::FuKind>(i);
    if (mahjong::FuKey(kind) == id) return std::string(text::FuReason(kind));
  }
  if (id == "dealer") return text::Text("concept.dealer");
  if (id == "tsumo_split") return text::Text("concept.tsumo_split");
  if (id == "rounding") return text::Text("concept.rounding");
  if (id == "limit") return text::Text("concept.limit");
  if (id == "honba") return text::Text("concept.honba");
  return std::string(id);
}

}  // namespace scene
