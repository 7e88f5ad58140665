#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "art/catalog.h"
#include "art/quiz_hands.h"
#include "mahjong/score.h"
#include "text/mahjong_names.h"
#include "text/numbers.h"
#include "text/table.h"

// The pictures of a hand made at run time (the drill's generated hands): the hand as it
// lies on the table under its whole situation, and the engine's explanation of its score:
// the fu picture as the quiz draws it, the yaku with their han, the base points and the
// payment. The table questions (han and fu to points) get a card of their own and the
// same explanation without a hand. Their texts are the text table's `picture.drill.` entries.
namespace art {

namespace {

constexpr std::array<std::string_view, 4> kWinds{
    text::Key("picture.drill.wind.east"), text::Key("picture.drill.wind.south"), text::Key("picture.drill.wind.west"),
    text::Key("picture.drill.wind.north")};

/// What stands between two statements of a paragraph on one line (the honba and the dora,
/// the base points and the payment).
std::string Gap() { return text::Text("picture.drill.gap"); }
/// Where a line of a paragraph ends on a statement of its own: a gap before the break, so
/// that the paragraph read aloud as one run (the reading layer drops the breaks) keeps the
/// statements apart.
std::string LineEnd() { return text::Text("picture.drill.line_end"); }
std::string_view WindName(mahjong::Wind w) { return text::Get(kWinds[static_cast<std::size_t>(w)]); }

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
    if (i > 0) out += text::Get("picture.drill.separator");
    out += TileName(tiles[i]);
  }
  return out;
}

/// The situation in the words of the table, in up to three short lines: the round, the
/// seat (the dealer marked), the riichi and how the hand was won; then the counters and
/// the dora indicators; then the ura-dora indicators under a riichi.
std::string HandSituation(const mahjong::Hand& hand) {
  std::string first =
      text::Format(hand.dealer() ? text::Key("picture.drill.round_seat_dealer") : text::Key("picture.drill.round_seat"),
                   {{"round", WindName(hand.round)}, {"seat", WindName(hand.seat)}});
  auto add = [&first](std::string_view word) {
    first += std::string(text::Get("picture.drill.separator")) + std::string(word);
  };
  if (hand.doubleRiichi) {
    add(text::Get("picture.drill.double_riichi"));
  } else if (hand.riichi) {
    add(text::Get("picture.drill.riichi"));
  } else if (hand.closed()) {
    add(text::Get("picture.drill.no_riichi"));
  }
  if (hand.ippatsu) add(text::Get("picture.drill.ippatsu"));
  if (hand.haitei) add(text::Get("picture.drill.haitei"));
  if (hand.houtei) add(text::Get("picture.drill.houtei"));
  if (hand.rinshan) add(text::Get("picture.drill.rinshan"));
  if (hand.chankan) add(text::Get("picture.drill.chankan"));
  add(hand.tsumo ? text::Get("picture.drill.tsumo") : text::Get("picture.drill.ron"));

  std::string second =
      hand.honba > 0 ? text::Format("picture.drill.honba", {{"honba", text::SmallNumber(hand.honba)}}) + Gap() : "";
  second += hand.doraIndicators.empty()
                ? text::Text("picture.drill.no_dora")
                : text::Format("picture.drill.dora", {{"tiles", TileNames(hand.doraIndicators)}});
  std::string out = first + LineEnd() + second;
  if (hand.riichi || hand.doubleRiichi) {
    out += hand.uraIndicators.empty()
               ? Gap() + text::Text("picture.drill.no_ura_dora")
               : LineEnd() + text::Format("picture.drill.ura_dora", {{"tiles", TileNames(hand.uraIndicators)}});
  }
  return out;
}

/// A body line of a card holds 21 full-width characters (912 px of 42 px text).
constexpr double kLineUnits = 21.0;

