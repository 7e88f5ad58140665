#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/coroutine.h"

namespace engine {

/// Frame time: advanced by the host, read by everything that waits or animates.
struct FrameClock {
  double time = 0.0;       ///< seconds since the scene started
  long long frame = 0;     ///< frames since the scene started
  double deltaTime = 0.0;  ///< length of the last frame in seconds
};

class Scheduler;

/// A timed sequence: a coroutine that runs on the main thread and can
/// `co_await WaitSeconds{s}` on the frame clock. It starts running at once, inside the
/// call that created it, up to its first wait.
class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  Routine& operator=(Routine&&) = delete;
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool done() const { return !handle_ || handle_.done(); }
  std::coroutine_handle<promise_type> release() {
    auto h = handle_;
    handle_ = nullptr;
    return h;
  }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

/// Runs the waiting timed sequences when their time has come.
class Scheduler {
 public:
  explicit Scheduler(const FrameClock& clock) : clock_(clock) {}
  Scheduler(const Scheduler&) = delete;
  ~Scheduler();

  /// Takes over a started sequence; finished ones are dropped at once.
  void Adopt(Routine routine);
  /// Registers a suspended sequence to resume at the given frame time.
  void WakeAt(std::coroutine_handle<> handle, double time);
  /// Resumes every sequence whose time has come, in the order they began to wait.
  void Update();
  /// Number of sequences still waiting.
  std::size_t pending() const { return waiting_.size(); }

  const FrameClock& clock() const { return clock_; }
  /// Called with the message of a sequence that ended with an exception; the sequence
  /// stops at the step that threw and the others go on.
  std::function<void(const std::string&)> onError;

 private:
  struct Waiting {
    std::coroutine_handle<> handle;
    double time;
    long long order;
  };
  const FrameClock& clock_;
  std::vector<Waiting> waiting_;
  std::vector<std::coroutine_handle<Routine::promise_type>> owned_;
  long long nextOrder_ = 0;
};

/// Awaitable pause of a timed sequence, measured on the frame clock.
struct WaitSeconds {
  Scheduler* scheduler;
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

/// Animations of floats towards a target, stepped by the frame's delta. A newer tween
/// on the same float replaces the older one, so the newest decides the value.
class Tweens {
 public:
  /// Animates *value from its current value to `to` over `duration` seconds, linearly.
  void To(float* value, float to, double duration);
  /// Advances every tween by dt seconds.
  void Update(double dt);
  std::size_t running() const { return tweens_.size(); }

 private:
  struct Tween {
    float* value;
    float from;
    float to;
    double duration;
    double elapsed;
  };
  std::vector<Tween> tweens_;
};

}  // namespace engine
