// Base points, limits, rounding and payments.
#include <gtest/gtest.h>

#include "mahjong/points.h"
#include "text/mahjong_names.h"

namespace {

using mahjong::BasePoints;
using mahjong::Limit;
using mahjong::MakePayments;
using mahjong::Rules;

struct PointsCase {
  int han;
  int fu;
  bool dealer;
  int ron;
  int tsumo_first;   // dealer: each pays; non-dealer: the dealer pays
  int tsumo_second;  // non-dealer: each non-dealer pays; dealer: 0
  Limit limit;
};

void PrintTo(const PointsCase& c, std::ostream* os) {
  *os << c.han << " han " << c.fu << " fu " << (c.dealer ? "dealer" : "non-dealer");
}

class PointsTable : public testing::TestWithParam<PointsCase> {};

TEST_P(PointsTable, RonAndTsumo) {
  const PointsCase& c = GetParam();
  const Rules rules;
  const int base = BasePoints(c.han, c.fu, rules);
  EXPECT_EQ(mahjong::LimitFor(c.han, c.fu, rules), c.limit);
  EXPECT_EQ(MakePayments(base, c.dealer, false).ron, c.ron);
  const mahjong::Payments t = MakePayments(base, c.dealer, true);
  if (c.dealer) {
    EXPECT_EQ(t.all, c.tsumo_first);
    EXPECT_EQ(t.total, 3 * c.tsumo_first);
  } else {
    EXPECT_EQ(t.fromDealer, c.tsumo_first);
    EXPECT_EQ(t.fromNonDealer, c.tsumo_second);
    EXPECT_EQ(t.total, c.tsumo_first + 2 * c.tsumo_second);
  }
}

// clang-format off
const PointsCase kCases[] = {
    {1, 30, true, 1500, 500, 0, Limit::None},
    {1, 30, false, 1000, 500, 300, Limit::None},
    {1, 110, false, 3600, 1800, 900, Limit::None},
    {2, 20, false, 1300, 700, 400, Limit::None},
    {2, 25, true, 2400, 800, 0, Limit::None},
    {3, 25, false, 3200, 1600, 800, Limit::None},
    {3, 30, false, 3900, 2000, 1000, Limit::None},
    {3, 60, true, 11600, 3900, 0, Limit::None},  // 1,920 is not raised
    {4, 30, false, 7700, 3900, 2000, Limit::None},
    {3, 70, true, 12000, 4000, 0, Limit::Mangan},
    {4, 40, false, 8000, 4000, 2000, Limit::Mangan},
    {5, 20, false, 8000, 4000, 2000, Limit::Mangan},
    {6, 30, false, 12000, 6000, 3000, Limit::Haneman},
    {7, 30, true, 18000, 6000, 0, Limit::Haneman},
    {8, 30, false, 16000, 8000, 4000, Limit::Baiman},
    {10, 30, true, 24000, 8000, 0, Limit::Baiman},
    {11, 30, false, 24000, 12000, 6000, Limit::Sanbaiman},
    {12, 30, true, 36000, 12000, 0, Limit::Sanbaiman},
    {13, 110, true, 48000, 16000, 0, Limit::KazoeYakuman},
    {13, 20, false, 32000, 16000, 8000, Limit::KazoeYakuman},
    {20, 40, false, 32000, 16000, 8000, Limit::KazoeYakuman},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Points, PointsTable, testing::ValuesIn(kCases));

TEST(Points, BasePointsFormula) {
  const Rules rules;
  EXPECT_EQ(BasePoints(1, 30, rules), 240);
  EXPECT_EQ(BasePoints(2, 25, rules), 400);
  EXPECT_EQ(BasePoints(4, 30, rules), 1920);
  EXPECT_EQ(BasePoints(4, 40, rules), 2000);
  EXPECT_EQ(mahjong::YakumanBasePoints(2), 16000);
}

TEST(Points, KiriageRoundsOnlyThe1920Hands) {
  Rules rules;
  rules.kiriage = true;
  EXPECT_EQ(BasePoints(4, 30, rules), 2000);
  EXPECT_EQ(BasePoints(3, 60, rules), 2000);
  EXPECT_EQ(mahjong::LimitFor(4, 30, rules), Limit::Mangan);
  EXPECT_EQ(BasePoints(4, 25, rules), 1600);
  EXPECT_EQ(BasePoints(3, 50, rules), 1600);
  EXPECT_EQ(BasePoints(2, 110, rules), 1760);
}

TEST(Points, WithoutKazoeThirteenHanIsSanbaiman) {
  Rules rules;
  rules.kazoeYakuman = false;
  EXPECT_EQ(BasePoints(13, 30, rules), 6000);
  EXPECT_EQ(BasePoints(26, 30, rules), 6000);
  EXPECT_EQ(mahjong::LimitFor(13, 30, rules), Limit::Sanbaiman);
}

TEST(Points, RoundUp100) {
  EXPECT_EQ(mahjong::RoundUp100(0), 0);
  EXPECT_EQ(mahjong::RoundUp100(1), 100);
  EXPECT_EQ(mahjong::RoundUp100(100), 100);
  EXPECT_EQ(mahjong::RoundUp100(7680), 7700);
  EXPECT_EQ(mahjong::RoundUp100(11520), 11600);
}

TEST(Points, HonbaOnRonAndTsumo) {
  // 1 han 30 fu, two honba.
  const mahjong::Payments ron = MakePayments(240, false, false, 2);
  EXPECT_EQ(ron.ron, 1600);
  EXPECT_EQ(ron.total, 1600);
  const mahjong::Payments child = MakePayments(240, false, true, 2);
  EXPECT_EQ(child.fromDealer, 700);
  EXPECT_EQ(child.fromNonDealer, 500);
  EXPECT_EQ(child.total, 1700);
  const mahjong::Payments dealer = MakePayments(240, true, true, 2);
  EXPECT_EQ(dealer.all, 700);
  EXPECT_EQ(dealer.total, 2100);
  EXPECT_EQ(mahjong::RonPayment(2000, true, 3), 12900);
}

TEST(Points, LimitNames) {
  EXPECT_EQ(text::LimitName(Limit::None), "");
  EXPECT_EQ(text::LimitName(Limit::Mangan), "満貫");
  EXPECT_EQ(text::LimitName(Limit::KazoeYakuman), "数え役満");
  EXPECT_EQ(text::LimitName(Limit::Yakuman), "役満");
}

}  // namespace
