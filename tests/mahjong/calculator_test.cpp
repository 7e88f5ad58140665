// The hand calculator: its command line, the text and JSON forms, and the
// built tallymora-score binary end to end.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "score_helpers.h"

namespace {

using mahjong::RunCalculator;
using mahjong_test::Request;
using mahjong_test::Words;
using nlohmann::json;

// Checks the calculator at three levels: Request turns an option line into a hand and rules,
// RunCalculator runs an argument list in-process and returns status, out and err, and RunBinary
// starts the built program through the shell. JsonOf sits on top of RunCalculator and hands back
// the parsed output. At the last two levels the status is 0 for a winning hand or help, 1 for a
// hand that does not win and 2 for bad input. The tests share no state, so their order does not
// matter.
TEST(CalculatorArguments, WinningTileDefaultsToTheLastTile) {
  EXPECT_EQ(Request("123m456p789s234s55p").hand.win, mahjong::ParseTile("5p"));
  // An option's value may be the next word or follow an equals sign; both forms must override the
  // default of 5p.
  EXPECT_EQ(Request("123m456p789s234s55p --win 4s").hand.win, mahjong::ParseTile("4s"));
  EXPECT_EQ(Request("123m456p789s234s55p --win=2s").hand.win, mahjong::ParseTile("2s"));
}

TEST(CalculatorArguments, MeldsSituationAndRules) {
  // Four melds supply all four sets, so only the pair stays concealed: 14 - 3 * 4 = 2 tiles, with
  // a kan counting as three.
  const mahjong::CalculatorRequest r = Request(
      "55p --chi 345m --pon 777z --kan 1111p --ankan 9999s --tsumo --rinshan --seat W --round s --dora 1z "
      "--dora=2z --honba 3 --no-open-tanyao --kiriage --no-kazoe --double-yakuman --double-wind-pair-fu 2 --json");
  // Stops the test on a wrong count, because the next lines index melds 0 to 3.
  ASSERT_EQ(r.hand.melds.size(), 4u);
  EXPECT_EQ(r.hand.melds[0].type, mahjong::MeldType::Chi);
  EXPECT_EQ(r.hand.melds[1].type, mahjong::MeldType::Pon);
  EXPECT_EQ(r.hand.melds[2].type, mahjong::MeldType::OpenKan);
  EXPECT_EQ(r.hand.melds[3].type, mahjong::MeldType::ClosedKan);
  EXPECT_TRUE(r.hand.tsumo);
  EXPECT_TRUE(r.hand.rinshan);
  EXPECT_EQ(r.hand.seat, mahjong::Wind::West);
  EXPECT_EQ(r.hand.round, mahjong::Wind::South);
  EXPECT_EQ(r.hand.dora_indicators.size(), 2u);
  EXPECT_EQ(r.hand.honba, 3);
  EXPECT_FALSE(r.rules.open_tanyao);
  EXPECT_TRUE(r.rules.kiriage);
  EXPECT_FALSE(r.rules.kazoe_yakuman);
  EXPECT_TRUE(r.rules.double_yakuman);
  EXPECT_EQ(r.rules.double_wind_pair_fu, 2);
  EXPECT_TRUE(r.json);
  // Parsing alone does not show that the options fit together: rinshan, for one, is refused
  // without both a kan and a tsumo.
  EXPECT_NO_THROW(mahjong::Calculate(r.hand, r.rules));
}

TEST(CalculatorArguments, BadOptionsExitWithStatus2AndOneLine) {
  // The messages stand without the program name, which the loop adds. Option errors, bad tile
  // strings, bad melds and impossible hands all end in the same status and form.
  const std::pair<const char*, const char*> cases[] = {
      {"", "missing the concealed tiles (try --help)"},
      {"123m456p789s234s55p --frobnicate", "unknown option '--frobnicate'"},
      {"123m456p789s234s55p -x", "unknown option '-x'"},
      {"123m456p789s234s55p 123m", "unexpected argument '123m': the concealed tiles are already given"},
      {"123m456p789s234s55p --win", "option --win needs a value"},
      {"123m456p789s234s55p --tsumo=yes", "option --tsumo takes no value"},
      {"123m456p789s234s55p --seat X", "--seat takes E, S, W or N, not 'X'"},
      {"123m456p789s234s55p --honba -1", "--honba takes a whole number from 0 to 999, not '-1'"},
      {"123m456p789s234s55p --honba 2x", "--honba takes a whole number from 0 to 999, not '2x'"},
      {"123m456p789s234s55p --double-wind-pair-fu 3", "--double-wind-pair-fu takes 2 or 4, not '3'"},
      {"123m456p789s234s55p --double-wind-pair-fu 8", "--double-wind-pair-fu takes 2 or 4, not '8'"},
      {"123m456p789s234s55p --win 55p", "bad tile '55p': expected exactly one tile"},
      {"123m456p789s234s55q", "bad tile string '123m456p789s234s55q': unexpected character 'q'"},
      {"123m456p789s234s55p --dora 9z", "bad tile string '9z': honours are 1z to 7z, not 9z"},
      {"456p789s234s55p --chi 135m", "bad meld: chi 135m is not three consecutive tiles of one suit"},
      {"11111m456p789s23s4s", "impossible hand: 5 copies of 1m"},
  };
  for (const auto& [line, message] : cases) {
    const mahjong::CalculatorResult r = RunCalculator(Words(line));
    EXPECT_EQ(r.status, 2) << line;
    EXPECT_EQ(r.out, "") << line;
    // Comparing the whole string, newline included, also proves that nothing else was written to
    // err.
    EXPECT_EQ(r.err, std::string("tallymora-score: ") + message + "\n") << line;
  }
}

TEST(CalculatorArguments, ControlCharactersStayOnTheErrorLine) {
  // Arguments come as ready lists here, so the control characters reach the calculator untouched.
  // The inputs hold real characters, while the expected text holds a backslash and a letter: a
  // real line break in the tile string must come out as the two characters \n.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"12\nx"}, "bad tile string '12\\nx': unexpected character '\\n'"},
      {{"123m456p789s234s55p", "--se\rat"}, "unknown option '--se\\rat'"},
      {{"123m456p789s234s55p", "--seat", "E\t\x01"}, "--seat takes E, S, W or N, not 'E\\t\\x01'"},
  };
  for (const auto& [args, message] : cases) {
    const mahjong::CalculatorResult r = RunCalculator(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, std::string("tallymora-score: ") + message + "\n");
  }
}

