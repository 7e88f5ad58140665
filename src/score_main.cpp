// tallymora-score: scores a riichi-mahjong hand typed on the command line.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "mahjong/calculator.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const mahjong::CalculatorResult result = mahjong::RunCalculator(args);
  std::cout << result.out << std::flush;
  std::cerr << result.err << std::flush;
  return result.status;
}
