// What the fuzz harnesses check on one input, shared with the test that replays the
// corpus (tests/fuzz/corpus_test.cpp), so every seed and every finding put into
// fuzz/corpus stays a regression test of the ordinary build. Each returns an empty
// string when the input was handled soundly, or what went wrong.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "driver/headless.h"
#include "host/shipped.h"
#include "tools/score/run_score.h"

namespace fuzz {

/// The bytes as a driver script, read by the driver's line reader and run command by
/// command on a freshly booted scene: status 0 or 1, every answer one line of JSON.
inline std::string CheckDriverInput(const char* data, std::size_t size) {
  app_core::Options options;
  options.headless = true;
  options.seed = 1;
  driver::HeadlessDriver driver(options, scene::ShippedFiles{host::ShippedPrivacyPolicyUrl(), {}, {}});
  driver.screenshot = nullptr;  // no files written
  driver.maxFrames = 600;       // a long wait is refused quickly instead of run
  driver::LineReader reader(driver::BytesSource(data, size), 256);
  std::ostringstream out, err;
  const int status = driver.Run(reader, out, err, "the input");
  if (status != 0 && status != 1) return "status " + std::to_string(status) + ": " + err.str();
  std::istringstream answers(out.str());
  for (std::string line; std::getline(answers, line);) {
    if (!nlohmann::json::accept(line)) return "not JSON: " + line;
  }
  return "";
}

inline bool ValidUtf8(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();  // the strict handler throws on invalid UTF-8
    return true;
  } catch (const nlohmann::json::exception&) {
    return false;
  }
}

/// Whether the arguments ask --generate for more than a thousand hands: such a run only
/// takes longer (the generator's tests hold every hand), so it is skipped, as the driver
/// refuses a long wait, to keep each input quick.
inline bool GeneratesMany(const std::vector<std::string>& args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string value;
    if (args[i] == "--generate" && i + 1 < args.size()) {
      value = args[i + 1];
    } else if (args[i].rfind("--generate=", 0) == 0) {
      value = args[i].substr(11);
    } else {
      continue;
    }
    if (value.size() > 4 || (value.size() == 4 && value > "1000")) return true;
  }
  return false;
}

/// The bytes as the calculator's command line: arguments separated by NUL bytes, or,
/// after a leading 0x01 byte, a batch on standard input. Status 0, 1 or 2; only valid
/// UTF-8 written; every message on standard error a whole line.
inline std::string CheckScoreInput(const char* data, std::size_t size) {
  const std::string bytes(data, size);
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
  if (GeneratesMany(args)) return "";
  std::ostringstream out, err;
  const int status = tools::RunScore(args, in, out, err);
  if (status < 0 || status > 2) return "status " + std::to_string(status);
  if (!ValidUtf8(out.str()) || !ValidUtf8(err.str())) return "not UTF-8: " + out.str() + err.str();
  if (!err.str().empty() && err.str().back() != '\n') return "a message without its newline: " + err.str();
  return "";
}

}  // namespace fuzz
