#include "tools/score/request.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "text/table.h"

namespace tools {

namespace {

// The options that may be given once, by their slot in ScoreParser::once_.
enum OnceSlot { kWin, kSeat, kRound, kHonba, kPairFu, kRiichiSticks, kGenerate, kSeed, kLang, kOnceSlots };

enum class Kind {
  Flag,    // no value; `set` applies it
  Once,    // one value, kept in a slot
  Repeat,  // a dora or ura-dora indicator
  Meld,    // a meld's tiles
};

struct OptionSpec {
  std::string_view name;
  Kind kind;
  int slot;  // Once: the slot; Repeat: 0 dora, 1 ura; Meld: the MeldType
  void (*set)(ScoreRequest&);
  const char* value;  // the value's name in the usage; nullptr for a flag
  const char* help;
  const char* group;
};

constexpr const char* kMelds = "Melds (repeatable, in the order called; their tiles are not in CONCEALED)";
constexpr const char* kSituation = "Situation";
constexpr const char* kRules = "Rules";
constexpr const char* kOutput = "Output";

constexpr int Meld(mahjong::MeldType t) { return static_cast<int>(t); }

// Every option, in the order of the usage. `-h`/`--help` and `--version` are found
// before the others are read, so they have no entry here.
const OptionSpec kOptions[] = {
    {"--win", Kind::Once, kWin, nullptr, "TILE", "The winning tile (default: the last tile of CONCEALED)", nullptr},
    {"--chi", Kind::Meld, Meld(mahjong::MeldType::Chi), nullptr, "TILES", "A called sequence, e.g. 345m", kMelds},
    {"--pon", Kind::Meld, Meld(mahjong::MeldType::Pon), nullptr, "TILES", "A called triplet, e.g. 777z", kMelds},
    {"--kan", Kind::Meld, Meld(mahjong::MeldType::OpenKan), nullptr, "TILES", "An open or added kan, e.g. 1111p",
     kMelds},
    {"--ankan", Kind::Meld, Meld(mahjong::MeldType::ClosedKan), nullptr, "TILES", "A closed kan, e.g. 9999s", kMelds},
    {"--tsumo", Kind::Flag, 0, [](ScoreRequest& r) { r.hand.tsumo = true; }, nullptr, "Won by tsumo (default: ron)",
     kSituation},
    {"--riichi", Kind::Flag, 0, [](ScoreRequest& r) { r.hand.riichi = true; }, nullptr, "Riichi", kSituation},
    {"--double-riichi", Kind::Flag, 0, [](ScoreRequest& r) { r.hand.doubleRiichi = true; }, nullptr, "Double riichi",
     kSituation},
    {"--ippatsu", Kind::Flag, 0, [](ScoreRequest& r) { r.hand.ippatsu = true; }, nullptr, "Ippatsu", kSituation},
    {"--haitei", Kind::Flag, 0, [](ScoreRequest& r) { r.hand.haitei = true; }, nullptr, "Tsumo on the last tile",
     kSituation},
    {"--houtei", Kind::Flag, 0, [](ScoreRequest& r) { r.hand.houtei = true; }, nullptr, "Ron on the last discard",
     kSituation},
    {"--rinshan", Kind::Flag, 0, [](ScoreRequest& r) { r.hand.rinshan = true; }, nullptr,
     "Tsumo on a kan's replacement tile", kSituation},
    {"--chankan", Kind::Flag, 0, [](ScoreRequest& r) { r.hand.chankan = true; }, nullptr,
     "Ron on a tile added to a kan", kSituation},
    {"--tenhou", Kind::Flag, 0, [](ScoreRequest& r) { r.hand.tenhou = true; }, nullptr,
     "The dealer's win on the dealt hand (a tsumo)", kSituation},
    {"--chiihou", Kind::Flag, 0, [](ScoreRequest& r) { r.hand.chiihou = true; }, nullptr,
     "A non-dealer's win on the first draw (a tsumo)", kSituation},
    {"--seat", Kind::Once, kSeat, nullptr, "WIND", "Seat wind: E, S, W or N in capitals (default E, the dealer)",
     kSituation},
    {"--round", Kind::Once, kRound, nullptr, "WIND", "Round wind: E, S, W or N in capitals (default E)", kSituation},
    {"--dora", Kind::Repeat, 0, nullptr, "TILE", "A dora indicator (repeatable); the dora is the next tile",
     kSituation},
    {"--ura", Kind::Repeat, 1, nullptr, "TILE", "An ura-dora indicator (repeatable)", kSituation},
    {"--honba", Kind::Once, kHonba, nullptr, "N", "Counters on the table, 0 to 999 (default 0)", kSituation},
    {"--riichi-sticks", Kind::Once, kRiichiSticks, nullptr, "N",
     "Riichi deposits on the table, 0 to 999, 1,000 points each to the winner", kSituation},
    {"--no-open-tanyao", Kind::Flag, 0, [](ScoreRequest& r) { r.rules.openTanyao = false; }, nullptr,
     "Tanyao needs a closed hand", kRules},
    {"--kiriage", Kind::Flag, 0, [](ScoreRequest& r) { r.rules.kiriage = true; }, nullptr,
     "Round 4 han 30 fu and 3 han 60 fu up to mangan", kRules},
    {"--no-kazoe", Kind::Flag, 0, [](ScoreRequest& r) { r.rules.kazoeYakuman = false; }, nullptr,
     "13 han and more stop at sanbaiman", kRules},
    {"--double-yakuman", Kind::Flag, 0, [](ScoreRequest& r) { r.rules.doubleYakuman = true; }, nullptr,
     "The 13-sided kokushi, single-wait suuankou, nine-sided chuuren and daisuushii count twice", kRules},
    {"--double-wind-pair-fu", Kind::Once, kPairFu, nullptr, "FU", "Fu of a double-wind pair, 2 or 4 (default 4)",
     kRules},
    {"--json", Kind::Flag, 0, [](ScoreRequest& r) { r.json = true; }, nullptr,
     "One JSON object instead of the text form", kOutput},
    {"--batch", Kind::Flag, 0, [](ScoreRequest& r) { r.batch = true; }, nullptr,
     "Read hands from standard input, one a line written as these arguments; answer each with one JSON line", kOutput},
    {"--generate", Kind::Once, kGenerate, nullptr, "N",
     "Write N generated winning hands (1 to 10,000,000), one a line, each a --batch line", kOutput},
    {"--seed", Kind::Once, kSeed, nullptr, "S", "The seed of --generate, 0 to 2^64-1 (default 1)", kOutput},
    {"--lang", Kind::Once, kLang, nullptr, "LANG",
     "Language of the text form: ja or en (default ja); the JSON is the same in both", kOutput},
};

constexpr std::string_view kOnceNames[kOnceSlots] = {
    "--win",           "--seat",     "--round", "--honba", "--double-wind-pair-fu",
    "--riichi-sticks", "--generate", "--seed",  "--lang"};

const OptionSpec* FindOption(std::string_view name) {
  for (const OptionSpec& o : kOptions) {
    if (o.name == name) return &o;
  }
  return nullptr;
}

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

mahjong::Wind ParseWind(std::string_view option, std::string_view value) {
  static constexpr char kWinds[] = {'E', 'S', 'W', 'N'};
  if (value.size() == 1) {
    for (int i = 0; i < 4; ++i) {
      if (value[0] == kWinds[i]) return static_cast<mahjong::Wind>(i);
    }
  }
  throw UsageError(std::string(option) + " takes E, S, W or N (capital letters), not " + Quoted(value));
}

// A plain decimal whole number: no sign, no hexadecimal or other prefix, no blanks.
int ParseInt(std::string_view option, std::string_view value, int lo, int hi) {
  int n = 0;
  const char* end = value.data() + value.size();
  auto [p, ec] = std::from_chars(value.data(), end, n);
  if (value.empty() || ec != std::errc() || p != end || n < lo || n > hi) {
    throw UsageError(std::string(option) + " takes a whole number from " + std::to_string(lo) + " to " +
                     std::to_string(hi) + ", not " + Quoted(value));
  }
  return n;
}

// A seed: a plain decimal whole number that fits in 64 bits.
std::uint64_t ParseSeed(std::string_view value) {
  std::uint64_t n = 0;
  const char* end = value.data() + value.size();
  auto [p, ec] = std::from_chars(value.data(), end, n);
  if (value.empty() || ec != std::errc() || p != end) {
    throw UsageError("--seed takes a whole number from 0 to 18446744073709551615, not " + Quoted(value));
  }
  return n;
}

}  // namespace

void ScoreParser::Parse(std::span<const std::string_view> words, ScoreRequest& r) {
  r.hand.concealed.clear();
  r.hand.melds.clear();
  r.hand.doraIndicators.clear();
  r.hand.uraIndicators.clear();
  {
    // Everything else back to its default; the vectors keep their storage.
    mahjong::Hand hand;
    std::swap(hand.concealed, r.hand.concealed);
    std::swap(hand.melds, r.hand.melds);
    std::swap(hand.doraIndicators, r.hand.doraIndicators);
    std::swap(hand.uraIndicators, r.hand.uraIndicators);
    r.hand = std::move(hand);
  }
  r.rules = mahjong::Rules{};
  r.riichiSticks.reset();
  r.json = r.batch = r.help = r.version = false;
  r.generate = 0;
  r.seed = 1;
  r.language = "ja";

  // The usage and the version win over everything else on the line, bad words included.
  if (std::find(words.begin(), words.end(), "-h") != words.end() ||
      std::find(words.begin(), words.end(), "--help") != words.end()) {
    r.help = true;
    return;
  }
  if (std::find(words.begin(), words.end(), "--version") != words.end()) {
    r.version = true;
    return;
  }

  concealed_.clear();
  once_.assign(kOnceSlots, Once{});
  dora_.clear();
  ura_.clear();
  melds_.clear();
  const char* handOption = nullptr;  // the first option that describes a hand, for --generate
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (word.size() < 2 || word[0] != '-') {
      concealed_.push_back(word);
      continue;
    }
    const std::size_t eq = word.find('=');
    const std::string_view name = word.substr(0, eq);
    const OptionSpec* o = FindOption(name);
    if (o == nullptr) throw UsageError("The following argument was not expected: " + std::string(word));
    if (handOption == nullptr && (o->group == kMelds || o->group == kSituation || o->name == "--win")) {
      handOption = o->name.data();
    }
    if (o->kind == Kind::Flag) {
      if (eq != std::string_view::npos) {
        throw UsageError(std::string(name) + " takes no value, not " + Quoted(word.substr(eq + 1)));
      }
      o->set(r);
      continue;
    }
    // A value after `=`, or the next word whatever it looks like.
    std::string_view value;
    if (eq != std::string_view::npos) {
      value = word.substr(eq + 1);
    } else if (i + 1 < words.size()) {
      value = words[++i];
    } else {
      throw UsageError(std::string(name) + ": 1 required " + o->value + " missing");
    }
    switch (o->kind) {
      case Kind::Once: {
        Once& slot = once_[static_cast<std::size_t>(o->slot)];
        if (slot.count == 0) slot.first = value;
        if (slot.count == 1) slot.second = value;
        ++slot.count;
        break;
      }
      case Kind::Repeat: (o->slot == 0 ? dora_ : ura_).push_back(value); break;
      case Kind::Meld: melds_.emplace_back(static_cast<mahjong::MeldType>(o->slot), value); break;
      case Kind::Flag: break;
    }
  }

