// The hand calculator: its command line, the text and JSON forms, the batch mode,
// failed reads and writes, and the built tallymora-score binary end to end.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "mahjong/score_helpers.h"
#include "text/table.h"
#include "tools/score/run_score.h"

namespace {

using mahjong_test::Request;
using mahjong_test::Words;
using nlohmann::json;

/// One in-process run of the calculator.
struct ScoreRun {
  // 0 for a scored hand, help, version or a finished batch, 1 for a hand that does not win, 2 for
  // bad input or failed reading or writing.
  int status = 0;
  std::string out;
  std::string err;
};

// Takes the arguments as separate strings, so a test can pass bytes such as a newline inside one
// argument. String streams stand in for the standard ones, which lets a test check both outputs
// apart.
ScoreRun RunWith(const std::vector<std::string>& args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  ScoreRun r;
  r.status = tools::RunScore(args, in, out, err);
  r.out = out.str();
  r.err = err.str();
  return r;
}

ScoreRun RunLine(const std::string& line, const std::string& input = "") { return RunWith(Words(line), input); }

TEST(ScoreArguments, WinningTileDefaultsToTheLastTile) {
  EXPECT_EQ(Request("123m456p789s234s55p").hand.win, mahjong::ParseTile("5p"));
  EXPECT_EQ(Request("123m456p789s234s55p --win 4s").hand.win, mahjong::ParseTile("4s"));
  // The value may also be joined to the option with an equals sign.
  EXPECT_EQ(Request("123m456p789s234s55p --win=2s").hand.win, mahjong::ParseTile("2s"));
}

TEST(ScoreArguments, MeldsInTheOrderCalledSituationAndRules) {
  // The four melds and the pair 55p make a whole hand, won on the 5p. The meld options are mixed
  // on purpose: the result must keep the order called, not group them by type.
  const tools::ScoreRequest r = Request(
      "55p --pon 777z --chi 345m --ankan 9999s --kan 1111p --tsumo --rinshan --seat W --round S --dora 1z "
      "--dora=2z --honba 3 --no-open-tanyao --kiriage --no-kazoe --double-yakuman --double-wind-pair-fu 2 --json");
  // Stops the test before the indexing below if a meld is lost.
  ASSERT_EQ(r.hand.melds.size(), 4u);
  EXPECT_EQ(r.hand.melds[0].type, mahjong::MeldType::Pon);
  EXPECT_EQ(r.hand.melds[1].type, mahjong::MeldType::Chi);
  EXPECT_EQ(r.hand.melds[2].type, mahjong::MeldType::ClosedKan);
  EXPECT_EQ(r.hand.melds[3].type, mahjong::MeldType::OpenKan);
  EXPECT_TRUE(r.hand.tsumo);
  EXPECT_TRUE(r.hand.rinshan);
  EXPECT_EQ(r.hand.seat, mahjong::Wind::West);
  EXPECT_EQ(r.hand.round, mahjong::Wind::South);
  // Unlike --win or --seat, --dora may be repeated, and each use adds an indicator.
  EXPECT_EQ(r.hand.doraIndicators.size(), 2u);
  EXPECT_EQ(r.hand.honba, 3);
  EXPECT_FALSE(r.rules.openTanyao);
  EXPECT_TRUE(r.rules.kiriage);
  EXPECT_FALSE(r.rules.kazoeYakuman);
  EXPECT_TRUE(r.rules.doubleYakuman);
  EXPECT_EQ(r.rules.doubleWindPairFu, 2);
  EXPECT_TRUE(r.json);
  // The parsed hand and rules must also pass the calculator's own checks.
  EXPECT_NO_THROW(mahjong::Calculate(r.hand, r.rules));
  // Without the rule options the defaults stand.
  const tools::ScoreRequest plain = Request("123m456p789s234s55p");
  EXPECT_TRUE(plain.rules.openTanyao);
  EXPECT_TRUE(plain.rules.kazoeYakuman);
  EXPECT_EQ(plain.rules.doubleWindPairFu, 4);
}

// Every bad command line: status 2, nothing on standard output, one line on standard
// error; with --json the same message as an error object on standard output.
TEST(ScoreArguments, BadInputIsStatus2WithOneLineAndAnErrorObjectUnderJson) {
  struct Case {
    const char* line;
    const char* message;
    const char* id;
  };
  const Case cases[] = {
      {"", "missing the concealed tiles (try --help)", "bad_option"},
      {"123m456p789s234s55p --frobnicate", "The following argument was not expected: --frobnicate", "bad_option"},
      {"123m456p789s234s55p 123m", "unexpected argument '123m': the concealed tiles are already given", "bad_option"},
      {"123m456p789s234s55p --win", "--win: 1 required TILE missing", "bad_option"},
      {"123m456p789s234s55p --seat X", "--seat takes E, S, W or N (capital letters), not 'X'", "bad_option"},
      // Lower-case winds are refused, not guessed at.
      {"123m456p789s234s55p --round s", "--round takes E, S, W or N (capital letters), not 's'", "bad_option"},
      {"123m456p789s234s55p --honba 2x", "--honba takes a whole number from 0 to 999, not '2x'", "bad_option"},
      {"123m456p789s234s55p --honba 1000", "--honba takes a whole number from 0 to 999, not '1000'", "bad_option"},
      {"123m456p789s234s55p --double-wind-pair-fu 3", "--double-wind-pair-fu takes 2 or 4, not '3'", "bad_option"},
      {"123m456p789s234s55p --lang EN", "--lang takes ja or en, not 'EN'", "bad_option"},
      {"123m456p789s234s55p --lang en --lang ja", "--lang is given 2 times ('en' and 'ja'); give it once",
       "bad_option"},
      // A repeated single-valued option contradicts itself.
      {"123m456p789s234s55p --win 5p --win 2s", "--win is given 2 times ('5p' and '2s'); give it once", "bad_option"},
      {"123m456p789s234s55p --seat S --seat W", "--seat is given 2 times ('S' and 'W'); give it once", "bad_option"},
      {"123m456p789s234s55p --win 55p", "bad tile '55p': expected exactly one tile", "bad_tiles"},
      {"123m456p789s234s55p --tsumo=yes", "--tsumo takes no value, not 'yes'", "bad_option"},
      {"123m456p789s234s55p --honba 0x10", "--honba takes a whole number from 0 to 999, not '0x10'", "bad_option"},
      {"123m456p789s234s55p --honba +1", "--honba takes a whole number from 0 to 999, not '+1'", "bad_option"},
      {"123m456p789s234s55p --riichi-sticks 0x2", "--riichi-sticks takes a whole number from 0 to 999, not '0x2'",
       "bad_option"},
      {"123m456p789s234s55p --riichi-sticks -1", "--riichi-sticks takes a whole number from 0 to 999, not '-1'",
       "bad_option"},
      {"123m456p789s234s55p --riichi-sticks 2 --riichi-sticks 3",
       "--riichi-sticks is given 2 times ('2' and '3'); give it once", "bad_option"},
      // The winning tile given with --win but left out of the concealed tiles.
      {"123m456p789s234s5p --win 5p",
       "impossible hand: 13 concealed tiles, expected 14 with 0 meld(s): write the winning tile 5p among the "
       "concealed tiles too",
       "impossible_hand"},
      {"123m456p789s5p --pon 777z --win 5p",
       "impossible hand: 10 concealed tiles, expected 11 with 1 meld(s): write the winning tile 5p among the "
       "concealed tiles too",
       "impossible_hand"},
      // Without --win the last tile is the winning tile: a short hand is only short.
      {"123m456p789s234s5p", "impossible hand: 13 concealed tiles, expected 14 with 0 meld(s)", "impossible_hand"},
      {"123m456p789s234s55q", "bad tile string '123m456p789s234s55q': unexpected character 'q'", "bad_tiles"},
      {"123m456p789s234s55p --dora 9z", "bad tile string '9z': honours are 1z to 7z, not 9z", "bad_tiles"},
      {"456p789s234s55p --chi 135m", "bad meld: chi 135m is not three consecutive tiles of one suit",
       "impossible_hand"},
      {"11111m456p789s23s4s", "impossible hand: 5 copies of 1m", "impossible_hand"},
      // Indicators are tiles too: a fifth 4p among the hand and its indicators.
      {"123m456p789s234s55p --dora 4p --dora 4p --dora 4p --dora 4p",
       "impossible hand: 5 copies of 4p with the dora and ura-dora indicators", "impossible_hand"},
      {"123m456p789s234s55p --riichi --dora 4p --dora 4p --ura 4p --ura 4p",
       "impossible hand: 5 copies of 4p with the dora and ura-dora indicators", "impossible_hand"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const ScoreRun text = RunLine(c.line);
    EXPECT_EQ(text.status, 2);
    EXPECT_EQ(text.out, "");
    EXPECT_EQ(text.err, std::string("tallymora-score: ") + c.message + "\n");
    const ScoreRun j = RunLine(std::string("--json ") + c.line);
    EXPECT_EQ(j.status, 2);
    EXPECT_EQ(j.err, text.err);
    EXPECT_EQ(json::parse(j.out), (json{{"schema", 1}, {"error", c.message}, {"error_id", c.id}}));
  }
}

// Error messages are one line of valid UTF-8 whatever bytes came in.
TEST(ScoreArguments, MessagesEscapeControlCharactersAndBytesThatAreNotUtf8) {
  // In the fourth case E6 9D B1 is a complete 東 and stays as it is, while the E6 9D after it lacks
  // its third byte and is escaped.
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"12\nx"}, "bad tile string '12\\nx': unexpected character '\\n'"},
      {{"123m456p789s234s55p", "--seat", "E\t\x01"}, "--seat takes E, S, W or N (capital letters), not 'E\\t\\x01'"},
      {{"12\xffm"}, "bad tile string '12\\xffm': unexpected character '\\xff'"},
      // A lone lead byte, a truncated sequence and an overlong form; real UTF-8 stays.
      {{"123m456p789s234s55p", "--seat", "\xe6\x9d\xb1\xe6\x9d"},
       "--seat takes E, S, W or N (capital letters), not '東\\xe6\\x9d'"},
      {{"123m456p789s234s55p", "--seat", "\xc0\xaf"}, "--seat takes E, S, W or N (capital letters), not '\\xc0\\xaf'"},
  };
  for (const auto& [args, message] : cases) {
    const ScoreRun r = RunWith(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, std::string("tallymora-score: ") + message + "\n");
    // Here --json comes after the bad argument and must still be honoured.
    std::vector<std::string> with_json = args;
    with_json.push_back("--json");
    const ScoreRun j = RunWith(with_json);
    EXPECT_NO_THROW(json::parse(j.out)) << j.out;  // parse refuses invalid UTF-8
  }
}

