// The drill over many seeded hands of each kind: four distinct choices with exactly one
// right, each wrong one the figure its mistake gives; typed answers; rounds; the same
// hands and choices again for a seed and the same answers.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "drill_helpers.h"
#include "text/numbers.h"

namespace {

using drill::Kind;
using drill::Question;
using drill::Session;

constexpr Kind kKinds[] = {Kind::Fu, Kind::Han, Kind::Points, Kind::Table};

// The right answer of a question, from the engine alone.
std::string EngineAnswer(const Question& q) {
  if (q.kind == Kind::Table) {
    return drill::PaymentFigure(mahjong::BasePoints(q.han, q.fu, mahjong::Rules{}), q.dealer, q.tsumo, 0).Typed();
  }
  const mahjong::Score& s = q.dealt->score;
  switch (q.kind) {
    case Kind::Fu: return std::to_string(s.fu);
    case Kind::Han: return std::to_string(s.han);
    default: return drill::PaymentFigure(s.payments).Typed();
  }
}

// What the mistake can give for this question, worked out in drill_helpers.h.
std::set<std::string> MistakeGives(const Question& q, const std::string& id) {
  std::set<std::string> out;
  if (q.kind == Kind::Fu) {
    for (int fu : drill_test::FuOfMistake(*q.dealt, id)) out.insert(std::to_string(fu));
  } else if (q.kind == Kind::Han) {
    for (int han : drill_test::HanOfMistake(*q.dealt, id)) out.insert(std::to_string(han));
  } else if (q.kind == Kind::Points) {
    const mahjong::Score& s = q.dealt->score;
    const bool yakuman = s.limit == mahjong::Limit::Yakuman;
    out = drill_test::PaymentOfMistake(&*q.dealt, yakuman ? 0 : s.han, yakuman ? 0 : s.fu, s.basePoints, q.dealer,
                                       q.tsumo, q.dealt->hand.honba, id);
  } else {
    out = drill_test::PaymentOfMistake(nullptr, q.han, q.fu, mahjong::BasePoints(q.han, q.fu, mahjong::Rules{}),
                                       q.dealer, q.tsumo, 0, id);
  }
  return out;
}

class DrillKinds : public testing::TestWithParam<Kind> {};

TEST_P(DrillKinds, EveryQuestionHasFourDistinctChoicesOneRightAndRealMistakes) {
  drill::Scheduler scheduler;
  Session session(GetParam(), 0, 2027, scheduler);
  std::set<std::string> applied, shown;
  for (int hand = 0; hand < 1500; ++hand) {
    const Question& q = session.Current();
    SCOPED_TRACE(q.dealt ? q.dealt->batchLine : q.prompt);
    ASSERT_EQ(q.kind, GetParam());
    EXPECT_FALSE(q.prompt.empty());
    EXPECT_EQ(q.answerText, EngineAnswer(q));
    std::set<std::string> texts, typed;
    int right = 0;
    for (int i = 0; i < 4; ++i) {
      const drill::Choice& c = q.choices[static_cast<std::size_t>(i)];
      texts.insert(c.text);
      typed.insert(c.typed);
      if (!c.mistake) {
        ++right;
        EXPECT_EQ(i, q.correct);
        EXPECT_EQ(c.typed, q.answerText);
        continue;
      }
      EXPECT_NE(c.typed, q.answerText);
      EXPECT_FALSE(c.line.empty());
      shown.insert(*c.mistake);
      if (*c.mistake != "neighbour") {
        EXPECT_TRUE(MistakeGives(q, *c.mistake).contains(c.typed)) << *c.mistake << " shown as " << c.typed;
      }
    }
    EXPECT_EQ(right, 1);
    EXPECT_EQ(texts.size(), 4u);
    EXPECT_EQ(typed.size(), 4u);
    for (int i = 1; i < 4; ++i) {
      EXPECT_LE(drill::ParseTyped(q.kind, q.choices[i - 1].typed)->Total(),
                drill::ParseTyped(q.kind, q.choices[static_cast<std::size_t>(i)].typed)->Total());
    }
    for (const drill::Choice& m : q.mistakes) {
      applied.insert(*m.mistake);
      EXPECT_NE(m.typed, q.answerText);
      EXPECT_TRUE(MistakeGives(q, *m.mistake).contains(m.typed)) << *m.mistake << " listed as " << m.typed;
    }
    // Now and then wrong, so the scheduler's review steers some hands.
    session.Answer(hand % 10 == 0 ? (q.correct + 1) % 4 : q.correct);
    session.Answer(q.correct);
    session.Next();
  }
  if (testing::Test::HasFailure()) return;
  // The mistakes this kind can make all turn up, and some are shown.
  std::set<std::string> expected;
  switch (GetParam()) {
    case Kind::Fu:
      expected = {
          "menzen_ron_forgotten",   "tsumo_fu_forgotten",    "pinfu_tsumo_fu_added",     "terminal_set_as_simple",
          "simple_set_as_terminal", "open_set_as_concealed", "ron_triplet_as_concealed", "concealed_set_as_open",
          "kan_as_triplet",         "pair_fu_forgotten",     "wait_fu_forgotten",        "ryanmen_wait_fu_added",
          "fu_not_rounded",         "fu_rounded_down",       "seven_pairs_30_fu",        "open_pinfu_not_30"};
      break;
    case Kind::Han: expected = {"dora_missed", "ura_dora_missed", "red_five_missed", "yaku_missed"}; break;
    case Kind::Points:
      expected = {"menzen_ron_forgotten",      "dora_missed",     "dealer_swapped", "ron_tsumo_swapped",
                  "tsumo_split_rounded_wrong", "honba_forgotten", "mangan_missed",  "kiriage_applied"};
      break;
    case Kind::Table:
      expected = {"dealer_swapped", "ron_tsumo_swapped", "tsumo_split_rounded_wrong", "mangan_missed",
                  "kiriage_applied"};
      break;
  }
  for (const std::string& id : expected) EXPECT_TRUE(applied.contains(id)) << id << " never applied";
  EXPECT_GE(shown.size(), expected.size() / 2);
}

INSTANTIATE_TEST_SUITE_P(Drill, DrillKinds, testing::ValuesIn(kKinds), [](const testing::TestParamInfo<Kind>& info) {
  return std::string(drill::KindId(info.param));
});

// A session's questions as text, answering by `policy` (the choice for hand n).
std::vector<std::string> Play(Kind kind, std::uint64_t seed, drill::Scheduler& scheduler, int hands,
                              int (*policy)(const Question&, int)) {
  Session session(kind, 0, seed, scheduler);
  std::vector<std::string> out;
  for (int n = 0; n < hands; ++n) {
    const Question& q = session.Current();
    std::string line = q.dealt ? q.dealt->batchLine : q.prompt;
    for (const drill::Choice& c : q.choices) line += " | " + c.text;
    out.push_back(line);
    if (!session.Answer(policy(q, n)).right) session.Answer(q.correct);
    session.Next();
  }
  return out;
}

int WrongEveryFourth(const Question& q, int n) { return n % 4 == 1 ? (q.correct + 2) % 4 : q.correct; }

TEST(DrillSession, TheSameSeedAndAnswersDealTheSameHandsAndChoices) {
  for (Kind kind : kKinds) {
    drill::Scheduler a, b, c;
    const auto first = Play(kind, 7, a, 60, WrongEveryFourth);
    EXPECT_EQ(first, Play(kind, 7, b, 60, WrongEveryFourth)) << drill::KindId(kind);
    EXPECT_EQ(a, b);
    EXPECT_NE(first, Play(kind, 8, c, 60, WrongEveryFourth)) << drill::KindId(kind);
  }
}

TEST(DrillSession, ConceptsInReviewAreDealtMoreOften) {
  // With kanchan and the seven pairs kept in review, more fu questions test them.
  auto count = [](bool review) {
    drill::Scheduler scheduler;
    Session session(Kind::Fu, 0, 99, scheduler);
    int hits = 0;
    for (int n = 0; n < 300; ++n) {
      const Question& q = session.Current();
      for (const std::string& c : q.concepts) hits += c == "kanchan" || c == "chiitoitsu";
      session.Answer(q.correct);
      if (review) scheduler.Record({"kanchan", "chiitoitsu"}, false);
      session.Next();
    }
    return hits;
  };
  EXPECT_GT(count(true), count(false) * 3 / 2);
}

TEST(DrillSession, TypedAnswers) {
  drill::Scheduler scheduler;
  Session session(Kind::Points, 0, 3, scheduler);
  // Find a non-dealer tsumo, whose answer is a split, and a ron.
  bool split = false, ron = false;
  for (int n = 0; n < 400 && !(split && ron); ++n) {
    const Question& q = session.Current();
    const drill::Choice& wrong = q.choices[static_cast<std::size_t>((q.correct + 1) % 4)];
    const drill::Result unreadable = session.AnswerTyped("12a");
    EXPECT_TRUE(unreadable.rejected);
    EXPECT_FALSE(unreadable.line.empty());
    EXPECT_FALSE(session.Answered());
    if (q.tsumo && !q.dealer && !split) {
      split = true;
      // The mistake's figure names the mistake, with or without commas and unit.
      const drill::Result r = session.AnswerTyped(wrong.typed);
      EXPECT_FALSE(r.right);
      EXPECT_EQ(r.mistake, wrong.mistake == "neighbour" ? std::nullopt : wrong.mistake);
      EXPECT_EQ(r.line, wrong.line);
      const auto slash = q.answerText.find('/');
      ASSERT_NE(slash, std::string::npos);
      const std::string spaced = q.answerText.substr(0, slash) + " / " + q.answerText.substr(slash + 1) + "点";
      const drill::Result right = session.AnswerTyped(spaced);
      EXPECT_TRUE(right.right);
      EXPECT_FALSE(right.firstTry);
    } else if (!q.tsumo && !ron) {
      ron = true;
      const int points = q.dealt->score.payments.ron;
      const std::string written = text::GroupedNumber(points) + "点";  // "7,700点"
      const drill::Result r = session.AnswerTyped(written);
      EXPECT_TRUE(r.right) << written;
      EXPECT_TRUE(r.firstTry);
    } else {
      session.GiveUp();
    }
    session.Next();
  }
  EXPECT_TRUE(split && ron);
}

}  // namespace
