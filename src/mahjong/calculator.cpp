/*
 * Turns a command line into a scored mahjong hand and renders the result as Japanese text or one
 * line of JSON. RunCalculator drives it: ParseArguments fills a CalculatorRequest, Calculate
 * scores it, and one of the two formatters writes the Score. Options are recognised through two
 * tables, one for flags and one for options with a value. Errors are thrown where they are found
 * and become an exit status and a message in RunCalculator alone.
 */
#include "mahjong/calculator.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace mahjong {

namespace {

// Flags that take no value, and what each sets.
struct Flag {
  const char* name;
  // A plain function pointer is enough, since the table's lambdas capture nothing.
  void (*set)(CalculatorRequest&);
};

// Each entry only assigns a constant, so repeating or reordering flags changes nothing.
const Flag kFlags[] = {
    {"--tsumo", [](CalculatorRequest& r) { r.hand.tsumo = true; }},
    {"--riichi", [](CalculatorRequest& r) { r.hand.riichi = true; }},
    {"--double-riichi", [](CalculatorRequest& r) { r.hand.double_riichi = true; }},
    {"--ippatsu", [](CalculatorRequest& r) { r.hand.ippatsu = true; }},
    {"--haitei", [](CalculatorRequest& r) { r.hand.haitei = true; }},
    {"--houtei", [](CalculatorRequest& r) { r.hand.houtei = true; }},
    {"--rinshan", [](CalculatorRequest& r) { r.hand.rinshan = true; }},
    {"--chankan", [](CalculatorRequest& r) { r.hand.chankan = true; }},
    {"--tenhou", [](CalculatorRequest& r) { r.hand.tenhou = true; }},
    {"--chiihou", [](CalculatorRequest& r) { r.hand.chiihou = true; }},
    {"--no-open-tanyao", [](CalculatorRequest& r) { r.rules.open_tanyao = false; }},
    {"--kiriage", [](CalculatorRequest& r) { r.rules.kiriage = true; }},
    {"--no-kazoe", [](CalculatorRequest& r) { r.rules.kazoe_yakuman = false; }},
    {"--double-yakuman", [](CalculatorRequest& r) { r.rules.double_yakuman = true; }},
    {"--json", [](CalculatorRequest& r) { r.json = true; }},
    {"--help", [](CalculatorRequest& r) { r.help = true; }},
};

// A name listed here also needs a branch in ApplyValue, which silently ignores one it does not
// know.
const char* const kValueOptions[] = {"--win", "--chi", "--pon", "--kan", "--ankan", "--seat", "--round",
                                     "--dora", "--ura", "--honba", "--double-wind-pair-fu"};

// Takes one letter in either case. Its index in kWinds becomes the Wind value, so the array must
// keep that enum's order: 's' matches at index 1 and gives the Wind of value 1.
Wind ParseWind(const std::string& option, const std::string& value) {
  static const char kWinds[] = {'E', 'S', 'W', 'N'};
  if (value.size() == 1) {
    for (int i = 0; i < 4; ++i) {
      if (value[0] == kWinds[i] || value[0] == kWinds[i] + ('a' - 'A')) return static_cast<Wind>(i);
    }
  }
  throw UsageError(option + " takes E, S, W or N, not '" + value + "'");
}

// Both bounds are inclusive. from_chars skips no spaces and takes no plus sign, so "+5" fails;
// "12x" fails because p stops before end, and a number too large for int sets ec.
int ParseInt(const std::string& option, const std::string& value, int lo, int hi) {
  int n = 0;
  const char* end = value.data() + value.size();
  auto [p, ec] = std::from_chars(value.data(), end, n);
  if (value.empty() || ec != std::errc() || p != end || n < lo || n > hi) {
    throw UsageError(option + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                     ", not '" + value + "'");
  }
  return n;
}

// Melds and indicators pile up in the order given, while a repeated option of the other kinds
// replaces the earlier value. have_win tells ParseArguments not to fall back to the last concealed
// tile.
void ApplyValue(CalculatorRequest& r, const std::string& option, const std::string& value, bool& have_win) {
  if (option == "--win") {
    r.hand.win = ParseTile(value);
    have_win = true;
  } else if (option == "--chi") {
    r.hand.melds.push_back(MakeMeld(MeldType::Chi, value));
  } else if (option == "--pon") {
    r.hand.melds.push_back(MakeMeld(MeldType::Pon, value));
  } else if (option == "--kan") {
    r.hand.melds.push_back(MakeMeld(MeldType::OpenKan, value));
  } else if (option == "--ankan") {
    r.hand.melds.push_back(MakeMeld(MeldType::ClosedKan, value));
  } else if (option == "--seat") {
    r.hand.seat = ParseWind(option, value);
  } else if (option == "--round") {
    r.hand.round = ParseWind(option, value);
  } else if (option == "--dora") {
    r.hand.dora_indicators.push_back(ParseTile(value));
  } else if (option == "--ura") {
    r.hand.ura_indicators.push_back(ParseTile(value));
  } else if (option == "--honba") {
    r.hand.honba = ParseInt(option, value, 0, 999);
  } else if (option == "--double-wind-pair-fu") {
    if (value != "2" && value != "4") throw UsageError(option + " takes 2 or 4, not '" + value + "'");
    r.rules.double_wind_pair_fu = value[0] - '0';
  }
}

// 12345 -> "12,345".
std::string Points(int n) {
  std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in where the digits still to come are a multiple of three: for 12345 at i = 2,
    // with 5 - 2 = 3 left. The i > 0 test keeps 123 from starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
    out.push_back(digits[i]);
  }
  return out + "点";
}

