#include "tools/score/format.h"

#include <algorithm>
#include <array>
#include <charconv>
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
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) lo = 0xA0;  // no overlong forms
    if (c == 0xED) hi = 0x9F;  // no surrogates
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) lo = 0x90;
    if (c == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  if (b(i + 1) < lo || b(i + 1) > hi) return 0;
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
  if (hand.closed()) return "門前の手は、立直をかければロンでもアガれます";
  return "鳴いた手には、役牌やタンヤオなどの役が要ります";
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
    std::string out = std::string(score.reason) + "\n";
    if (score.why == mahjong::NotWinning::NoYaku) {
      out += NoYakuHint(hand);
      if (HoldsDora(hand)) out += "（ドラは役になりません）";
      out += "\n";
    }
    return out;
  }
  std::string out = "【役】\n";
  for (const mahjong::Yaku& y : score.yaku) {
    out += y.name;
    out += "　";
    out += y.yakuman > 0 ? YakumanWord(y.yakuman) : text::HanText(y.han);
    out += "\n";
  }
  const bool yakuman = score.limit == mahjong::Limit::Yakuman;
  if (!yakuman) {
    out += "【符】\n";
    for (const mahjong::FuItem& item : score.fuItems) {
      out += item.reason;
      out += "　" + text::FuText(item.fu) + "\n";
    }
    out += "計" + text::FuText(score.fuTotal);
    if (score.fu != score.fuTotal) out += " → " + text::FuText(score.fu);
    if (score.openPinfu) out += "（喰い平和形）";
    out += "\n";
  }
  out += "【点数】\n";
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
    // The dealer first, as the score table writes it.
    out += "ツモ：親" + Points(p.fromDealer) + "・子" + Points(p.fromNonDealer);
  }
  if (hand.honba > 0) out += "（" + text::SmallNumber(hand.honba) + "本場込み）";
  if (p.tsumo) out += "　計" + Points(p.total);
  out += "\n";
  if (riichiSticks) out += "供託：" + text::SmallNumber(*riichiSticks) + "本　" + Points(*riichiSticks * 1000) + "\n";
  return out;
}

namespace {

using namespace std::string_view_literals;

void AppendInt(std::string& out, long n) {
  char buf[24];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, n);
  out.append(buf, end);
}

// A JSON string: `"`, `\` and control characters escaped, everything else as it is
// (the texts are valid UTF-8: the engine's tables, and messages through OneLine).
void AppendString(std::string& out, std::string_view s) {
  static constexpr char kHex[] = "0123456789abcdef";
  static constexpr auto kEscaped = [] {
    std::array<bool, 256> e{};
    for (int c = 0; c < 0x20; ++c) e[static_cast<std::size_t>(c)] = true;
    e['"'] = e['\\'] = true;
    return e;
  }();
  out += '"';
  const auto escaped = [](char c) { return kEscaped[static_cast<unsigned char>(c)]; };
  std::size_t plain = 0;  // the start of the run not yet copied
  for (std::size_t i = static_cast<std::size_t>(std::find_if(s.begin(), s.end(), escaped) - s.begin()); i < s.size();
       ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (!kEscaped[c]) continue;
    out.append(s.substr(plain, i - plain));
    plain = i + 1;
    switch (c) {
      case '"': out += "\\\""sv; break;
      case '\\': out += "\\\\"sv; break;
      case '\b': out += "\\b"sv; break;
      case '\f': out += "\\f"sv; break;
      case '\n': out += "\\n"sv; break;
      case '\r': out += "\\r"sv; break;
      case '\t': out += "\\t"sv; break;
      default:
        out += "\\u00"sv;
        out += kHex[c >> 4];
        out += kHex[c & 15];
    }
  }
  out.append(s.substr(plain));
  out += '"';
}

// A block in the tile notation, red fives as plain fives (`789s`, `55z`, `1111m`).
void AppendBlock(std::string& out, const mahjong::Block& b) {
  const int n = mahjong::NumberOf(b.kind);
  const auto digit = [](int d) { return static_cast<char>('0' + d); };
  switch (b.type) {
    case mahjong::BlockType::Sequence:
      out += digit(n);
      out += digit(n + 1);
      out += digit(n + 2);
      break;
    case mahjong::BlockType::Triplet: out.append(3, digit(n)); break;
    case mahjong::BlockType::Quad: out.append(4, digit(n)); break;
    case mahjong::BlockType::Pair: out.append(2, digit(n)); break;
  }
  static constexpr char kSuits[] = {'m', 'p', 's', 'z'};
  out += kSuits[static_cast<int>(mahjong::SuitOf(b.kind))];
}

