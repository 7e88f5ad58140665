#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "art/catalog.h"
#include "art/quiz_hands.h"
#include "mahjong/score.h"
#include "text/mahjong_names.h"
#include "text/numbers.h"

// The pictures of a hand made at run time (the drill's generated hands): the hand as it
// lies on the table under its whole situation, and the engine's explanation of its score:
// the fu picture as the quiz draws it, the yaku with their han, the base points and the
// payment. The table questions (han and fu to points) get a card of their own and the
// same explanation without a hand. Every text they print is in this file.
namespace art {

namespace {

constexpr std::array<const char*, 4> kWinds{"東", "南", "西", "北"};

/// Where a line of a paragraph ends on a statement of its own: an ideographic space before
/// the break, so that the paragraph read aloud as one run (the reading layer drops the
/// breaks) keeps the statements apart.
constexpr const char* kLineEnd = "　\n";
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
/// (its first tile); a pon or kan shows from whom by the tile's place (one of the first
/// three), which the drill varies with the meld's kind so that the hands do not all look
/// alike.
int CalledIndex(const mahjong::Meld& meld) {
  if (meld.type == mahjong::MeldType::Chi) return 0;
  if (meld.type == mahjong::MeldType::ClosedKan) return 0;
  return meld.kind() % 3;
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
  std::string text = first + kLineEnd + second;
  if (hand.riichi || hand.doubleRiichi) {
    text += hand.uraIndicators.empty() ? "　裏ドラなし" : kLineEnd + ("裏ドラ表示牌：" + TileNames(hand.uraIndicators));
  }
  return text;
}

/// A body line of a card holds 21 full-width characters (912 px of 42 px text).
constexpr double kLineUnits = 21.0;

/// The width of a text in full-width characters, an ASCII character counted as half.
double TextUnits(const std::string& text) {
  double units = 0;
  for (unsigned char c : text) {
    if (c < 0x80) {
      units += 0.55;
    } else if ((c & 0xC0) != 0x80) {
      units += 1.0;  // the first byte of a wider character
    }
  }
  return units;
}

/// Lines each a run of parts that fits the card's line, so that the card's
/// width never breaks a part in two: neighbouring parts share a line, separated by `glue`,
/// where they fit together; `glueAtBreak` keeps the glue at the end of a broken line.
std::string Lines(const std::vector<std::string>& parts, const std::string& glue, bool glueAtBreak) {
  std::string out, line;
  for (const std::string& part : parts) {
    if (!line.empty() && TextUnits(line + glue + part) <= kLineUnits) {
      line += glue + part;
      continue;
    }
    if (!line.empty()) out += line + (glueAtBreak ? glue + "\n" : std::string(kLineEnd));
    line = part;
  }
  return out + line;
}

/// "立直１翻・平和１翻・ドラ２翻", each yaku with its han, lines broken between yaku; a
/// yakuman by its name alone.
std::string YakuText(const mahjong::Score& score) {
  std::vector<std::string> items;
  for (const mahjong::Yaku& y : score.yaku) {
    std::string item(text::YakuName(y));
    if (y.yakuman == 0) item += text::HanText(y.han);
    items.push_back(std::move(item));
  }
  return Lines(items, "・", true);
}

/// The han in all and how the base points come about: the formula below the limits, else
/// the limit. "計３翻：基本点＝40符×２の５乗＝1,280", "計７翻で跳満：基本点3,000",
/// "２倍役満：基本点16,000".
std::string BaseText(int han, int fu, int basePoints, mahjong::Limit limit, int yakuman = 0, bool total = true) {
  if (yakuman > 1) return text::SmallNumber(yakuman) + "倍役満：基本点" + text::GroupedNumber(basePoints);
  if (yakuman == 1) return "役満：基本点" + text::GroupedNumber(basePoints);
  if (limit != mahjong::Limit::None) {
    return (total ? "計" + text::HanText(han) + "で" : std::string()) + std::string(text::LimitName(limit)) + "：基本点" +
           text::GroupedNumber(basePoints);
  }
  return (total ? "計" + text::HanText(han) + "：" : std::string()) + "基本点＝" + text::FuText(fu) + "×２の" + text::SmallNumber(han + 2) + "乗＝" +
         text::GroupedNumber(basePoints);
}

/// Who pays what: one figure for a ron, the split for a tsumo, the counters included.
std::string PaymentText(const mahjong::Payments& p, int honba) {
  std::string out = std::string(p.dealer ? "親" : "子") + (p.tsumo ? "のツモ：" : "のロン：");
  if (!p.tsumo) {
    out += text::GroupedNumber(p.ron) + "点";
  } else if (p.dealer) {
    out += text::GroupedNumber(p.all) + "点オール";
  } else {
    out += "子" + text::GroupedNumber(p.fromNonDealer) + "点・親" + text::GroupedNumber(p.fromDealer) + "点";
  }
  if (honba > 0) out += "（" + text::SmallNumber(honba) + "本場込み）";
  return out;
}

/// The multiplier that turns the base points into the payment.
std::string Multiplier(const mahjong::Payments& p) {
  if (!p.tsumo) return p.dealer ? "ロンは基本点×６" : "ロンは基本点×４";
  return p.dealer ? "ツモは基本点×２を３人から" : "ツモは親が基本点×２、子が×１";
}

/// The count after the fu, one paragraph: the yaku, the base points and the payment, the
/// last two sharing a line where they fit.
std::string CountText(const std::string& yaku, const std::string& base, const mahjong::Payments& payments,
                      int honba) {
  return yaku + kLineEnd + Lines({base, PaymentText(payments, honba)}, "　", false);
}

}  // namespace

std::vector<Picture> DrillPictures() {
  // What the two cards say before the first hand is dealt (the picture export writes them).
  return {Picture{"drill/0", kHandWidth, kHandHeight, {Paragraph{"練習ドリルの手牌は、出題のたびにここに描かれます"}}},
          Picture{"drill/1", kExplanationWidth, kExplanationHeight,
                  {Paragraph{"答えると、ここに符の内訳・役・基本点・支払いが出ます"}}}};
}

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
  blocks.push_back(Paragraph{CountText(YakuText(score), BaseText(score.han, score.fu, score.basePoints, score.limit, score.yakuman),
                                       score.payments, hand.honba)});
  return Picture{std::move(name), kExplanationWidth, kExplanationHeight, std::move(blocks)};
}

Picture TableQuestionPicture(std::string name, int han, int fu, bool dealer, bool tsumo) {
  const std::string who = dealer ? "親" : "子";
  const std::string how = tsumo ? "ツモ" : "ロン";
  return Picture{std::move(name),
                 kHandWidth,
                 kHandHeight,
                 {Table{{{"翻数", "符数", "アガリ"}, {text::HanText(han), text::FuText(fu), who + "の" + how}}},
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
  blocks.push_back(Paragraph{BaseText(han, fu, base, limit, 0, false) + kLineEnd + Multiplier(payments) + kLineEnd +
                             PaymentText(payments, 0)});
  if (limit == mahjong::Limit::None) {
    blocks.push_back(Callout{tsumo ? "ツモは親が基本点の２倍、子が１倍を払い、\nそれぞれ100点未満を切り上げます。"
                                   : "ロンの点数は100点未満を切り上げます。",
                             Callout::Tone::Point});
  } else {
    blocks.push_back(
        Callout{"基本点が2,000を超えると満貫。\n満貫以上は翻数だけで点数が決まります。", Callout::Tone::Info});
  }
  return Picture{std::move(name), kExplanationWidth, kTableExplanationHeight, std::move(blocks)};
}

}  // namespace art