std::string YakumanWord(int times) {
  switch (times) {
    case 1: return "役満";
    case 2: return "ダブル役満";
    case 3: return "トリプル役満";
    default: return std::to_string(times) + "倍役満";
  }
}

// Quotes and escapes a string for JSON. Bytes from 0x80 up pass through unchanged, so UTF-8 text
// stays intact; without the cast to unsigned char, a signed char would make them negative and have
// them escaped as control characters.
std::string JsonString(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out.push_back('\\');
      out.push_back(c);
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
      out += buf;
    } else {
      out.push_back(c);
    }
  }
  return out + "\"";
}

// The message with control characters written out, so it stays one line.
std::string OneLine(const std::string& s) {
  std::string out;
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (u < 0x20 || u == 0x7f) {
      // Other control bytes become two hex digits: 0x1b is written as \x1b.
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", static_cast<unsigned>(u));
      out += buf;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

CalculatorRequest ParseArguments(const std::vector<std::string>& args) {
  CalculatorRequest r;
  bool have_concealed = false;
  bool have_win = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Tested before the check for two dashes, which would reject it. Parsing goes on, so a bad
    // option after it still throws.
    if (arg == "-h") {
      r.help = true;
      continue;
    }
    // An argument without two leading dashes is the tile string, accepted once; one with a single
    // dash is reported as an unknown option instead of being parsed as tiles.
    if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
      if (!arg.empty() && arg[0] == '-') throw UsageError("unknown option '" + arg + "'");
      if (have_concealed) throw UsageError("unexpected argument '" + arg + "': the concealed tiles are already given");
      r.hand.concealed = ParseTiles(arg);
      have_concealed = true;
      continue;
    }
    // Without an '=' eq is npos and substr keeps the whole argument, so "--seat=S" and "--seat S"
    // both give the name "--seat".
    const std::size_t eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    const bool takes_value = std::find(std::begin(kValueOptions), std::end(kValueOptions), name) != std::end(kValueOptions);
    if (takes_value) {
      std::string value;
      if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
      } else if (i + 1 < args.size()) {
        // The next argument is taken whatever it looks like: in "--win --json" the value is
        // "--json". Advancing i keeps it from being read a second time.
        value = args[++i];
      } else {
        throw UsageError("option " + name + " needs a value");
      }
      ApplyValue(r, name, value, have_win);
      continue;
    }
    const auto flag = std::find_if(std::begin(kFlags), std::end(kFlags), [&](const Flag& f) { return name == f.name; });
    if (flag == std::end(kFlags)) throw UsageError("unknown option '" + name + "'");
    if (eq != std::string::npos) throw UsageError("option " + name + " takes no value");
    flag->set(r);
  }
  // Comes before the check for tiles, so help can be asked for on its own.
  if (r.help) return r;
  if (!have_concealed) throw UsageError("missing the concealed tiles (try --help)");
  // Waits until the loop is done, because --win may stand before or after the tiles.
  if (!have_win) r.hand.win = r.hand.concealed.back();
  return r;
}

std::string FormatText(const Hand& hand, const Score& score) {
  if (!score.winning) return std::string(score.reason) + "\n";
  std::string out = "【役】\n";
  for (const Yaku& y : score.yaku) {
    out += std::string(y.name()) + "　" + (y.yakuman > 0 ? YakumanWord(y.yakuman) : std::to_string(y.han) + "翻") + "\n";
  }
  const bool yakuman = score.limit == Limit::Yakuman;
  if (!yakuman) {
    out += "【符】\n";
    for (const FuItem& item : score.fu_items) out += std::string(item.reason()) + "　" + std::to_string(item.fu) + "符\n";
    out += "計" + std::to_string(score.fu_total) + "符";
    // The arrow appears only where the counted and the scored fu differ, as when 32 is scored as
    // 40.
    if (score.fu != score.fu_total) out += " → " + std::to_string(score.fu) + "符";
    out += "\n";
  }
  out += "【点数】\n";
  // Worked out again with a honba count of 0, so this line gives the value of the hand alone,
  // while the lines below print score.payments.
  const int value = MakePayments(score.base_points, hand.dealer(), hand.tsumo, 0).total;
  if (yakuman) {
    out += YakumanWord(score.yakuman);
  } else {
    out += std::to_string(score.han) + "翻";
    out += std::to_string(score.fu) + "符";
    if (score.limit != Limit::None) out += std::string("　") + LimitName(score.limit);
  }
  out += "　" + Points(value) + "\n";

  const Payments& p = score.payments;
  out += hand.dealer() ? "親の" : "子の";
  // Which Payments fields are read depends on the win: ron for a single payer, all for a dealer's
  // tsumo, and the two separate shares for a non-dealer's tsumo.
  if (!p.tsumo) {
    out += "ロン：" + Points(p.ron);
  } else if (p.dealer) {
    out += "ツモ：" + Points(p.all) + "オール";
  } else {
    out += "ツモ：子" + Points(p.from_non_dealer) + "・親" + Points(p.from_dealer);
  }
  if (hand.honba > 0) out += "（" + std::to_string(hand.honba) + "本場込み）";
  if (p.tsumo) out += "　計" + Points(p.total);
  out += "\n";
  return out;
}

