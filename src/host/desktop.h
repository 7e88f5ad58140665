#pragma once

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

#include "engine/platform.h"
#include "host/address.h"
#include "host/overlay.h"

// The phone's share sheet and address opener, as a desktop window stands in for them.
namespace host {

/// The text shown when a share was copied to the clipboard.
inline constexpr char kCopiedNotice[] = "クリップボードにコピーしました";

/// A short message over the bottom of the screen that shows for a while and fades out.
class Notice : public Overlay {
 public:
  static constexpr double kSeconds = 2.0;  ///< how long it shows, fade included
  static constexpr double kFade = 0.3;     ///< fade-out at the end

  /// Shows `text` from `now` on, replacing a message still showing.
  void Show(std::string text, double now);
  /// Opacity at `now`: 1 while showing, falling to 0 over the fade, 0 after.
  double Alpha(double now) const;

  void Draw(cairo_t* cr, const engine::Screen& screen, double now) override;
  bool Animating(double now) const override { return Alpha(now) > 0.0; }

 private:
  std::string text_;
  double shownAt_ = -1e9;
};

/// Sharing on the desktop: "text url" goes to the clipboard, and the notice says so.
class ClipboardShare : public engine::ShareSheet {
 public:
  /// `clock` gives the window's time in seconds, for the notice.
  ClipboardShare(Notice& notice, double (*clock)()) : notice_(notice), clock_(clock) {}
  void Share(const std::string& text, const std::string& url, const std::optional<std::string>& imageUrl) override;

 private:
  Notice& notice_;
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
