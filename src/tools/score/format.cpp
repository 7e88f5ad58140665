#include "tools/score/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "text/mahjong_names.h"
#include "text/numbers.h"
#include "text/payments.h"
#include "text/table.h"

namespace tools {

namespace {

// 12345 -> "12,345点".
std::string Points(int n) { return text::Format("calc.points", {{"points", text::GroupedNumber(n)}}); }

std::string YakumanWord(int times) {
  switch (times) {
    case 1: return text::Text("calc.yakuman.single");
    case 2: return text::Text("calc.yakuman.double");
    case 3: return text::Text("calc.yakuman.triple");
    default: return text::Format("calc.yakuman.times", {{"times", std::to_string(times)}});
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

namespace {

// The hint after "役がありません": what the hand lacks to win.
std::string_view NoYakuHint(const mahjong::Hand& hand) {
  // A closed hand won by tsumo always has 門前清自摸和, and riichi is a yaku: a closed
  // hand without one is a ron without riichi.
  if (hand.closed()) return text::Get("calc.no_yaku_hint.closed");
  return text::Get("calc.no_yaku_hint.open");
}

// Whether the hand holds a dora or a red five, which a player may take for a yaku.
bool HoldsDora(const mahjong::Hand& hand) {
  auto dora = [&](const mahjong::Tile& t) {
    if (t.red) return true;
    return std::any_of(hand.doraIndicators.begin(), hand.doraIndicators.end(),
                       [&](const mahjong::Tile& i) { return mahjong::DoraFromIndicator(i.kind) == t.kind; });
  };
  if (std::any_of(hand.concealed.begin(), hand.concealed.end(), dora)) return true;
  return std::any_of(hand.melds.begin(), hand.melds.end(),
                     [&](const mahjong::Meld& m) { return std::any_of(m.tiles.begin(), m.tiles.end(), dora); });
}

}  // namespace

std::string FormatText(const mahjong::Hand& hand, const mahjong::Score& score, std::optional<int> riichiSticks) {
  if (!score.winning) {
    std::string out = std::string(text::NotWinningReason(score.why)) + "\n";
    if (score.why == mahjong::NotWinning::NoYaku) {
      out += NoYakuHint(hand);
      if (HoldsDora(hand)) out += text::Get("calc.dora_is_no_yaku");
      out += "\n";
    }
    return out;
  }
  std::string out = text::Text("calc.yaku_heading") + "\n";
  for (const mahjong::Yaku& y : score.yaku) {
    const std::string han = y.yakuman > 0 ? YakumanWord(y.yakuman) : text::HanText(y.han);
    out += text::Format("calc.yaku_line", {{"name", text::YakuName(y)}, {"han", han}}) + "\n";
  }
  const bool yakuman = score.limit == mahjong::Limit::Yakuman;
  if (!yakuman) {
    out += text::Text("calc.fu_heading") + "\n";
    for (const mahjong::FuItem& item : score.fuItems) {
      out +=
          text::Format("calc.fu_line", {{"reason", text::FuReason(item.kind)}, {"fu", text::FuText(item.fu)}}) + "\n";
    }
    out += text::Format("calc.fu_total", {{"fu", text::FuText(score.fuTotal)}});
    if (score.fu != score.fuTotal) out += text::Format("calc.fu_rounded", {{"fu", text::FuText(score.fu)}});
    if (score.openPinfu) out += text::Get("calc.open_pinfu");
    out += "\n";
  }
  out += text::Text("calc.points_heading") + "\n";
  const int value = mahjong::MakePayments(score.basePoints, hand.dealer(), hand.tsumo, 0).total;
  std::string worth;
  if (yakuman) {
    worth = YakumanWord(score.yakuman);
  } else {
    worth = text::Format("calc.han_fu", {{"han", text::HanText(score.han)}, {"fu", text::FuText(score.fu)}});
    if (score.limit != mahjong::Limit::None) {
      worth = text::Format("calc.with_limit", {{"han_fu", worth}, {"limit", text::LimitName(score.limit)}});
    }
  }
  out += text::Format("calc.value_line", {{"worth", worth}, {"points", Points(value)}}) + "\n";

  const mahjong::Payments& p = score.payments;
  const std::string payment = text::PaymentText(p, text::PaymentStyle::Calculator);
  out += hand.dealer() ? text::Format("calc.payment_line.dealer", {{"payment", payment}})
                       : text::Format("calc.payment_line.non_dealer", {{"payment", payment}});
  if (hand.honba > 0) out += text::Format("calc.honba", {{"honba", text::SmallNumber(hand.honba)}});
  if (p.tsumo) out += text::Format("calc.tsumo_total", {{"points", Points(p.total)}});
  out += "\n";
  if (riichiSticks) {
    out += text::Format("calc.deposits",
                        {{"sticks", text::SmallNumber(*riichiSticks)}, {"points", Points(*riichiSticks * 1000)}});
    out += "\n";
  }
  return out;
}

namespace {

// The JSON is written through a pointer into room made beforehand (ScoreJsonBound):
// the answers are short and many, and std::string's checks on every append would
// cost as much as the writing.
struct Writer {
  char* p;

  void Raw(std::string_view s) {
    std::memcpy(p, s.data(), s.size());
    p += s.size();
  }
  void Char(char c) { *p++ = c; }
  void Int(long n) { p = std::to_chars(p, p + 24, n).ptr; }

  // A JSON string: `"`, `\` and control characters escaped, everything else as it is
  // (the texts are valid UTF-8: the engine's tables, and messages through OneLine).
  // At most six bytes a byte and the quotes.
  void String(std::string_view s) {
    static constexpr char kHex[] = "0123456789abcdef";
    static constexpr auto kEscaped = [] {
      std::array<bool, 256> e{};
      for (int c = 0; c < 0x20; ++c) e[static_cast<std::size_t>(c)] = true;
      e['"'] = e['\\'] = true;
      return e;
    }();
    Char('"');
    for (std::size_t i = 0;;) {
      // The run up to the next byte to escape, copied at once.
      std::size_t j = i;
      while (j < s.size() && !kEscaped[static_cast<unsigned char>(s[j])]) ++j;
      Raw(s.substr(i, j - i));
      if (j == s.size()) break;
      const auto c = static_cast<unsigned char>(s[j]);
      i = j + 1;
      *p++ = '\\';
      switch (c) {
        case '"': *p++ = '"'; break;
        case '\\': *p++ = '\\'; break;
        case '\b': *p++ = 'b'; break;
        case '\f': *p++ = 'f'; break;
        case '\n': *p++ = 'n'; break;
        case '\r': *p++ = 'r'; break;
        case '\t': *p++ = 't'; break;
        default:
          Raw("u00");
          *p++ = kHex[c >> 4];
          *p++ = kHex[c & 15];
      }
    }
    Char('"');
  }

  // A block in the tile notation, red fives as plain fives (`789s`, `55z`, `1111m`).
  void Block(const mahjong::Block& b) {
    const char d = static_cast<char>('0' + mahjong::NumberOf(b.kind));
    switch (b.type) {
      case mahjong::BlockType::Sequence:
        *p++ = d;
        *p++ = static_cast<char>(d + 1);
        *p++ = static_cast<char>(d + 2);
        break;
      case mahjong::BlockType::Triplet: p = std::fill_n(p, 3, d); break;
      case mahjong::BlockType::Quad: p = std::fill_n(p, 4, d); break;
      case mahjong::BlockType::Pair: p = std::fill_n(p, 2, d); break;
    }
    static constexpr char kSuits[] = {'m', 'p', 's', 'z'};
    *p++ = kSuits[static_cast<int>(mahjong::SuitOf(b.kind))];
  }
};

// Room for one string written by Writer::String.
constexpr std::size_t StringBound(std::string_view s) { return 6 * s.size() + 2; }

// The JSON's names are Japanese (`name`, `reason`, `limit`) whatever language the text
// form is in, and each yaku has its English `name_en` too.
constexpr std::string_view kJa = "ja", kEn = "en";

}  // namespace

std::size_t ScoreJsonBound(const mahjong::Score& score) {
  // The keys, brackets and numbers of the object itself, and of each entry.
  std::size_t n = 400;
  if (!score.winning)
    return n + StringBound(text::NotWinningReasonIn(kJa, score.why)) + StringBound(mahjong::NotWinningKey(score.why));
  for (const mahjong::Yaku& y : score.yaku) {
    n += 80 + StringBound(y.key()) + StringBound(text::YakuNameIn(kJa, y)) + StringBound(text::YakuNameIn(kEn, y));
  }
  for (const mahjong::FuItem& f : score.fuItems) {
    n += 80 + StringBound(f.key()) + StringBound(text::FuReasonIn(kJa, f.kind));
  }
  n += 80 + StringBound(mahjong::FuKey(mahjong::FuKind::OpenPinfu)) +
       StringBound(text::FuReasonIn(kJa, mahjong::FuKind::OpenPinfu));
  n += StringBound(text::LimitNameIn(kJa, score.limit)) + StringBound(mahjong::LimitKey(score.limit));
  return n;
}

char* WriteScoreJson(char* at, const mahjong::Score& score, std::optional<int> riichiSticks) {
  Writer w{at};
  w.Raw("{\"schema\":");
  w.Int(kSchema);
  if (!score.winning) {
    w.Raw(",\"winning\":false,\"reason\":");
    w.String(text::NotWinningReasonIn(kJa, score.why));
    w.Raw(",\"reason_id\":");
    w.String(mahjong::NotWinningKey(score.why));
    w.Char('}');
    return w.p;
  }
  w.Raw(",\"winning\":true,\"han\":");
  w.Int(score.han);
  w.Raw(",\"fu\":");
  w.Int(score.fu);
  w.Raw(",\"yaku\":[");
  bool first = true;
  for (const mahjong::Yaku& y : score.yaku) {
    w.Raw(first ? "{\"id\":" : ",{\"id\":");
    first = false;
    w.String(y.key());
    w.Raw(",\"name\":");
    w.String(text::YakuNameIn(kJa, y));
    w.Raw(",\"name_en\":");
    w.String(text::YakuNameIn(kEn, y));
    w.Raw(",\"han\":");
    w.Int(y.han);
    w.Char('}');
  }
  w.Raw("],\"fu_items\":[");
  first = true;
  auto item = [&](std::string_view id, int fu, std::string_view reason, const mahjong::Block* block) {
    w.Raw(first ? "{\"id\":" : ",{\"id\":");
    first = false;
    w.String(id);
    w.Raw(",\"fu\":");
    w.Int(fu);
    w.Raw(",\"reason\":");
    w.String(reason);
    w.Raw(",\"tiles\":");
    if (block == nullptr) {
      w.Raw("null");
    } else {
      w.Char('"');
      w.Block(*block);
      w.Char('"');
    }
    w.Char('}');
  };
  for (const mahjong::FuItem& f : score.fuItems) {
    item(f.key(), f.fu, text::FuReasonIn(kJa, f.kind),
         f.block >= 0 ? &score.reading.blocks[static_cast<std::size_t>(f.block)] : nullptr);
  }
  // 喰い平和形 is no item of the count (it lifts 20 fu to 30); the JSON lists it last
  // as 10 fu under its own id, so that the items add up to `fu`.
  if (score.openPinfu) {
    const mahjong::FuKind kind = mahjong::FuKind::OpenPinfu;
    item(mahjong::FuKey(kind), 10, text::FuReasonIn(kJa, kind), nullptr);
  }
  w.Raw("],\"limit\":");
  if (score.limit == mahjong::Limit::None) {
    w.Raw("null,\"limit_id\":null");
  } else {
    w.String(text::LimitNameIn(kJa, score.limit));
    w.Raw(",\"limit_id\":");
    w.String(mahjong::LimitKey(score.limit));
  }
  w.Raw(",\"yakuman\":");
  w.Int(score.yakuman);
  w.Raw(",\"base_points\":");
  w.Int(score.basePoints);
  const mahjong::Payments& p = score.payments;
  if (!p.tsumo) {
    w.Raw(",\"payments\":{\"ron\":");
    w.Int(p.ron);
    w.Char('}');
  } else if (p.dealer) {
    w.Raw(",\"payments\":{\"tsumo\":{\"all\":");
    w.Int(p.all);
    w.Raw("}}");
  } else {
    w.Raw(",\"payments\":{\"tsumo\":{\"dealer\":");
    w.Int(p.fromDealer);
    w.Raw(",\"non_dealer\":");
    w.Int(p.fromNonDealer);
    w.Raw("}}");
  }
  w.Raw(",\"total\":");
  w.Int(p.total);
  if (riichiSticks) {
    w.Raw(",\"deposits\":");
    w.Int(*riichiSticks * 1000L);
  }
  w.Char('}');
  return w.p;
}

void AppendScoreJson(std::string& out, const mahjong::Score& score, std::optional<int> riichiSticks) {
  const std::size_t old = out.size();
  out.resize(old + ScoreJsonBound(score));
  out.resize(static_cast<std::size_t>(WriteScoreJson(out.data() + old, score, riichiSticks) - out.data()));
}

void AppendErrorJson(std::string& out, std::string_view message, std::string_view error_id, long line) {
  const std::string text = OneLine(message);
  const std::size_t old = out.size();
  out.resize(old + 100 + StringBound(text) + StringBound(error_id));
  Writer w{out.data() + old};
  w.Raw("{\"schema\":");
  w.Int(kSchema);
  w.Raw(",\"error\":");
  w.String(text);
  w.Raw(",\"error_id\":");
  w.String(error_id);
  if (line >= 0) {
    w.Raw(",\"line\":");
    w.Int(line);
  }
  w.Char('}');
  out.resize(static_cast<std::size_t>(w.p - out.data()));
}

}  // namespace tools