  // The one value of an option that may be given once, or nullptr when it was not given.
  auto once = [this](OnceSlot s) -> const std::string_view* {
    const Once& slot = once_[s];
    if (slot.count > 1) {
      throw UsageError(std::string(kOnceNames[s]) + " is given " + std::to_string(slot.count) + " times (" +
                       Quoted(slot.first) + " and " + Quoted(slot.second) + "); give it once");
    }
    return slot.count == 0 ? nullptr : &slot.first;
  };

  if (const std::string_view* v = once(kLang)) {
    const auto languages = text::Languages();
    const auto found = std::find(languages.begin(), languages.end(), *v);
    if (found == languages.end()) throw UsageError("--lang takes ja or en, not " + Quoted(*v));
    r.language = *found;  // the table's own code, which outlives the line
  }
  if (const std::string_view* v = once(kPairFu)) {
    if (*v != "2" && *v != "4") throw UsageError("--double-wind-pair-fu takes 2 or 4, not " + Quoted(*v));
    r.rules.doubleWindPairFu = (*v)[0] - '0';
  }
  if (const std::string_view* v = once(kGenerate)) {
    r.generate = ParseInt("--generate", *v, 1, 10'000'000);
    if (r.batch || r.json)
      throw UsageError(std::string("--generate writes batch lines; it does not go with ") +
                       (r.batch ? "--batch" : "--json"));
    if (!concealed_.empty())
      throw UsageError("--generate deals its own hands; unexpected tiles " + Quoted(concealed_[0]));
    if (handOption != nullptr) {
      throw UsageError(std::string("--generate deals its own hands and their situations; unexpected ") + handOption);
    }
  }
  if (const std::string_view* v = once(kSeed)) {
    if (r.generate == 0) throw UsageError("--seed is the seed of --generate and goes with it");
    r.seed = ParseSeed(*v);
  }
  if (r.generate > 0) {
    return;  // the rest of the words are rules, already read
  }
  if (r.batch) {
    if (!concealed_.empty()) {
      throw UsageError("--batch reads the hands from standard input; unexpected tiles " + Quoted(concealed_[0]));
    }
    if (once_[kWin].count > 0 || !melds_.empty() || !dora_.empty() || !ura_.empty()) {
      throw UsageError("--batch takes the tiles of each hand from its line, not from the command line");
    }
  } else if (concealed_.empty()) {
    throw UsageError("missing the concealed tiles (try --help)");
  } else if (concealed_.size() > 1) {
    throw UsageError("unexpected argument " + Quoted(concealed_[1]) + ": the concealed tiles are already given");
  } else {
    mahjong::ParseTilesInto(concealed_[0], r.hand.concealed);
  }
  for (const auto& [type, tiles] : melds_) r.hand.melds.push_back(mahjong::MakeMeld(type, tiles));
  const std::string_view* win = once(kWin);
  if (win != nullptr) {
    r.hand.win = mahjong::ParseTile(*win);
  } else if (!r.hand.concealed.empty()) {
    r.hand.win = r.hand.concealed.back();
  }
  if (const std::string_view* v = once(kSeat)) r.hand.seat = ParseWind("--seat", *v);
  if (const std::string_view* v = once(kRound)) r.hand.round = ParseWind("--round", *v);
  if (const std::string_view* v = once(kHonba)) r.hand.honba = ParseInt("--honba", *v, 0, 999);
  if (const std::string_view* v = once(kRiichiSticks)) r.riichiSticks = ParseInt("--riichi-sticks", *v, 0, 999);
  for (const std::string_view t : dora_) r.hand.doraIndicators.push_back(mahjong::ParseTile(t));
  for (const std::string_view t : ura_) r.hand.uraIndicators.push_back(mahjong::ParseTile(t));
  // The first hand and the first draw are won by tsumo, so they need not say so.
  if (r.hand.tenhou || r.hand.chiihou) r.hand.tsumo = true;

