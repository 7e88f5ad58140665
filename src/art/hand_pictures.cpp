#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "art/catalog.h"
#include "art/quiz_hands.h"
#include "mahjong/score.h"
#include "text/numbers.h"

// The pictures of a hand made at run time (the drill's generated hands): the hand as it
// lies on the table under its whole situation, and the engine's explanation of its score:
// the fu picture as the quiz draws it, the yaku with their han, the base points and the
// payment. The table questions (han and fu to points) get a card of their own and the
// same explanation without a hand. Every text they print is in this file.
namespace art {

namespace {

constexpr std::array<const char*, 4> kWinds{"東", "南", "西", "北"};
const char* WindName(mahjong::Wind w) { return kWinds[static_cast<std::size_t>(w)]; }

MeldKind ArtKind(mahjong::MeldType type) {
  switch (type) {
    case mahjong::MeldType::Chi: return MeldKind::Chi;
    case mahjong::MeldType::Pon: return MeldKind::Pon;
    case mahjong::MeldType::OpenKan: return MeldKind::OpenKan;
    case mahjong::MeldType::AddedKan: return MeldKind::AddedKan;
    case mahjong::MeldType::ClosedKan: return MeldKind::ClosedKan;
  }
  return MeldKind::Pon;
}

/// The tile of a called meld that lies sideways: a chi is always called from the left
/// (its first tile); a pon or kan shows from whom by the tile's place, which the drill
/// varies with the meld's kind so that the hands do not all look alike.
int CalledIndex(const mahjong::Meld& meld) {
  if (meld.type == mahjong::MeldType::Chi) return 0;
  if (meld.type == mahjong::MeldType::ClosedKan) return 0;
  const int last = meld.type == mahjong::MeldType::Pon ? 2 : 3;
  return std::array<int, 3>{0, 1, last}[static_cast<std::size_t>(meld.kind() % 3)];
}

std::string TileNames(const std::vector<mahjong::Tile>& tiles) {
  std::string out;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (i > 0) out += "・";
    out += TileName(tiles[i]);
  }
  return out;
}

/// The situation in the words of the table, in up to three short lines: the round, the
/// seat (the dealer marked), the riichi and how the hand was won; then the counters and
/// the dora indicators; then the ura-dora indicators under a riichi.
std::string HandSituation(const mahjong::Hand& hand) {
  std::string first = std::string(WindName(hand.round)) + "場・" + WindName(hand.seat) + "家";
  if (hand.dealer()) first += "（親）";
  if (hand.doubleRiichi) {
    first += "・ダブル立直";
  } else if (hand.riichi) {
    first += "・立直";
  } else if (hand.closed()) {
    first += "・立直なし";
  }
  if (hand.ippatsu) first += "・一発";
  if (hand.haitei) first += "・海底";
  if (hand.houtei) first += "・河底";
  if (hand.rinshan) first += "・嶺上";
  if (hand.chankan) first += "・槍槓";
  first += hand.tsumo ? "・ツモ" : "・ロン";

  std::string second = hand.honba > 0 ? text::SmallNumber(hand.honba) + "本場　" : "";
  second += hand.doraIndicators.empty() ? "ドラなし" : "ドラ表示牌：" + TileNames(hand.doraIndicators);
  std::string text = first + "\n" + second;
  if (hand.riichi || hand.doubleRiichi) {
    text += hand.uraIndicators.empty() ? "　裏ドラなし" : "\n裏ドラ表示牌：" + TileNames(hand.uraIndicators);
  }
  return text;
}

/// "立直　１翻・平和　１翻・ドラ　２翻", each yaku with its han, wrapped between yaku;
/// a yakuman by its name alone.
std::string YakuText(const mahjong::Score& score) {
  std::string out = "役：";
  for (std::size_t i = 0; i < score.yaku.size(); ++i) {
    const mahjong::Yaku& y = score.yaku[i];
    if (i > 0) out += "・";
    out += std::string(y.name);
    if (y.yakuman == 0) out += "　" + text::HanText(y.han);
  }
  if (score.yakuman == 0) out += "　計" + text::HanText(score.han);
  return out;
}

/// How the base points come about: the formula below the limits, else the limit's name.
std::string BaseText(int han, int fu, int basePoints, mahjong::Limit limit) {
  std::string out = "基本点：";
  if (limit == mahjong::Limit::None) {
    out += text::FuText(fu) + "×２の" + text::SmallNumber(han + 2) + "乗＝" + text::GroupedNumber(basePoints);
  } else {
    out += std::string(mahjong::LimitName(limit)) + "　" + text::GroupedNumber(basePoints);
  }
  return out;
}

/// Who pays what: one figure for a ron, the split for a tsumo, with the multiplier that
/// makes it and the counters' share when there are any.
std::string PaymentText(const mahjong::Payments& p, int honba) {
  const std::string who = p.dealer ? "親" : "子";
  std::string out;
  if (!p.tsumo) {
    out = who + "のロン：" + (p.dealer ? "基本点×６" : "基本点×４") + "→" + text::GroupedNumber(p.ron) + "点";
  } else if (p.dealer) {
    out = who + "のツモ：基本点×２→" + text::GroupedNumber(p.all) + "点オール";
  } else {
    out = who + "のツモ：親" + text::GroupedNumber(p.fromDealer) + "点・子" + text::GroupedNumber(p.fromNonDealer) + "点";
  }
  if (honba > 0) out += "（" + text::SmallNumber(honba) + "本場込み）";
  return out;
}

}  // namespace

