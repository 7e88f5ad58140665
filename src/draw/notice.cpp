#include "draw/notice.h"

#include <algorithm>

#include "draw/renderer.h"

namespace draw {

void Notice::Show(std::string text, double now) {
  text_ = std::move(text);
  shownAt_ = now;
}

double Notice::Alpha(double now) const {
  const double age = now - shownAt_;
  if (age < 0.0 || age >= kSeconds) return 0.0;
  return std::min(1.0, (kSeconds - age) / kFade);
}

std::string Notice::Signature(double now) const {
  const double alpha = Alpha(now);
  if (alpha <= 0.0) return {};
  std::string out(reinterpret_cast<const char*>(&alpha), sizeof alpha);
  return out + text_;
}

ScreenRect Notice::Bounds(Painter& painter, const engine::Screen& screen, double now) const {
  if (Alpha(now) <= 0.0) return {};
  return Renderer::NoticeBox(painter, screen, text_);
}

void Notice::Draw(Painter& painter, const engine::Screen& screen, double now) {
  const double alpha = Alpha(now);
  if (alpha > 0.0) Renderer::DrawNotice(painter, screen, text_, alpha);
}

}  // namespace draw
