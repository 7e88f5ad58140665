// tallymora-score: scores a riichi-mahjong hand typed on the command line.
#include <unistd.h>

#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "tools/score/output.h"
#include "tools/score/run_score.h"

int main(int argc, char** argv) {
  tools::IgnoreBrokenPipes();
  // Standard input gets a buffer of its own (the batch mode reads many lines), and
  // answers go out in whole lines (tools::LineOutput).
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);
  tools::LineOutput output(STDOUT_FILENO);
  std::ostream out(&output);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const int status = tools::RunScore(args, std::cin, out, std::cerr);
  return status;
}
