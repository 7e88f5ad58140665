// The hand calculator behind `tallymora-score`: command line in, text or
// JSON out. Kept apart from main() so it can be tested without a process.
#pragma once

#include <string>
#include <vector>

#include "mahjong/hand.h"
#include "mahjong/rules.h"
#include "mahjong/score.h"

namespace mahjong {

/// A bad option or option value on the command line.
class UsageError : public Error {
 public:
  using Error::Error;
};

/// What the command line asks for.
struct CalculatorRequest {
  /// The hand and its situation.
  Hand hand;
  /// The rules to score it by.
  Rules rules;
  /// Write JSON instead of the text form.
  bool json = false;
  /// Only print the usage.
  bool help = false;
};

/// What a run of the calculator produces.
struct CalculatorResult {
  /// 0 a winning hand, 1 a hand that does not win, 2 bad input.
  int status = 0;
  /// Standard output.
  std::string out;
  /// Standard error: one line for status 2, otherwise empty.
  std::string err;
};

/// Parses the arguments after the program name; throws UsageError,
/// ParseError or HandError (the hand is not yet validated).
CalculatorRequest ParseArguments(const std::vector<std::string>& args);

/// The Japanese text form of a score, as a player writes it down.
std::string FormatText(const Hand& hand, const Score& score);

/// The JSON form of a score: one object on one line.
std::string FormatJson(const Score& score);

/// The usage text.
std::string Usage();

/// Runs the calculator on the arguments after the program name.
CalculatorResult RunCalculator(const std::vector<std::string>& args);

}  // namespace mahjong