TEST(ScoreArguments, HelpAndVersionWinOverEverythingElse) {
  // -h anywhere, before or after bad words, also where a value was expected.
  for (const char* line :
       {"--help", "-h", "12x --help", "123m456p789s234s55p --seat X --help", "123m456p789s234s55p --kan 333m -h",
        "-h --kan 333m", "--frobnicate -h", "--win -h", "--batch -h", "--honba 0x10 --help --json"}) {
    const ScoreRun r = RunLine(line);
    EXPECT_EQ(r.status, 0) << line;
    EXPECT_EQ(r.out.rfind("Scores a riichi-mahjong hand: its yaku, fu and points.\nUsage: tallymora-score", 0), 0u)
        << line;
    EXPECT_EQ(r.err, "");
  }
  // The usage names every option the calculator takes.
  const std::string usage = RunLine("-h").out;
  for (const char* option : {"--win TILE", "--chi TILES", "--ankan TILES", "--chiihou", "--honba N",
                             "--riichi-sticks N", "--double-wind-pair-fu FU", "--batch", "--version"}) {
    EXPECT_NE(usage.find(std::string("  ") + option + " "), std::string::npos) << option;
  }
  for (const char* line : {"--version", "12x --version", "--kan 333m --version"}) {
    const ScoreRun v = RunLine(line);
    EXPECT_EQ(v.status, 0);
    EXPECT_EQ(v.out, "tallymora-score 0.1\n");
  }
}