// Names, keys and reasons go through JsonString; numbers are written bare, without the thousands
// commas of the text form.
std::string FormatJson(const Score& score) {
  if (!score.winning) return "{\"winning\": false, \"reason\": " + JsonString(score.reason) + "}\n";
  std::string out = "{\"winning\": true, \"han\": " + std::to_string(score.han) + ", \"fu\": " + std::to_string(score.fu);
  out += ", \"yaku\": [";
  for (std::size_t i = 0; i < score.yaku.size(); ++i) {
    const Yaku& y = score.yaku[i];
    if (i > 0) out += ", ";
    out += "{\"id\": " + JsonString(y.key()) + ", \"name\": " + JsonString(y.name()) + ", \"han\": " + std::to_string(y.han) + "}";
  }
  out += "], \"fu_items\": [";
  for (std::size_t i = 0; i < score.fu_items.size(); ++i) {
    if (i > 0) out += ", ";
    out += "{\"fu\": " + std::to_string(score.fu_items[i].fu) + ", \"reason\": " + JsonString(score.fu_items[i].reason()) + "}";
  }
  out += "], \"limit\": ";
  out += score.limit == Limit::None ? "null" : JsonString(LimitName(score.limit));
  out += ", \"yakuman\": " + std::to_string(score.yakuman);
  out += ", \"base_points\": " + std::to_string(score.base_points);
  const Payments& p = score.payments;
  out += ", \"payments\": ";
  // Readers can tell the cases apart by key: "ron" holds a number, while "tsumo" holds an object
  // with either "all" or "dealer" and "non_dealer".
  if (!p.tsumo) {
    out += "{\"ron\": " + std::to_string(p.ron) + "}";
  } else if (p.dealer) {
    out += "{\"tsumo\": {\"all\": " + std::to_string(p.all) + "}}";
  } else {
    out += "{\"tsumo\": {\"dealer\": " + std::to_string(p.from_dealer) + ", \"non_dealer\": " +
           std::to_string(p.from_non_dealer) + "}}";
  }
  out += ", \"total\": " + std::to_string(p.total) + "}\n";
  return out;
}

// Nothing ties this text to kFlags and kValueOptions, so a change to either table has to be
// repeated here by hand.
std::string Usage() {
  return "usage: tallymora-score CONCEALED [--win TILE] [melds] [situation] [rules] [--json]\n"
         "\n"
         "  CONCEALED            concealed tiles with the winning tile, e.g. 234m567p23477s11z (0 = red five)\n"
         "  --win TILE           the winning tile (default: the last tile of CONCEALED)\n"
         "melds (repeatable, in the order called):\n"
         "  --chi 345m  --pon 777z  --kan 1111p (open or added kan)  --ankan 9999s (closed kan)\n"
         "situation:\n"
         "  --tsumo --riichi --double-riichi --ippatsu --haitei --houtei --rinshan --chankan\n"
         "  --tenhou --chiihou --seat E|S|W|N (default E, the dealer) --round E|S|W|N (default E)\n"
         "  --dora TILE (indicator, repeatable) --ura TILE (repeatable) --honba N\n"
         "rules:\n"
         "  --no-open-tanyao --kiriage --no-kazoe --double-yakuman --double-wind-pair-fu 2|4\n"
         "output:\n"
         "  --json               one JSON object instead of the text form\n"
         "exit status: 0 winning hand, 1 not a winning hand, 2 bad input\n";
}

// Status starts at 0, which is also what a help request returns.
CalculatorResult RunCalculator(const std::vector<std::string>& args) {
  CalculatorResult result;
  try {
    const CalculatorRequest request = ParseArguments(args);
    if (request.help) {
      result.out = Usage();
      return result;
    }
    const Score score = Calculate(request.hand, request.rules);
    result.out = request.json ? FormatJson(score) : FormatText(request.hand, score);
    result.status = score.winning ? 0 : 1;
  } catch (const Error& e) {
    // Only Error and its derived types end up here; any other exception passes to the caller.
    // OneLine is needed because messages quote arguments, which can contain a newline.
    result.status = 2;
    result.out.clear();
    result.err = "tallymora-score: " + OneLine(e.what()) + "\n";
  }
  return result;
}

}  // namespace mahjong