TEST(CalculatorArguments, HelpPrintsUsage) {
  const mahjong::CalculatorResult r = RunCalculator({"--help"});
  EXPECT_EQ(r.status, 0);
  // Searching backwards from position 0 can match only at the very start, so this is a starts-with
  // test.
  EXPECT_EQ(r.out.rfind("usage: tallymora-score CONCEALED", 0), 0u);
}

// Does not look at the status. A rejected line shows up as a non-empty err, and json::parse then
// throws on the empty output, which fails the calling test.
json JsonOf(const std::string& line) {
  const mahjong::CalculatorResult r = RunCalculator(Words(line + " --json"));
  EXPECT_EQ(r.err, "");
  return json::parse(r.out);
}

TEST(CalculatorJson, RonHandWithEveryField) {
  // Indicator 9s makes 1s the dora, so the pair 11s adds 2 han to riichi. The 32 fu round up to
  // 40, base points are 40 * 2^(3+2) = 1280, and a non-dealer's ron is 1280 * 4 = 5120, rounded up
  // to 5200.
  const json j = JsonOf("123m456p789p79s11s8s --seat S --riichi --dora 9s");
  const json want = json::parse(R"({"winning": true, "han": 3, "fu": 40,
    "yaku": [{"id": "riichi", "name": "立直", "han": 1}, {"id": "dora", "name": "ドラ", "han": 2}],
    "fu_items": [{"fu": 20, "reason": "副底"}, {"fu": 10, "reason": "門前加符"}, {"fu": 2, "reason": "嵌張待ち"}],
    "limit": null, "yakuman": 0, "base_points": 1280, "payments": {"ron": 5200}, "total": 5200})");
  // Compares the whole object, so an extra or missing key fails as well as a wrong value.
  EXPECT_EQ(j, want) << j.dump();
}

