/*
 * Runs a drill as a loop of deal, answer and next. Deal makes one or several candidate questions
 * and keeps the one that tests the most concepts in review. The answering methods send accepted
 * answers through Finish, which updates the scheduler, and close the hand through Complete once it
 * is answered right or given up. The flags answered_ and wrongBefore_ carry a hand's state between
 * calls, and Next deals again only after the hand is closed.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "drill/drill.h"
#include "drill/question.h"
#include "drill/texts.h"
#include "text/table.h"

namespace drill {

namespace {

// A rejected answer never reaches Finish, so it costs the learner nothing: scheduler, summary and
// wrongBefore_ stay as they were.
Result Rejected(std::string_view line) {
  Result r;
  r.line = line;
  r.rejected = true;
  return r;
}

// Indexed by the value of Kind, so the order must match the enumerators.
constexpr std::string_view kIds[] = {"fu", "han", "points", "table"};

// How many hands are dealt to find one that tests the most concepts in review.
constexpr int kCandidates = 4;

int ReviewHits(const std::vector<std::string>& concepts, const std::vector<std::string>& review) {
  int hits = 0;
  for (const std::string& c : concepts) hits += std::binary_search(review.begin(), review.end(), c) ? 1 : 0;
  return hits;
}

// A yakuman still has a payment to ask, but MakeQuestion throws for one asked as Fu or Han.
bool Askable(Kind kind, const generator::Dealt& dealt) {
  return kind == Kind::Points || dealt.score.limit != mahjong::Limit::Yakuman;
}

// The score table's cells the table drill asks, each by ron and by tsumo where the table
// has it: 1 to 4 han in every fu column, and the limit rows.
struct Cell {
  int han, fu;
  bool tsumo;
};
std::vector<Cell> TableCells() {
  std::vector<Cell> out;
  auto add = [&](int han, int fu) {
    for (bool tsumo : {false, true}) {
      if (TableCellExists(han, fu, tsumo)) out.push_back({han, fu, tsumo});
    }
  };
  for (int han = 1; han <= 4; ++han) {
    for (int fu : {20, 25, 30, 40, 50, 60, 70, 80, 90, 100, 110}) add(han, fu);
  }
  // The lowest han of each limit, mangan to yakuman. The 30 fu only fills the field, since fu are
  // ignored from 5 han.
  for (int han : {5, 6, 8, 11, 13}) add(han, 30);
  return out;
}

}  // namespace

std::string_view KindId(Kind kind) { return kIds[static_cast<int>(kind)]; }

std::optional<Kind> KindFromId(std::string_view id) {
  for (int i = 0; i < 4; ++i) {
    if (kIds[i] == id) return static_cast<Kind>(i);
  }
  return std::nullopt;
}

Session::Session(Kind kind, int roundLength, std::uint64_t seed, Scheduler& scheduler, mahjong::Rules rules)
    : kind_(kind),
      roundLength_(roundLength),
      scheduler_(scheduler),
      rules_(rules),
      generator_(seed, rules),
      pick_(seed ^ 0xD1B54A32D192ED03ULL) {
  if (roundLength != 0 && roundLength != 10 && roundLength != 20) {
    throw std::invalid_argument("drill: a round is 10 or 20 hands, or 0 for no end");
  }
  Deal();
}

void Session::Deal() {
  ++handNumber_;
  answered_ = false;
  wrongBefore_ = false;
  handSeconds_ = 0;
  const std::vector<std::string> review = scheduler_.InReview();  // sorted by id
  const int candidates = review.empty() ? 1 : kCandidates;
  Pick pick{pick_};
  std::optional<Question> best;
  // Starting below zero makes the first candidate always win, even with no hits, so best is set
  // when it is dereferenced below. Ties keep the earlier candidate.
  int bestHits = -1;
  if (kind_ == Kind::Table) {
    static const std::vector<Cell> cells = TableCells();
    for (int i = 0; i < candidates; ++i) {
      const Cell cell = cells[static_cast<std::size_t>(pick.Below(static_cast<int>(cells.size())))];
      const bool dealer = pick.Below(2) == 1;
      Question q = MakeTableQuestion(cell.han, cell.fu, dealer, cell.tsumo, rules_, pick);
      const int hits = ReviewHits(q.concepts, review);
      if (hits > bestHits) {
        bestHits = hits;
        best = std::move(q);
      }
    }
  } else {
    const generator::Bias bias = scheduler_.BiasFor(kind_);
    for (int i = 0; i < candidates; ++i) {
      // A yakuman has no fu or han to ask: the next hand instead (yakuman are well under
      // one hand in a hundred, and the bias never raises them for these kinds).
      generator::Dealt dealt = generator_.Next(bias);
      while (!Askable(kind_, dealt)) dealt = generator_.Next(bias);
      Question q = MakeQuestion(kind_, std::move(dealt), rules_, pick);
      const int hits = ReviewHits(q.concepts, review);
      if (hits > bestHits) {
        bestHits = hits;
        best = std::move(q);
      }
    }
  }
  // Discarded candidates have drawn from the sequence too. Storing the state makes the next deal
  // go on from here instead of repeating the same picks.
  pick_ = pick.state;
  current_ = std::move(*best);
}

const Question& Session::Current() const { return current_; }

bool Session::Answered() const { return answered_; }

Result Session::Finish(const std::optional<std::string>& mistake, std::string line, bool right) {
  Result r;
  r.right = right;
  r.firstTry = right && !wrongBefore_;
  r.mistake = right ? std::nullopt : mistake;
  r.line = std::move(line);
  // Records firstTry, not right: a right answer after a miss counts as another miss, so it cannot
  // help a concept out of review. Repeated misses on one hand leave the scheduler as the first
  // did.
  scheduler_.Record(current_.concepts, r.firstTry);
  if (!right) wrongBefore_ = true;
  return r;
}

// Call after Finish, which sets wrongBefore_ for a miss: GiveUp relies on this to have its
// concepts listed as missed. Each concept is listed once per session, however often it is missed.
void Session::Complete() {
  answered_ = true;
  ++summary_.answers;
  if (!wrongBefore_) {
    ++summary_.rightFirstTime;
  } else {
    for (const std::string& c : current_.concepts) {
      if (std::find(summary_.missedConcepts.begin(), summary_.missedConcepts.end(), c) ==
          summary_.missedConcepts.end()) {
        summary_.missedConcepts.push_back(c);
      }
    }
  }
  totalSeconds_ += handSeconds_;
}

Result Session::Answer(int choice) {
  if (answered_ || choice < 0 || choice >= static_cast<int>(current_.choices.size())) {
    return Rejected(answered_ ? text::Get("drill.result.already_answered") : text::Get("drill.result.unreadable"));
  }
  const Choice& c = current_.choices[static_cast<std::size_t>(choice)];
  const bool right = choice == current_.correct;
  Result r = Finish(c.mistake, right ? text::Text("drill.result.right") : c.line, right);
  if (right) Complete();
  return r;
}

Result Session::AnswerTyped(std::string_view figure) {
  if (answered_) return Rejected(text::Get("drill.result.already_answered"));
  const std::optional<Figure> typed = ParseTyped(kind_, figure);
  if (!typed) return Rejected(text::Get("drill.result.unreadable"));
  // Comparing the rewritten form makes spelling irrelevant: "7,700点" and "7700" both become
  // "7700". The first mistake giving the same figure explains the error; a figure that matches
  // none gets the neighbour line without a mistake id.
  const std::string form = typed->Typed();
  if (form == current_.answerText) {
    Result r = Finish(std::nullopt, text::Text("drill.result.right"), true);
    Complete();
    return r;
  }
  for (const Choice& m : current_.mistakes) {
    if (m.typed == form) return Finish(m.mistake, m.line, false);
  }
  return Finish(std::nullopt, std::string(texts::MistakeLine("neighbour")), false);
}

Result Session::GiveUp() {
  if (answered_) return Rejected(text::Get("drill.result.already_answered"));
  const Choice& right = current_.choices[static_cast<std::size_t>(current_.correct)];
  Result r = Finish(std::nullopt, text::Format("drill.result.right_is", {{"answer", right.text}}), false);
  Complete();
  return r;
}

void Session::Next() {
  if (!answered_ || RoundOver()) return;
  Deal();
}

// The last hand must also be answered: in a round of 10, hand 10 can still be played, and then
// Next does nothing. Length 0 never ends.
bool Session::RoundOver() const { return roundLength_ > 0 && handNumber_ >= roundLength_ && answered_; }

Session::Summary Session::RoundSummary() const {
  Summary s = summary_;
  // Seconds are added to the total only when a hand is completed, so an unfinished hand does not
  // distort the average.
  s.secondsPerHand = s.answers > 0 ? totalSeconds_ / s.answers : 0;
  return s;
}

void Session::AddSeconds(double s) {
  // One NaN or infinity would spoil the sum for good. Time after the answer is not counted.
  if (!answered_ && std::isfinite(s) && s > 0) handSeconds_ += s;
}

}  // namespace drill