Picture HandPicture(std::string name, const mahjong::Hand& hand) {
  std::vector<mahjong::Tile> concealed = hand.concealed;
  // The winning tile stands apart: one copy of it leaves the concealed tiles, the red
  // one when the win is the red five.
  auto win = std::find_if(concealed.begin(), concealed.end(), [&](const mahjong::Tile& t) {
    return t.kind == hand.win.kind && t.red == hand.win.red;
  });
  if (win != concealed.end()) concealed.erase(win);
  std::sort(concealed.begin(), concealed.end(), [](const mahjong::Tile& a, const mahjong::Tile& b) {
    return a.kind != b.kind ? a.kind < b.kind : a.red > b.red;
  });
  std::vector<Meld> melds;
  for (const mahjong::Meld& m : hand.melds) {
    melds.push_back(Meld{ArtKind(m.type), mahjong::ToString(m.tiles), CalledIndex(m)});
  }
  return Picture{std::move(name),
                 kHandWidth,
                 kHandHeight,
                 {Paragraph{HandSituation(hand)},
                  TileRow{mahjong::ToString(concealed), std::move(melds), mahjong::ToString({hand.win}), "", true}}};
}

Picture ExplanationPicture(std::string name, const mahjong::Hand& hand, const mahjong::Score& score) {
  std::vector<Block> blocks = FuPictureBlocks(hand, score);
  // A limit hand's ladder of limits is the lesson's; the explanation keeps the count.
  if (blocks.size() > 2 && std::holds_alternative<Callout>(blocks.back())) blocks.pop_back();
  blocks.push_back(Paragraph{YakuText(score)});
  blocks.push_back(Paragraph{BaseText(score.han, score.fu, score.basePoints, score.limit) + "\n" +
                             PaymentText(score.payments, hand.honba)});
  return Picture{std::move(name), kExplanationWidth, kExplanationHeight, std::move(blocks)};
}

Picture TableQuestionPicture(std::string name, int han, int fu, bool dealer, bool tsumo) {
  const std::string who = dealer ? "親" : "子";
  const std::string how = tsumo ? "ツモ" : "ロン";
  return Picture{std::move(name),
                 kHandWidth,
                 kHandHeight,
                 {Heading{"点数早見表の問題"},
                  Table{{{"翻数", "符数", "アガリ"}, {text::HanText(han), text::FuText(fu), who + "の" + how}}},
                  Paragraph{tsumo ? "ツモは支払う人ごとの点数で答えます" : "ロンは放銃した人が払う点数で答えます"}}};
}

Picture TableExplanationPicture(std::string name, int han, int fu, bool dealer, bool tsumo,
                                const mahjong::Rules& rules) {
  const mahjong::Limit limit = mahjong::LimitFor(han, fu, rules);
  const int base = mahjong::BasePoints(han, fu, rules);
  const mahjong::Payments payments = mahjong::MakePayments(base, dealer, tsumo);
  std::vector<Block> blocks;
  blocks.push_back(Heading{text::HanText(han) + text::FuText(fu) + "・" + (dealer ? "親" : "子") + "の" +
                           (tsumo ? "ツモ" : "ロン")});
  blocks.push_back(Paragraph{BaseText(han, fu, base, limit) + "\n" + PaymentText(payments, 0)});
  if (limit == mahjong::Limit::None) {
    blocks.push_back(Callout{tsumo ? "ツモは親が基本点の２倍、子が１倍を払い、\nそれぞれ100点未満を切り上げます。"
                                   : "ロンの点数は100点未満を切り上げます。",
                             Callout::Tone::Point});
  } else {
    blocks.push_back(
        Callout{"基本点が2,000を超えると満貫。\n満貫以上は翻数だけで点数が決まります。", Callout::Tone::Info});
  }
  return Picture{std::move(name), kExplanationWidth, kExplanationHeight, std::move(blocks)};
}

}  // namespace art
