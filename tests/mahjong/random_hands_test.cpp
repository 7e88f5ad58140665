// Random complete hands: scoring never throws and its sums hold together.
#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <random>

#include "mahjong/score.h"
#include "text/mahjong_names.h"

namespace {

using namespace mahjong;

// Builds a random complete hand with up to four melds and a consistent situation.
class RandomHands {
 public:
  explicit RandomHands(unsigned seed) : rng_(seed) {}

  Hand Next() {
    for (;;) {
      std::array<int, kKinds> used{};
      Hand hand;
      std::vector<std::vector<Tile>> sets;
      bool ok = true;
      for (int i = 0; i < 4 && ok; ++i) {
        const bool sequence = Pick(3) != 0;
        const int kind = Pick(kKinds);
        std::vector<Tile> set;
        if (sequence) {
          if (IsHonor(kind) || NumberOf(kind) > 7) {
            ok = false;
            break;
          }
          for (int d = 0; d < 3; ++d) set.push_back(Tile{kind + d, false});
        } else {
          set.assign(3, Tile{kind, false});
        }
        for (const Tile& t : set) ok = ok && ++used[t.kind] <= 4;
        sets.push_back(set);
      }
      const int pair = Pick(kKinds);
      used[pair] += 2;
      if (!ok || used[pair] > 4) continue;

      const int melds = Pick(5);
      for (int i = 0; i < 4; ++i) {
        std::vector<Tile>& set = sets[i];
        if (i < melds) {
          const bool seq = set[0].kind != set[1].kind;
          MeldType type = seq ? MeldType::Chi : MeldType::Pon;
          if (!seq && used[set[0].kind] == 3 && Pick(3) == 0) {
            type = Pick(2) ? MeldType::ClosedKan : MeldType::OpenKan;
            set.push_back(set[0]);
            ++used[set[0].kind];
          }
          hand.melds.push_back(MakeMeld(type, set));
        } else {
          hand.concealed.insert(hand.concealed.end(), set.begin(), set.end());
        }
      }
      hand.concealed.push_back(Tile{pair, false});
      hand.concealed.push_back(Tile{pair, false});
      for (Tile& t : hand.concealed) t.red = !IsHonor(t.kind) && NumberOf(t.kind) == 5 && Pick(4) == 0;
      std::shuffle(hand.concealed.begin(), hand.concealed.end(), rng_);
      hand.win = hand.concealed[Pick(static_cast<int>(hand.concealed.size()))];
      hand.tsumo = Pick(2);
      hand.seat = static_cast<Wind>(Pick(4));
      hand.round = static_cast<Wind>(Pick(2));
      hand.riichi = hand.closed() && Pick(2);
      hand.ippatsu = hand.riichi && Pick(4) == 0;
      hand.haitei = hand.tsumo && Pick(10) == 0;
      hand.houtei = !hand.tsumo && Pick(10) == 0;
      hand.honba = Pick(3);
      // An indicator is a tile of its own, so not a fifth copy of a kind.
      std::array<int, kKinds> copies{};
      for (const Tile& t : hand.concealed) ++copies[t.kind];
      for (const Meld& m : hand.melds) {
        for (const Tile& t : m.tiles) ++copies[t.kind];
      }
      auto indicator = [&] {
        int k = Pick(kKinds);
        while (copies[k] >= 4) k = Pick(kKinds);
        ++copies[k];
        return Tile{k, false};
      };
      hand.doraIndicators.push_back(indicator());
      if (hand.riichi) hand.uraIndicators.push_back(indicator());
      return hand;
    }
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::mt19937 rng_;
};

TEST(RandomHands, ScoresHoldTogether) {
  RandomHands gen(20240611);
  for (const Rules& rules : {Rules{}, Rules{false, true, false, true, 2}}) {
    int winning = 0;
    for (int i = 0; i < 3000; ++i) {
      const Hand hand = gen.Next();
      const std::vector<Reading> readings = FindReadings(hand);
      ASSERT_FALSE(readings.empty()) << ToString(hand.concealed);
      const Score s = Calculate(hand, rules);
      // The best reading: no other reading pays more.
      for (const Reading& r : readings) {
        const Score other = ScoreReading(hand, rules, r);
        if (other.winning) {
          EXPECT_LE(other.payments.total, s.payments.total) << ToString(hand.concealed);
        }
      }
      if (!s.winning) {
        EXPECT_EQ(text::NotWinningReason(s.why), "役がありません");
        continue;
      }
      ++winning;
      const int fu_sum =
          std::accumulate(s.fuItems.begin(), s.fuItems.end(), 0, [](int n, const FuItem& f) { return n + f.fu; });
      EXPECT_EQ(fu_sum, s.fuTotal);
      if (s.reading.shape == Shape::Standard) {
        // 喰い平和形: an open hand whose items make only the base is scored as 30.
        EXPECT_EQ(s.openPinfu, !hand.closed() && s.fuTotal == 20);
        EXPECT_EQ(s.fu, s.openPinfu ? 30 : (s.fuTotal + 9) / 10 * 10);
        EXPECT_GE(s.fu, s.fuTotal == 20 && hand.tsumo ? 20 : 30);
      }
      const int han = std::accumulate(s.yaku.begin(), s.yaku.end(), 0, [](int n, const Yaku& y) { return n + y.han; });
      EXPECT_EQ(han, s.han);
      if (s.limit == Limit::Yakuman) {
        EXPECT_EQ(s.basePoints, 8000 * s.yakuman);
      } else {
        EXPECT_EQ(s.basePoints, BasePoints(s.han, s.fu, rules));
      }
      const Payments p = s.payments;
      if (!hand.tsumo) {
        EXPECT_EQ(p.ron, RoundUp100(s.basePoints * (hand.dealer() ? 6 : 4)) + 300 * hand.honba);
      } else if (hand.dealer()) {
        EXPECT_EQ(p.total, 3 * p.all);
      } else {
        EXPECT_EQ(p.total, p.fromDealer + 2 * p.fromNonDealer);
      }
    }
    EXPECT_GT(winning, 1000);
  }
}

}  // namespace

namespace {

// Completeness by the classic greedy check: for the lowest tile left, a
// triplet is always safe to take when there are three, else a sequence.
bool GreedySets(std::array<int, mahjong::kKinds> c) {
  for (int k = 0; k < mahjong::kKinds; ++k) {
    if (c[k] >= 3) c[k] -= 3;
    if (c[k] == 0) continue;
    if (mahjong::IsHonor(k) || mahjong::NumberOf(k) > 7 || c[k + 1] < c[k] || c[k + 2] < c[k]) return false;
    c[k + 1] -= c[k];
    c[k + 2] -= c[k];
    c[k] = 0;
  }
  return true;
}

bool IndependentlyComplete(const mahjong::Hand& hand) {
  std::array<int, mahjong::kKinds> c{};
  for (const mahjong::Tile& t : hand.concealed) ++c[t.kind];
  for (int p = 0; p < mahjong::kKinds; ++p) {
    if (c[p] < 2) continue;
    c[p] -= 2;
    const bool ok = GreedySets(c);
    c[p] += 2;
    if (ok) return true;
  }
  if (!hand.melds.empty()) return false;
  if (std::count(c.begin(), c.end(), 2) == 7) return true;
  int orphans = 0;
  bool pair = false;
  for (int k = 0; k < mahjong::kKinds; ++k) {
    if (!mahjong::IsTerminalOrHonor(k)) {
      if (c[k]) return false;
      continue;
    }
    if (c[k] >= 1) ++orphans;
    if (c[k] == 2) pair = true;
  }
  return orphans == 13 && pair;
}

TEST(RandomHands, CompletenessMatchesAnIndependentCheck) {
  RandomHands gen(7);
  std::mt19937 rng(11);
  int complete = 0;
  for (int i = 0; i < 20000; ++i) {
    mahjong::Hand hand = gen.Next();
    // Swap one concealed tile for a nearby kind, most often breaking the hand.
    mahjong::Tile& t = hand.concealed[rng() % hand.concealed.size()];
    t = mahjong::Tile{static_cast<int>((t.kind + 1 + rng() % 3) % mahjong::kKinds), false};
    hand.win = hand.concealed.front();
    std::array<int, mahjong::kKinds> count{};
    for (const mahjong::Tile& c : hand.concealed) ++count[c.kind];
    for (const mahjong::Meld& m : hand.melds) {
      for (const mahjong::Tile& c : m.tiles) ++count[c.kind];
    }
    if (*std::max_element(count.begin(), count.end()) > 4) continue;
    const bool want = IndependentlyComplete(hand);
    complete += want;
    EXPECT_EQ(!mahjong::FindReadings(hand).empty(), want) << mahjong::ToString(hand.concealed);
  }
  EXPECT_GT(complete, 100);
}

}  // namespace
