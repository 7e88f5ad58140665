#include "host/desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <iostream>
#include <thread>
#include <utility>

#include <SDL.h>

extern char** environ;

namespace host {

void ClipboardShare::Share(const std::string& text, const std::string& url, const std::optional<std::string>&) {
  const std::string line = url.empty() ? text : text + " " + url;
  if (SDL_SetClipboardText(line.c_str()) != 0) {
    std::cerr << "tallymora: cannot copy to the clipboard: " << SDL_GetError() << "\n";
    return;
  }
  notice_.Show(CopiedNotice(), clock_());
}

struct DesktopOpener::Watch {
  std::thread thread;
  std::atomic<bool> done{false};
};

DesktopOpener::DesktopOpener(std::string program) : program_(std::move(program)) {
  if (pipe2(stop_, O_CLOEXEC) != 0) stop_[0] = stop_[1] = -1;
}

DesktopOpener::~DesktopOpener() {
  // Closing the write end wakes every watcher; openers still running (a browser that
  // xdg-open waits for) are left to run on.
  if (stop_[1] >= 0) close(stop_[1]);
  for (auto& watch : watches_) watch->thread.join();
  if (stop_[0] >= 0) close(stop_[0]);
}

void DesktopOpener::Open(const std::string& url) {
  JoinFinished();
  if (!app_core::IsWebAddress(url) && (allowedFile_.empty() || url != allowedFile_)) {
    std::cerr << "tallymora: not opening \"" << url << "\": only http and https addresses are opened\n";
    return;
  }
  std::string program = program_;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  // The opener starts with no signal blocked: the window blocks the ones that close it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
  const int rc = program_.find('/') == std::string::npos
                     ? posix_spawnp(&pid, program_.c_str(), nullptr, &attributes, argv, environ)
                     : posix_spawn(&pid, program_.c_str(), nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (rc != 0) {
    std::cerr << "tallymora: cannot open " << url << ": " << program_ << ": " << std::strerror(rc) << "\n";
    std::lock_guard lock(mutex_);
    failures_.push_back(url);
    return;
  }
  auto watch = std::make_unique<Watch>();
  Watch* raw = watch.get();
  watch->thread = std::thread(&DesktopOpener::Watcher, this, pid, url, raw);
  watches_.push_back(std::move(watch));
}

void DesktopOpener::Watcher(pid_t pid, std::string url, Watch* watch) {
  // Sleeps until the opener exits (its pidfd becomes readable) or the opener object goes
  // (the stop pipe closes). Without pidfds (kernels before 5.3) it looks every 100 ms.
  const int pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  int status = 0;
  bool exited = false;
  for (;;) {
    pollfd fds[2] = {{stop_[0], POLLIN, 0}, {pidfd, POLLIN, 0}};
    const int ready = poll(fds, pidfd >= 0 ? 2 : 1, pidfd >= 0 ? -1 : 100);
    if (ready < 0 && errno != EINTR) break;
    if (fds[0].revents != 0) break;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      exited = true;
      break;
    }
    if (done < 0 && errno != EINTR) break;
  }
  if (pidfd >= 0) close(pidfd);
  if (exited && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    std::cerr << "tallymora: cannot open " << url << ": " << program_ << " "
              << (WIFEXITED(status) ? "exited with status " + std::to_string(WEXITSTATUS(status))
                                    : std::string("was stopped by a signal"))
              << "\n";
    std::lock_guard lock(mutex_);
    failures_.push_back(url);
  }
  watch->done = true;
  if (exited && onExit) onExit();
}

void DesktopOpener::JoinFinished() {
  std::erase_if(watches_, [](std::unique_ptr<Watch>& watch) {
    if (!watch->done) return false;
    watch->thread.join();
    return true;
  });
}

std::vector<std::string> DesktopOpener::TakeFailures() {
  JoinFinished();
  std::lock_guard lock(mutex_);
  return std::exchange(failures_, {});
}

std::size_t DesktopOpener::running() const {
  return static_cast<std::size_t>(
      std::count_if(watches_.begin(), watches_.end(), [](const std::unique_ptr<Watch>& w) { return !w->done; }));
}

}  // namespace host
