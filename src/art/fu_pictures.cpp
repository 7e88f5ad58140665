#include <array>
#include <string>

#include "art/catalog.h"
#include "art/quiz_hands.h"
#include "mahjong/score.h"

// Each fu picture explains the fu of its quiz hand as the scoring engine counted it:
// one line per item with the tiles that earn it, one line for the parts that earn
// nothing, the total and its rounding. A hand of five han or more, or a yakuman, is
// paid by its limit, and its picture says why its fu does not matter.
namespace art {

namespace {

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
bool EndsWith(const std::string& s, const std::string& suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

/// Han as the quiz writes them: full-width digits up to 9, ASCII from 10.
std::string HanText(int han) {
  static constexpr std::array<const char*, 10> kDigits{"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  return (han < 10 ? std::string(kDigits[han]) : std::to_string(han)) + "翻";
}

/// The tiles of a block of a reading, in notation.
std::string BlockTiles(const mahjong::Block& block) {
  std::vector<mahjong::Tile> tiles;
  switch (block.type) {
    case mahjong::BlockType::Sequence:
      for (int i = 0; i < 3; ++i) tiles.push_back(mahjong::Tile{block.kind + i});
      break;
    case mahjong::BlockType::Triplet: tiles.assign(3, mahjong::Tile{block.kind}); break;
    case mahjong::BlockType::Quad: tiles.assign(4, mahjong::Tile{block.kind}); break;
    case mahjong::BlockType::Pair: tiles.assign(2, mahjong::Tile{block.kind}); break;
  }
  return mahjong::ToString(tiles);
}

bool HasYaku(const mahjong::Score& score, const char* id) {
  for (const mahjong::Yaku& y : score.yaku) {
    if (y.id == id) return true;
  }
  return false;
}

/// The lines of an ordinary count: the base and the win first, then the sets, the pair
/// and the wait that earn fu, each with its tiles, then one line for what earns none.
std::vector<FuLine> CountLines(const mahjong::Score& score) {
  const mahjong::Reading& reading = score.reading;
  std::vector<const mahjong::Block*> sets;  // triplets and quads, in the order counted
  const mahjong::Block* pair = nullptr;
  bool sequences = false;
  for (const mahjong::Block& b : reading.blocks) {
    if (b.triplet_or_quad()) sets.push_back(&b);
    if (b.type == mahjong::BlockType::Pair) pair = &b;
    sequences = sequences || b.type == mahjong::BlockType::Sequence;
  }
  const mahjong::Block* won =
      reading.win_block >= 0 ? &reading.blocks[static_cast<std::size_t>(reading.win_block)] : nullptr;

  std::vector<FuLine> head, setLines, pairLines, waitLines, tail;
  std::size_t nextSet = 0;
  for (const mahjong::FuItem& item : score.fu_items) {
    const std::string& r = item.reason;
    if (StartsWith(r, "明刻") || StartsWith(r, "暗刻") || StartsWith(r, "明槓") || StartsWith(r, "暗槓")) {
      const std::string tiles = nextSet < sets.size() ? BlockTiles(*sets[nextSet++]) : "";
      setLines.push_back(FuLine{r, tiles, item.fu});
    } else if (EndsWith(r, "雀頭")) {
      pairLines.push_back(FuLine{r, pair ? BlockTiles(*pair) : "", item.fu});
    } else if (EndsWith(r, "待ち")) {
      waitLines.push_back(FuLine{r, won ? BlockTiles(*won) : "", item.fu});
    } else if (r == "副露の平和形") {
      tail.push_back(FuLine{r, "", item.fu});
    } else {
      head.push_back(FuLine{r, "", item.fu});
    }
  }

  // What earns nothing, named so that every part of the hand is accounted for.
  std::string none;
  auto name = [&](const char* part) { none += (none.empty() ? "" : "・") + std::string(part); };
  if (reading.shape == mahjong::Shape::Standard) {
    if (sequences) name("順子");
    if (pair && pairLines.empty()) name("雀頭");
    if (waitLines.empty()) {
      if (reading.wait == mahjong::Wait::Ryanmen) name("両面待ち");
      if (reading.wait == mahjong::Wait::Shanpon) name("シャンポン待ち");
    }
  }

  std::vector<FuLine> lines = head;
  lines.insert(lines.end(), setLines.begin(), setLines.end());
  lines.insert(lines.end(), pairLines.begin(), pairLines.end());
  lines.insert(lines.end(), waitLines.begin(), waitLines.end());
  if (!none.empty()) lines.push_back(FuLine{none, "", 0});
  lines.insert(lines.end(), tail.begin(), tail.end());
  return lines;
}

/// A short note on the rule that decides this count, or "".
std::string CountNote(const mahjong::Hand& hand, const mahjong::Score& score) {
  if (score.reading.shape == mahjong::Shape::SevenPairs) return "七対子は25符固定（切り上げない）";
  if (hand.tsumo && HasYaku(score, "pinfu")) return "平和のツモはツモ符をつけず20符固定";
  if (score.limit == mahjong::Limit::Mangan) {
    return "基本点が2,000点を超えるので満貫";
  }
  for (const mahjong::FuItem& item : score.fu_items) {
    if (item.reason == "副露の平和形") return "鳴いて20符のままの手は30符として数える";
  }
  if (!hand.tsumo && score.reading.wait == mahjong::Wait::Shanpon) return "ロンで完成した刻子は明刻として数える";
  return "";
}

/// A hand paid by its limit: the limit, why the fu does not matter, and the ladder.
std::vector<Block> LimitBlocks(const mahjong::Score& score) {
  if (score.limit == mahjong::Limit::Yakuman) {
    const std::string name = score.yaku.empty() ? "この手" : score.yaku.front().name;
    return {Heading{name + "は役満"}, FuBreakdown{{}, 0, 0, "役満は符計算が不要"},
            Callout{"役満の基本点は8,000点\n満貫（2,000点）の４倍", Callout::Tone::Info}};
  }
  return {Heading{HanText(score.han) + "は" + mahjong::LimitName(score.limit)},
          FuBreakdown{{}, 0, 0, "５翻以上は満貫以上なので\n符計算は不要"},
          Callout{"満貫５翻・跳満６〜７翻\n倍満８〜10翻・三倍満11〜12翻\n数え役満13翻以上", Callout::Tone::Info}};
}

}  // namespace

std::vector<Picture> FuPictures() {
  std::vector<Picture> out;
  const std::vector<QuizHand>& hands = QuizHands();
  for (std::size_t k = 0; k < hands.size(); ++k) {
    const mahjong::Hand hand = ToEngineHand(hands[k]);
    const mahjong::Score score = mahjong::Calculate(hand);
    std::vector<Block> blocks;
    if (score.yakuman > 0 || score.han >= 5) {
      blocks = LimitBlocks(score);
    } else {
      blocks = {FuBreakdown{CountLines(score), score.fu_total, score.fu, CountNote(hand, score)}};
    }
    out.push_back(Picture{"fu/" + std::to_string(k), kFuWidth, kFuHeight, std::move(blocks)});
  }
  return out;
}

}  // namespace art
