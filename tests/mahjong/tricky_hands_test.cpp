// Hands that are easy to score wrongly, each with its han, fu, points,
// limit and yaku worked out by hand. Seat South in an East round unless
// the line says otherwise.
#include <gtest/gtest.h>

#include "score_helpers.h"
#include "text/mahjong_names.h"

namespace {

using mahjong_test::ScoreOf;
using mahjong_test::YakuIds;

struct Tricky {
  const char* what;
  const char* line;
  int han;
  int fu;             // -1: not checked (a yakuman's fu pays nothing)
  int total;          // what the winner receives, honba included
  const char* limit;  // "" below mangan
  const char* yaku;   // ids in the order the engine lists them
};

void PrintTo(const Tricky& c, std::ostream* os) { *os << c.what << " / " << c.line; }

class TrickyHands : public testing::TestWithParam<Tricky> {};

TEST_P(TrickyHands, ScoredAsWorkedOut) {
  const Tricky& c = GetParam();
  const mahjong::Score s = ScoreOf(c.line);
  ASSERT_TRUE(s.winning) << text::NotWinningReason(s.why);
  EXPECT_EQ(s.han, c.han);
  if (c.fu >= 0) {
    EXPECT_EQ(s.fu, c.fu);
  }
  EXPECT_EQ(s.payments.total, c.total);
  EXPECT_EQ(text::LimitName(s.limit), c.limit);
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

const Tricky kSituations[] = {
    {"haitei on a pinfu tsumo", "123m456p23478s99s6s --seat S --tsumo --haitei",
     3, 20, 2700, "", "menzen_tsumo pinfu haitei"},
    {"houtei in an open hand", "456p789s234s55p --chi 123m --seat S --houtei",
     1, 30, 1000, "", "houtei"},
    {"chankan with riichi and ippatsu", "123m456p789s234s55p --seat S --riichi --ippatsu --chankan",
     3, 40, 5200, "", "riichi ippatsu chankan"},
    {"rinshan after an open kan", "567p678s55s345m --kan 1111z --seat S --tsumo --rinshan",
     2, 40, 2700, "", "rinshan yakuhai_round_wind"},
    // 9m shows 1m, 4z shows East, 7z shows White.
    {"dora wrap around", "123m456p789s555z11z --win 1z --seat S --dora 9m --dora 4z --dora 7z",
     7, 50, 12000, "跳満", "yakuhai_haku dora"},
    // Ura 4p: 0p and 55p; the red five counts again as akadora.
    {"ura-dora and a red five", "123m406p789s234s55p --riichi --seat S --ura 4p",
     5, 40, 8000, "満貫", "riichi uradora akadora"},
    {"honba on a ron", "123m456p789s234s55p --riichi --seat S --honba 2",
     1, 40, 1900, "", "riichi"},
    {"honba on a tsumo", "123m456p789s234s55p --riichi --seat S --tsumo --honba 2",
     2, 30, 2600, "", "riichi menzen_tsumo"},
    {"dealer tsumo", "123m456p789s234s55p --riichi --tsumo",
     2, 30, 3000, "", "riichi menzen_tsumo"},
};

const Tricky kYakuman[] = {
    // The yakuman clears pinfu, but the hand's fu stay those of a pinfu tsumo.
    {"tenhou on a pinfu shape", "123m456p23478s99s6s --tsumo --tenhou",
     13, 20, 48000, "役満", "tenhou"},
    {"chiihou", "123m456p789s234s55p --tsumo --chiihou --seat S",
     13, -1, 32000, "役満", "chiihou"},
    {"thirteen-sided orphans, single by default", "19m19p19s1234567z1m --seat S",
     13, 0, 32000, "役満", "kokushi"},
    {"thirteen-sided orphans, double by rule", "19m19p19s1234567z1m --seat S --double-yakuman",
     26, 0, 64000, "役満", "kokushi"},
    // 111222333444m55m also reads 123×3+444 with chinitsu, iipeikou and six
    // dora: 15 han, a counted yakuman that pays the same. The real one wins.
    {"four concealed triplets over a counted yakuman",
     "11122233344455m --tsumo --riichi --dora 1m --dora 2m --seat S",
     13, 50, 32000, "役満", "suuankou"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Waits, TrickyHands, testing::ValuesIn(kWaits));
INSTANTIATE_TEST_SUITE_P(Yaku, TrickyHands, testing::ValuesIn(kYaku));
INSTANTIATE_TEST_SUITE_P(Situations, TrickyHands, testing::ValuesIn(kSituations));
INSTANTIATE_TEST_SUITE_P(Yakuman, TrickyHands, testing::ValuesIn(kYakuman));

}  // namespace