// For hands that get an answer, winning or not: an error line would fail the check on standard
// error. The status is dropped, so tests that need it call RunLine.
json JsonOf(const std::string& line) {
  const ScoreRun r = RunLine(line + " --json");
  EXPECT_EQ(r.err, "");
  return json::parse(r.out);
}

TEST(ScoreJson, RonHandWithEveryField) {
  const json j = JsonOf("123m456p789p79s11s8s --seat S --riichi --dora 9s");
  const json want = json::parse(R"({"schema": 1, "winning": true, "han": 3, "fu": 40,
    "yaku": [{"id": "riichi", "name": "立直", "name_en": "Riichi", "han": 1},
             {"id": "dora", "name": "ドラ", "name_en": "Dora", "han": 2}],
    "fu_items": [{"id": "base", "fu": 20, "reason": "副底", "tiles": null},
                 {"id": "menzen_ron", "fu": 10, "reason": "門前加符", "tiles": null},
                 {"id": "kanchan", "fu": 2, "reason": "嵌張待ち", "tiles": "789s"}],
    "limit": null, "limit_id": null, "yakuman": 0, "base_points": 1280, "payments": {"ron": 5200}, "total": 5200})");
  EXPECT_EQ(j, want) << j.dump();
}

TEST(ScoreJson, FuItemsNameTheirBlock) {
  // Won on the last 5s, which completes the pair, hence the tanki item. The called triplets count
  // as minkou, the concealed 999p as ankou, and the open hand gets no menzen_ron.
  const json j = JsonOf("123m999p55s --pon 111z --pon 777s --seat S");
  std::vector<std::string> items;
  // Shortens each item to its id and tiles, with a dash for null, so that one comparison covers
  // both content and order.
  for (const json& item : j["fu_items"]) {
    items.push_back(item["id"].get<std::string>() + " " +
                    (item["tiles"].is_null() ? "-" : item["tiles"].get<std::string>()));
  }
  EXPECT_EQ(items, (std::vector<std::string>{"base -", "minkou_terminal 111z", "minkou_simple 777s",
                                             "ankou_terminal 999p", "tanki 55s"}));
}

TEST(ScoreJson, TsumoPaymentsAndLimits) {
  // Pinfu and tsumo make 2 han 20 fu, a base of 320. The dealer's 640 rounds up to 700 and the
  // others' 320 to 400; one honba adds 100 to each payment, so 800 + 2 × 500 = 1,800.
  const json child = JsonOf("123m456p23478s99s6s --seat S --tsumo --honba 1");
  EXPECT_EQ(child["payments"], json::parse(R"({"tsumo": {"dealer": 800, "non_dealer": 500}})"));
  EXPECT_EQ(child["total"], 1800);
  EXPECT_EQ(child["fu"], 20);
  // Without --seat the winner is the dealer, so each of the three pays 700.
  const json dealer = JsonOf("123m456p23478s99s6s --tsumo");
  EXPECT_EQ(dealer["payments"], json::parse(R"({"tsumo": {"all": 700}})"));
  EXPECT_EQ(dealer["total"], 2100);
  // Two 4p indicators make each 5p count twice. The hand holds three of them, so 6 dora and riichi
  // give 7 han.
  const json haneman = JsonOf("123m456p789s234s55p --seat S --riichi --dora 4p --dora 4p");
  EXPECT_EQ(haneman["limit"], "跳満");
  EXPECT_EQ(haneman["limit_id"], "haneman");
  EXPECT_EQ(haneman["base_points"], 3000);
  // Full flush 6, straight 2, riichi 1 and tsumo 1 make 10 han; three 3m indicators each count the
  // single 4m, which brings it to exactly 13.
  const json kazoe = JsonOf("123456789m11122m --win 1m --riichi --tsumo --dora 3m --dora 3m --dora 3m --seat S");
  EXPECT_EQ(kazoe["limit"], "数え役満");
  EXPECT_EQ(kazoe["limit_id"], "kazoe_yakuman");
  EXPECT_EQ(kazoe["han"], 13);
  EXPECT_EQ(kazoe["yakuman"], 1);
  // Thirteen orphans waiting on all thirteen tiles is the hand the rule doubles. The limit name
  // stays that of a single yakuman and the count goes into "yakuman". The dealer's ron is 2 ×
  // 8,000 × 6 = 96,000.
  const json doubled = JsonOf("19m19p19s1234567z1m --double-yakuman");
  EXPECT_EQ(doubled["limit"], "役満");
  EXPECT_EQ(doubled["limit_id"], "yakuman");
  EXPECT_EQ(doubled["yakuman"], 2);
  EXPECT_EQ(doubled["yaku"][0]["id"], "kokushi");
  EXPECT_EQ(doubled["fu_items"], json::array());
  EXPECT_EQ(doubled["total"], 96000);
}

