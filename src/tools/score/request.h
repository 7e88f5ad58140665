// What the hand calculator's command line asks for, parsed with CLI11.
#pragma once

#include <memory>
#include <string>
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
  /// Write JSON instead of the text form.
  bool json = false;
  /// Read hands from standard input, one a line.
  bool batch = false;
  /// Only print the usage.
  bool help = false;
  /// Only print the version.
  bool version = false;
};

/// Parses command lines; one parser can be reused for many lines (the batch mode
/// does), which saves building the option table each time.
class ScoreParser {
 public:
  ScoreParser();
  ~ScoreParser();
  ScoreParser(const ScoreParser&) = delete;
  ScoreParser& operator=(const ScoreParser&) = delete;

  /// Parses the arguments after the program name. Throws UsageError for a bad
  /// option, mahjong::ParseError for a bad tile string, mahjong::HandError for a
  /// meld that is not one. The hand is not validated.
  ScoreRequest Parse(const std::vector<std::string>& args);

  /// The usage text.
  std::string Usage() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// One parse with a parser of its own.
ScoreRequest ParseScoreArguments(const std::vector<std::string>& args);

}  // namespace tools
