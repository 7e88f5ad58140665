#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app_core/core.h"
#include "app_core/options.h"
#include "driver/line_reader.h"
#include "engine/ads.h"
#include "engine/platform.h"
#include "engine/services.h"
#include "progress/progress.h"
#include "scene/app.h"

namespace driver {

/// Platform services that record what the scene asked of them, for the driver.
class RecordingPlatform : public engine::AudioOut, public engine::ShareSheet, public engine::UrlOpener {
 public:
  struct Sound {
    std::string player;  ///< full path of the sound player's object
    std::string clip;
  };
  struct Call {
    bool isShare = false;
    std::string text;  ///< share text
    std::string url;   ///< share address or opened address
    std::optional<std::string> image;
  };

  void Play(const engine::SoundPlayer& player) override;
  void Share(const std::string& text, const std::string& url, const std::optional<std::string>& imageUrl) override;
  void Open(const std::string& url) override;

  /// The sounds and calls since the previous drain (the latest Record::kCapacity);
  /// `dropped` receives how many older ones were dropped meanwhile.
  std::vector<Sound> DrainSounds(std::size_t* dropped = nullptr) { return sounds_.Drain(dropped); }
  std::vector<Call> DrainCalls(std::size_t* dropped = nullptr) { return calls_.Drain(dropped); }

 private:
  engine::Record<Sound> sounds_;
  engine::Record<Call> calls_;
};

/// The headless driver: the app's scene on a virtual clock, driven by text commands,
/// one JSON answer a line.
class HeadlessDriver {
 public:
  /// One day of frames: the most that one `wait` or `frames` runs.
  static constexpr long long kMaxFrames = 24LL * 60 * 60 * 60;

  /// The app on the options' screen, seed, clock and ads, pointing at `shipped`, keeping
  /// progress through `progress` (in memory only without one).
  HeadlessDriver(const app_core::Options& options, const scene::ShippedFiles& shipped,
                 std::unique_ptr<progress::Backend> progress = nullptr);
  ~HeadlessDriver();

  /// Runs one command line. Returns the answer (one line of JSON) and whether the
  /// command succeeded; nullopt for a line that is skipped (empty or a comment).
  struct Answer {
    std::string json;
    bool ok = true;
    bool quit = false;
  };
  std::optional<Answer> Execute(const std::string& line);

  /// Reads commands until end of input or quit, answering each on `out`. Returns the exit
  /// status: 0 when every command succeeded, 1 when any failed, and 2 when the input
  /// could not be read or an answer could not be written, after one line on `err`.
  /// `inputName` names the input in that line.
  int Run(LineReader& in, std::ostream& out, std::ostream& err, const std::string& inputName);
  int Run(std::istream& in, std::ostream& out);

  /// The most frames one `wait` or `frames` may run; larger counts are refused before
  /// anything runs. Fuzzing lowers it so that every input stays quick.
  long long maxFrames = kMaxFrames;

  /// The app it drives, with its overlays and input rules.
  app_core::Core& core() { return *core_; }
  scene::App& app() { return core_->app(); }
  RecordingPlatform& platform() { return recording_; }
  /// The virtual clocks the app reads.
  engine::Clocks& clocks() { return *clocks_; }
  /// The advertising stand-in that the scene's ads use (for a host that shows them).
  engine::LocalAds& ads() { return core_->ads(); }

  /// Renders the current frame to a PNG file; false with a one-line reason.
  using Screenshot = std::function<bool(engine::Scene&, const std::string& file, std::string& error)>;
  /// What `screenshot` runs: set by the program that can draw (none: the command
  /// answers that this build has no renderer).
  Screenshot screenshot;

 private:
  RecordingPlatform recording_;
  std::unique_ptr<engine::VirtualClocks> clocks_;
  std::unique_ptr<app_core::Core> core_;
};

}  // namespace driver