TEST(ScoreJson, KiriageAndKazoeRules) {
  // Riichi, pinfu and one dora each from 5p and 2m, which point to 6p and 3m. The base of 1,920
  // gives 7,680, rounded up to 7,700; --kiriage lifts just this case to mangan.
  const std::string hand = "123m456p23478s99s6s --seat S --riichi --dora 5p --dora 2m";  // 4 han 30 fu
  EXPECT_EQ(JsonOf(hand)["total"], 7700);
  EXPECT_EQ(JsonOf(hand)["limit"], nullptr);
  EXPECT_EQ(JsonOf(hand + " --kiriage")["total"], 8000);
  EXPECT_EQ(JsonOf(hand + " --kiriage")["limit_id"], "mangan");
  const std::string thirteen = "123456789m11122m --win 1m --riichi --tsumo --dora 3m --dora 3m --dora 3m --seat S";
  // Without counted yakuman, 13 han stop at sanbaiman: 12,000 from the dealer and 6,000 from each
  // of the others.
  EXPECT_EQ(JsonOf(thirteen + " --no-kazoe")["limit"], "三倍満");
  EXPECT_EQ(JsonOf(thirteen + " --no-kazoe")["yakuman"], 0);
  EXPECT_EQ(JsonOf(thirteen + " --no-kazoe")["total"], 24000);
}

TEST(ScoreJson, SeatAndRoundWindBothListed) {
  // One East triplet counts twice for the dealer in the East round, and each wind must appear as
  // its own yaku.
  const json j = JsonOf("123m456p789s55m --pon 111z --seat E --round E");
  EXPECT_EQ(j["yaku"][0]["id"], "yakuhai_seat_wind");
  EXPECT_EQ(j["yaku"][1]["id"], "yakuhai_round_wind");
  EXPECT_EQ(j["han"], 2);
}

TEST(ScoreJson, NotWinning) {
  // A complete shape without a yaku: a ron on the pair gives no pinfu, and there is no riichi or
  // tsumo. The hand further down ends in 56p, so it has no pair and fails on its shape instead.
  const ScoreRun none = RunLine("123m456p789s234s55p --seat S --json");
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(json::parse(none.out),
            json::parse(R"({"schema": 1, "winning": false, "reason": "役がありません", "reason_id": "no_yaku"})"));
  const ScoreRun open = RunLine("123m456p789s234s56p --json");
  EXPECT_EQ(open.status, 1);
  EXPECT_EQ(json::parse(open.out)["reason_id"], "incomplete");
}

TEST(ScoreText, WrittenAsAPlayerWritesIt) {
  // The hand from the first JSON test, so both forms must agree on 3 han, 40 fu and 5,200 points.
  const ScoreRun r = RunLine("123m456p789p79s11s8s --seat S --riichi --dora 9s");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "【役】\n立直　１翻\nドラ　２翻\n"
            "【符】\n副底　20符\n門前加符　10符\n嵌張待ち　２符\n計32符 → 40符\n"
            "【点数】\n３翻40符　5,200点\n子のロン：5,200点\n");
}

// 喰い平和形 lifts 20 fu to 30 in the text; the JSON lists it as an item of its own id
// so that its items add up to the fu.
TEST(ScoreText, OpenPinfuShapeIsTwentyFuScoredAsThirty) {
  // The 5s completes 345s from a two-sided wait, so nothing adds to the base 20 fu. Tanyao with an
  // open chi is the one han.
  const std::string line = "234m567p3488s5s --chi 678s --seat S";
  EXPECT_NE(RunLine(line).out.find("【符】\n副底　20符\n計20符 → 30符（喰い平和形）\n【点数】\n１翻30符"),
            std::string::npos)
      << RunLine(line).out;
  const json j = JsonOf(line);
  EXPECT_EQ(j["fu"], 30);
  EXPECT_EQ(j["fu_items"], json::parse(R"([{"id": "base", "fu": 20, "reason": "副底", "tiles": null},
    {"id": "open_pinfu", "fu": 10, "reason": "喰い平和形", "tiles": null}])"));
  // An open tsumo has its 2 fu and is rounded up as usual.
  EXPECT_NE(RunLine(line + " --tsumo").out.find("計22符 → 30符\n"), std::string::npos);
}

