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
#include "progress/log.h"
#include "progress/progress.h"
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
  std::ostringstream out, err;
  const int status = tools::RunScore(args, in, out, err);
  if (status < 0 || status > 2) return "status " + std::to_string(status);
  if (!ValidUtf8(out.str()) || !ValidUtf8(err.str())) return "not UTF-8: " + out.str() + err.str();
  if (!err.str().empty() && err.str().back() != '\n') return "a message without its newline: " + err.str();
  return "";
}

/// The bytes as a progress file to import and as the desktop's log. The import is all or
/// nothing: a refused file leaves the store as it was, an accepted one is kept whole and
/// importing it again adds nothing. The log's records lie inside its bytes, in order.
inline std::string CheckProgressInput(const char* data, std::size_t size) {
  const std::string_view bytes(data, size);
  progress::Store store;
  progress::Answer kept;
  kept.time = 1798848000;
  kept.kind = "fu";
  kept.concepts = {"tsumo"};
  store.Add(kept);
  store.SetSetting("sound", "off");
  const std::string before = store.ExportJson();
  int added = 0;
  if (const auto error = store.ImportJson(bytes, &added)) {
    if (store.ExportJson() != before) return "a refused import changed the store";
    if (error->empty() || error->find('\n') != std::string::npos) return "not one line: " + *error;
  } else {
    const std::string merged = store.ExportJson();
    if (store.ImportJson(merged, &added) || added != 0) return "a second import of the merged progress added answers";
    if (store.ExportJson() != merged) return "a second import changed the store";
  }
  const progress::log::Parsed log = progress::log::Parse(bytes);
  std::size_t at = 0;
  for (const std::string_view record : log.records) {
    const std::size_t offset = static_cast<std::size_t>(record.data() - data);
    if (offset < at || offset + record.size() > size) return "a record outside the log's bytes";
    at = offset + record.size();
    progress::DecodeRecord(record);
  }
  if (log.goodEnd > size) return "the good part ends past the log";
  return "";
}

}  // namespace fuzz
