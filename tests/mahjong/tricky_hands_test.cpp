// Hands that are easy to score wrongly, each with its han, fu, points,
// limit and yaku worked out by hand. Seat South in an East round unless
// the line says otherwise.
#include <gtest/gtest.h>

#include "score_helpers.h"

namespace {

using mahjong_test::ScoreOf;
using mahjong_test::YakuIds;

struct Tricky {
  const char* what;
  const char* line;
  int han;
  int fu;
  int total;          // what the winner receives, honba included
  const char* limit;  // "" below mangan
  const char* yaku;   // ids in the order the engine lists them
};

void PrintTo(const Tricky& c, std::ostream* os) { *os << c.what << " / " << c.line; }

class TrickyHands : public testing::TestWithParam<Tricky> {};

TEST_P(TrickyHands, ScoredAsWorkedOut) {
  const Tricky& c = GetParam();
  const mahjong::Score s = ScoreOf(c.line);
  ASSERT_TRUE(s.winning) << s.reason;
  EXPECT_EQ(s.han, c.han);
  EXPECT_EQ(s.fu, c.fu);
  EXPECT_EQ(s.payments.total, c.total);
  EXPECT_STREQ(mahjong::LimitName(s.limit), c.limit);
  EXPECT_EQ(YakuIds(s), c.yaku);
}

// clang-format off
const Tricky kWaits[] = {
    // 3334 won on 2: 33 pair and 234, a two-sided wait.
    {"3334 on 2 is two-sided", "23334m678p345s567s --win 2m --riichi --seat S",
     3, 30, 3900, "", "riichi pinfu tanyao"},
    // 3334 won on 4: 333 and a single wait on 4; no pinfu.
    {"3334 on 4 is a single wait", "33344m678p345s567s --win 4m --riichi --seat S",
     2, 40, 2600, "", "riichi tanyao"},
    // 1112 won on 3: 11 pair and 12 waiting on 3, an edge wait.
    {"1112 on 3 is an edge wait", "11123m678p345s567s --win 3m --riichi --seat S",
     1, 40, 1300, "", "riichi"},
    // 1112 won on 2: 111 (8 fu) and a single wait.
    {"1112 on 2 is a single wait", "11122m678p345s567s --win 2m --riichi --seat S",
     1, 40, 1300, "", "riichi"},
    // 23456 won on 4 reads 234+456; either way two-sided.
    {"23456 on 4", "234456m678p345s77s --win 4m --riichi --seat S",
     3, 30, 3900, "", "riichi pinfu tanyao"},
    {"guest wind pair keeps pinfu", "123m456p789s23s44z4s --seat S --riichi",
     2, 30, 2000, "", "riichi pinfu"},
    {"seat wind pair has no pinfu", "123m456p789s23s22z4s --seat S --riichi",
     1, 40, 1300, "", "riichi"},
};

const Tricky kYaku[] = {
    {"ryanpeikou beats seven pairs", "112233m778899p55s --seat S",
     3, 40, 5200, "", "ryanpeikou"},
    {"no iipeikou in an open hand", "223344m55s --chi 678p --chi 345s --seat S",
     1, 30, 1000, "", "tanyao"},
    {"chanta closed", "123m789p999s11z12s3s --seat S --win 3s",
     2, 50, 3200, "", "chanta"},
    {"chanta open", "789p999s11z12s3s --chi 123m --seat S --win 3s",
     1, 40, 1300, "", "chanta"},
    {"junchan closed", "123m789p999s11m12s3s --win 3s --seat S",
     3, 40, 5200, "", "junchan"},
    {"junchan open", "789p999s11m12s3s --chi 123m --win 3s --seat S",
     2, 30, 2000, "", "junchan"},
    {"ittsu closed", "123456789m234p55s --seat S",
     2, 40, 2600, "", "ittsu"},
    {"ittsu open", "456789m234p55s --chi 123m --seat S",
     1, 30, 1000, "", "ittsu"},
    // The discard completes 444s: an open triplet, so only two concealed.
    {"sanankou lost to a ron on a shanpon", "222m333p567m55s444s --win 4s --seat S",
     1, 40, 1300, "", "tanyao"},
    {"sanankou by tsumo on a shanpon", "222m333p567m55s444s --win 4s --seat S --tsumo",
     4, 40, 8000, "満貫", "menzen_tsumo tanyao sanankou"},
    {"four triplets won by ron on a shanpon", "222m333p444s55s666m --seat S",
     5, 50, 8000, "満貫", "tanyao toitoi sanankou"},
    {"no toitoi with a chi", "222m333p55s --pon 444s --chi 678m --seat S",
     1, 40, 1300, "", "tanyao"},
    {"three kans", "567m55p --kan 2222m --kan 3333p --ankan 4444s --seat S",
     3, 60, 7700, "", "tanyao sankantsu"},
    {"three kans with kiriage", "567m55p --kan 2222m --kan 3333p --ankan 4444s --seat S --kiriage",
     3, 60, 8000, "満貫", "tanyao sankantsu"},
    {"shousangen with its two dragon triplets", "555z666z77z123m456p --seat S",
     4, 50, 8000, "満貫", "yakuhai_haku yakuhai_hatsu shousangen"},
    {"rinshan tsumo keeps the tsumo fu", "567p678s55s345m --ankan 2222m --seat S --tsumo --rinshan",
     3, 40, 5200, "", "menzen_tsumo tanyao rinshan"},
    {"double riichi and ippatsu", "123m456p789s234s55p --double-riichi --ippatsu --seat S",
     3, 40, 5200, "", "double_riichi ippatsu"},
};

const Tricky kYakuman[] = {
    // 111222333444m55m also reads 123×3+444 with chinitsu, iipeikou and six
    // dora: 15 han, a counted yakuman that pays the same. The real one wins.
    {"four concealed triplets over a counted yakuman",
     "11122233344455m --tsumo --riichi --dora 1m --dora 1m --seat S",
     13, 50, 32000, "役満", "suuankou"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Waits, TrickyHands, testing::ValuesIn(kWaits));
INSTANTIATE_TEST_SUITE_P(Yaku, TrickyHands, testing::ValuesIn(kYaku));
INSTANTIATE_TEST_SUITE_P(Yakuman, TrickyHands, testing::ValuesIn(kYakuman));

}  // namespace
