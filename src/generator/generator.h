// The hand generator: complete winning hands with their whole situation, dealt with
// the frequencies of real games, each scored by the engine.
#pragma once

#include <cstdint>
#include <string>

#include "generator/random.h"
#include "mahjong/hand.h"
#include "mahjong/rules.h"
#include "mahjong/score.h"

namespace generator {

/// Extra weight for shapes the drill wants dealt more often; 1 = as often as in real games.
struct Bias {
  double kans = 1, honourTriplets = 1, sevenPairs = 1, edgeClosedPairWaits = 1, limitHands = 1, openHands = 1;
};

/// One generated win: the hand with its situation, its score under the rules, and the
/// hand in the calculator's --batch notation.
struct Dealt {
  mahjong::Hand hand;
  mahjong::Score score;
  std::string batchLine;
};

class Generator {
 public:
  explicit Generator(std::uint64_t seed, mahjong::Rules rules = {});
  /// The next legal winning hand with a yaku; the same for a seed and the same sequence
  /// of biases on every machine.
  Dealt Next(const Bias& bias = {});
  const mahjong::Rules& rules() const { return rules_; }

 private:
  Random random_;
  mahjong::Rules rules_;
};

/// The hand in the calculator's --batch notation (concealed tiles, --win, melds,
/// situation flags, --seat/--round, --dora/--ura, --honba), which `tallymora-score
/// --batch` scores to the same result.
std::string BatchLine(const mahjong::Hand& hand);

}  // namespace generator
