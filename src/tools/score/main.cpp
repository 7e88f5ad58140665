// tallymora-score: scores a riichi-mahjong hand typed on the command line.
#include <iostream>
#include <string>
#include <vector>

#include "tools/score/run_score.h"

int main(int argc, char** argv) {
  // Standard input and output get buffers of their own (the batch mode reads and
  // writes many lines), and reading does not flush the answers written so far.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return tools::RunScore(args, std::cin, std::cout, std::cerr);
}
