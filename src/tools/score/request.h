// What the hand calculator's command line asks for.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mahjong/hand.h"
#include "mahjong/rules.h"

namespace tools {

/// A bad option or option value on the command line.
class UsageError : public mahjong::Error {
 public:
  using mahjong::Error::Error;
};

/// What one command line (or one batch line) asks for.
struct ScoreRequest {
  /// The hand and its situation (not yet validated).
  mahjong::Hand hand;
  /// The rules to score it by.
  mahjong::Rules rules;
  /// Riichi deposits on the table (`--riichi-sticks`), collected by the winner;
  /// none when the option is not given.
  std::optional<int> riichiSticks;
  /// Write JSON instead of the text form.
  bool json = false;
  /// Read hands from standard input, one a line.
  bool batch = false;
  /// Write this many generated hands as batch lines (`--generate`); 0 when not asked.
  int generate = 0;
  /// The seed of the generated hands (`--seed`).
  std::uint64_t seed = 1;
  /// The language of the text form (`--lang`), a code of the text table; the JSON
  /// writes its names in Japanese and English whatever it is.
  std::string_view language = "ja";
  /// Only print the usage.
  bool help = false;
  /// Only print the version.
  bool version = false;
};

/// Parses command lines. One parser reused for many lines (the batch mode does so)
/// keeps its working storage, so a line costs no more than its tiles and melds.
class ScoreParser {
 public:
  /// Parses the words after the program name into `into`, which is reset first.
  /// `-h`/`--help` anywhere asks for the usage and `--version` for the version,
  /// whatever else the words hold. Throws UsageError for a bad option,
  /// mahjong::ParseError for a bad tile string, mahjong::HandError for a meld that
  /// is not one or a winning tile given with `--win` but left out of the concealed
  /// tiles. The hand is not otherwise validated.
  void Parse(std::span<const std::string_view> words, ScoreRequest& into);
  ScoreRequest Parse(const std::vector<std::string>& args);

 private:
  // Where an option that may be given once keeps what it was given.
  struct Once {
    int count = 0;
    std::string_view first, second;
  };
  std::vector<std::string_view> concealed_;
  std::vector<Once> once_;
  std::vector<std::string_view> dora_, ura_;
  std::vector<std::pair<mahjong::MeldType, std::string_view>> melds_;  // in the order called
};

/// One parse with a parser of its own.
ScoreRequest ParseScoreArguments(const std::vector<std::string>& args);

/// The usage text printed by `--help`.
std::string ScoreUsage();

}  // namespace tools
