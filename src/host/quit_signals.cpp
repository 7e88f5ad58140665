#include "host/quit_signals.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

namespace host {

QuitSignals::QuitSignals() {
  sigemptyset(&signals_);
  for (int signal : {SIGHUP, SIGINT, SIGTERM}) sigaddset(&signals_, signal);
  pthread_sigmask(SIG_BLOCK, &signals_, &previous_);
}

QuitSignals::~QuitSignals() {
  Stop();
  pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

bool QuitSignals::Start(std::function<void()> onSignal) {
  if (thread_.joinable()) return true;
  signalFd_ = ::signalfd(-1, &signals_, SFD_CLOEXEC);
  stopFd_ = ::eventfd(0, EFD_CLOEXEC);
  if (signalFd_ < 0 || stopFd_ < 0) {
    // Nothing would take them: the signals act as they did before, ending the process.
    Stop();
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    return false;
  }
  onSignal_ = std::move(onSignal);
  thread_ = std::thread(&QuitSignals::Watch, this);
  return true;
}

void QuitSignals::Stop() {
  if (thread_.joinable()) {
    const std::uint64_t one = 1;
    while (::write(stopFd_, &one, sizeof one) < 0 && errno == EINTR) {
    }
    thread_.join();
  }
  for (int* fd : {&signalFd_, &stopFd_}) {
    if (*fd >= 0) ::close(*fd);
    *fd = -1;
  }
}

void QuitSignals::Watch() {
  pollfd waits[2] = {{signalFd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
  for (;;) {
    if (::poll(waits, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (waits[1].revents != 0) return;
    if (waits[0].revents == 0) continue;
    signalfd_siginfo info{};
    const ssize_t n = ::read(signalFd_, &info, sizeof info);
    if (n == sizeof info) {
      onSignal_();
    } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
      return;
    }
  }
}

}  // namespace host