/// The width of a text in full-width characters, an ASCII character counted as about half:
/// beside Japanese the ASCII is mostly digits and commas; a text all in Latin letters runs
/// wider, capitals and all.
double TextUnits(const std::string& text) {
  const double ascii = text::CurrentLanguage() == "ja" ? 0.55 : 0.62;
  double units = 0;
  for (unsigned char c : text) {
    if (c < 0x80) {
      units += ascii;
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
    if (!line.empty()) out += line + (glueAtBreak ? glue + "\n" : LineEnd());
    line = part;
  }
  return out + line;
}

/// "立直１翻・平和１翻・ドラ２翻", each yaku with its han, lines broken between yaku; a
/// yakuman by its name alone.
std::string YakuText(const mahjong::Score& score) {
  std::vector<std::string> items;
  for (const mahjong::Yaku& y : score.yaku) {
    items.push_back(y.yakuman == 0 ? text::Format("picture.drill.yaku_han",
                                                  {{"yaku", text::YakuName(y)}, {"han", text::HanText(y.han)}})
                                   : std::string(text::YakuName(y)));
  }
  return Lines(items, std::string(text::Get("picture.drill.separator")), true);
}

/// The han in all and how the base points come about: the formula below the limits, else
/// the limit. "計３翻：基本点＝40符×２の５乗＝1,280", "計７翻で跳満：基本点3,000",
/// "２倍役満：基本点16,000".
std::string BaseText(int han, int fu, int basePoints, mahjong::Limit limit, int yakuman = 0, bool total = true) {
  const std::string base = text::GroupedNumber(basePoints);
  if (yakuman > 1) {
    return text::Format("picture.drill.base.multiple_yakuman", {{"times", text::SmallNumber(yakuman)}, {"base", base}});
  }
  if (yakuman == 1) return text::Format("picture.drill.base.yakuman", {{"base", base}});
  const std::string hanText = text::HanText(han);
  if (limit != mahjong::Limit::None) {
    return text::Format(total ? text::Key("picture.drill.base.limit_total") : text::Key("picture.drill.base.limit"),
                        {{"han", hanText}, {"limit", text::LimitName(limit)}, {"base", base}});
  }
  return text::Format(
      total ? text::Key("picture.drill.base.formula_total") : text::Key("picture.drill.base.formula"),
      {{"han", hanText}, {"fu", text::FuText(fu)}, {"power", text::SmallNumber(han + 2)}, {"base", base}});
}

/// Who pays what: one figure for a ron, the split for a tsumo, the counters included.
std::string PaymentText(const mahjong::Payments& p, int honba) {
  std::string out;
  if (!p.tsumo) {
    out = text::Format(
        p.dealer ? text::Key("picture.drill.payment.dealer_ron") : text::Key("picture.drill.payment.non_dealer_ron"),
        {{"points", text::GroupedNumber(p.ron)}});
  } else if (p.dealer) {
    out = text::Format("picture.drill.payment.dealer_tsumo", {{"all", text::GroupedNumber(p.all)}});
  } else {
    out = text::Format("picture.drill.payment.non_dealer_tsumo", {{"non_dealer", text::GroupedNumber(p.fromNonDealer)},
                                                                  {"dealer", text::GroupedNumber(p.fromDealer)}});
  }
  if (honba > 0) {
    out = text::Format("picture.drill.payment.with_honba", {{"payment", out}, {"honba", text::SmallNumber(honba)}});
  }
  return out;
}

/// The multiplier that turns the base points into the payment.
std::string Multiplier(const mahjong::Payments& p) {
  if (!p.tsumo) {
    return p.dealer ? text::Text("picture.drill.multiplier.dealer_ron")
                    : text::Text("picture.drill.multiplier.non_dealer_ron");
  }
  return p.dealer ? text::Text("picture.drill.multiplier.dealer_tsumo")
                  : text::Text("picture.drill.multiplier.non_dealer_tsumo");
}

/// The count after the fu, one paragraph: the yaku, the base points and the payment, the
/// last two sharing a line where they fit.
std::string CountText(const std::string& yaku, const std::string& base, const mahjong::Payments& payments, int honba) {
  return yaku + LineEnd() + Lines({base, PaymentText(payments, honba)}, Gap(), false);
}

/// The seat and the win as the table question names them.
std::string_view SeatWord(bool dealer) {
  return dealer ? text::Get("drill.seat.dealer") : text::Get("drill.seat.non_dealer");
}
std::string_view WinWord(bool tsumo) { return tsumo ? text::Get("drill.win.tsumo") : text::Get("drill.win.ron"); }

}  // namespace

std::vector<Picture> DrillPictures() {
  // What the two cards say before the first hand is dealt (the picture export writes them).
  return {Picture{"drill/0", kHandWidth, kHandHeight, {Paragraph{text::Text("picture.drill.hand_before")}}},
          Picture{"drill/1",
                  kExplanationWidth,
                  kExplanationHeight,
                  {Paragraph{text::Text("picture.drill.explanation_before")}}}};
}

Picture HandPicture(std::string name, const mahjong::Hand& hand) {
  std::vector<mahjong::Tile> concealed = hand.concealed;
  // The winning tile stands apart: one copy of it leaves the concealed tiles, the red
  // one when the win is the red five.
  auto win = std::find_if(concealed.begin(), concealed.end(),
                          [&](const mahjong::Tile& t) { return t.kind == hand.win.kind && t.red == hand.win.red; });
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
  blocks.push_back(
      Paragraph{CountText(YakuText(score), BaseText(score.han, score.fu, score.basePoints, score.limit, score.yakuman),
                          score.payments, hand.honba)});
  return Picture{std::move(name), kExplanationWidth, kExplanationHeight, std::move(blocks)};
}

Picture TableQuestionPicture(std::string name, int han, int fu, bool dealer, bool tsumo) {
  return Picture{
      std::move(name),
      kHandWidth,
      kHandHeight,
      {Table{{{text::Text("picture.drill.table.han"), text::Text("picture.drill.table.fu"),
               text::Text("picture.drill.table.win_column")},
              {text::HanText(han), text::FuText(fu),
               text::Format("picture.drill.table.win", {{"seat", SeatWord(dealer)}, {"win", WinWord(tsumo)}})}}},
       Paragraph{tsumo ? text::Text("picture.drill.table.note_tsumo") : text::Text("picture.drill.table.note_ron")}}};
}

Picture TableExplanationPicture(std::string name, int han, int fu, bool dealer, bool tsumo,
                                const mahjong::Rules& rules) {
  const mahjong::Limit limit = mahjong::LimitFor(han, fu, rules);
  const int base = mahjong::BasePoints(han, fu, rules);
  const mahjong::Payments payments = mahjong::MakePayments(base, dealer, tsumo);
  std::vector<Block> blocks;
  blocks.push_back(Heading{text::Format(
      "picture.drill.table.heading",
      {{"han", text::HanText(han)}, {"fu", text::FuText(fu)}, {"seat", SeatWord(dealer)}, {"win", WinWord(tsumo)}})});
  blocks.push_back(Paragraph{BaseText(han, fu, base, limit, 0, false) + LineEnd() + Multiplier(payments) + LineEnd() +
                             PaymentText(payments, 0)});
  if (limit == mahjong::Limit::None) {
    blocks.push_back(Callout{
        tsumo ? text::Text("picture.drill.table.rounding_tsumo") : text::Text("picture.drill.table.rounding_ron"),
        Callout::Tone::Point});
  } else {
    blocks.push_back(Callout{text::Text("picture.drill.table.limit"), Callout::Tone::Info});
  }
  return Picture{std::move(name), kExplanationWidth, kTableExplanationHeight, std::move(blocks)};
}

}  // namespace art
