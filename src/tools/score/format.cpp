/*
 * Renders a finished score as Japanese text or as an ordered JSON object, and an error as JSON.
 * FormatText and ScoreJson both settle score.winning first, then branch on the limit and on who
 * pays. They take their figures from the score as computed; just the headline value in FormatText
 * is worked out again. OneLine cleans up error messages, asking Utf8Length which byte runs may be
 * copied unchanged.
 */
#include "tools/score/format.h"

#include <cstdio>

#include "text/numbers.h"

namespace tools {

namespace {

// 12345 -> "12,345点".
std::string Points(int n) { return text::GroupedNumber(n) + "点"; }

std::string YakumanWord(int times) {
  switch (times) {
    case 1: return "役満";
    case 2: return "ダブル役満";
    case 3: return "トリプル役満";
    default: return std::to_string(times) + "倍役満";
  }
}

// The length of the UTF-8 sequence at s[i], or 0 when it is not one.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  std::size_t n = 0;
  unsigned lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so two-byte leads start at 0xC2.
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;  // no overlong forms
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    // Below 0x90 the value would fit in three bytes; after 0xF4, a second byte above 0x8F would
    // pass U+10FFFF.
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  // This has to come before the reads of later bytes, or a sequence cut off by the end of s would
  // be read past it.
  if (i + n > s.size()) return 0;
  if (b(i + 1) < lo || b(i + 1) > hi) return 0;
  // Starts at 2 because the second byte has already met its own, sometimes narrower, range.
  for (std::size_t k = 2; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
  }
  return n;
}

}  // namespace

std::string_view LimitKey(mahjong::Limit limit) {
  switch (limit) {
    case mahjong::Limit::None: return "";
    case mahjong::Limit::Mangan: return "mangan";
    case mahjong::Limit::Haneman: return "haneman";
    case mahjong::Limit::Baiman: return "baiman";
    case mahjong::Limit::Sanbaiman: return "sanbaiman";
    case mahjong::Limit::KazoeYakuman: return "kazoe_yakuman";
    case mahjong::Limit::Yakuman: return "yakuman";
  }
  return "";
}

std::string OneLine(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto u = static_cast<unsigned char>(s[i]);
    if (u >= 0x20 && u < 0x7f) {
      out.push_back(s[i++]);
    } else if (u == '\n') {
      out += "\\n";
      ++i;
    } else if (u == '\r') {
      out += "\\r";
      ++i;
    } else if (u == '\t') {
      out += "\\t";
      ++i;
    } else if (const std::size_t n = u >= 0x80 ? Utf8Length(s, i) : 0; n > 0) {
      out.append(s.substr(i, n));
      i += n;
    } else {
      char buf[8];
      // Only the one bad byte is escaped and the scan resumes right after it, so valid text that
      // follows survives: the bytes E3 41 become \xe3A.
      std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(u));
      out += buf;
      ++i;
    }
  }
  return out;
}

std::string FormatText(const mahjong::Hand& hand, const mahjong::Score& score) {
  if (!score.winning) return std::string(score.reason) + "\n";
  std::string out = "【役】\n";
  for (const mahjong::Yaku& y : score.yaku) {
    out += y.name;
    out += "　";
    // A yakuman is worded by its multiple, so its han is not shown.
    out += y.yakuman > 0 ? YakumanWord(y.yakuman) : text::HanText(y.han);
    out += "\n";
  }
  // True for Limit::Yakuman alone; a KazoeYakuman hand still lists its fu and shows its han.
  const bool yakuman = score.limit == mahjong::Limit::Yakuman;
  if (!yakuman) {
    out += "【符】\n";
    for (const mahjong::FuItem& item : score.fuItems) {
      out += item.reason;
      out += "　" + text::FuText(item.fu) + "\n";
    }
    out += "計" + text::FuText(score.fuTotal);
    // The arrow shows rounding, so it appears only when the two differ: a total of 32 scored as 40
    // reads 計32符 → 40符.
    if (score.fu != score.fuTotal) out += " → " + text::FuText(score.fu);
    if (score.openPinfu) out += "（喰い平和形）";
    out += "\n";
  }
  out += "【点数】\n";
  // Passes 0 instead of hand.honba, so this line gives the value of the hand itself; the payment
  // line below uses score.payments and mentions the counters.
  const int value = mahjong::MakePayments(score.basePoints, hand.dealer(), hand.tsumo, 0).total;
  if (yakuman) {
    out += YakumanWord(score.yakuman);
  } else {
    out += text::HanText(score.han) + text::FuText(score.fu);
    if (score.limit != mahjong::Limit::None) out += std::string("　") + mahjong::LimitName(score.limit);
  }
  out += "　" + Points(value) + "\n";

  const mahjong::Payments& p = score.payments;
  out += hand.dealer() ? "親の" : "子の";
  if (!p.tsumo) {
    out += "ロン：" + Points(p.ron);
  } else if (p.dealer) {
    out += "ツモ：" + Points(p.all) + "オール";
  } else {
    out += "ツモ：子" + Points(p.fromNonDealer) + "・親" + Points(p.fromDealer);
  }
  if (hand.honba > 0) out += "（" + std::to_string(hand.honba) + "本場込み）";
  // A ron is a single payment, while a tsumo is split between players and so gets its sum as well.
  if (p.tsumo) out += "　計" + Points(p.total);
  out += "\n";
  return out;
}