TEST(ScoreText, TsumoLimitsYakumanAndHonba) {
  auto text = [](const std::string& line) { return RunLine(line).out; };
  // The dealer's share first, as the score table writes it; figures below ten full-width.
  EXPECT_NE(text("123m456p23478s99s6s --seat S --tsumo --honba 2")
                .find("子のツモ：親900点・子600点（２本場込み）　計2,100点"),
            std::string::npos);
  EXPECT_NE(text("123m456p789s234s55p --seat S --riichi --honba 12").find("子のロン：4,900点（12本場込み）\n"),
            std::string::npos);
  EXPECT_NE(text("123m456p23478s99s6s --tsumo").find("親のツモ：700点オール　計2,100点"), std::string::npos);
  EXPECT_NE(text("123m456p789s234s55p --seat S --riichi --dora 4p --dora 4p").find("７翻40符　跳満　12,000点"),
            std::string::npos);
  const std::string yakuman = text("666z777z111z22z --pon 555z --seat S");
  EXPECT_NE(yakuman.find("大三元　役満\n字一色　役満\n【点数】\nダブル役満　64,000点\n子のロン：64,000点\n"),
            std::string::npos)
      << yakuman;
  EXPECT_EQ(text("123m456p789s234s56p"), "アガリ形ではありません\n");
}

// The text form in English, as docs/glossary.md writes it; the process's language is
// left as it was, and the JSON is the same in both languages.
TEST(ScoreText, InEnglishWithLangEn) {
  const std::pair<const char*, const char*> cases[] = {
      {"123m456p23478s99s6s --seat S --tsumo --honba 2",
       "2 han 20 fu  1,500 points\nNon-dealer's tsumo: 600/900 (with 2 honba)  total 2,100 points\n"},
      {"123m456p23478s99s6s --tsumo", "Dealer's tsumo: 700 all  total 2,100 points\n"},
      {"123m456p789s234s55p --seat S --riichi --dora 4p --dora 4p", "7 han 40 fu  Haneman  12,000 points\n"},
      {"234m567p3488s5s --chi 678s --seat S",
       "Tanyao (All Simples)  1 han\n[Fu]\nBase fu  20 fu\nTotal 20 fu → 30 fu (open pinfu shape)\n"},
      {"123m456p789s234s56p", "Not a winning hand\n"},
      {"123m406p789s55p --chi 234s --seat S",
       "The hand has no yaku\nAn open hand needs a yaku such as yakuhai or tanyao (dora are not a yaku)\n"},
  };
  for (const auto& [line, shown] : cases) {
    SCOPED_TRACE(line);
    const std::string out = RunLine(std::string(line) + " --lang en").out;
    EXPECT_NE(out.find(shown), std::string::npos) << out;
    EXPECT_EQ(text::CurrentLanguage(), "ja");
    EXPECT_EQ(RunLine(std::string(line) + " --json --lang en").out, RunLine(std::string(line) + " --json").out);
  }
  EXPECT_EQ(RunLine("123m456p23478s99s6s --tsumo --lang ja").out, RunLine("123m456p23478s99s6s --tsumo").out);
}

