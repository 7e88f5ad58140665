// A brute-force reference scorer, written from the rules and not from the engine: it
// tries every split of the tiles into sets, every place of the winning tile, and counts
// yaku, fu and points on its own. Tests hold the engine's scores to it.
#pragma once

#include <string>
#include <vector>

#include "mahjong/hand.h"
#include "mahjong/rules.h"

namespace reference {

/// What the reference makes of a hand.
struct Result {
  bool winning = false;
  int han = 0;
  int fu = 0;
  int yakuman = 0;
  int total = 0;
  bool real_yakuman = false;  // a yakuman rather than 13 han counted
  std::vector<std::string> ids;
};

/// The best score of a valid hand under the rules.
Result Reference(const mahjong::Hand& h, const mahjong::Rules& rules);

/// One line that shows the hand and its situation, for a failure message.
std::string Describe(const mahjong::Hand& h);

/// Ids sorted and joined by spaces.
std::string Ids(std::vector<std::string> ids);

}  // namespace reference
