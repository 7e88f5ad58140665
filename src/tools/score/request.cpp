#include "tools/score/request.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <utility>

namespace tools {

namespace {

mahjong::Wind ParseWind(const std::string& option, const std::string& value) {
  static constexpr char kWinds[] = {'E', 'S', 'W', 'N'};
  if (value.size() == 1) {
    for (int i = 0; i < 4; ++i) {
      if (value[0] == kWinds[i]) return static_cast<mahjong::Wind>(i);
    }
  }
  throw UsageError(option + " takes E, S, W or N (capital letters), not '" + value + "'");
}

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

// The one value of an option that may be given once, or "" when it was not given.
const std::string* Once(const std::string& option, const std::vector<std::string>& values) {
  if (values.size() > 1) {
    throw UsageError(option + " is given " + std::to_string(values.size()) + " times ('" + values[0] + "' and '" +
                     values[1] + "'); give it once");
  }
  return values.empty() ? nullptr : &values.front();
}

}  // namespace

struct ScoreParser::Impl {
  CLI::App app{"Scores a riichi-mahjong hand: its yaku, fu and points.", "tallymora-score"};

  // What one parse collects; cleared before each.
  std::vector<std::string> concealed;
  std::vector<std::string> win, seat, round, honba, pair_fu;
  std::vector<std::string> dora, ura;
  std::vector<std::pair<mahjong::MeldType, std::string>> melds;  // in the order called
  ScoreRequest flags;

  Impl() {
    app.set_help_flag("-h,--help", "Print this usage and exit");
    app.add_flag("--version", flags.version, "Print the version and exit");
    app.add_option("CONCEALED", concealed,
                   "The concealed tiles with the winning tile, e.g. 234m567p23477s11z (0 = red five)")
        ->type_name("TILES");
    Value("--win", win, "The winning tile (default: the last tile of CONCEALED)", "TILE");

    const char* melds_group = "Melds (repeatable, in the order called; their tiles are not in CONCEALED)";
    auto meld = [&](const char* name, mahjong::MeldType type, const char* help) {
      app.add_option_function<std::string>(
             name, [this, type](const std::string& tiles) { melds.emplace_back(type, tiles); }, help)
          ->type_name("TILES")
          ->trigger_on_parse()
          ->group(melds_group);
    };
    meld("--chi", mahjong::MeldType::Chi, "A called sequence, e.g. 345m");
    meld("--pon", mahjong::MeldType::Pon, "A called triplet, e.g. 777z");
    meld("--kan", mahjong::MeldType::OpenKan, "An open or added kan, e.g. 1111p");
    meld("--ankan", mahjong::MeldType::ClosedKan, "A closed kan, e.g. 9999s");

    const char* situation = "Situation";
    mahjong::Hand& h = flags.hand;
    app.add_flag("--tsumo", h.tsumo, "Won by tsumo (default: ron)")->group(situation);
    app.add_flag("--riichi", h.riichi, "Riichi")->group(situation);
    app.add_flag("--double-riichi", h.doubleRiichi, "Double riichi")->group(situation);
    app.add_flag("--ippatsu", h.ippatsu, "Ippatsu")->group(situation);
    app.add_flag("--haitei", h.haitei, "Tsumo on the last tile")->group(situation);
    app.add_flag("--houtei", h.houtei, "Ron on the last discard")->group(situation);
    app.add_flag("--rinshan", h.rinshan, "Tsumo on a kan's replacement tile")->group(situation);
    app.add_flag("--chankan", h.chankan, "Ron on a tile added to a kan")->group(situation);
    app.add_flag("--tenhou", h.tenhou, "The dealer's win on the dealt hand")->group(situation);
    app.add_flag("--chiihou", h.chiihou, "A non-dealer's win on the first draw")->group(situation);
    Value("--seat", seat, "Seat wind: E, S, W or N in capitals (default E, the dealer)", "WIND")->group(situation);
    Value("--round", round, "Round wind: E, S, W or N in capitals (default E)", "WIND")->group(situation);
    Value("--dora", dora, "A dora indicator (repeatable); the dora is the next tile", "TILE")->group(situation);
    Value("--ura", ura, "An ura-dora indicator (repeatable)", "TILE")->group(situation);
    Value("--honba", honba, "Counters on the table, 0 to 999 (default 0)", "N")->group(situation);

    const char* rules = "Rules";
    mahjong::Rules& r = flags.rules;
    app.add_flag_callback(
           "--no-open-tanyao", [&r] { r.openTanyao = false; }, "Tanyao needs a closed hand")
        ->group(rules);
    app.add_flag("--kiriage", r.kiriage, "Round 4 han 30 fu and 3 han 60 fu up to mangan")->group(rules);
    app.add_flag_callback(
           "--no-kazoe", [&r] { r.kazoeYakuman = false; }, "13 han and more stop at sanbaiman")
        ->group(rules);
    app.add_flag("--double-yakuman", r.doubleYakuman,
                 "The 13-sided kokushi, single-wait suuankou, nine-sided chuuren and daisuushii count twice")
        ->group(rules);
    Value("--double-wind-pair-fu", pair_fu, "Fu of a double-wind pair, 2 or 4 (default 4)", "FU")->group(rules);

    const char* output = "Output";
    app.add_flag("--json", flags.json, "One JSON object instead of the text form")->group(output);
    app.add_flag("--batch", flags.batch,
                 "Read hands from standard input, one a line written as these arguments; answer each with one "
                 "JSON line")
        ->group(output);
    app.footer(
        "Tiles: digits before their suit letter, m characters, p circles, s bamboo, z honours (1z-7z: East South "
        "West North White Green Red).\n"
        "Exit status: 0 a winning hand, 1 a hand that does not win, 2 bad input or a failed read or write.");
  }