  // A player who gives the winning tile with --win often leaves it out of the
  // concealed tiles; the count is then one short.
  const std::size_t want = 14 - 3 * r.hand.melds.size();
  if (win != nullptr && r.hand.concealed.size() + 1 == want) {
    throw mahjong::HandError("impossible hand: " + std::to_string(r.hand.concealed.size()) +
                             " concealed tiles, expected " + std::to_string(want) + " with " +
                             std::to_string(r.hand.melds.size()) + " meld(s): write the winning tile " +
                             std::string(*win) + " among the concealed tiles too");
  }
}

ScoreRequest ScoreParser::Parse(const std::vector<std::string>& args) {
  std::vector<std::string_view> words(args.begin(), args.end());
  ScoreRequest r;
  Parse(words, r);
  return r;
}

ScoreRequest ParseScoreArguments(const std::vector<std::string>& args) {
  ScoreParser parser;
  return parser.Parse(args);
}

std::string ScoreUsage() {
  std::string out =
      "Scores a riichi-mahjong hand: its yaku, fu and points.\n"
      "Usage: tallymora-score [OPTIONS] CONCEALED\n"
      "       tallymora-score --batch [OPTIONS] < HANDS\n"
      "       tallymora-score --generate N [--seed S] [RULES]\n"
      "\n"
      "Positionals:\n"
      "  CONCEALED TILES             The concealed tiles with the winning tile, e.g. 234m567p23477s11z (0 = red "
      "five)\n"
      "\n"
      "Options:\n"
      "  -h,--help                   Print this usage and exit\n"
      "  --version                   Print the version and exit\n";
  const char* group = nullptr;
  for (const OptionSpec& o : kOptions) {
    if (o.group != group) {
      group = o.group;
      out += "\n";
      out += group;
      out += ":\n";
    }
    std::string left = "  " + std::string(o.name);
    if (o.value != nullptr) left += std::string(" ") + o.value;
    left.resize(std::max<std::size_t>(left.size() + 1, 30), ' ');
    out += left + o.help + "\n";
  }
  out +=
      "\n"
      "Tiles: digits before their suit letter, m characters, p circles, s bamboo, z honours (1z-7z: East South "
      "West North White Green Red).\n"
      "Options take their value as the next word or after '=' (--win=5p).\n"
      "Exit status: 0 a winning hand, 1 a hand that does not win, 2 bad input or a failed read or write.\n";
  return out;
}

}  // namespace tools