// `"key":` after the opening brace or a comma.
void Key(std::string& out, std::string_view key) {
  out += '"';
  out += key;
  out += "\":"sv;
}

}  // namespace

void AppendScoreJson(std::string& out, const mahjong::Score& score, std::optional<int> riichiSticks) {
  out += "{\"schema\":"sv;
  AppendInt(out, kSchema);
  if (!score.winning) {
    out += ",\"winning\":false,\"reason\":"sv;
    AppendString(out, score.reason);
    out += ",\"reason_id\":"sv;
    AppendString(out, mahjong::NotWinningKey(score.why));
    out += '}';
    return;
  }
  out += ",\"winning\":true,\"han\":"sv;
  AppendInt(out, score.han);
  out += ",\"fu\":"sv;
  AppendInt(out, score.fu);
  out += ",\"yaku\":["sv;
  bool first = true;
  for (const mahjong::Yaku& y : score.yaku) {
    out += first ? "{"sv : ",{"sv;
    first = false;
    Key(out, "id");
    AppendString(out, y.key());
    out += ',';
    Key(out, "name");
    AppendString(out, y.name);
    out += ',';
    Key(out, "han");
    AppendInt(out, y.han);
    out += '}';
  }
  out += "],\"fu_items\":["sv;
  first = true;
  auto item = [&](std::string_view id, int fu, std::string_view reason, const mahjong::Block* block) {
    out += first ? "{"sv : ",{"sv;
    first = false;
    Key(out, "id");
    AppendString(out, id);
    out += ',';
    Key(out, "fu");
    AppendInt(out, fu);
    out += ',';
    Key(out, "reason");
    AppendString(out, reason);
    out += ',';
    Key(out, "tiles");
    if (block == nullptr) {
      out += "null"sv;
    } else {
      out += '"';
      AppendBlock(out, *block);
      out += '"';
    }
    out += '}';
  };
  for (const mahjong::FuItem& f : score.fuItems) {
    item(f.key(), f.fu, f.reason, f.block >= 0 ? &score.reading.blocks[static_cast<std::size_t>(f.block)] : nullptr);
  }
  // 喰い平和形 is no item of the count (it lifts 20 fu to 30); the JSON lists it last
  // as 10 fu under its own id, so that the items add up to `fu`.
  if (score.openPinfu) {
    const mahjong::FuKind kind = mahjong::FuKind::OpenPinfu;
    item(mahjong::FuKey(kind), 10, mahjong::FuReason(kind), nullptr);
  }
  out += "],\"limit\":"sv;
  if (score.limit == mahjong::Limit::None) {
    out += "null,\"limit_id\":null"sv;
  } else {
    AppendString(out, mahjong::LimitName(score.limit));
    out += ",\"limit_id\":"sv;
    AppendString(out, LimitKey(score.limit));
  }
  out += ",\"yakuman\":"sv;
  AppendInt(out, score.yakuman);
  out += ",\"base_points\":"sv;
  AppendInt(out, score.basePoints);
  const mahjong::Payments& p = score.payments;
  if (!p.tsumo) {
    out += ",\"payments\":{\"ron\":"sv;
    AppendInt(out, p.ron);
    out += '}';
  } else if (p.dealer) {
    out += ",\"payments\":{\"tsumo\":{\"all\":"sv;
    AppendInt(out, p.all);
    out += "}}"sv;
  } else {
    out += ",\"payments\":{\"tsumo\":{\"dealer\":"sv;
    AppendInt(out, p.fromDealer);
    out += ",\"non_dealer\":"sv;
    AppendInt(out, p.fromNonDealer);
    out += "}}"sv;
  }
  out += ",\"total\":"sv;
  AppendInt(out, p.total);
  if (riichiSticks) {
    out += ",\"deposits\":"sv;
    AppendInt(out, *riichiSticks * 1000L);
  }
  out += '}';
}

void AppendErrorJson(std::string& out, std::string_view message, std::string_view error_id, long line) {
  out += "{\"schema\":"sv;
  AppendInt(out, kSchema);
  out += ",\"error\":"sv;
  AppendString(out, OneLine(message));
  out += ",\"error_id\":"sv;
  AppendString(out, error_id);
  if (line >= 0) {
    out += ",\"line\":"sv;
    AppendInt(out, line);
  }
  out += '}';
}

}  // namespace tools
