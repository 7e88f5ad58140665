#include "engine/timing.h"

#include <algorithm>

namespace engine {

namespace {
// Waits end on the frame whose time reaches the wake time; the tolerance absorbs the
// rounding of frame steps such as 1/60 s.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

Scheduler::~Scheduler() {
  for (auto h : owned_) h.destroy();
}

void Scheduler::Adopt(Routine routine) {
  auto h = routine.release();
  if (!h) return;
  owned_.push_back(h);
  if (h.done()) Update();  // finished without waiting: free it (and report) now
}

void Scheduler::WakeAt(std::coroutine_handle<> handle, double time) {
  waiting_.push_back(Waiting{handle, time, nextOrder_++});
}

void Scheduler::Update() {
  // Resume in waiting order; a resumed sequence may start new waits, which are kept
  // for a later frame unless already due.
  for (;;) {
    auto due = waiting_.end();
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
      if (it->time <= clock_.time + kTimeTolerance && (due == waiting_.end() || it->order < due->order)) due = it;
    }
    if (due == waiting_.end()) break;
    std::coroutine_handle<> h = due->handle;
    waiting_.erase(due);
    h.resume();
  }
  // Free finished sequences.
  auto finished = std::remove_if(owned_.begin(), owned_.end(), [this](auto h) {
    if (!h.done()) return false;
    std::exception_ptr error = h.promise().error;
    h.destroy();
    if (error && onError) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        onError(e.what());
      } catch (...) {
        onError("unknown error");
      }
    }
    return true;
  });
  owned_.erase(finished, owned_.end());
}

void WaitSeconds::await_suspend(std::coroutine_handle<> h) const {
  scheduler->WakeAt(h, scheduler->clock().time + seconds);
}

void Tweens::To(float* value, float to, double duration) {
  std::erase_if(tweens_, [value](const Tween& t) { return t.value == value; });
  if (duration <= 0.0) {
    *value = to;
    return;
  }
  tweens_.push_back(Tween{value, *value, to, duration, 0.0});
}

void Tweens::Update(double dt) {
  for (Tween& t : tweens_) {
    t.elapsed += dt;
    const double f = std::min(1.0, t.elapsed / t.duration);
    *t.value = static_cast<float>(t.from + (t.to - t.from) * f);
  }
  std::erase_if(tweens_, [](const Tween& t) { return t.elapsed >= t.duration - 1e-9; });
}

}  // namespace engine
