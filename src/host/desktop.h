#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/platform.h"
#include "draw/notice.h"
#include "host/address.h"

// The phone's share sheet and address opener, as a desktop window stands in for them.
namespace host {

/// The text shown when a share was copied to the clipboard.
inline constexpr char kCopiedNotice[] = "クリップボードにコピーしました";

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

/// Opens web addresses with the desktop's opener (xdg-open), started directly with an
/// argument vector, never through a shell. Anything but a web address is refused with
/// one line on standard error.
class DesktopOpener : public engine::UrlOpener {
 public:
  ~DesktopOpener() override;
  void Open(const std::string& url) override;
  /// Collects openers that have finished.
  void Reap();

 private:
  std::vector<pid_t> children_;
};

}  // namespace host
