// Every yaku, each found in one hand and missed in a close neighbour.
#include <gtest/gtest.h>

#include "score_helpers.h"
#include "text/mahjong_names.h"

namespace {

using mahjong_test::FindYakuIn;
using mahjong_test::ScoreOf;
using mahjong_test::YakuIds;

struct YakuCase {
  const char* line;  // calculator arguments; seat S unless written
  const char* id;
  int han;  // 0: the yaku must be absent
};

void PrintTo(const YakuCase& c, std::ostream* os) { *os << c.id << " / " << c.line; }

class YakuTable : public testing::TestWithParam<YakuCase> {};

TEST_P(YakuTable, FoundWithItsHan) {
  const YakuCase& c = GetParam();
  const mahjong::Score s = ScoreOf(c.line);
  const mahjong::Yaku* y = FindYakuIn(s, c.id);
  if (c.han == 0) {
    EXPECT_EQ(y, nullptr) << "yaku: " << YakuIds(s);
  } else {
    ASSERT_TRUE(s.winning) << text::NotWinningReason(s.why);
    ASSERT_NE(y, nullptr) << "yaku: " << YakuIds(s);
    EXPECT_EQ(y->han, c.han);
  }
}

// clang-format off
const YakuCase kOrdinary[] = {
    {"123m456p789s234s55p --seat S --riichi", "riichi", 1},
    {"123m456p789s234s55p --seat S --tsumo", "riichi", 0},
    {"123m456p789s234s55p --seat S --double-riichi", "double_riichi", 2},
    {"123m456p789s234s55p --seat S --double-riichi --riichi", "riichi", 0},
    {"123m456p789s234s55p --seat S --riichi", "double_riichi", 0},
    {"123m456p789s234s55p --seat S --riichi --ippatsu", "ippatsu", 1},
    {"123m456p789s234s55p --seat S --riichi", "ippatsu", 0},
    {"123m456p789s234s55p --seat S --tsumo", "menzen_tsumo", 1},
    {"234m567p678s55s --pon 222m --seat S --tsumo", "menzen_tsumo", 0},
    {"234m567p678s55s --ankan 9999m --seat S --tsumo", "menzen_tsumo", 1},
    // Pinfu: closed, four sequences, a pair without fu, a two-sided wait.
    {"123m456p23478s99s6s --seat S", "pinfu", 1},
    {"123m456p23478s99s6s --seat S --tsumo", "pinfu", 1},
    {"123m456p23478s33z6s --seat S", "pinfu", 1},  // West is a guest wind
    {"123m456p23478s22z6s --seat S --riichi", "pinfu", 0},  // seat wind pair
    {"123m456p23478s11z6s --seat S --riichi", "pinfu", 0},  // round wind pair
    {"123m456p23478s55z6s --seat S --riichi", "pinfu", 0},  // dragon pair
    {"123m456p23479s99s8s --seat S --riichi", "pinfu", 0},  // kanchan
    {"123m456p23412s99s3s --seat S --riichi", "pinfu", 0},  // penchan
    {"123m456p999s78s55s6s --seat S --riichi", "pinfu", 0},  // a triplet
    {"456p23478s88s6s --chi 123m --seat S", "pinfu", 0},  // open
    {"234m567p678s55s --chi 234s --seat S", "tanyao", 1},
    {"234m567p678s55s --chi 234s --seat S --no-open-tanyao", "tanyao", 0},
    {"234m567p678s55s234s --seat S --no-open-tanyao", "tanyao", 1},
    {"234m567p678s99s234s --seat S --riichi", "tanyao", 0},
    {"223344m567p678s55s --seat S", "iipeikou", 1},
    {"223344m567p55s --chi 678s --seat S", "iipeikou", 0},
    {"123m456p789s234s55p --seat S --tsumo --haitei", "haitei", 1},
    {"123m456p789s234s55p --seat S --tsumo", "haitei", 0},
    {"456p789s234s55p --chi 123m --seat S --houtei", "houtei", 1},
    {"456p789s234s55p --chi 123m --seat S --chankan", "chankan", 1},
    {"567p678s55s345m --ankan 2222m --seat S --tsumo --rinshan", "rinshan", 1},
    {"567p678s55s345m --kan 1111z --seat S --tsumo --rinshan", "rinshan", 1},
    {"567p678s55s345m --ankan 2222m --seat S --tsumo", "rinshan", 0},
    // Winds: South seat in an East round unless written.
    {"123m456p789s222z55s --seat S", "yakuhai_seat_wind", 1},
    {"123m456p789s222z55s --seat S", "yakuhai_round_wind", 0},
    {"123m456p789s222z55s --seat W", "yakuhai_seat_wind", 0},
    {"123m456p789s222z55s --seat S --round S", "yakuhai_seat_wind", 1},
    {"123m456p789s222z55s --seat S --round S", "yakuhai_round_wind", 1},
    {"123m456p789s111z55s --seat S", "yakuhai_round_wind", 1},
    {"123m456p789s55s --pon 111z --seat S", "yakuhai_round_wind", 1},
    {"123m456p789s55s --kan 1111z --seat S", "yakuhai_round_wind", 1},
    {"123m456p789s111z55s --seat S --round W --riichi", "yakuhai_round_wind", 0},
    {"123m456p789s555z55s --seat S", "yakuhai_haku", 1},
    {"123m456p789s666z55s --seat S", "yakuhai_hatsu", 1},
    {"123m456p789s777z55s --seat S", "yakuhai_chun", 1},
    {"123m456p789s555s77z --seat S --riichi", "yakuhai_chun", 0},  // a pair is no yaku
    {"1133m5577p2288s66z --seat S", "chiitoitsu", 2},
    {"1133m5577p2288s66z --seat S --tsumo", "chiitoitsu", 2},
    {"223344m556677p88s --seat S", "chiitoitsu", 0},  // ryanpeikou scores more
    {"123m789p123s999s11z --seat S", "chanta", 2},
    {"789p123s999s11z --chi 123m --seat S", "chanta", 1},
    {"123m789p123s999s55m --seat S --riichi", "chanta", 0},
    {"123m789p123s999s11m --seat S", "chanta", 0},  // junchan instead
    {"123m789p123s999s11m --seat S", "junchan", 3},
    {"789p123s999s11m --chi 123m --seat S", "junchan", 2},
    {"123m789p123s999s11z --seat S", "junchan", 0},
    {"123456789m234p55s --seat S", "ittsu", 2},
    {"456789m234p55s --chi 123m --seat S", "ittsu", 1},
    {"123456m678m234p55s --seat S --riichi", "ittsu", 0},
    {"123456m234p55s789p --seat S --riichi", "ittsu", 0},  // 789 of another suit
    {"123m123p123s789m55s --seat S", "sanshoku_doujun", 2},
    {"123p123s789m55s --chi 123m --seat S", "sanshoku_doujun", 1},
    {"123m123p234s789m55s --seat S --riichi", "sanshoku_doujun", 0},
    {"222m222p222s456m55s --seat S", "sanshoku_doukou", 2},
    {"222p222s456m55s --pon 222m --seat S", "sanshoku_doukou", 2},
    {"222m222p333s456m55s --seat S", "sanshoku_doukou", 0},
    {"567m55p --kan 2222m --kan 3333p --ankan 4444s --seat S", "sankantsu", 2},
    {"567m55p222s --kan 2222m --kan 3333p --seat S", "sankantsu", 0},
    {"222m333p55s --pon 444s --pon 666m --seat S", "toitoi", 2},
    {"222m345p55s --pon 444s --pon 666m --seat S", "toitoi", 0},
    {"222m333p444s567m55s --seat S", "sanankou", 2},
    {"222m333p567m55s444s --win 4s --seat S", "sanankou", 0},  // ron on shanpon: open
    {"222m333p567m55s444s --win 4s --seat S --tsumo", "sanankou", 2},
    {"222m333p55s444s --ankan 6666m --seat S", "sanankou", 2},
    {"222m333p55s444s --kan 6666m --seat S", "sanankou", 0},
    {"555z666z77z123m456p --seat S", "shousangen", 2},
    {"555z666z77z123m456p --seat S", "yakuhai_haku", 1},
    {"555z666z11z123m456p --seat S", "shousangen", 0},
    {"111m999p11s999s111z --seat S", "honroutou", 2},
    {"1199m1199p11s22z33z --seat S", "honroutou", 2},
    {"111m999p11s789s111z --seat S", "honroutou", 0},
    {"223344m556677p88s --seat S", "ryanpeikou", 3},
    {"223344m556677p88s --seat S", "iipeikou", 0},
    {"223344m567789p88s --seat S", "ryanpeikou", 0},
    {"223344m567789p88s --seat S", "iipeikou", 1},
    {"123456m999m11z222z --seat S", "honitsu", 3},
    {"123456m11z222z --pon 999m --seat S", "honitsu", 2},
    {"123456m999m11p222z --seat S", "honitsu", 0},
    {"1133m5577m99m11z77z --seat S", "honitsu", 3},  // with seven pairs
    {"123456m22m345m678m --seat S", "chinitsu", 6},
    {"123456m22m345m --chi 678m --seat S", "chinitsu", 5},
    {"123456m22m345m --chi 678m --seat S", "honitsu", 0},
    {"123456m22z345m678m --seat S", "chinitsu", 0},
};

const YakuCase kYakuman[] = {
    {"119m19p19s123456z7z --seat S", "kokushi", 13},
    {"19m19p19s1234567z1m --seat S", "kokushi", 13},
    {"19m19p19s1234567z1m --seat S --double-yakuman", "kokushi", 26},
    {"119m19p19s123456z7z --seat S --double-yakuman", "kokushi", 13},
    {"222m333p444s55s666m --seat S --tsumo", "suuankou", 13},
    {"222m333p444s55s666m --seat S --tsumo --double-yakuman", "suuankou", 13},
    {"222m333p444s666m55s --seat S --double-yakuman", "suuankou", 26},  // tanki ron
    {"222m333p444s55s666m --seat S", "suuankou", 0},  // ron on shanpon
    {"222m333p55s444s --ankan 6666m --seat S --tsumo", "suuankou", 13},
    {"555z666z777z123m44p --seat S", "daisangen", 13},
    {"666z777z123m44p --pon 555z --seat S", "daisangen", 13},
    {"555z666z77z123m456p --seat S", "daisangen", 0},
    {"111z222z333z44z123m --seat S", "shousuushii", 13},
    {"111z222z44z567m123m --seat S", "shousuushii", 0},
    {"111z222z333z444z55m --seat S", "daisuushii", 13},
    {"111z222z333z444z55m --seat S --double-yakuman", "daisuushii", 26},
    {"111z222z333z444z55m --seat S", "shousuushii", 0},
    {"111z222z555z666z77z --seat S", "tsuuiisou", 13},
    {"11223344556677z --seat S", "tsuuiisou", 13},
    {"111z222z555z666z99m --seat S", "tsuuiisou", 0},
    {"111m999m111p11s --pon 999p --seat S", "chinroutou", 13},
    {"111m999m111p11z --pon 999p --seat S", "chinroutou", 0},
    {"22334466s888s666z --seat S", "ryuuiisou", 13},
    {"234s234s666s888s22s --seat S", "ryuuiisou", 13},  // without Green
    {"234s234s666s888s55s --seat S", "ryuuiisou", 0},
    {"11123455678999m --seat S", "chuuren", 13},
    {"1112345678999m5m --seat S", "chuuren", 13},
    {"1112345678999m5m --seat S --double-yakuman", "chuuren", 26},
    {"11123455678999m --seat S --double-yakuman", "chuuren", 13},
    {"11123456789m --pon 999m --seat S", "chuuren", 0},
    {"55m --kan 2222m --kan 3333p --ankan 4444s --kan 6666s --seat S", "suukantsu", 13},
    {"123m456p789s234s55p --tsumo --tenhou", "tenhou", 13},
    {"123m456p789s234s55p --tsumo --chiihou --seat S", "chiihou", 13},
    {"123m456p789s234s55p --tsumo", "tenhou", 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Ordinary, YakuTable, testing::ValuesIn(kOrdinary));
INSTANTIATE_TEST_SUITE_P(Yakuman, YakuTable, testing::ValuesIn(kYakuman));

TEST(Yaku, NameVariants) {
  EXPECT_EQ(text::YakuName(*FindYakuIn(ScoreOf("19m19p19s1234567z1m --seat S"), "kokushi")), "国士無双十三面待ち");
  EXPECT_EQ(text::YakuName(*FindYakuIn(ScoreOf("119m19p19s123456z7z --seat S"), "kokushi")), "国士無双");
  EXPECT_EQ(text::YakuName(*FindYakuIn(ScoreOf("222m333p444s666m55s --seat S"), "suuankou")), "四暗刻単騎");
  EXPECT_EQ(text::YakuName(*FindYakuIn(ScoreOf("1112345678999m5m --seat S"), "chuuren")), "純正九蓮宝燈");
  EXPECT_EQ(text::YakuName(*FindYakuIn(ScoreOf("123m456p789s222z55s --seat S"), "yakuhai_seat_wind")), "自風牌　南");
}

TEST(Yaku, YakumanClearsOrdinaryYakuAndDora) {
  const mahjong::Score s = ScoreOf("555z666z777z234m44p --seat S --riichi --ippatsu --tsumo --dora 3m");
  EXPECT_EQ(YakuIds(s), "daisangen");
  EXPECT_EQ(s.yakuman, 1);
  EXPECT_EQ(s.han, 13);
}

TEST(Yaku, SeveralYakumanAddUp) {
  const mahjong::Score s = ScoreOf("666z777z111z22z --pon 555z --seat S");
  EXPECT_EQ(YakuIds(s), "daisangen tsuuiisou");
  EXPECT_EQ(s.yakuman, 2);
  EXPECT_EQ(s.payments.ron, 64000);
  // Four concealed triplets with a single wait, all honours and big three dragons.
  const mahjong::Score triple = ScoreOf("555z666z777z111z22z --seat S --double-yakuman");
  EXPECT_EQ(YakuIds(triple), "suuankou daisangen tsuuiisou");
  EXPECT_EQ(triple.yakuman, 4);
  EXPECT_EQ(triple.payments.ron, 128000);
}

TEST(Yaku, DoraAloneDoesNotWin) {
  const mahjong::Score s = ScoreOf("123m456p789s234s55p --seat S --dora 4p --dora 4p");
  EXPECT_FALSE(s.winning);
  EXPECT_EQ(text::NotWinningReason(s.why), "役がありません");
  const mahjong::Score open = ScoreOf("456p789s234s05p --chi 123m --seat S --dora 4p");
  EXPECT_FALSE(open.winning);
}

TEST(Yaku, DoraCounts) {
  // Indicators: 4p makes 5p the dora (three 5p, one of them red), 9m wraps to 1m.
  const mahjong::Score s = ScoreOf("123m789p055p456s11z --seat S --riichi --dora 4p --dora 9m --ura 7z --win 1z");
  ASSERT_TRUE(s.winning) << text::NotWinningReason(s.why);
  EXPECT_EQ(FindYakuIn(s, "dora")->han, 4);
  EXPECT_EQ(FindYakuIn(s, "uradora"), nullptr);  // ura 7z points at 5z
  EXPECT_EQ(FindYakuIn(s, "akadora")->han, 1);
  const mahjong::Score kan = ScoreOf("123m789p456s11z --ankan 5055p --seat S --riichi --dora 4p --ura 1z --win 1z");
  EXPECT_EQ(FindYakuIn(kan, "dora")->han, 4);
  EXPECT_EQ(FindYakuIn(kan, "uradora"), nullptr);  // 1z points at 2z
  EXPECT_EQ(FindYakuIn(kan, "akadora")->han, 1);
  const mahjong::Score ura = ScoreOf("123m789p456s11z --ankan 5055p --seat S --riichi --ura 4z --ura 4z --win 1z");
  EXPECT_EQ(FindYakuIn(ura, "uradora")->han, 4);  // North wraps to East
}

}  // namespace