// Expects one JSON value on each line. A blank or broken line makes the parse throw, which fails
// the calling test.
std::vector<json> JsonLines(const std::string& out) {
  std::vector<json> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

// "役がありません" says what the hand lacks: a closed hand without a yaku is a ron
// without riichi, an open one needs a yaku of its own; dora are no yaku.
TEST(ScoreText, NoYakuSaysWhatIsMissing) {
  const std::pair<const char*, const char*> cases[] = {
      {"123m456p789s234s55p --seat S", "役がありません\n門前の手は、立直をかければロンでもアガれます\n"},
      {"123m456p789s55p --ankan 2222s --seat S", "役がありません\n門前の手は、立直をかければロンでもアガれます\n"},
      {"123m456p789s55p --pon 222s --seat S", "役がありません\n鳴いた手には、役牌やタンヤオなどの役が要ります\n"},
      {"123m456p789s234s55p --seat S --dora 3p",
       "役がありません\n門前の手は、立直をかければロンでもアガれます（ドラは役になりません）\n"},
      {"123m406p789s55p --chi 234s --seat S",
       "役がありません\n鳴いた手には、役牌やタンヤオなどの役が要ります（ドラは役になりません）\n"},
      // An indicator whose dora the hand does not hold says nothing of dora.
      {"123m456p789s234s55p --seat S --dora 7z", "役がありません\n門前の手は、立直をかければロンでもアガれます\n"},
  };
  for (const auto& [line, text] : cases) {
    const ScoreRun r = RunLine(line);
    EXPECT_EQ(r.status, 1) << line;
    EXPECT_EQ(r.out, text) << line;
    // The JSON keeps its stable reason.
    EXPECT_EQ(JsonOf(line)["reason"], "役がありません") << line;
  }
}

// The first hand and the first draw are tsumo wins whether or not --tsumo is given.
TEST(ScoreArguments, TenhouAndChiihouAreTsumoWins) {
  const std::pair<const char*, const char*> cases[] = {
      {"123m456p789s234s55p --tenhou", R"({"tsumo": {"all": 16000}})"},
      {"123m456p789s234s55p --tenhou --tsumo", R"({"tsumo": {"all": 16000}})"},
      {"123m456p789s234s55p --chiihou --seat S", R"({"tsumo": {"dealer": 16000, "non_dealer": 8000}})"},
  };
  for (const auto& [line, payments] : cases) {
    const json j = JsonOf(line);
    EXPECT_EQ(j["yakuman"], 1) << line;
    EXPECT_EQ(j["payments"], json::parse(payments)) << line;
  }
  // A ron-only situation beside them still contradicts the tsumo.
  EXPECT_EQ(RunLine("123m456p789s234s55p --tenhou --houtei").err,
            "tallymora-score: impossible hand: houtei is a win by ron\n");
}

// Riichi deposits go to the winner: a line of their own in the text, `deposits` in the
// JSON, and the losers' payments as without them.
TEST(ScoreText, RiichiSticksAreCollectedByTheWinner) {
  const std::string tsumo = "234m567p23477s111z --win 7s --seat S --tsumo --riichi --dora 6s --honba 1";
  EXPECT_NE(RunLine(tsumo + " --riichi-sticks 2").out.find("（１本場込み）　計8,300点\n供託：２本　2,000点\n"),
            std::string::npos);
  EXPECT_EQ(RunLine(tsumo).out.find("供託"), std::string::npos);
  const json with = JsonOf(tsumo + " --riichi-sticks=3");
  const json without = JsonOf(tsumo);
  EXPECT_EQ(with["deposits"], 3000);
  EXPECT_EQ(with["payments"], without["payments"]);
  EXPECT_EQ(with["total"], without["total"]);
  EXPECT_FALSE(without.contains("deposits"));
  EXPECT_EQ(JsonOf(tsumo + " --riichi-sticks 0")["deposits"], 0);
  EXPECT_NE(RunLine("123m456p789s234s55p --seat S --riichi --riichi-sticks 12").out.find("供託：12本　12,000点\n"),
            std::string::npos);
  // A hand that does not win collects nothing.
  EXPECT_FALSE(JsonOf("123m456p789s234s55p --seat S --riichi-sticks 1").contains("deposits"));
  // In a batch, the command line's deposits are on every line.
  const ScoreRun batch =
      RunLine("--batch --riichi-sticks 1", "123m456p789p79s11s8s --riichi\n123m456p789p79s11s8s --tsumo\n");
  const std::vector<json> answers = JsonLines(batch.out);
  ASSERT_EQ(answers.size(), 2u);
  for (const json& a : answers) EXPECT_EQ(a["deposits"], 1000);
}

TEST(ScoreBatch, OneAnswerPerHandInOrderWithCommandLineOptionsOnEveryLine) {
  const std::string input =
      "\xEF\xBB\xBF"
      "123m456p789p79s11s8s --seat S\n"  // a byte-order mark opening the file
      "# a comment\n"
      "\n"
      "   \t\n"
      "12x\n"
      "123m456p789s234s56p\n"
      "123m456p789p79s11s8s --seat S --kiriage\r\n"
      "123m456p789p79s11s8s --seat S --batch\n"
      "123m456p789p79s11s8s --tsumo";  // no newline at the end
  const ScoreRun r = RunLine("--batch --riichi", input);
  // Bad lines are reported in their answers: they neither change the status nor write to standard
  // error.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const std::vector<json> answers = JsonLines(r.out);
  ASSERT_EQ(answers.size(), 6u) << r.out;
  EXPECT_EQ(answers[0]["yaku"][0]["id"], "riichi");  // --riichi from the command line
  // Riichi alone with 32 fu, rounded up to 40: the base of 320 gives 1,280, rounded up to 1,300.
  EXPECT_EQ(answers[0]["total"], 1300);
  EXPECT_EQ(answers[1], (json{{"schema", 1},
                              {"error", "bad tile string '12x': unexpected character 'x'"},
                              {"error_id", "bad_tiles"},
                              {"line", 5}}));
  EXPECT_EQ(answers[2]["reason_id"], "incomplete");
  EXPECT_EQ(answers[3]["total"], 1300);  // the CR of a CRLF line is not part of the last word
  EXPECT_EQ(answers[4]["line"], 8);
  EXPECT_EQ(answers[4]["error_id"], "bad_option");
  // The fault is the --batch on the line, not its tiles, which every line has.
  EXPECT_EQ(answers[4]["error"], "--batch, --help and --version are for the command line, not for a batch line");
  EXPECT_EQ(answers[5]["payments"]["tsumo"]["all"], 1000);  // the dealer's riichi tsumo, 2 han 30 fu
}

// One parser serves every line: nothing of a line (its situation, rules, melds,
// indicators, deposits) reaches the next. Each answer in a batch is the line's answer
// alone.
TEST(ScoreBatch, EachLineIsAnsweredAsIfAlone) {
  const char* const lines[] = {
      "234m567p23477s111z --win 7s --seat S --tsumo --riichi --dora 6s --honba 3 --riichi-sticks 2",
      "123m456p789p79s11s8s --seat S",
      "123m456p789s234s55p --riichi --ura 4p --ura 4p --double-wind-pair-fu 2 --no-kazoe",
      "456p789s234s55p --chi 123m",
      "55m --kan 2222m --kan 3333p --ankan 4444s --kan 6666s --kiriage --round S",
      "12x",
      "123m456p789p79s11s8s",
      "1112345678999m5m --double-yakuman --tsumo",
      "111122223333m44p",
      "234m567p3488s5s --chi 678s --seat S --no-open-tanyao",
      "234m567p3488s5s --chi 678s --seat S",
  };
  std::string input;
  for (const char* line : lines) input += std::string(line) + "\n";
  const std::vector<json> answers = JsonLines(RunLine("--batch", input).out);
  ASSERT_EQ(answers.size(), std::size(lines));
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    json alone = json::parse(RunLine(std::string(lines[i]) + " --json").out);
    if (alone.contains("error")) alone["line"] = i + 1;
    EXPECT_EQ(answers[i], alone) << lines[i];
  }
}

