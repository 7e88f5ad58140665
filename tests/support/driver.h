#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "driver/headless.h"
#include "host/shipped.h"

namespace testing_support {

/// The headless driver over a freshly booted app, for tests that drive the real scene
/// the way a finger (or an outside check) does.
class Driver {
 public:
  explicit Driver(app_core::Options options = DefaultOptions())
      : driver_(options, scene::ShippedFiles{host::ShippedPrivacyPolicyUrl(), {}, {}}) {}

  static app_core::Options DefaultOptions() {
    app_core::Options o;
    o.headless = true;
    o.seed = 1;
    return o;
  }

  /// Runs one command and returns its JSON answer; fails the test on an error answer
  /// unless `mayFail` is set.
  nlohmann::json Run(const std::string& line, bool mayFail = false) {
    auto answer = driver_.Execute(line);
    EXPECT_TRUE(answer.has_value()) << line;
    if (!answer) return nullptr;
    if (!mayFail) {
      EXPECT_TRUE(answer->ok) << line << " -> " << answer->json;
    }
    return nlohmann::json::parse(answer->json);
  }

  /// Clicks an object and reports whether the click was delivered.
  bool Click(const std::string& path) { return Run("click " + path)["delivered"].get<bool>(); }
  void Wait(double seconds) { Run("wait " + std::to_string(seconds)); }
  /// The dump entry of one object (without its children).
  nlohmann::json Object(const std::string& path) {
    nlohmann::json d = Run("dump " + path);
    return d["objects"].empty() ? nlohmann::json() : d["objects"][0];
  }
  std::string Text(const std::string& path) { return Object(path)["text"].get<std::string>(); }
  bool Visible(const std::string& path) { return Object(path)["visible"].get<bool>(); }
  bool Enabled(const std::string& path) { return Object(path)["trigger"] == "enabled"; }
  nlohmann::json State() { return Run("state"); }
  std::string Active() { return State()["activeCanvas"].get<std::string>(); }

  driver::HeadlessDriver& raw() { return driver_; }
  scene::App& app() { return driver_.app(); }

 private:
  driver::HeadlessDriver driver_;
};

}  // namespace testing_support
