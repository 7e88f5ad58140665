// The drill: endless generated hands asked as fu, han, payment or score-table questions,
// wrong choices made by applying real counting mistakes to the engine's count, and the
// Leitner boxes that deal the next hand towards what the learner got wrong.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/generator.h"
#include "mahjong/rules.h"

namespace drill {

/// What is asked: the fu of a hand, its han, its payment, or a cell of the score table.
enum class Kind { Fu, Han, Points, Table };

/// The stable id of a kind: "fu", "han", "points", "table".
std::string_view KindId(Kind kind);
/// The kind of an id; nullopt for anything else.
std::optional<Kind> KindFromId(std::string_view id);

/// One of the four answers offered.
struct Choice {
  /// As shown on the button ("40符", "３翻", "7,700点", "1,300/2,600", "2,600オール").
  std::string text;
  /// The mistake a wrong choice stands for ("neighbour" for a neighbouring table value
  /// that fills the four); nullopt for the right one.
  std::optional<std::string> mistake;
  /// What the keypad types for it ("40", "3", "7700", "1300/2600", "2600オール").
  std::string typed;
  /// The line shown when it is chosen: the mistake's line, with the yaku or set it
  /// concerns where the mistake has one; empty for the right one.
  std::string line;
};

/// One question of the drill.
struct Question {
  Kind kind = Kind::Fu;
  /// The hand (every kind but Table).
  std::optional<generator::Dealt> dealt;
  /// The han, fu, seat and win of the count asked about (for a hand, the hand's; for a
  /// limit hand the fu are the hand's fu).
  int han = 0, fu = 0;
  bool dealer = false, tsumo = false;
  /// Honba counted in the payment (Points only; 0 otherwise).
  int honba = 0;
  /// The one-line question shown above the choices.
  std::string prompt;
  /// In ascending order of the figure; exactly one is right.
  std::array<Choice, 4> choices;
  /// Index of the right choice.
  int correct = 0;
  /// Concept ids the question tests, each once.
  std::vector<std::string> concepts;
  /// The right answer as the keypad types it.
  std::string answerText;
  /// Every mistake that applies to this question, one per figure it gives, figures equal
  /// to the answer left out; the wrong choices that are mistakes are among them. A typed
  /// answer is matched against all of them.
  std::vector<Choice> mistakes;
};

/// What an answer gave.
struct Result {
  /// The answer is the right one.
  bool right = false;
  /// Right with no wrong answer before on this hand.
  bool firstTry = false;
  /// The id of the mistake the wrong answer matches ("neighbour" for a neighbouring
  /// value chosen); nullopt when right or when a typed figure matches none.
  std::optional<std::string> mistake;
  /// One line for the learner: the mistake's line, the praise, or why a typed answer
  /// could not be read.
  std::string line;
  /// A typed answer that could not be read: nothing was counted.
  bool rejected = false;
};

/// The one-line explanation of a mistake id in the current language
/// ("menzen_ron_forgotten" -> "門前でロンしたので10符を足します"); empty for an unknown id.
std::string_view MistakeLine(std::string_view mistakeId);
/// Every mistake id, in the order of the documentation.
std::vector<std::string_view> MistakeIds();

/// Leitner boxes per concept. A concept starts in box 1 when first seen; a right answer
/// moves it up one box (to kTopBox at most), a wrong one back to box 1 and into review.
/// A concept leaves review after two right answers in a row.
///
/// Record every answer given, in order, with `right` the answer's first-try flag (a
/// right answer after a wrong one on the same hand counts as wrong): then replaying the
/// stored answers in order, Record(answer.concepts, answer.firstTry), rebuilds the
/// same state. Session::Answer records this way.
class Scheduler {
 public:
  static constexpr int kTopBox = 5;

  /// RecordConcept for each concept in turn.
  void Record(const std::vector<std::string>& concepts, bool right);
  /// One concept of an answer.
  void RecordConcept(std::string_view conceptId, bool right);
  /// Concepts in review (wrong recently, not yet right twice in a row), by id.
  std::vector<std::string> InReview() const;
  /// The box of a concept (1 to kTopBox); 0 when never seen.
  int Box(std::string_view conceptId) const;
  /// Bias for the generator given what is in review and the kind being drilled.
  generator::Bias BiasFor(Kind kind) const;

  friend bool operator==(const Scheduler&, const Scheduler&) = default;

 private:
  struct State {
    int box = 1;
    int rightInRow = 0;
    bool review = false;
    friend bool operator==(const State&, const State&) = default;
  };
  std::map<std::string, State, std::less<>> states_;
};

/// A round of questions of one kind.
class Session {
 public:
  /// roundLength 10, 20, or 0 for no end (anything else throws std::invalid_argument).
  /// The same seed, scheduler state and answers deal the same hands and choices. The
  /// scheduler must outlive the session; the session records every answer in it.
  Session(Kind kind, int roundLength, std::uint64_t seed, Scheduler& scheduler, mahjong::Rules rules = {});

  Kind kind() const { return kind_; }
  int roundLength() const { return roundLength_; }
  /// Hands dealt so far in the round, the current one included.
  int handNumber() const { return handNumber_; }

  const Question& Current() const;
  /// Answers by choice (0-3); ignored (rejected) when the hand is answered or out of range.
  Result Answer(int choice);
  /// Answers by what the keypad typed (see docs/drill.md for the syntax).
  Result AnswerTyped(std::string_view figure);
  /// Gives the hand up: it counts as wrong; the right answer is shown.
  Result GiveUp();
  /// The current hand is answered right or given up.
  bool Answered() const;
  /// Deals the next hand once the current one is answered and the round is not over.
  void Next();
  /// The round has had its last hand answered (never for a round with no end).
  bool RoundOver() const;

  struct Summary {
    /// Hands answered (right or given up).
    int answers = 0;
    int rightFirstTime = 0;
    double secondsPerHand = 0;
    /// Concepts of the hands not right the first time, each once, in order of the miss.
    std::vector<std::string> missedConcepts;
  };
  Summary RoundSummary() const;
  /// Time spent on the current hand, fed by the caller (the scene's clock).
  void AddSeconds(double s);
  /// Seconds spent on the current hand so far.
  double HandSeconds() const { return handSeconds_; }

 private:
  Result Finish(const std::optional<std::string>& mistake, std::string line, bool right);
  void Complete();
  void Deal();

  Kind kind_;
  int roundLength_;
  Scheduler& scheduler_;
  mahjong::Rules rules_;
  generator::Generator generator_;
  std::uint64_t pick_;  // the state of the choices' own random numbers
  Question current_;
  int handNumber_ = 0;
  bool answered_ = false;
  bool wrongBefore_ = false;
  double handSeconds_ = 0;
  Summary summary_;
  double totalSeconds_ = 0;
};

/// The lesson page (its GameEnum::LessonContent value name, e.g. "CH4_PR4_PG2") that
/// teaches a concept, for the summary's tap-through; empty when none does.
std::string_view LessonFor(std::string_view conceptId);

}  // namespace drill
