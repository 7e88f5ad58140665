// Fu items, their reasons and the rounding, on the cases that go wrong.
#include <gtest/gtest.h>

#include "score_helpers.h"
#include "text/mahjong_names.h"

namespace {

using mahjong_test::FuItems;
using mahjong_test::ScoreOf;

// One scored hand and its expected fu. The sum and the rounded value are kept apart because
// rounding alone does not link them: 32 becomes 40, an open 20 won by ron becomes 30, and seven
// pairs stay at 25.
struct FuCase {
  const char* what;
  // Hand and options as ScoreOf reads them. Without --win the winning tile is the one written
  // last: 8s in "123m456p23479s99s8s" fills the gap between 7s and 9s. Rows where that tile would
  // be the wrong one name it with --win.
  const char* line;
  const char* items;  // "reason fu, ..." in counting order
  // Sum of the items before rounding.
  int total;
  // The fu that the hand is scored with.
  int fu;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in FuCase's namespace.
// Without it a failing case would be printed as raw bytes instead of its description.
void PrintTo(const FuCase& c, std::ostream* os) { *os << c.what; }

// Adds nothing to the base; it gives the parameterised test its suite name, which the
// instantiation below the table has to repeat.
class FuTable : public testing::TestWithParam<FuCase> {};

// Runs once for each row of kCases, so a new case needs only a new row.
TEST_P(FuTable, ItemsAndRounding) {
  const FuCase& c = GetParam();
  const mahjong::Score s = ScoreOf(c.line);
  // Stops here for a hand that does not win, since its fu would say nothing, and prints the
  // reason.
  ASSERT_TRUE(s.winning) << text::NotWinningReason(s.why);
  // Compared as one text, so the reasons, tiles, amounts and their order must all match. Thirteen
  // orphans expect an empty text.
  EXPECT_EQ(FuItems(s), c.items);
  // The closed simple kan, for example, adds 20 + 10 + 16 + 2 = 48, which is then rounded up to
  // 50.
  EXPECT_EQ(s.fuTotal, c.total);
  EXPECT_EQ(s.fu, c.fu);
}

// clang-format off
const FuCase kCases[] = {
    {"pinfu tsumo stays at 20, no tsumo fu", "123m456p23478s99s6s --seat S --tsumo",
     "base 20", 20, 20},
    {"pinfu ron", "123m456p23478s99s6s --seat S",
     "base 20, menzen_ron 10", 30, 30},
    {"open pinfu shape on ron: 20 fu scored as 30, no item of its own", "234m567p3488s5s --chi 678s --seat S",
     "base 20", 20, 30},
    {"open pinfu shape on tsumo rounds 22 up", "234m567p3488s5s --chi 678s --seat S --tsumo",
     "base 20, tsumo 2", 22, 30},
    {"closed tsumo that is not pinfu takes tsumo fu", "123m456p23478s55z6s --seat S --tsumo",
     "base 20, tsumo 2, pair_dragon 55z 2", 24, 30},
    {"kanchan", "123m456p23479s99s8s --seat S --riichi",
     "base 20, menzen_ron 10, kanchan 789s 2", 32, 40},
    {"penchan", "123m456p789p12s99s3s --seat S --riichi",
     "base 20, menzen_ron 10, penchan 123s 2", 32, 40},
    {"tanki", "123m456p789p123s99s --seat S --riichi",
     "base 20, menzen_ron 10, tanki 99s 2", 32, 40},
    {"shanpon won by ron is an open triplet", "123m456p789p55s999s --seat S --riichi",
     "base 20, menzen_ron 10, minkou_terminal 999s 4", 34, 40},
    {"shanpon won by tsumo stays concealed", "123m456p789p55s999s --seat S --riichi --tsumo",
     "base 20, tsumo 2, ankou_terminal 999s 8", 30, 30},
    {"concealed simple triplet", "123m456p789p99s444s --seat S --riichi --win 9s",
     "base 20, menzen_ron 10, ankou_simple 444s 4, tanki 99s 2", 36, 40},
    {"open simple triplet", "123m456p789p99s --pon 444s --seat S --houtei",
     "base 20, minkou_simple 444s 2, tanki 99s 2", 24, 30},
    {"open simple kan", "123m456p789p55s --kan 5555m --seat S --houtei",
     "base 20, minkan_simple 5555m 8, tanki 55s 2", 30, 30},
    {"open terminal kan", "123m456p789p55s --kan 9999s --seat S --houtei",
     "base 20, minkan_terminal 9999s 16, tanki 55s 2", 38, 40},
    {"closed simple kan", "123m456p789p55s --ankan 2222s --seat S --riichi",
     "base 20, menzen_ron 10, ankan_simple 2222s 16, tanki 55s 2", 48, 50},
    {"closed honour kan", "123m456p789p55s --ankan 7777z --seat S",
     "base 20, menzen_ron 10, ankan_terminal 7777z 32, tanki 55s 2", 64, 70},
    {"dragon pair", "123m456p789p234s77z --seat S --riichi",
     "base 20, menzen_ron 10, pair_dragon 77z 2, tanki 77z 2", 34, 40},
    {"seat wind pair", "123m456p999p23s22z4s --seat S --riichi",
     "base 20, menzen_ron 10, ankou_terminal 999p 8, pair_seat_wind 22z 2", 40, 40},
    {"round wind pair", "123m456p999p23s22z4s --seat W --round S --riichi",
     "base 20, menzen_ron 10, ankou_terminal 999p 8, pair_round_wind 22z 2", 40, 40},
    {"guest wind pair has no fu", "123m456p999p23s33z4s --seat S --riichi",
     "base 20, menzen_ron 10, ankou_terminal 999p 8", 38, 40},
    {"double wind pair 4 fu", "123m456p999p23s11z4s --riichi",
     "base 20, menzen_ron 10, ankou_terminal 999p 8, pair_double_wind 11z 4", 42, 50},
    {"double wind pair 2 fu by rule", "123m456p999p23s11z4s --riichi --double-wind-pair-fu 2",
     "base 20, menzen_ron 10, ankou_terminal 999p 8, pair_double_wind 11z 2", 40, 40},
    {"seven pairs are 25 fu on ron", "1133m5577p2288s66z --seat S",
     "chiitoitsu 25", 25, 25},
    {"seven pairs are 25 fu on tsumo", "1133m5577p2288s66z --seat S --tsumo",
     "chiitoitsu 25", 25, 25},
    // 345m+456m with a 4m win: kanchan (32 fu) beats ryanmen (30 fu).
    {"the wait worth most fu is taken", "345456m55z --pon 111z --pon 999s --win 4m --seat S",
     "base 20, minkou_terminal 111z 4, minkou_terminal 999s 4, pair_dragon 55z 2, kanchan 345m 2", 32, 40},
    {"thirteen orphans have no fu", "119m19p19s123456z7z --seat S", "", 0, 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Fu, FuTable, testing::ValuesIn(kCases));

// The reading is chosen by points, not by fu. For this non-dealer, riichi and pinfu at 30 fu pay
// 2,000, while riichi alone with the kanchan's 20 + 10 + 2 = 32, rounded to 40, pays 1,300. The
// table's "wait worth most fu" row is the opposite case, where both waits give the same han and fu
// decides.
TEST(Fu, PinfuReadingBeatsTheKanchanReading) {
  // 345m+456m won on 4m reads as ryanmen (pinfu, 30 fu) or kanchan (40 fu).
  const mahjong::Score s = ScoreOf("345456m789p234s33z --seat S --win 4m --riichi");
  EXPECT_EQ(mahjong_test::YakuIds(s), "riichi pinfu");
  EXPECT_EQ(s.han, 2);
  EXPECT_EQ(s.fu, 30);
  // The wait shows which reading was kept, as the tiles are the same in both.
  EXPECT_EQ(s.reading.wait, mahjong::Wait::Ryanmen);
}

// On a ron the triplet that the winning tile completes counts as open. With 1m finishing 123m, the
// triplets 111m, 444p and 777s are all concealed; with 1m finishing 111m only two are left.
TEST(Fu, SanankouReadingBeatsTheShanponReading) {
  // 111m+123m won on 1m: a shanpon (open 111m, no sanankou) or a ryanmen on 23m.
  const mahjong::Score s = ScoreOf("111123m444p777s99s --seat S --win 1m");
  EXPECT_NE(mahjong_test::FindYakuIn(s, "sanankou"), nullptr) << mahjong_test::YakuIds(s);
  EXPECT_EQ(s.reading.wait, mahjong::Wait::Ryanmen);
}

// Two readings that pay the same and round to the same fu: the breakdown shown is the
// one with the larger sum before rounding, whichever the engine meets first.
TEST(Fu, ATieInPointsAndFuShowsTheLargerUnroundedSum) {
  // Both hands are tsumo wins with a ryanmen wait in either reading, so only the triplet's fu
  // differs. The larger triplet sits at the low end in one hand and at the high end in the other,
  // so keeping simply the first or the last reading found would fail one of them.
  const std::pair<const char*, const char*> cases[] = {
      // 111s+234s+567s+77s (8 fu) against 11s+123s+456s+777s (4 fu), both 30.
      {"234m11123456777s --win 4s --tsumo", "base 20, tsumo 2, ankou_terminal 111s 8"},
      // The mirror: 333s (4 fu) against 999s (8 fu).
      {"234m33345678999s --win 6s --tsumo", "base 20, tsumo 2, ankou_terminal 999s 8"},
  };
  for (const auto& [line, items] : cases) {
    const mahjong::Score s = ScoreOf(line);
    EXPECT_EQ(s.fu, 30) << line;
    // The check that tells the readings apart: 20 + 2 + 8 = 30 against 20 + 2 + 4 = 26, which also
    // rounds to 30 and would pass the fu check above.
    EXPECT_EQ(s.fuTotal, 30) << line;
    EXPECT_EQ(mahjong_test::FuItems(s), items) << line;
  }
}

}  // namespace
