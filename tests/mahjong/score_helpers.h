// Builds hands for the scoring tests from a calculator command line.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "mahjong/score.h"
#include "tools/score/request.h"

namespace mahjong_test {

inline std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

/// "234m567p23477s11z --tsumo --dora 3z" as the calculator reads it.
inline tools::ScoreRequest Request(const std::string& line) { return tools::ParseScoreArguments(Words(line)); }

inline mahjong::Score ScoreOf(const std::string& line) {
  const tools::ScoreRequest r = Request(line);
  return mahjong::Calculate(r.hand, r.rules);
}

inline const mahjong::Yaku* FindYakuIn(const mahjong::Score& s, const std::string& id) {
  auto it = std::find_if(s.yaku.begin(), s.yaku.end(), [&](const mahjong::Yaku& y) { return y.key() == id; });
  return it == s.yaku.end() ? nullptr : &*it;
}

/// The yaku ids of a score, in order, joined by spaces.
inline std::string YakuIds(const mahjong::Score& s) {
  std::string out;
  for (const mahjong::Yaku& y : s.yaku) {
    if (!out.empty()) out += ' ';
    out += y.key();
  }
  return out;
}

/// The fu items of a score as "id tiles fu" (tiles only for an item of a block)
/// joined by ", ".
inline std::string FuItems(const mahjong::Score& s) {
  std::string out;
  for (const mahjong::FuItem& f : s.fuItems) {
    if (!out.empty()) out += ", ";
    out += f.key();
    if (f.block >= 0) {
      out += ' ';
      out += mahjong::ToString(s.reading.blocks[static_cast<std::size_t>(f.block)]);
    }
    out += ' ';
    out += std::to_string(f.fu);
  }
  return out;
}

}  // namespace mahjong_test