TEST(CalculatorJson, TsumoPaymentsAndLimits) {
  // Tsumo and pinfu at 20 fu give 20 * 2^4 = 320. The dealer pays 640, up to 700, plus 100 for
  // honba; the others pay 320, up to 400, plus 100. The total is 800 + 2 * 500 = 1800.
  const json child = JsonOf("123m456p23478s99s6s --seat S --tsumo --honba 1");
  EXPECT_EQ(child["payments"], json::parse(R"({"tsumo": {"dealer": 800, "non_dealer": 500}})"));
  EXPECT_EQ(child["total"], 1800);
  EXPECT_EQ(child["fu"], 20);
  // No seat is given, and the hand is paid as the dealer's: 320 * 2 = 640, up to 700 from each of
  // three players.
  const json dealer = JsonOf("123m456p23478s99s6s --tsumo");
  EXPECT_EQ(dealer["payments"], json::parse(R"({"tsumo": {"all": 700}})"));
  EXPECT_EQ(dealer["total"], 2100);
  // Two equal indicators count twice: three 5p in the hand give 6 dora, and riichi makes 7 han.
  const json haneman = JsonOf("123m456p789s234s55p --seat S --riichi --dora 4p --dora 4p");
  EXPECT_EQ(haneman["limit"], "跳満");
  EXPECT_EQ(haneman["base_points"], 3000);
  const json kazoe = JsonOf("123456789m11122m --win 1m --riichi --tsumo --dora 1m --seat S");
  EXPECT_EQ(kazoe["limit"], "数え役満");
  EXPECT_EQ(kazoe["han"], 13);
  EXPECT_EQ(kazoe["yakuman"], 1);
  // The last 1m pairs up one of thirteen different orphans, which counts double under this rule.
  // The dealer's ron is 16000 * 6 = 96000, while the limit name stays the plain one.
  const json doubled = JsonOf("19m19p19s1234567z1m --double-yakuman");
  EXPECT_EQ(doubled["limit"], "役満");
  EXPECT_EQ(doubled["yakuman"], 2);
  EXPECT_EQ(doubled["yaku"][0]["id"], "kokushi");
  EXPECT_EQ(doubled["total"], 96000);
}

TEST(CalculatorJson, KiriageAndKazoeRules) {
  // Riichi, pinfu and one dora from each indicator (6p and 3m). Base points are 30 * 2^6 = 1920,
  // so ron is 7680, up to 7700; with kiriage the base becomes 2000 and the ron 8000.
  const std::string hand = "123m456p23478s99s6s --seat S --riichi --dora 5p --dora 2m";  // 4 han 30 fu
  EXPECT_EQ(JsonOf(hand)["total"], 7700);
  EXPECT_EQ(JsonOf(hand)["limit"], nullptr);
  EXPECT_EQ(JsonOf(hand + " --kiriage")["total"], 8000);
  EXPECT_EQ(JsonOf(hand + " --kiriage")["limit"], "満貫");
  const std::string thirteen = "123456789m11122m --win 1m --riichi --tsumo --dora 1m --seat S";
  EXPECT_EQ(JsonOf(thirteen + " --no-kazoe")["limit"], "三倍満");
  EXPECT_EQ(JsonOf(thirteen + " --no-kazoe")["yakuman"], 0);
  EXPECT_EQ(JsonOf(thirteen + " --no-kazoe")["total"], 24000);
}

TEST(CalculatorJson, SeatAndRoundWindBothListed) {
  // East is both seat and round wind, so the one triplet earns two separate yaku, seat wind first.
  const json j = JsonOf("123m456p789s55m --pon 111z --seat E --round E");
  EXPECT_EQ(j["yaku"][0]["id"], "yakuhai_seat_wind");
  EXPECT_EQ(j["yaku"][1]["id"], "yakuhai_round_wind");
  EXPECT_EQ(j["han"], 2);
}

TEST(CalculatorJson, NotWinning) {
  // Not winning is an answer and not an error: the JSON still goes to out, with status 1. This
  // hand is complete but has no yaku.
  const mahjong::CalculatorResult none = RunCalculator(Words("123m456p789s234s55p --seat S --json"));
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(json::parse(none.out), json::parse(R"({"winning": false, "reason": "役がありません"})"));
  // Here the last tiles are 56p, so the shape itself is incomplete and the reason differs.
  const mahjong::CalculatorResult open = RunCalculator(Words("123m456p789s234s56p --json"));
  EXPECT_EQ(open.status, 1);
  EXPECT_EQ(json::parse(open.out)["reason"], "和了形ではありません");
}

