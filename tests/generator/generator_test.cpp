// The hand generator: every hand legal, winning and the same for a seed; scored alike by
// the engine, by the brute-force reference scorer and by the calculator reading its
// batch line; the biases raise what they name.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "generator/generator.h"
#include "generator/random.h"
#include "mahjong/score.h"
#include "support/reference_scorer.h"
#include "tools/score/run_score.h"

namespace {

using generator::Bias;
using generator::Dealt;
using generator::Generator;
using mahjong::Hand;
using mahjong::Meld;
using mahjong::Tile;

// The sanitizers make every hand several times dearer; their build checks fewer.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kHands = 20000;
#else
constexpr int kHands = 100000;
#endif

mahjong::Rules OtherRules() {
  mahjong::Rules r;
  r.openTanyao = false;
  r.kiriage = true;
  r.kazoeYakuman = false;
  r.doubleYakuman = true;
  r.doubleWindPairFu = 2;
  return r;
}

int Kans(const Hand& h) {
  return static_cast<int>(std::count_if(h.melds.begin(), h.melds.end(), [](const Meld& m) { return m.kan(); }));
}

// What a legal deal must hold beyond what mahjong::Validate checks; empty when it holds.
std::string Fault(const Hand& h) {
  std::array<int, 34> seen{};
  std::array<int, 3> red{};
  auto count = [&](const Tile& t) {
    ++seen[static_cast<std::size_t>(t.kind)];
    if (t.red) ++red[static_cast<std::size_t>(t.kind / 9)];
  };
  for (const Tile& t : h.concealed) count(t);
  for (const Meld& m : h.melds) {
    for (const Tile& t : m.tiles) count(t);
  }
  for (const Tile& t : h.doraIndicators) count(t);
  for (const Tile& t : h.uraIndicators) count(t);
  if (std::any_of(red.begin(), red.end(), [](int n) { return n > 1; })) return "two red fives of one suit";
  const bool riichi = h.riichi || h.doubleRiichi;
  if (h.riichi && h.doubleRiichi) return "riichi and double riichi both";
  if (static_cast<int>(h.doraIndicators.size()) != 1 + Kans(h)) return "not one dora indicator and one per kan";
  if (h.uraIndicators.size() != (riichi ? h.doraIndicators.size() : 0)) return "ura-dora indicators not as many";
  if (h.chankan && seen[static_cast<std::size_t>(h.win.kind)] != 1) {
    return "robbed a kan of a kind whose other tiles are in sight";
  }
  if (h.rinshan && h.ippatsu) return "rinshan on the ippatsu turn, after the player's own kan";
  if ((h.tenhou || h.chiihou) && (riichi || h.haitei || h.houtei || h.chankan)) return "first turn with more";
  if (h.honba < 0 || h.honba > 5) return "honba out of range";
  return "";
}

bool HasYakuBesideDora(const mahjong::Score& s) {
  return std::any_of(s.yaku.begin(), s.yaku.end(), [](const mahjong::Yaku& y) {
    return y.id != mahjong::YakuId::Dora && y.id != mahjong::YakuId::Uradora && y.id != mahjong::YakuId::Akadora;
  });
}

// Under the default rules, the hands of the whole count, each dealt twice by two
// generators of one seed; under the other rules, a fifth as many.
TEST(Generator, EveryHandIsLegalWinningAndTheSameForItsSeed) {
  for (const mahjong::Rules& rules : {mahjong::Rules{}, OtherRules()}) {
    const int hands = rules.kiriage ? kHands / 5 : kHands;
    Generator gen(7, rules), twin(7, rules);
    int failures = 0;
    for (int i = 0; i < hands && failures < 5; ++i) {
      const Dealt d = gen.Next();
      if (twin.Next().batchLine != d.batchLine) {
        ++failures;
        ADD_FAILURE() << "hand " << i << " differs from its twin: " << d.batchLine;
      }
      std::string fault;
      try {
        mahjong::Validate(d.hand);
        fault = Fault(d.hand);
      } catch (const mahjong::Error& e) {
        fault = e.what();
      }
      const mahjong::Score again = mahjong::Calculate(d.hand, rules);
      if (fault.empty() && !d.score.winning) fault = "not winning";
      if (fault.empty() && !HasYakuBesideDora(d.score)) fault = "no yaku beside the dora";
      if (fault.empty() && (again.payments.total != d.score.payments.total || again.han != d.score.han)) {
        fault = "its score is not the engine's";
      }
      if (!fault.empty()) {
        ++failures;
        ADD_FAILURE() << "hand " << i << ": " << fault << "\n  " << d.batchLine;
      }
    }
  }
}

std::uint64_t Fingerprint(std::uint64_t seed, int n, const Bias& bias = {}) {
  Generator gen(seed);
  std::uint64_t h = 1469598103934665603ull;
  for (int i = 0; i < n; ++i) {
    for (char c : gen.Next(bias).batchLine) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  return h;
}

TEST(Generator, TheSeedAndTheBiasesChooseTheHands) {
  Bias bias;
  bias.kans = 3;
  bias.sevenPairs = 2;
  EXPECT_EQ(Fingerprint(11, 2000, bias), Fingerprint(11, 2000, bias));
  EXPECT_NE(Fingerprint(11, 2000), Fingerprint(12, 2000));
  EXPECT_NE(Fingerprint(11, 2000), Fingerprint(11, 2000, bias));
}

TEST(GeneratorRandom, BelowIsInRangeAndEvenChanceIsEven) {
  generator::Random r(3);
  std::array<int, 7> seen{};
  for (int i = 0; i < 70000; ++i) ++seen[r.Below(7)];
  for (int n : seen) EXPECT_NEAR(n, 10000, 400);
  int heads = 0;
  for (int i = 0; i < 100000; ++i) heads += r.Chance(0.5);
  EXPECT_NEAR(heads, 50000, 600);
  EXPECT_FALSE(r.Chance(0));
  EXPECT_TRUE(r.Chance(1));
  EXPECT_EQ(r.Below(1), 0u);
}

TEST(Generator, EveryHandIsScoredAlikeByTheReferenceScorer) {
  for (const mahjong::Rules& rules : {mahjong::Rules{}, OtherRules()}) {
    const int hands = rules.kiriage ? kHands / 5 : kHands;
    Generator gen(23, rules);
    int failures = 0;
    for (int i = 0; i < hands && failures < 5; ++i) {
      const Dealt d = gen.Next();
      const reference::Result want = reference::Reference(d.hand, rules);
      const mahjong::Score& got = d.score;
      const bool same = want.winning && got.han == want.han && got.fu == want.fu && got.yakuman == want.yakuman &&
                        got.payments.total == want.total;
      if (!same) {
        ++failures;
        std::vector<std::string> ids;
        for (const mahjong::Yaku& y : got.yaku) ids.emplace_back(y.key());
        ADD_FAILURE() << reference::Describe(d.hand) << "\n  engine:    " << got.han << " han " << got.fu << " fu "
                      << got.payments.total << " [" << reference::Ids(ids) << "]\n  reference: " << want.han
                      << " han " << want.fu << " fu " << want.total << " [" << reference::Ids(want.ids) << "]";
      }
    }
  }
}

// The calculator reads each batch line back to the dealt score, under the rules beside it.
TEST(Generator, BatchLinesScoreTheSameThroughTheCalculator) {
  const struct {
    mahjong::Rules rules;
    std::vector<std::string> args;
  } cases[] = {
      {mahjong::Rules{}, {"--batch"}},
      {OtherRules(),
       {"--batch", "--no-open-tanyao", "--kiriage", "--no-kazoe", "--double-yakuman", "--double-wind-pair-fu", "2"}},
  };
  for (const auto& c : cases) {
    Generator gen(5, c.rules);
    std::vector<Dealt> dealt;
    std::string input;
    for (int i = 0; i < kHands / 10; ++i) {
      dealt.push_back(gen.Next());
      input += dealt.back().batchLine + "\n";
    }
    std::istringstream in(input);
    std::ostringstream out, err;
    ASSERT_EQ(tools::RunScore(c.args, in, out, err), 0) << err.str();
    std::istringstream answers(out.str());
    std::string line;
    int failures = 0;
    for (std::size_t i = 0; i < dealt.size() && failures < 5; ++i) {
      ASSERT_TRUE(std::getline(answers, line)) << "answer " << i << " missing";
      const nlohmann::json a = nlohmann::json::parse(line);
      const mahjong::Score& s = dealt[i].score;
      if (!a.value("winning", false) || a["han"] != s.han || a["fu"] != s.fu || a["total"] != s.payments.total) {
        ++failures;
        ADD_FAILURE() << dealt[i].batchLine << "\n  dealt " << s.han << " han " << s.fu << " fu "
                      << s.payments.total << "\n  read  " << line;
      }
    }
  }
}

// Each bias, raised, deals more of the shape it names, and every hand stays legal.
TEST(Generator, EachBiasRaisesTheShapesItNames) {
  using Shape = std::function<bool(const Dealt&)>;
  const Shape kan = [](const Dealt& d) { return Kans(d.hand) > 0; };
  const Shape honourTriplet = [](const Dealt& d) {
    for (const mahjong::Block& b : d.score.reading.blocks) {
      if (b.tripletOrQuad() && mahjong::IsHonor(b.kind)) return true;
    }
    return false;
  };
  const Shape sevenPairs = [](const Dealt& d) { return d.score.reading.shape == mahjong::Shape::SevenPairs; };
  const Shape edgeWait = [](const Dealt& d) {
    const mahjong::Wait w = d.score.reading.wait;
    return w == mahjong::Wait::Kanchan || w == mahjong::Wait::Penchan || w == mahjong::Wait::Tanki;
  };
  const Shape limit = [](const Dealt& d) { return d.score.limit == mahjong::Limit::Yakuman; };
  const Shape open = [](const Dealt& d) { return !d.hand.closed(); };
  const struct {
    const char* name;
    double Bias::*field;
    Shape shape;
  } cases[] = {
      {"kans", &Bias::kans, kan},
      {"honourTriplets", &Bias::honourTriplets, honourTriplet},
      {"sevenPairs", &Bias::sevenPairs, sevenPairs},
      {"edgeClosedPairWaits", &Bias::edgeClosedPairWaits, edgeWait},
      {"limitHands", &Bias::limitHands, limit},
      {"openHands", &Bias::openHands, open},
  };
  constexpr int kDeals = 10000;
  for (const auto& c : cases) {
    Bias raised;
    raised.*c.field = 4;
    Generator plain(31), biased(31);
    int before = 0, after = 0;
    for (int i = 0; i < kDeals; ++i) {
      before += c.shape(plain.Next());
      const Dealt d = biased.Next(raised);
      after += c.shape(d);
      EXPECT_NO_THROW(mahjong::Validate(d.hand)) << c.name << ": " << d.batchLine;
      ASSERT_TRUE(d.score.winning) << c.name << ": " << d.batchLine;
    }
    EXPECT_GT(after, before * 3 / 2 + 10) << c.name << ": " << before << " hands unbiased, " << after << " raised";
  }
}

}  // namespace
