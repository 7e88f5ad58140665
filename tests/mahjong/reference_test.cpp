// The brute-force reference scorer (support/reference_scorer.h) checked against
// Calculate on random hands of every shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "mahjong/score.h"
#include "support/reference_scorer.h"

namespace {

using mahjong::Hand;
using mahjong::Meld;
using mahjong::MeldType;
using mahjong::Rules;
using mahjong::Tile;
using reference::Describe;
using reference::Ids;
using reference::Reference;
using reference::Result;

using Counts = std::array<int, 34>;

bool Honour(int k) { return k >= 27; }
bool Terminal(int k) { return k < 27 && (k % 9 == 0 || k % 9 == 8); }
bool Yaochu(int k) { return Honour(k) || Terminal(k); }

// Random complete hands, weighted towards the shapes that go wrong: few
// kinds (many readings), one suit, honours, terminals, greens.
class Generator {
 public:
  explicit Generator(unsigned seed) : rng_(seed) {}

  Hand Next() {
    for (;;) {
      Hand h;
      if (Build(h)) return h;
    }
  }

 private:
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  std::vector<int> Pool() {
    std::vector<int> pool;
    switch (Pick(8)) {
      case 0:
        for (int k = 0; k < 34; ++k) pool.push_back(k);
        break;
      case 1: {  // one suit and the honours
        const int s = Pick(3) * 9;
        for (int k = 0; k < 9; ++k) pool.push_back(s + k);
        for (int k = 27; k < 34; ++k) pool.push_back(k);
        break;
      }
      case 2:
      case 3: {  // one suit
        const int s = Pick(3) * 9;
        for (int k = 0; k < 9; ++k) pool.push_back(s + k);
        break;
      }
      case 4:  // terminals and honours
        for (int k = 0; k < 34; ++k) {
          if (Yaochu(k)) pool.push_back(k);
        }
        break;
      case 5:  // greens
        pool = {19, 20, 21, 23, 25, 32};
        break;
      case 6:  // a narrow window of one suit: many readings
      {
        const int s = Pick(3) * 9 + Pick(5);
        for (int k = 0; k < 5; ++k) pool.push_back(s + k);
        break;
      }
      default:  // two suits' outside tiles and the winds
        for (int k = 0; k < 31; ++k) {
          if (k >= 27 || k % 9 < 3 || k % 9 > 5) pool.push_back(k);
        }
        break;
    }
    return pool;
  }

  bool Build(Hand& h) {
    Counts used{};
    const int shape = Pick(20);
    std::vector<int> concealed;
    auto take = [&](int k) {
      concealed.push_back(k);
      return ++used[k] <= 4;
    };
    if (shape == 0) {  // seven pairs
      const std::vector<int> pool = Pool();
      std::vector<int> kinds;
      for (int i = 0; i < 7; ++i) kinds.push_back(pool[Pick(static_cast<int>(pool.size()))]);
      std::sort(kinds.begin(), kinds.end());
      if (std::adjacent_find(kinds.begin(), kinds.end()) != kinds.end()) return false;
      for (int k : kinds) take(k), take(k);
    } else if (shape == 1) {  // thirteen orphans
      for (int k = 0; k < 34; ++k) {
        if (Yaochu(k)) take(k);
      }
      int dup = Pick(34);
      while (!Yaochu(dup)) dup = Pick(34);
      take(dup);
    } else if (shape == 2) {  // nine gates
      const int s = Pick(3) * 9;
      for (int n : {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8}) take(s + n);
      take(s + Pick(9));
    }
    if (shape <= 2) return Finish(h, concealed, {});

    const std::vector<int> pool = Pool();
    std::vector<std::vector<int>> sets;
    for (int i = 0; i < 4; ++i) {
      const int k = pool[Pick(static_cast<int>(pool.size()))];
      if (Pick(2) && !Honour(k) && k % 9 <= 6) {
        sets.push_back({k, k + 1, k + 2});
      } else {
        sets.push_back({k, k, k});
      }
      for (int t : sets.back()) {
        if (++used[t] > 4) return false;
      }
    }
    const int pair = pool[Pick(static_cast<int>(pool.size()))];
    if ((used[pair] += 2) > 4) return false;

    const int called = std::array<int, 8>{0, 0, 0, 1, 1, 2, 3, 4}[Pick(8)];
    std::vector<Meld> melds;
    for (int i = 0; i < 4; ++i) {
      std::vector<Tile> tiles;
      for (int t : sets[i]) tiles.push_back(Tile{t, false});
      const bool seq = sets[i][0] != sets[i][1];
      const bool kan = !seq && used[sets[i][0]] == 3 && Pick(3) == 0;
      if (i < called || kan) {
        MeldType type = seq ? MeldType::Chi : MeldType::Pon;
        if (kan) {
          tiles.push_back(tiles[0]);
          ++used[sets[i][0]];
          type = i >= called || Pick(2) ? MeldType::ClosedKan : MeldType::OpenKan;
        }
        melds.push_back(mahjong::MakeMeld(type, tiles));
      } else {
        concealed.insert(concealed.end(), sets[i].begin(), sets[i].end());
      }
    }
    concealed.push_back(pair);
    concealed.push_back(pair);
    return Finish(h, concealed, melds);
  }

