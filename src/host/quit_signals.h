#pragma once

#include <csignal>
#include <functional>
#include <thread>

namespace host {

/// Turns SIGHUP, SIGINT and SIGTERM into a call on a thread of its own, so that a loop
/// asleep in a wait of its own (the window's SDL_WaitEvent) can be woken by them: the
/// constructor blocks the three signals in the calling thread, and so in every thread it
/// starts afterwards; Start's thread sleeps until one arrives (no handler runs and nothing
/// polls) and calls `onSignal`, once per signal. The destructor stops the thread and
/// unblocks the signals again; one that arrived after Stop is then delivered as usual.
class QuitSignals {
 public:
  QuitSignals();
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  /// Starts the waiting thread; false when the system refused, and then the signals are
  /// unblocked again, so that they end the process as they would have.
  bool Start(std::function<void()> onSignal);
  /// Ends the waiting thread: `onSignal` is not called after this returns.
  void Stop();

 private:
  void Watch();

  sigset_t signals_{};
  sigset_t previous_{};
  int signalFd_ = -1;
  int stopFd_ = -1;
  std::function<void()> onSignal_;
  std::thread thread_;
};

}  // namespace host
