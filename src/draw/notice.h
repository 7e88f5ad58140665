#pragma once

#include <string>

#include "draw/overlay.h"

namespace draw {

/// A short message over the bottom of the screen that shows for a while and fades out.
class Notice : public Overlay {
 public:
  static constexpr double kSeconds = 2.0;  ///< how long it shows, fade included
  static constexpr double kFade = 0.3;     ///< fade-out at the end

  /// Shows `text` from `now` on, replacing a message still showing.
  void Show(std::string text, double now);
  /// Opacity at `now`: 1 while showing, falling to 0 over the fade, 0 after.
  double Alpha(double now) const;

  void Draw(Painter& painter, const engine::Screen& screen, double now) override;
  std::string Signature(double now) const override;
  /// The message's box.
  ScreenRect Bounds(Painter& painter, const engine::Screen& screen, double now) const override;
  bool Animating(double now) const override { return Alpha(now) > 0.0; }

 private:
  std::string text_;
  double shownAt_ = -1e9;
};

}  // namespace draw