nlohmann::ordered_json ScoreJson(const mahjong::Score& score) {
  using Json = nlohmann::ordered_json;
  Json j;
  j["schema"] = kSchema;
  j["winning"] = score.winning;
  // A losing hand ends here with four fields, so a reader of the JSON must check `winning` before
  // looking for han, fu or payments.
  if (!score.winning) {
    j["reason"] = score.reason;
    j["reason_id"] = mahjong::NotWinningKey(score.why);
    return j;
  }
  j["han"] = score.han;
  j["fu"] = score.fu;
  Json yaku = Json::array();
  for (const mahjong::Yaku& y : score.yaku) yaku.push_back(Json{{"id", y.key()}, {"name", y.name}, {"han", y.han}});
  j["yaku"] = std::move(yaku);
  Json items = Json::array();
  for (const mahjong::FuItem& item : score.fuItems) {
    Json tiles = nullptr;
    // A negative block means the item belongs to no block of the reading, and its `tiles` stays
    // null.
    if (item.block >= 0) tiles = mahjong::ToString(score.reading.blocks[static_cast<std::size_t>(item.block)]);
    items.push_back(Json{{"id", item.key()}, {"fu", item.fu}, {"reason", item.reason}, {"tiles", tiles}});
  }
  // 喰い平和形 is no item of the count (it lifts 20 fu to 30); the JSON lists it last
  // as 10 fu under its own id, so that the items add up to `fu`.
  if (score.openPinfu) {
    const mahjong::FuKind kind = mahjong::FuKind::OpenPinfu;
    items.push_back(
        Json{{"id", mahjong::FuKey(kind)}, {"fu", 10}, {"reason", mahjong::FuReason(kind)}, {"tiles", nullptr}});
  }
  j["fu_items"] = std::move(items);
  if (score.limit == mahjong::Limit::None) {
    // Both keys are written as null, not left out, so each winning object has the same top-level
    // fields.
    j["limit"] = nullptr;
    j["limit_id"] = nullptr;
  } else {
    j["limit"] = mahjong::LimitName(score.limit);
    j["limit_id"] = LimitKey(score.limit);
  }
  j["yakuman"] = score.yakuman;
  j["base_points"] = score.basePoints;
  const mahjong::Payments& p = score.payments;
  if (!p.tsumo) {
    // `payments` holds exactly one key, `ron` or `tsumo`, which tells the reader the shape of what
    // is inside.
    j["payments"] = Json{{"ron", p.ron}};
  } else if (p.dealer) {
    j["payments"] = Json{{"tsumo", Json{{"all", p.all}}}};
  } else {
    j["payments"] = Json{{"tsumo", Json{{"dealer", p.fromDealer}, {"non_dealer", p.fromNonDealer}}}};
  }
  j["total"] = p.total;
  return j;
}

nlohmann::ordered_json ErrorJson(std::string_view message, std::string_view error_id) {
  nlohmann::ordered_json j;
  j["schema"] = kSchema;
  // The message may quote raw bytes from the input, and dump() throws on invalid UTF-8 by default,
  // so it is escaped here.
  j["error"] = OneLine(message);
  j["error_id"] = error_id;
  return j;
}

}  // namespace tools
