// Each counting mistake on a hand where it shows: the figure the drill offers for it is
// the one the mistake really gives, worked out by hand for the fixture and again by
// changing what the engine counts (drill_helpers.h).
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "drill_helpers.h"

namespace {

using drill::Figure;
using drill::Form;
using drill::Mistake;
using drill_test::DealtOf;

// A row serves the fu table and the han table alike: figure and answer are fu in kFuCases and han
// in kHanCases. Both are worked out by hand from line, so a change to how the engine counts the
// hand fails the answer check before the mistakes are looked at.
struct HandCase {
  const char* line;
  const char* mistake;
  int figure;  // the fu or han the mistake gives
  int answer;  // the hand's real fu or han
};

// GoogleTest finds this overload through the namespace of HandCase, so it has to stay beside the
// struct. A failing row then shows its mistake and hand.
void PrintTo(const HandCase& c, std::ostream* os) { *os << c.mistake << ": " << c.line; }

// Both id and figure must match, because one mistake can be offered with several figures on one
// hand. Only the first number of the figure is compared, which is enough for fu and han; payments
// are compared as typed text instead.
bool Offers(const std::vector<Mistake>& mistakes, const std::string& id, int figure) {
  for (const Mistake& m : mistakes) {
    if (m.id == id && m.figure.first == figure) return true;
  }
  return false;
}

// Text for failure messages: every mistake offered as "id=figure", so that a missing one can be
// compared with what was there.
std::string Ids(const std::vector<Mistake>& mistakes) {
  std::string out;
  for (const Mistake& m : mistakes) out += m.id + "=" + m.figure.Typed() + " ";
  return out;
}

class FuMistakeTable : public testing::TestWithParam<HandCase> {};

// Three counts must meet: the figure in the row, the one the drill offers and the one the engine
// gives on changed input. For 123m456p23479s99s8s the fu are 20 + 10 for the closed ron + 2 for
// the middle wait = 32, paid as 40; without the 10 they are 22, so 30. With two concealed kans
// only one is misread at a time: 20 + 10 + 32 + 32 + 2 = 96, so 100, becomes 20 + 10 + 32 + 8 + 2
// = 72, so 80.
TEST_P(FuMistakeTable, GivesTheFuTheMistakeCounts) {
  const HandCase& c = GetParam();
  const generator::Dealt d = DealtOf(c.line);
  // Fatal, unlike the checks below: on a hand that does not win there is no reading whose fu could
  // be counted again.
  ASSERT_TRUE(d.score.winning) << d.score.reason;
  EXPECT_EQ(d.score.fu, c.answer);
  const std::vector<Mistake> mistakes = drill::FuMistakes(d.hand, d.score);
  EXPECT_TRUE(Offers(mistakes, c.mistake, c.figure)) << Ids(mistakes);
  EXPECT_TRUE(drill_test::FuOfMistake(d, c.mistake).contains(c.figure));
  // And none the mistake cannot give.
  for (const Mistake& m : mistakes) {
    // FuOfMistake gives an empty set for an id it has no branch for, so a fu mistake newly offered
    // on one of these hands fails here until the helper can count it too.
    EXPECT_TRUE(drill_test::FuOfMistake(d, m.id).contains(m.figure.first)) << m.id << " " << m.figure.first;
  }
}

// clang-format off
const HandCase kFuCases[] = {
    {"123m456p23479s99s8s --seat S --riichi", "menzen_ron_forgotten", 30, 40},
    {"123m789m46p55s999s5p --seat S --riichi --tsumo", "tsumo_fu_forgotten", 30, 40},
    {"123m456p23478s99s6s --seat S --tsumo", "pinfu_tsumo_fu_added", 30, 20},
    {"123m789m46p55s999s5p --seat S --riichi --tsumo", "terminal_set_as_simple", 30, 40},
    {"123m456p789p99s444s --seat S --riichi --tsumo --win 9s", "simple_set_as_terminal", 40, 30},
    {"123m456p789p55z --pon 111s --seat S --houtei", "open_set_as_concealed", 40, 30},
    {"123m789p55s999s444p --seat S --riichi", "ron_triplet_as_concealed", 50, 40},
    {"123m789m46p55s999s5p --seat S --riichi --tsumo", "concealed_set_as_open", 30, 40},
    {"123m456p789p55s --kan 9999s --seat S --houtei", "kan_as_triplet", 30, 40},
    {"123m456p55s --ankan 9999s --ankan 1111z --seat S --riichi --win 5s", "kan_as_triplet", 80, 100},
    {"123m456p23478s55z6s --seat S --riichi", "pair_fu_forgotten", 30, 40},
    {"123m456p23479s99s8s --seat S --riichi", "wait_fu_forgotten", 30, 40},
    {"123m456p23478s99s6s --seat S", "ryanmen_wait_fu_added", 40, 30},
    {"123m456p23479s99s8s --seat S --riichi", "fu_not_rounded", 32, 40},
    {"123m456p23479s99s8s --seat S --riichi", "fu_rounded_down", 30, 40},
    {"1122m3344p5566s77z --seat S --riichi", "seven_pairs_30_fu", 30, 25},
    {"234m567p3488s5s --chi 678s --seat S", "open_pinfu_not_30", 20, 30},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Drill, FuMistakeTable, testing::ValuesIn(kFuCases));

class HanMistakeTable : public testing::TestWithParam<HandCase> {};

// Works as the fu table does, with HanOfMistake as the second count. In the open hand
// 123m456m789m55m with a pon of 111z, the half flush counted at 3 han instead of 2, or the
// straight at 2 instead of 1, each turns 4 han into 5.
TEST_P(HanMistakeTable, GivesTheHanTheMistakeCounts) {
  const HandCase& c = GetParam();
  const generator::Dealt d = DealtOf(c.line);
  ASSERT_TRUE(d.score.winning) << d.score.reason;
  EXPECT_EQ(d.score.han, c.answer);
  const std::vector<Mistake> mistakes = drill::HanMistakes(d.hand, d.score);
  EXPECT_TRUE(Offers(mistakes, c.mistake, c.figure)) << Ids(mistakes);
  for (const Mistake& m : mistakes) {
    // HanOfMistake removes the hand's real han from its set, so a mistake offered with the right
    // answer as its figure fails here as well.
    EXPECT_TRUE(drill_test::HanOfMistake(d, m.id).contains(m.figure.first)) << m.id << " " << m.figure.first;
  }
}

// clang-format off
const HandCase kHanCases[] = {
    {"123m456p23478s99s6s --seat S --riichi --dora 1m", "dora_missed", 2, 3},
    {"123m456p23478s99s6s --seat S --riichi --ura 1m", "ura_dora_missed", 2, 3},
    {"123m406p23478s99s6s --seat S --riichi", "red_five_missed", 2, 3},
    {"123m456p23478s99s6s --seat S --riichi", "yaku_missed", 1, 2},
    {"123m456m789m55m --pon 111z --seat S", "open_han_not_reduced", 5, 4},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Drill, HanMistakeTable, testing::ValuesIn(kHanCases));

// The hand has riichi and pinfu at 1 han each, so missing either leaves 1 and the figure alone
// cannot tell which was meant. The line shown to the player has to say it.
TEST(DrillMistakes, AYakuMissedNamesTheYakuAndItsHan) {
  generator::Dealt d = DealtOf("123m456p23478s99s6s --seat S --riichi");
  drill::Pick pick{1};
  const drill::Question q = drill::MakeQuestion(drill::Kind::Han, d, mahjong::Rules{}, pick);
  // Riichi and pinfu missed both give 1 han: the one named is either, with its han.
  bool named = false;
  // The search goes through all the question's mistakes, not its four choices. If yaku_missed is
  // not among them, named stays false and the test fails. The endings compared use full-width
  // brackets, space and digit.
  for (const drill::Choice& m : q.mistakes) {
    if (m.mistake == "yaku_missed" && m.typed == "1") {
      named = m.line.ends_with("（立直　１翻）") || m.line.ends_with("（平和　１翻）");
    }
  }
  EXPECT_TRUE(named);
}

// A payment needs no hand, only the count and the circumstances of the win. The figures are text
// because a tsumo has two shares, as in "400/700", or one that all pay, as in "700オール".
struct PaymentCase {
  const char* what;
  int han, fu;
  bool dealer, tsumo;
  int honba;
  const char* mistake;
  const char* typed;   // what the mistake gives
  const char* answer;  // the real payment
};

void PrintTo(const PaymentCase& c, std::ostream* os) { *os << c.what; }

class PaymentMistakeTable : public testing::TestWithParam<PaymentCase> {};

// Base points are fu times 2 to the power of han + 2. For 3 han 30 fu that is 960: a non-dealer's
// ron is four times it, 3840, so 3900, and the dealer's six times, 5760, so 5800. For 1 han 40 fu
// the base is 320, and the tsumo shares 320 and 640 round up separately to 400 and 700; doubling
// the rounded 400 gives the wrong 800.
TEST_P(PaymentMistakeTable, GivesThePaymentTheMistakeCounts) {
  const PaymentCase& c = GetParam();
  const int base = mahjong::BasePoints(c.han, c.fu, mahjong::Rules{});
  EXPECT_EQ(drill::PaymentFigure(base, c.dealer, c.tsumo, c.honba).Typed(), c.answer);
  const std::vector<Mistake> mistakes =
      drill::PaymentMistakes(c.han, c.fu, base, c.dealer, c.tsumo, c.honba, mahjong::Rules{});
  bool found = false;
  // The id alone would not do: tsumo_split_rounded_wrong can give both 400/800 and 300/600 for the
  // same count, and each has its own row.
  for (const Mistake& m : mistakes) found = found || (m.id == c.mistake && m.figure.Typed() == c.typed);
  EXPECT_TRUE(found) << Ids(mistakes);
  for (const Mistake& m : mistakes) {
    // With no hand passed, PaymentOfMistake leaves out the fu and han mistakes, so an id other
    // than those of the payment rules would find an empty set and fail.
    EXPECT_TRUE(drill_test::PaymentOfMistake(nullptr, c.han, c.fu, base, c.dealer, c.tsumo, c.honba, m.id)
                    .contains(m.figure.Typed()))
        << m.id << " " << m.figure.Typed();
  }
}

// clang-format off
const PaymentCase kPaymentCases[] = {
    {"non-dealer ron paid as the dealer's", 3, 30, false, false, 0, "dealer_swapped", "5800", "3900"},
    {"dealer tsumo paid as a non-dealer's", 3, 30, true, true, 0, "dealer_swapped", "1000/2000", "2000オール"},
    {"ron paid as a tsumo", 3, 30, false, false, 0, "ron_tsumo_swapped", "1000/2000", "3900"},
    {"the dealer's share twice the rounded one", 1, 40, false, true, 0, "tsumo_split_rounded_wrong", "400/800", "400/700"},
    {"both shares rounded down", 1, 40, false, true, 0, "tsumo_split_rounded_wrong", "300/600", "400/700"},
    {"a dealer's share rounded down", 1, 40, true, true, 0, "tsumo_split_rounded_wrong", "600オール", "700オール"},
    {"honba left out of a ron", 3, 30, false, false, 2, "honba_forgotten", "3900", "4500"},
    {"honba left out of a tsumo", 3, 30, false, true, 1, "honba_forgotten", "1000/2000", "1100/2100"},
    {"4 han 40 fu not capped at mangan", 4, 40, false, false, 0, "mangan_missed", "10300", "8000"},
    {"4 han 30 fu rounded up to mangan", 4, 30, false, false, 0, "kiriage_applied", "8000", "7700"},
    {"3 han 60 fu rounded up to mangan", 3, 60, true, false, 0, "kiriage_applied", "12000", "11600"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Drill, PaymentMistakeTable, testing::ValuesIn(kPaymentCases));

struct UnusualCase {
  drill::Kind kind;
  const char* line;
};

// The kind is printed first because the same hand is asked about under more than one kind.
void PrintTo(const UnusualCase& c, std::ostream* os) { *os << drill::KindId(c.kind) << ": " << c.line; }

// Hands at the ends of the scale, where there are few neighbouring figures to offer. Three
// concealed kans of terminals or honours make 20 + 10 + 3 × 32 + 2 = 128, so 130 fu.
class UnusualHands : public testing::TestWithParam<UnusualCase> {};

// Far from the common counts, there are still four distinct choices, one of them right.
TEST_P(UnusualHands, StillHaveFourChoices) {
  const UnusualCase& c = GetParam();
  drill::Pick pick{3};
  const drill::Question q = drill::MakeQuestion(c.kind, DealtOf(c.line), mahjong::Rules{}, pick);
  // Choices are compared as the player sees them: two that read the same collapse into one entry
  // and the size falls below four.
  std::set<std::string> typed;
  int right = 0;
  for (const drill::Choice& choice : q.choices) {
    typed.insert(choice.typed);
    // A choice that carries no mistake counts as right, so any wrong figure added to fill up the
    // four must carry one too.
    right += !choice.mistake;
  }
  EXPECT_EQ(typed.size(), 4u);
  EXPECT_EQ(right, 1);
  // The index and the answer text are separate members, and this ties them together.
  EXPECT_EQ(q.choices[static_cast<std::size_t>(q.correct)].typed, q.answerText);
}

// clang-format off
const UnusualCase kUnusual[] = {
    {drill::Kind::Fu, "123m55s --ankan 1111z --ankan 9999p --ankan 1111s --seat S --riichi --win 5s"},      // 130 fu
    {drill::Kind::Points, "123m55s --ankan 1111z --ankan 9999p --ankan 1111s --seat S --riichi --win 5s"},
    {drill::Kind::Han, "22334455667788m --seat S --riichi --tsumo --dora 1m"},  // 15 han
    {drill::Kind::Points, "22334455667788m --seat S --riichi --tsumo --dora 1m"},
    {drill::Kind::Points, "19m19p19s1234567z1m --seat S"},  // thirteen orphans
    {drill::Kind::Han, "234m567p3488s5s --chi 678s --seat S"},  // 1 han
    {drill::Kind::Fu, "123m456p23478s99s6s --seat S --tsumo"},  // 20 fu
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Drill, UnusualHands, testing::ValuesIn(kUnusual));

// The same thirteen orphans hand is accepted for Kind::Points in the table above; the refusal
// depends on the kind asked, not on the hand.
TEST(DrillMistakes, AYakumanIsAskedForItsPointsOnly) {
  drill::Pick pick{3};
  const generator::Dealt d = DealtOf("19m19p19s1234567z1m --seat S");
  EXPECT_THROW(drill::MakeQuestion(drill::Kind::Fu, d, mahjong::Rules{}, pick), std::invalid_argument);
  EXPECT_THROW(drill::MakeQuestion(drill::Kind::Han, d, mahjong::Rules{}, pick), std::invalid_argument);
}

// An unknown id gives an empty line and does not throw, which is why an empty line serves here as
// the sign of an id without text.
TEST(DrillMistakes, EveryIdHasALine) {
  for (std::string_view id : drill::MistakeIds()) EXPECT_FALSE(drill::MistakeLine(id).empty()) << id;
  EXPECT_EQ(drill::MistakeLine("menzen_ron_forgotten"), "門前でロンしたので10符を足します");
  EXPECT_TRUE(drill::MistakeLine("no_such_mistake").empty());
}

}  // namespace
