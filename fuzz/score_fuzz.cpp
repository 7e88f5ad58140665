// Fuzzes the hand calculator's whole command line, in process through tools::RunScore.
// The bytes are its arguments, separated by NUL bytes as in a real argv; input that
// starts with a 0x01 byte is instead a batch (`--batch`, the rest of the bytes on
// standard input). Every run must end with status 0, 1 or 2, and write only valid UTF-8,
// with every message on standard error a whole line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tools/score/run_score.h"

namespace {

bool ValidUtf8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();  // the strict handler throws on invalid UTF-8
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args;
  std::istringstream in;
  if (!bytes.empty() && bytes[0] == '\x01') {
    args = {"--batch"};
    in.str(bytes.substr(1));
  } else if (!bytes.empty()) {
    args.emplace_back();
    for (char c : bytes) {
      if (c == '\0') {
        args.emplace_back();
      } else {
        args.back().push_back(c);
      }
    }
  }
  std::ostringstream out, err;
  const int status = tools::RunScore(args, in, out, err);
  if (status < 0 || status > 2) {
    std::cerr << "status " << status << "\n";
    std::abort();
  }
  if (!ValidUtf8(out.str()) || !ValidUtf8(err.str())) {
    std::cerr << "not UTF-8:\n" << out.str() << err.str();
    std::abort();
  }
  if (!err.str().empty() && err.str().back() != '\n') {
    std::cerr << "a message without its newline: " << err.str() << "\n";
    std::abort();
  }
  return 0;
}
