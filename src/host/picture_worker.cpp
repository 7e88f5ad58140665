#include "host/picture_worker.h"

#include <utility>

#include "draw/picture_layout.h"
#include "host/cairo_painter.h"

namespace host {

PictureWorker::~PictureWorker() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

bool PictureWorker::Start(const engine::ImageAsset& asset, const art::Picture& picture, int width, int height) {
  if (job_) return false;
  job_ = Job{&asset, &picture, asset.revision, width, height};
  {
    std::lock_guard lock(mutex_);
    todo_ = job_;
  }
  if (!thread_.joinable()) thread_ = std::thread(&PictureWorker::Work, this);
  changed_.notify_all();
  return true;
}

std::optional<PictureWorker::Drawn> PictureWorker::Take(bool wait) {
  if (!job_) return std::nullopt;
  std::unique_lock lock(mutex_);
  if (wait) changed_.wait(lock, [this] { return done_.has_value(); });
  if (!done_) return std::nullopt;
  std::optional<Drawn> drawn = std::move(done_);
  done_.reset();
  job_.reset();
  return drawn;
}

void PictureWorker::Work() {
  // This thread's painter makes the images; its text is set from this thread's font map.
  std::unique_ptr<CairoImage> scratch = CairoImage::Create(1, 1);
  std::unique_ptr<CairoPainter> painter = CairoPainter::For(*scratch);
  for (;;) {
    Job job{};
    {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return stop_ || todo_.has_value(); });
      if (stop_) return;
      job = *todo_;
      todo_.reset();
    }
    Drawn drawn;
    drawn.asset = job.asset;
    drawn.revision = job.revision;
    drawn.width = job.width;
    drawn.height = job.height;
    drawn.image = draw::RenderPicture(*painter, *job.picture, job.width, job.height, drawn.error);
    {
      std::lock_guard lock(mutex_);
      done_ = std::move(drawn);
    }
    changed_.notify_all();
    if (onDone_) onDone_();
  }
}

}  // namespace host