  // An option with a value, collected once per occurrence so that a repeat can be
  // refused (or, for the indicators, kept) by the checks after parsing.
  CLI::Option* Value(const char* name, std::vector<std::string>& into, const char* help, const char* type) {
    return app
        .add_option_function<std::string>(
            name, [&into](const std::string& v) { into.push_back(v); }, help)
        ->type_name(type)
        ->trigger_on_parse();
  }

  void Clear() {
    app.clear();
    concealed.clear();
    win.clear();
    seat.clear();
    round.clear();
    honba.clear();
    pair_fu.clear();
    dora.clear();
    ura.clear();
    melds.clear();
    flags = ScoreRequest{};
  }
};

ScoreParser::ScoreParser() : impl_(std::make_unique<Impl>()) {}
ScoreParser::~ScoreParser() = default;

std::string ScoreParser::Usage() const { return impl_->app.help(); }

ScoreRequest ScoreParser::Parse(const std::vector<std::string>& args) {
  Impl& p = *impl_;
  p.Clear();
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    p.app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    ScoreRequest help;
    help.help = true;
    return help;
  } catch (const CLI::ParseError& e) {
    std::string message = e.what();
    if (const auto nl = message.find('\n'); nl != std::string::npos) message.resize(nl);
    throw UsageError(message);
  }

  ScoreRequest r = p.flags;
  if (r.version) return r;
  if (r.batch) {
    if (!p.concealed.empty()) {
      throw UsageError("--batch reads the hands from standard input; unexpected tiles '" + p.concealed[0] + "'");
    }
    if (!p.win.empty() || !p.melds.empty() || !p.dora.empty() || !p.ura.empty()) {
      throw UsageError("--batch takes the tiles of each hand from its line, not from the command line");
    }
  } else if (p.concealed.empty()) {
    throw UsageError("missing the concealed tiles (try --help)");
  } else if (p.concealed.size() > 1) {
    throw UsageError("unexpected argument '" + p.concealed[1] + "': the concealed tiles are already given");
  } else {
    r.hand.concealed = mahjong::ParseTiles(p.concealed[0]);
  }
  for (const auto& [type, tiles] : p.melds) r.hand.melds.push_back(mahjong::MakeMeld(type, tiles));
  if (const std::string* v = Once("--win", p.win)) {
    r.hand.win = mahjong::ParseTile(*v);
  } else if (!r.hand.concealed.empty()) {
    r.hand.win = r.hand.concealed.back();
  }
  if (const std::string* v = Once("--seat", p.seat)) r.hand.seat = ParseWind("--seat", *v);
  if (const std::string* v = Once("--round", p.round)) r.hand.round = ParseWind("--round", *v);
  if (const std::string* v = Once("--honba", p.honba)) r.hand.honba = ParseInt("--honba", *v, 0, 999);
  if (const std::string* v = Once("--double-wind-pair-fu", p.pair_fu)) {
    if (*v != "2" && *v != "4") throw UsageError("--double-wind-pair-fu takes 2 or 4, not '" + *v + "'");
    r.rules.doubleWindPairFu = (*v)[0] - '0';
  }
  for (const std::string& t : p.dora) r.hand.doraIndicators.push_back(mahjong::ParseTile(t));
  for (const std::string& t : p.ura) r.hand.uraIndicators.push_back(mahjong::ParseTile(t));
  return r;
}

ScoreRequest ParseScoreArguments(const std::vector<std::string>& args) {
  ScoreParser parser;
  return parser.Parse(args);
}

}  // namespace tools
