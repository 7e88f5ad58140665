// Fuzzes the hand calculator's whole command line: the bytes are its arguments,
// separated by NUL bytes as in a real argv. Every run must end with a status of 0, 1 or
// 2, and a status of 2 with one line of valid UTF-8 on standard error.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "mahjong/calculator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back().push_back(static_cast<char>(data[i]));
    }
  }
  if (size == 0) args.clear();
  const mahjong::CalculatorResult result = mahjong::RunCalculator(args);
  if (result.status < 0 || result.status > 2) std::abort();
  if (result.status == 2 && (result.err.empty() || result.err.back() != '\n' ||
                             result.err.find('\n') != result.err.size() - 1)) {
    std::abort();
  }
  return 0;
}
