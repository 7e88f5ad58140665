#pragma once

#include <sys/types.h>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app_core/address.h"
#include "draw/notice.h"
#include "engine/platform.h"
#include "text/table.h"

// The phone's share sheet and address opener, as a desktop window stands in for them.
namespace host {

/// The text shown when a share was copied to the clipboard.
inline std::string CopiedNotice() { return text::Text("notice.copied"); }

/// Sharing on the desktop: "text url" goes to the clipboard, and the notice says so.
class ClipboardShare : public engine::ShareSheet {
 public:
  /// `clock` gives the window's time in seconds, for the notice.
  ClipboardShare(draw::Notice& notice, double (*clock)()) : notice_(notice), clock_(clock) {}
  void Share(const std::string& text, const std::string& url, const std::optional<std::string>& imageUrl) override;

 private:
  draw::Notice& notice_;
  double (*clock_)();
};

/// The notice of an address that could not be opened (it was copied instead).
inline std::string OpenFailedNotice() { return text::Text("notice.open_failed_copied"); }
/// The same when the clipboard would not take the address either.
inline std::string OpenFailedUncopiedNotice() { return text::Text("notice.open_failed"); }

/// Opens web addresses with the desktop's opener (xdg-open), started directly with an
/// argument vector, never through a shell, and watches each opener until it exits: one
/// that cannot be started, or exits with a failure status or by a signal, leaves its
/// address among the failures for the window to report. Anything but a web address (or
/// the one file address allowed) is refused with one line on standard error.
class DesktopOpener : public engine::UrlOpener {
 public:
  /// `program` is the opener, looked up on PATH when it has no slash.
  explicit DesktopOpener(std::string program = "xdg-open");
  ~DesktopOpener() override;
  DesktopOpener(const DesktopOpener&) = delete;
  DesktopOpener& operator=(const DesktopOpener&) = delete;

  void Open(const std::string& url) override;
  /// Lets this one file:// address be opened too (the privacy policy shipped with the app).
  void AllowFile(std::string url) { allowedFile_ = std::move(url); }
  /// Called on the watching thread when an opener has exited, so that the window wakes
  /// and collects the failures; set it before the first Open.
  std::function<void()> onExit;
  /// The addresses that could not be opened since the last call, oldest first.
  std::vector<std::string> TakeFailures();
  /// Number of openers still running.
  std::size_t running() const;

 private:
  struct Watch;
  void Watcher(pid_t pid, std::string url, Watch* watch);
  void JoinFinished();

  std::string program_;
  std::string allowedFile_;
  int stop_[2] = {-1, -1};  // a pipe whose closing tells the watchers to stop waiting
  mutable std::mutex mutex_;
  std::vector<std::string> failures_;
  std::vector<std::unique_ptr<Watch>> watches_;
};

}  // namespace host