TEST(CalculatorText, WrittenAsAPlayerWritesIt) {
  // The same hand as in RonHandWithEveryField, so the text and JSON forms must agree on 3 han, 40
  // fu and 5,200 points.
  const mahjong::CalculatorResult r = RunCalculator(Words("123m456p789p79s11s8s --seat S --riichi --dora 9s"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "【役】\n立直　1翻\nドラ　2翻\n"
            "【符】\n副底　20符\n門前加符　10符\n嵌張待ち　2符\n計32符 → 40符\n"
            "【点数】\n3翻40符　5,200点\n子のロン：5,200点\n");
}

TEST(CalculatorText, TsumoLimitsYakumanAndHonba) {
  auto text = [](const std::string& line) { return RunCalculator(Words(line)).out; };
  // Honba adds 100 to each payment: 400 + 200 and 700 + 200, so the total is 2 * 600 + 900 =
  // 2,100.
  EXPECT_NE(text("123m456p23478s99s6s --seat S --tsumo --honba 2").find("子のツモ：子600点・親900点（2本場込み）　計2,100点"),
            std::string::npos);
  EXPECT_NE(text("123m456p23478s99s6s --tsumo").find("親のツモ：700点オール　計2,100点"), std::string::npos);
  EXPECT_NE(text("123m456p789s234s55p --seat S --riichi --dora 4p --dora 4p").find("7翻40符　跳満　12,000点"),
            std::string::npos);
  // Two different yakuman add up: 2 * 8000 * 4 = 64,000 for a non-dealer's ron.
  const std::string yakuman = text("666z777z111z22z --pon 555z --seat S");
  EXPECT_NE(yakuman.find("大三元　役満\n字一色　役満\n【点数】\nダブル役満　64,000点\n子のロン：64,000点\n"),
            std::string::npos)
      << yakuman;
  EXPECT_EQ(text("123m456p789s234s56p"), "和了形ではありません\n");
}

// Runs the built binary through the shell; returns the exit status.
int RunBinary(const std::string& args, std::string& out, bool stderr_only = false) {
  // The order of the redirections matters: stderr is first pointed at the pipe, then stdout is
  // dropped. The other way round both would be dropped. The shell splits args, so callers must
  // quote anything it treats specially.
  const std::string command =
      std::string(TALLYMORA_SCORE_BINARY) + " " + args + (stderr_only ? " 2>&1 >/dev/null" : " 2>/dev/null");
  FILE* pipe = popen(command.c_str(), "r");
  // Matches none of the expected statuses, so a failed start fails the test.
  if (pipe == nullptr) return -1;
  out.clear();
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
  // Called only after the pipe is drained to its end; closing earlier could cut the program off
  // while it still writes.
  const int status = pclose(pipe);
  // WEXITSTATUS has a meaning only after a normal exit.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CalculatorBinary, WinningHandPrintsJson) {
  std::string out;
  // ASSERT keeps unusable output away from json::parse.
  ASSERT_EQ(RunBinary("234m567p23477s111z --win 7s --seat S --tsumo --riichi --dora 6s --json", out), 0);
  const json j = json::parse(out);
  EXPECT_EQ(j["winning"], true);
  EXPECT_EQ(j["han"], 5);  // riichi, tsumo, East as round wind, two dora (7s)
  EXPECT_EQ(j["fu"], 40);  // 20 + 2 tsumo + 8 concealed East + 2 tanki
  // Five han reach this limit whatever the fu.
  EXPECT_EQ(j["limit"], "満貫");
  EXPECT_EQ(j["payments"], json::parse(R"({"tsumo": {"dealer": 4000, "non_dealer": 2000}})"));
  EXPECT_EQ(j["total"], 8000);
}

TEST(CalculatorBinary, NoYakuIsStatus1) {
  std::string out;
  EXPECT_EQ(RunBinary("123m456p789s234s55p --seat S --json", out), 1);
  EXPECT_EQ(json::parse(out)["winning"], false);
}

TEST(CalculatorBinary, BadInputIsStatus2WithOneLineOnStderr) {
  std::string err;
  EXPECT_EQ(RunBinary("12x", err, true), 2);
  EXPECT_EQ(err, "tallymora-score: bad tile string '12x': unexpected character 'x'\n");
  // Eleven concealed tiles belong with one meld, not 14. Only the number of lines is checked here.
  EXPECT_EQ(RunBinary("123m456p789s234s55p --pon 555z", err, true), 2);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
  std::string out;
  EXPECT_EQ(RunBinary("123m456p789s234s55p --bogus", out), 2);
  EXPECT_EQ(out, "");
}

TEST(CalculatorBinary, TextFormIsJapanese) {
  std::string out;
  ASSERT_EQ(RunBinary("123m456p23478s99s6s --seat S --tsumo", out), 0);
  // The sum line shows no arrow, since 20 fu need no rounding.
  EXPECT_EQ(out,
            "【役】\n門前清自摸和　1翻\n平和　1翻\n【符】\n副底　20符\n計20符\n"
            "【点数】\n2翻20符　1,500点\n子のツモ：子400点・親700点　計1,500点\n");
}

}  // namespace
