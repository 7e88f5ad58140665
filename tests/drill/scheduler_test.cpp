// The Leitner boxes: up one on a right answer, back to the first on a wrong one, in
// review until right twice in a row; the same state when the answers are replayed.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "drill/drill.h"
#include "framework/game_enum.h"
#include "mahjong/fu.h"
#include "mahjong/yaku.h"

namespace {

using drill::Kind;
using drill::Scheduler;

// A concept never met is in box 0, and its first right answer takes it to 2, as if it had started
// in box 1. Later right answers stop at kTopBox. After the first miss kanchan goes 1, 2, 1, 2, 3:
// the second miss also clears the one right answer already counted towards leaving review.
TEST(DrillScheduler, BoxesAndReview) {
  Scheduler s;
  EXPECT_EQ(s.Box("kanchan"), 0);
  s.Record({"kanchan", "dealer"}, true);
  EXPECT_EQ(s.Box("kanchan"), 2);
  for (int i = 0; i < 10; ++i) s.Record({"kanchan"}, true);
  EXPECT_EQ(s.Box("kanchan"), Scheduler::kTopBox);
  EXPECT_TRUE(s.InReview().empty());

  s.Record({"kanchan"}, false);
  EXPECT_EQ(s.Box("kanchan"), 1);
  EXPECT_EQ(s.InReview(), std::vector<std::string>{"kanchan"});
  s.Record({"kanchan"}, true);
  EXPECT_EQ(s.InReview(), std::vector<std::string>{"kanchan"}) << "one right answer is not enough";
  s.Record({"kanchan"}, false);
  s.Record({"kanchan"}, true);
  EXPECT_EQ(s.InReview(), std::vector<std::string>{"kanchan"}) << "a wrong answer starts the two again";
  s.Record({"kanchan"}, true);
  EXPECT_TRUE(s.InReview().empty());
  EXPECT_EQ(s.Box("kanchan"), 3);
  // dealer was recorded once, together with kanchan, and the later answers about kanchan alone
  // have not moved it.
  EXPECT_EQ(s.Box("dealer"), 2);
}

// Three sessions of different kinds feed one scheduler in turn, so the order of answers across
// sessions is part of what the replay must reproduce.
TEST(DrillScheduler, ReplayingTheRecordedAnswersGivesTheSameState) {
  // What the store keeps of each answer: its concepts and whether it was right first time.
  struct Kept {
    std::vector<std::string> concepts;
    bool firstTry;
  };
  std::vector<Kept> kept;
  Scheduler live;
  for (Kind kind : {Kind::Fu, Kind::Points, Kind::Table}) {
    drill::Session session(kind, 20, 11, live);
    while (!session.RoundOver()) {
      const drill::Question& q = session.Current();
      const int n = session.handNumber();
      // Concepts are copied at the time of the answer, before Next() moves the session to another
      // question. Each call's result is kept, so a hand answered twice leaves two entries.
      auto answer = [&](drill::Result r) { kept.push_back({q.concepts, r.firstTry}); };
      // Mixes the ways a hand can go: hand 3 is missed and then answered, hand 5 is given up at
      // once, hand 15 is missed and then given up, hand 1 is right straight away. Adding 1 modulo
      // 4 always picks a wrong choice.
      if (n % 3 == 0) answer(session.Answer((q.correct + 1) % 4));
      if (n % 5 == 0) {
        answer(session.GiveUp());
      } else {
        answer(session.Answer(q.correct));
      }
      session.Next();
    }
  }
  // Without a miss still in review, the comparison below would say little about review being
  // restored.
  ASSERT_FALSE(live.InReview().empty());
  Scheduler replayed;
  for (const Kept& k : kept) replayed.Record(k.concepts, k.firstTry);
  EXPECT_EQ(replayed, live);
}

// A weight of 1 leaves a shape as common as usual. The fu drill raises the rare shapes even for a
// fresh scheduler, while han and points start at 1.
TEST(DrillScheduler, BiasDealsRareShapesWhileFuAreLearnt) {
  Scheduler s;
  const generator::Bias fu = s.BiasFor(Kind::Fu);
  EXPECT_GT(fu.kans, 1);
  EXPECT_GT(fu.honourTriplets, 1);
  EXPECT_GT(fu.sevenPairs, 1);
  EXPECT_GT(fu.edgeClosedPairWaits, 1);
  const generator::Bias han = s.BiasFor(Kind::Han);
  EXPECT_EQ(han.kans, 1);
  EXPECT_EQ(s.BiasFor(Kind::Points).sevenPairs, 1);

  // fu was taken before this miss and serves as the baseline. Only the weights tied to the missed
  // concepts rise: penchan lifts the waits and chiitoitsu the seven pairs, while kans stay put.
  s.Record({"penchan", "chiitoitsu"}, false);
  EXPECT_GT(s.BiasFor(Kind::Fu).edgeClosedPairWaits, fu.edgeClosedPairWaits);
  EXPECT_GT(s.BiasFor(Kind::Fu).sevenPairs, fu.sevenPairs);
  EXPECT_EQ(s.BiasFor(Kind::Fu).kans, fu.kans);
  EXPECT_GT(s.BiasFor(Kind::Points).edgeClosedPairWaits, 1) << "fu in review are learnt in the payment drill too";
}

// Time counts only while a hand is open: ten hands at 2 seconds plus 4 more on the fourth make 24,
// so 2.4 a hand, and the 100 added after each answer are ignored. A wrong answer leaves the hand
// open for another try, but it no longer counts as right first time.
TEST(DrillRounds, TenHandsThenASummary) {
  Scheduler scheduler;
  drill::Session session(Kind::Han, 10, 5, scheduler);
  std::vector<std::string> missed;
  for (int n = 1; n <= 10; ++n) {
    EXPECT_FALSE(session.RoundOver());
    EXPECT_EQ(session.handNumber(), n);
    const drill::Question& q = session.Current();
    session.AddSeconds(2.0);
    session.Next();  // not answered yet: nothing happens
    EXPECT_EQ(session.handNumber(), n);
    if (n == 4) {
      EXPECT_FALSE(session.Answer((q.correct + 1) % 4).right);
      missed = q.concepts;
      session.AddSeconds(4.0);
    }
    EXPECT_TRUE(session.Answer(q.correct).right);
    EXPECT_TRUE(session.Answer(q.correct).rejected) << "answered already";
    session.AddSeconds(100.0);  // after the answer: not counted
    session.Next();
  }
  EXPECT_TRUE(session.RoundOver());
  // Once the round is over Next() changes nothing, so the hand number stays at 10.
  session.Next();
  EXPECT_EQ(session.handNumber(), 10);
  const drill::Session::Summary summary = session.RoundSummary();
  EXPECT_EQ(summary.answers, 10);
  EXPECT_EQ(summary.rightFirstTime, 9);
  EXPECT_DOUBLE_EQ(summary.secondsPerHand, 2.4);
  EXPECT_EQ(summary.missedConcepts, missed);

  // A length of 0 means no end. Giving up closes a hand just as a right answer does, so Next() can
  // go on: 30 hands done, now at the 31st.
  drill::Session endless(Kind::Table, 0, 5, scheduler);
  for (int n = 0; n < 30; ++n) {
    endless.GiveUp();
    endless.Next();
  }
  EXPECT_FALSE(endless.RoundOver());
  EXPECT_EQ(endless.handNumber(), 31);
  // Only certain round lengths are accepted, and 15 is not one of them.
  EXPECT_THROW(drill::Session(Kind::Fu, 15, 1, scheduler), std::invalid_argument);
}

TEST(DrillKindIds, RoundTrip) {
  for (Kind kind : {Kind::Fu, Kind::Han, Kind::Points, Kind::Table}) {
    EXPECT_EQ(drill::KindFromId(drill::KindId(kind)), kind);
  }
  EXPECT_EQ(drill::KindId(Kind::Points), "points");
  // The lookup returns an empty optional for text that is no id, and it does not ignore case.
  EXPECT_FALSE(drill::KindFromId("Fu"));
}

TEST(DrillLessons, EveryConceptHasAPageThatExists) {
  // Every concept a question can test: the fu items but the base, the yaku and dora,
  // the payment rules.
  std::set<std::string> all = {"dealer", "tsumo_split", "rounding", "limit", "honba"};
  // Walking the enums by their counts brings a newly added fu item or yaku into the check by
  // itself. The payment rules above are listed by hand and have to be extended by hand.
  for (int k = 0; k < mahjong::kFuKindCount; ++k) {
    if (static_cast<mahjong::FuKind>(k) != mahjong::FuKind::Base)
      all.emplace(mahjong::FuKey(static_cast<mahjong::FuKind>(k)));
  }
  for (int y = 0; y < mahjong::kYakuIdCount; ++y) all.emplace(mahjong::YakuKey(static_cast<mahjong::YakuId>(y)));
  for (const std::string& c : all) {
    const std::string_view page = drill::LessonFor(c);
    // A concept without a lesson gives an empty page name, which matches no LessonContent value,
    // so a missing page and a misspelt one both fail here.
    EXPECT_TRUE(Util::FromName<Util::GameEnum::LessonContent>(page).has_value()) << c << " -> " << page;
  }
  // And the questions test those only.
  Scheduler scheduler;
  // The opposite direction, by sampling: 300 hands of each kind, in endless sessions so that no
  // round end stops them. Each hand has to be answered, since Next() does nothing on an open one.
  for (Kind kind : {Kind::Fu, Kind::Han, Kind::Points, Kind::Table}) {
    drill::Session session(kind, 0, 21, scheduler);
    for (int n = 0; n < 300; ++n) {
      for (const std::string& c : session.Current().concepts) EXPECT_TRUE(all.contains(c)) << c;
      session.Answer(session.Current().correct);
      session.Next();
    }
  }
  EXPECT_EQ(drill::LessonFor("menzen_ron"), "CH4_PR3_PG1");
  EXPECT_EQ(drill::LessonFor("ankan_terminal"), "CH4_PR5_PG3");
  EXPECT_EQ(drill::LessonFor("riichi"), "CH1_PR1_PG1");
  EXPECT_EQ(drill::LessonFor("kokushi"), "CH2_PR4_PG1");
  EXPECT_TRUE(drill::LessonFor("no_such_concept").empty());
}

}  // namespace
