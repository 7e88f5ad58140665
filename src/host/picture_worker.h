#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "draw/painter.h"
#include "engine/ui.h"

namespace art {
struct Picture;
}

namespace host {

/// Draws one picture at a time on a thread of its own, with a painter (and so a Pango
/// font map) of that thread, so that no frame waits for it: the window hands it the page
/// a tap opened while the menu fades out, and the pictures a screen will likely show
/// next. The thread starts with the first picture and is joined on destruction.
class PictureWorker {
 public:
  struct Drawn {
    const engine::ImageAsset* asset = nullptr;
    unsigned revision = 0;  ///< the asset's revision the description was of
    int width = 0;
    int height = 0;
    std::unique_ptr<draw::Image> image;  ///< nullptr when the picture failed
    std::string error;
  };

  /// `done`, when given, is called on the worker's thread each time a picture is drawn
  /// (to wake a sleeping loop, which then takes it).
  explicit PictureWorker(std::function<void()> done = {}) : onDone_(std::move(done)) {}
  ~PictureWorker();
  PictureWorker(const PictureWorker&) = delete;
  PictureWorker& operator=(const PictureWorker&) = delete;

  /// Starts drawing `picture`, the asset's description, at width × height, unless a
  /// picture started before is not taken yet; returns whether it started. The asset and
  /// its description must live until the picture is taken.
  bool Start(const engine::ImageAsset& asset, const art::Picture& picture, int width, int height);
  /// Whether a picture started and was not taken yet.
  bool busy() const { return job_.has_value(); }
  /// The asset of the picture started and not taken, or nullptr.
  const engine::ImageAsset* drawing() const { return job_ ? job_->asset : nullptr; }
  /// The picture started, once it is drawn (waiting for it with `wait`); nothing when
  /// none was started or it is not done yet.
  std::optional<Drawn> Take(bool wait);

 private:
  struct Job {
    const engine::ImageAsset* asset;
    const art::Picture* picture;
    unsigned revision;
    int width, height;
  };
  void Work();

  std::optional<Job> job_;  // the picture started and not taken (the caller's thread only)
  std::mutex mutex_;
  std::condition_variable changed_;
  std::optional<Job> todo_;    // guarded: handed to the thread
  std::optional<Drawn> done_;  // guarded: handed back
  bool stop_ = false;          // guarded
  std::function<void()> onDone_;
  std::thread thread_;
};

}  // namespace host