TEST(ScoreBatch, RefusesTilesOnTheCommandLineAndSkipsOverlongLines) {
  const ScoreRun tiles = RunLine("--batch 123m456p789p79s11s8s");
  EXPECT_EQ(tiles.status, 2);
  EXPECT_EQ(tiles.err,
            "tallymora-score: --batch reads the hands from standard input; unexpected tiles '123m456p789p79s11s8s'\n");
  // Comments and blank lines get no answer, however long and whatever they hold.
  const std::string blank(5000, ' ');
  const ScoreRun r = RunLine("--batch", std::string(5000, '1') + "\n# " + std::string(5000, '1') + "\n" + blank +
                                            "\t# comment\n" + blank + "\n" + std::string("# a \0 NUL\n", 10) +
                                            "123m456p789p79s11s8s --seat S --riichi\n");
  EXPECT_EQ(r.status, 0);
  const std::vector<json> answers = JsonLines(r.out);
  ASSERT_EQ(answers.size(), 2u) << r.out.substr(0, 1000);
  EXPECT_EQ(answers[0]["error"], "line 1 is longer than 4096 bytes");
  EXPECT_EQ(answers[1]["total"], 1300);
}

// A stream buffer that counts flushes, or fails every write.
class RecordingBuffer : public std::stringbuf {
 public:
  explicit RecordingBuffer(bool fail = false) : fail_(fail) {}
  // Counts calls to sync, which is what flushing an ostream comes down to.
  int flushes = 0;

 protected:
  // Returning -1 makes the stream set its bad bit on a flush.
  int sync() override {
    ++flushes;
    return fail_ ? -1 : 0;
  }
  // Reporting zero characters written fails block writes; overflow below does the same for single
  // characters.
  std::streamsize xsputn(const char* s, std::streamsize n) override { return fail_ ? 0 : std::stringbuf::xsputn(s, n); }
  int_type overflow(int_type c) override { return fail_ ? traits_type::eof() : std::stringbuf::overflow(c); }

 private:
  bool fail_;
};

// Hands out its text one line at a time, as a pipe from a caller that waits for
// each answer would.
class LineByLineInput : public std::streambuf {
 public:
  explicit LineByLineInput(std::string text) : text_(std::move(text)) {}

 protected:
  int_type underflow() override {
    if (pos_ >= text_.size()) return traits_type::eof();
    const std::size_t end = std::min(text_.find('\n', pos_) + 1, text_.size());
    line_ = text_.substr(pos_, end - pos_);
    pos_ = end;
    // The get area ends with the current line, so after its last character the buffer reports
    // nothing waiting. It points into line_, which therefore has to be a member that outlives this
    // call.
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    return traits_type::to_int_type(line_[0]);
  }

 private:
  std::string text_, line_;
  std::size_t pos_ = 0;
};

TEST(ScoreBatch, FlushesWhenNoFurtherInputIsWaitingAndNotOtherwise) {
  const std::string hand = "123m456p789p79s11s8s --seat S --riichi\n";
  std::string many;
  for (int i = 0; i < 50; ++i) many += hand;
  {
    std::istringstream in(many);  // all of it already waiting
    RecordingBuffer buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    EXPECT_EQ(tools::RunScore({"--batch"}, in, out, err), 0);
    EXPECT_EQ(JsonLines(buffer.str()).size(), 50u);
    // Fifty answers may share a flush, because a flush for each would slow large batches down.
    EXPECT_LE(buffer.flushes, 2);
  }
  {
    LineByLineInput source(hand + hand + hand);
    std::istream in(&source);
    RecordingBuffer buffer;
    std::ostream out(&buffer);
    std::ostringstream err;
    EXPECT_EQ(tools::RunScore({"--batch"}, in, out, err), 0);
    // Here the caller may be waiting for an answer before it sends the next hand, so each of the
    // three needs its own flush.
    EXPECT_GE(buffer.flushes, 3);
  }
}

// Zeros without a newline, as /dev/zero gives, until something has been answered;
// then the input ends. Gives up after a few MB so that a fault fails the test instead of
// hanging it.
class ZerosUntilAnswered : public std::streambuf {
 public:
  explicit ZerosUntilAnswered(const std::stringbuf& answers) : answers_(answers) {}
  std::size_t served = 0;

 protected:
  int_type underflow() override {
    if (!answers_.str().empty() || served >= (std::size_t{4} << 20)) return traits_type::eof();
    served += chunk_.size();
    setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
    return 0;
  }

 private:
  const std::stringbuf& answers_;
  std::string chunk_ = std::string(1024, '\0');
};

TEST(ScoreBatch, ALineThatNeverEndsIsAnsweredAsItPassesTheLimit) {
  std::stringbuf answers;
  ZerosUntilAnswered source(answers);
  std::istream in(&source);
  std::ostream out(&answers);
  std::ostringstream err;
  EXPECT_EQ(tools::RunScore({"--batch"}, in, out, err), 0);
  const std::vector<json> lines = JsonLines(answers.str());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["error"], "line 1 is longer than 4096 bytes");
  EXPECT_LE(source.served, 2 * 4096u);
}

