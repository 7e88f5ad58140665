// The generator deals like real games: over 100,000 seeded hands, the share of wins with
// each yaku of more than 1 % is within 15 % (relative) of the published share, and the
// average win within 10 %. Run alone, it prints the table of docs/generator.md:
//   build/tallymora_tests --gtest_filter='GeneratorCalibration.*'
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "generator/generator.h"

namespace {

struct Row {
  const char* name;   // as the table names it
  const char* id;     // the calculator's yaku id; empty for the rows counted otherwise
  double target;      // % of wins
};

// Published shares of about 1.5 million wins at a large online site's top table.
constexpr Row kRows[] = {
    {"立直", "riichi", 39.5},
    {"役牌 (any)", "", 39.5},
    {"門前清自摸和", "menzen_tsumo", 24},
    {"断幺九", "tanyao", 23},
    {"平和", "pinfu", 20},
    {"一発", "ippatsu", 7.45},
    {"混一色", "honitsu", 4.45},
    {"一盃口", "iipeikou", 3.85},
    {"三色同順", "sanshoku_doujun", 3.8},
    {"七対子", "chiitoitsu", 2.7},
    {"対々和", "toitoi", 1.6},
    {"一気通貫", "ittsu", 1.5},
    {"混全帯幺九", "chanta", 0.85},
    {"三暗刻", "sanankou", 0.63},
    {"清一色", "chinitsu", 0.535},
    {"海底摸月", "haitei", 0.45},
    {"河底撈魚", "houtei", 0.43},
    {"純全帯幺九", "junchan", 0.3},
    {"嶺上開花", "rinshan", 0.25},
    {"両立直", "double_riichi", 0.2},
    {"役満 (all)", "", 0.08},
    {"ドラ", "dora", 56},
    {"赤ドラ", "akadora", 51},
    {"裏ドラ", "uradora", 16},
};
constexpr double kAveragePoints = 5647;

TEST(GeneratorCalibration, SharesAndPointsAreThoseOfRealGames) {
  constexpr int kHands = 100000;
  generator::Generator gen(1);
  int counts[std::size(kRows)] = {};
  double points = 0;
  for (int i = 0; i < kHands; ++i) {
    const generator::Dealt d = gen.Next();
    for (std::size_t r = 0; r < std::size(kRows); ++r) {
      const std::string_view id = kRows[r].id;
      bool has = false;
      if (id.empty() && kRows[r].target > 1) {
        for (const mahjong::Yaku& y : d.score.yaku) has = has || y.key().starts_with("yakuhai_");
      } else if (id.empty()) {
        has = d.score.limit == mahjong::Limit::Yakuman;
      } else {
        for (const mahjong::Yaku& y : d.score.yaku) has = has || y.key() == id;
      }
      counts[r] += has;
    }
    // The win's own points: the counters on the table are not the hand's.
    points += d.score.payments.total - 300 * d.hand.honba;
  }
  std::printf("| share of wins | target | dealt |\n|---|---|---|\n");
  for (std::size_t r = 0; r < std::size(kRows); ++r) {
    const double share = 100.0 * counts[r] / kHands;
    const Row& row = kRows[r];
    std::printf("| %s | %.2f %% | %.2f %% |\n", row.name, row.target, share);
    if (row.target > 1) {
      EXPECT_NEAR(share, row.target, row.target * 0.15) << row.name;
    } else {
      // The rare ones are dealt, at about their share.
      EXPECT_GT(share, row.target / 2) << row.name;
      EXPECT_LT(share, row.target * 2) << row.name;
    }
  }
  const double average = points / kHands;
  std::printf("| average win | %.0f | %.0f |\n", kAveragePoints, average);
  EXPECT_NEAR(average, kAveragePoints, kAveragePoints * 0.1);
}

}  // namespace