  bool Finish(Hand& h, const std::vector<int>& concealed, std::vector<Meld> melds) {
    Counts count{};
    for (int k : concealed) ++count[k];
    for (const Meld& m : melds) {
      for (const Tile& t : m.tiles) ++count[t.kind];
    }
    if (*std::max_element(count.begin(), count.end()) > 4) return false;
    for (int k : concealed) h.concealed.push_back(Tile{k, k < 27 && k % 9 == 4 && Pick(5) == 0});
    std::shuffle(h.concealed.begin(), h.concealed.end(), rng_);
    h.melds = std::move(melds);
    h.win = h.concealed[Pick(static_cast<int>(h.concealed.size()))];
    const bool hasKan = std::any_of(h.melds.begin(), h.melds.end(), [](const Meld& m) { return m.kan(); });
    h.tsumo = Pick(2);
    h.seat = static_cast<mahjong::Wind>(Pick(4));
    h.round = static_cast<mahjong::Wind>(Pick(4));
    if (h.melds.empty() && h.tsumo && Pick(30) == 0) {
      (h.seat == mahjong::Wind::East ? h.tenhou : h.chiihou) = true;
    } else {
      h.riichi = h.closed() && Pick(2);
      h.doubleRiichi = h.riichi && Pick(8) == 0;
      h.ippatsu = h.riichi && Pick(4) == 0;
      h.rinshan = h.tsumo && hasKan && Pick(4) == 0;
      h.haitei = h.tsumo && !h.rinshan && Pick(10) == 0;
      h.houtei = !h.tsumo && Pick(10) == 0;
      h.chankan = !h.tsumo && !h.houtei && Pick(15) == 0;
    }
    h.honba = Pick(3);
    // Indicators are tiles of their own: a kind whose four copies are all in the hand
    // cannot be one.
    auto indicator = [&] {
      int k = Pick(34);
      while (count[k] >= 4) k = Pick(34);
      ++count[k];
      return Tile{k, false};
    };
    for (int i = Pick(3); i > 0; --i) h.doraIndicators.push_back(indicator());
    if (h.riichi) {
      for (int i = Pick(3); i > 0; --i) h.uraIndicators.push_back(indicator());
    }
    return true;
  }

  std::mt19937 rng_;
};

TEST(ReferenceScorer, AgreesWithTheEngineOnRandomHands) {
  Rules other;
  other.openTanyao = false;
  other.kiriage = true;
  other.kazoeYakuman = false;
  other.doubleYakuman = true;
  other.doubleWindPairFu = 2;
  Generator gen(31337);
  int checked = 0;
  for (const Rules& rules : {Rules{}, other}) {
    int failures = 0;
    for (int i = 0; i < 20000 && failures < 10; ++i) {
      const Hand h = gen.Next();
      const mahjong::Score got = mahjong::Calculate(h, rules);
      const Result want = Reference(h, rules);
      std::vector<std::string> got_ids;
      for (const mahjong::Yaku& y : got.yaku) got_ids.emplace_back(y.key());
      const bool same = got.winning == want.winning &&
                        (!want.winning || (got.han == want.han && got.fu == want.fu && got.yakuman == want.yakuman &&
                                           got.payments.total == want.total));
      if (!same) {
        ++failures;
        ADD_FAILURE() << Describe(h) << "\n  engine:    " << got.winning << " " << got.han << " han " << got.fu
                      << " fu " << got.yakuman << " yakuman " << got.payments.total << " [" << Ids(got_ids) << "]"
                      << "\n  reference: " << want.winning << " " << want.han << " han " << want.fu << " fu "
                      << want.yakuman << " yakuman " << want.total << " [" << Ids(want.ids) << "]";
      }
      ++checked;
    }
  }
  EXPECT_EQ(checked, 40000);
}

}  // namespace