TEST(ScoreOutput, AFailedWriteIsStatus2WithOneLine) {
  // Covers each kind of output: text, JSON, help, version, an error object and a batch. The input
  // stream below serves the batch case.
  for (const char* line : {"123m456p789p79s11s8s --seat S --riichi", "123m456p789p79s11s8s --json", "--help",
                           "--version", "12x --json", "--batch"}) {
    SCOPED_TRACE(line);
    std::istringstream in("123m456p789p79s11s8s --seat S --riichi\n");
    RecordingBuffer failing(true);
    std::ostream out(&failing);
    std::ostringstream err;
    // The failed write decides the status, even for --help and --version, which otherwise end with
    // 0.
    EXPECT_EQ(tools::RunScore(Words(line), in, out, err), 2);
    const std::string e = err.str();
    // `12x --json` fails twice: first on the tiles, then on writing the error object, so it leaves
    // two lines.
    EXPECT_EQ(std::count(e.begin(), e.end(), '\n'), std::string(line) == "12x --json" ? 2 : 1) << e;
    EXPECT_NE(e.find("tallymora-score: cannot write standard output"), std::string::npos) << e;
  }
}

// Runs the built binary through the shell with `redirect` after its arguments and
// captures what reaches the pipe; returns the exit status.
int Shell(const std::string& command, std::string& captured) {
  // Mode "r" captures standard output only; a command must redirect standard error itself if the
  // test wants it.
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return -1;
  // Lets a test reuse one string for several runs without mixing their output.
  captured.clear();
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) captured.append(buffer.data(), n);
  // pclose returns a wait status, not the exit code. A run ended by a signal has no exit code and
  // gives -1, which matches none of the expected statuses.
  const int status = pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The build must define this macro as the path of the binary, in string form.
const std::string kBinary = TALLYMORA_SCORE_BINARY;

// Standard output, or with stderr_only standard error, of one run.
int RunBinary(const std::string& args, std::string& out, bool stderr_only = false) {
  // The order of the redirections matters: 2>&1 first ties standard error to the pipe, and only
  // then does standard output go to /dev/null. The other way round, both would be discarded.
  return Shell(kBinary + " " + args + (stderr_only ? " 2>&1 >/dev/null" : " 2>/dev/null"), out);
}

TEST(ScoreBinary, WinningHandPrintsJson) {
  std::string out;
  ASSERT_EQ(RunBinary("234m567p23477s111z --win 7s --seat S --tsumo --riichi --dora 6s --json", out), 0);
  const json j = json::parse(out);
  EXPECT_EQ(j["winning"], true);
  EXPECT_EQ(j["han"], 5);  // riichi, tsumo, East as round wind, two dora (7s)
  EXPECT_EQ(j["fu"], 40);  // 20 + 2 tsumo + 8 concealed East + 2 tanki
  EXPECT_EQ(j["limit"], "満貫");
  EXPECT_EQ(j["payments"], json::parse(R"({"tsumo": {"dealer": 4000, "non_dealer": 2000}})"));
  // 4,000 from the dealer and 2,000 from each of two others.
  EXPECT_EQ(j["total"], 8000);
}

TEST(ScoreBinary, StatusesAndOneLineOnStderr) {
  std::string out;
  EXPECT_EQ(RunBinary("123m456p789s234s55p --seat S --json", out), 1);
  EXPECT_EQ(json::parse(out)["winning"], false);
  std::string err;
  EXPECT_EQ(RunBinary("12x", err, true), 2);
  EXPECT_EQ(err, "tallymora-score: bad tile string '12x': unexpected character 'x'\n");
  // Without --json an error leaves standard output empty.
  EXPECT_EQ(RunBinary("123m456p789s234s55p --bogus", out), 2);
  EXPECT_EQ(out, "");
  EXPECT_EQ(RunBinary("12x --help", out), 0);
}

TEST(ScoreBinary, FullDiskAndUnreadableInputAreStatus2) {
  std::string err;
  // On Linux, writes to /dev/full fail with "No space left on device", which tests a real write
  // error. Standard error is tied to the pipe before standard output is moved away.
  EXPECT_EQ(Shell(kBinary + " 123m456p789p79s11s8s --seat S --riichi 2>&1 >/dev/full", err), 2);
  EXPECT_EQ(err, "tallymora-score: cannot write standard output: No space left on device\n");
  EXPECT_EQ(Shell(kBinary + " --help 2>&1 >/dev/full", err), 2);
  EXPECT_EQ(err, "tallymora-score: cannot write standard output: No space left on device\n");
  // A shell pipeline returns the status of its last command, here the calculator and not echo.
  EXPECT_EQ(Shell("echo 123m456p789p79s11s8s --riichi | " + kBinary + " --batch 2>&1 >/dev/full", err), 2);
  EXPECT_EQ(err, "tallymora-score: cannot write standard output: No space left on device\n");
  // Opens the root directory as standard input: the shell can open it, but reading from it fails.
  EXPECT_EQ(Shell(kBinary + " --batch </ 2>&1 >/dev/null", err), 2);
  EXPECT_EQ(err, "tallymora-score: cannot read standard input: Is a directory\n");
}

TEST(ScoreBinary, BatchReadsAFile) {
  std::string out;
  // The doubled backslashes leave \n for printf to turn into newlines.
  ASSERT_EQ(Shell("printf '123m456p789p79s11s8s --riichi\\n12x\\n' | " + kBinary + " --batch --seat S", out), 0);
  const std::vector<json> answers = JsonLines(out);
  ASSERT_EQ(answers.size(), 2u);
  // Shows that --seat S from the command line reached the hand: as dealer it would score 1,920,
  // rounded up to 2,000.
  EXPECT_EQ(answers[0]["total"], 1300);
  EXPECT_EQ(answers[1]["line"], 2);
}

}  // namespace
