/*
 * Keeps a learning state for each concept id: a box that climbs with right answers and a review
 * flag that a miss sets. Session records each accepted answer here, then asks for the concepts in
 * review and, outside the table drill, for a bias when it deals, so missed concepts are likelier
 * to come up again. Only the recording methods change the state.
 */
#include <algorithm>
#include <string>

#include "drill/drill.h"

namespace drill {

namespace {

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

}  // namespace

void Scheduler::Record(const std::vector<std::string>& concepts, bool right) {
  for (const std::string& c : concepts) RecordConcept(c, right);
}

void Scheduler::RecordConcept(std::string_view conceptId, bool right) {
  auto it = states_.find(conceptId);
  if (it == states_.end()) it = states_.emplace(std::string(conceptId), State{}).first;
  State& s = it->second;
  if (right) {
    s.box = std::min(s.box + 1, kTopBox);
    // Two right answers in a row end a review, and a miss between them restarts the count: miss,
    // right, miss, right, right leaves review only at the last.
    if (s.review && ++s.rightInRow >= 2) s.review = false;
  } else {
    s.box = 1;
    s.review = true;
    s.rightInRow = 0;
  }
}

std::vector<std::string> Scheduler::InReview() const {
  std::vector<std::string> out;
  // Session's ReviewHits does a binary search on this list, so it must keep the ascending id order
  // of states_.
  for (const auto& [id, s] : states_) {
    if (s.review) out.push_back(id);
  }
  return out;
}

int Scheduler::Box(std::string_view conceptId) const {
  const auto it = states_.find(conceptId);
  return it == states_.end() ? 0 : it->second.box;
}

generator::Bias Scheduler::BiasFor(Kind kind) const {
  generator::Bias bias;
  if (kind == Kind::Table) return bias;
  bool fuInReview = false;
  int kans = 0, honours = 0, pairs = 0, waits = 0, limits = 0, open = 0;
  for (const auto& [id, s] : states_) {
    if (!s.review) continue;
    const bool kan = StartsWith(id, "minkan_") || StartsWith(id, "ankan_");
    const bool set = kan || StartsWith(id, "minkou_") || StartsWith(id, "ankou_");
    const bool pair = StartsWith(id, "pair_");
    const bool wait = id == "kanchan" || id == "penchan" || id == "tanki";
    if (set || pair || wait || id == "menzen_ron" || id == "tsumo" || id == "rounding" || id == "open_pinfu" ||
        id == "chiitoitsu") {
      fuInReview = true;
    }
    if (kan || id == "sankantsu") ++kans;
    if (id.ends_with("_terminal") || pair || StartsWith(id, "yakuhai_")) ++honours;
    if (id == "chiitoitsu") ++pairs;
    if (wait) ++waits;
    if (id == "limit") ++limits;
    if (StartsWith(id, "minkou_") || StartsWith(id, "minkan_") || id == "open_pinfu") ++open;
  }
  // While fu are learnt (the fu drill, or fu missed in the payment drill), the rare
  // shapes come three times (twice) as often, and twice that again for a shape in review.
  const double rare = kind == Kind::Fu ? 3 : kind == Kind::Points && fuInReview ? 2 : 1;
  // With only minkan_terminal in review in the payment drill, rare is 2: kans and honourTriplets
  // become 4, the other two weights 2. More ids of one shape add nothing.
  auto weight = [&](int inReview) { return rare * (inReview > 0 ? 2 : 1); };
  bias.kans = weight(kans);
  bias.honourTriplets = weight(honours);
  bias.sevenPairs = weight(pairs);
  bias.edgeClosedPairWaits = weight(waits);
  if (kind == Kind::Points && limits > 0) bias.limitHands = 2;
  if (kind != Kind::Han && open > 0) bias.openHands = 2;
  return bias;
}

}  // namespace drill
