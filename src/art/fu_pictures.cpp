#include <algorithm>
#include <array>
#include <string>

#include "art/catalog.h"
#include "art/quiz_hands.h"
#include "mahjong/score.h"
#include "text/numbers.h"
#include "text/mahjong_names.h"
#include "text/table.h"

// Each fu picture explains the fu of its quiz hand as the scoring engine counted it:
// one line per item with the tiles that earn it, one line for the parts that earn
// nothing, the total and its rounding. A hand of five han or more, or a yakuman, is
// paid by its limit, and its picture says why its fu does not matter.
namespace art {

namespace {

bool HasYaku(const mahjong::Score& score, mahjong::YakuId id) {
  for (const mahjong::Yaku& y : score.yaku) {
    if (y.id == id) return true;
  }
  return false;
}

/// The tiles of the block an item is for, or "" for an item of the whole hand.
std::string ItemTiles(const mahjong::Score& score, const mahjong::FuItem& item) {
  if (item.block < 0 || static_cast<std::size_t>(item.block) >= score.reading.blocks.size()) return "";
  return mahjong::ToString(score.reading.blocks[static_cast<std::size_t>(item.block)]);
}

/// The lines of an ordinary count in the order 副底・アガリ方・メンツ・雀頭・待ち: the base
/// and the win, then the sets (in the order of the hand's blocks), the pair and the wait
/// that earn fu, each with its tiles. The parts that earn nothing are named where their
/// items would stand, one line for neighbouring ones (「順子・雀頭　０符」 between the sets and
/// the wait). The open hand's 30-fu rule is no line: the breakdown shows it as
/// 20符 → 30符 with its note.
std::vector<FuLine> CountLines(const mahjong::Score& score) {
  using mahjong::FuGroup;
  const mahjong::Reading& reading = score.reading;
  std::array<std::vector<const mahjong::FuItem*>, 7> byGroup;
  for (const mahjong::FuItem& item : score.fuItems) {
    byGroup[static_cast<std::size_t>(mahjong::GroupOf(item.kind))].push_back(&item);
  }
  auto group = [&](FuGroup g) -> std::vector<const mahjong::FuItem*>& { return byGroup[static_cast<std::size_t>(g)]; };
  std::stable_sort(group(FuGroup::Set).begin(), group(FuGroup::Set).end(),
                   [](const mahjong::FuItem* a, const mahjong::FuItem* b) { return a->block < b->block; });

  // What earns nothing, by the group it belongs to, so that every part of the hand is
  // accounted for.
  std::string noSet, noPair, noWait;
  if (reading.shape == mahjong::Shape::Standard) {
    bool sequences = false, pair = false;
    for (const mahjong::Block& b : reading.blocks) {
      sequences = sequences || b.type == mahjong::BlockType::Sequence;
      pair = pair || b.type == mahjong::BlockType::Pair;
    }
    if (sequences) noSet = text::Text("picture.fu.no_fu.sequence");
    if (pair && group(FuGroup::Pair).empty()) noPair = text::Text("picture.fu.no_fu.pair");
    if (group(FuGroup::Wait).empty()) {
      if (reading.wait == mahjong::Wait::Ryanmen) noWait = text::Text("picture.fu.no_fu.ryanmen");
      if (reading.wait == mahjong::Wait::Shanpon) noWait = text::Text("picture.fu.no_fu.shanpon");
    }
  }

  std::vector<FuLine> lines;
  std::string none;  // zero-fu parts waiting for the next line that earns fu
  auto flush = [&] {
    if (!none.empty()) lines.push_back(FuLine{none, "", 0});
    none.clear();
  };
  auto add = [&](FuGroup g, bool withTiles) {
    if (!group(g).empty()) flush();
    for (const mahjong::FuItem* item : group(g)) {
      lines.push_back(FuLine{std::string(text::FuReason(item->kind)), withTiles ? ItemTiles(score, *item) : "", item->fu});
    }
  };
  auto nothing = [&](const std::string& part) {
    if (!part.empty()) none += (none.empty() ? std::string() : text::Text("picture.fu.no_fu.separator")) + part;
  };
  add(FuGroup::SevenPairs, false);
  add(FuGroup::Base, false);
  add(FuGroup::WinMethod, false);
  add(FuGroup::Set, true);
  nothing(noSet);
  add(FuGroup::Pair, true);
  nothing(noPair);
  add(FuGroup::Wait, true);
  nothing(noWait);
  flush();
  return lines;
}

/// A short note on the rule that decides this count, or "".
std::string CountNote(const mahjong::Hand& hand, const mahjong::Score& score) {
  if (score.reading.shape == mahjong::Shape::SevenPairs) return text::Text("picture.fu.note.chiitoitsu");
  if (hand.tsumo && HasYaku(score, mahjong::YakuId::Pinfu)) return text::Text("picture.fu.note.pinfu_tsumo");
  // Base points are written without 点, as the score answers write them.
  if (score.limit == mahjong::Limit::Mangan) return text::Text("picture.fu.note.mangan");
  if (score.openPinfu) return text::Text("picture.fu.note.open_pinfu");
  if (!hand.tsumo && score.reading.wait == mahjong::Wait::Shanpon) return text::Text("picture.fu.note.shanpon_ron");
  return "";
}

/// A hand paid by its limit: the limit, why the fu does not matter, and the ladder.
std::vector<Block> LimitBlocks(const mahjong::Score& score) {
  if (score.limit == mahjong::Limit::Yakuman) {
    const std::string name =
        score.yaku.empty() ? text::Text("picture.fu.this_hand") : std::string(text::YakuName(score.yaku.front()));
    return {Heading{text::Format("picture.fu.yakuman.heading", {{"name", name}})},
            FuBreakdown{{}, 0, 0, text::Text("picture.fu.yakuman.no_fu")},
            Callout{text::Text("picture.fu.yakuman.base"), Callout::Tone::Info}};
  }
  return {Heading{text::Format("picture.fu.limit.heading", {{"han", text::HanText(score.han)}, {"limit", text::LimitName(score.limit)}})},
          FuBreakdown{{}, 0, 0, text::Text("picture.fu.limit.no_fu")},
          Callout{text::Text("picture.fu.limit.ladder"), Callout::Tone::Info}};
}

}  // namespace

std::vector<Block> FuPictureBlocks(const mahjong::Hand& hand, const mahjong::Score& score) {
  if (score.yakuman > 0 || score.han >= 5) return LimitBlocks(score);
  return {FuBreakdown{CountLines(score), score.fuTotal, score.fu, CountNote(hand, score)}};
}

std::vector<Picture> FuPictures() {
  std::vector<Picture> out;
  const std::vector<QuizHand>& hands = QuizHands();
  for (std::size_t k = 0; k < hands.size(); ++k) {
    const mahjong::Hand hand = ToEngineHand(hands[k]);
    const mahjong::Score score = mahjong::Calculate(hand);
    out.push_back(Picture{"fu/" + std::to_string(k), kFuWidth, kFuHeight, FuPictureBlocks(hand, score)});
  }
  return out;
}

}  // namespace art
