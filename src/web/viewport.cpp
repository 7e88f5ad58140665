#include "web/viewport.h"

#include <algorithm>
#include <cmath>

namespace web {

void ScreenFor(const Viewport& v, int& width, int& height) {
  constexpr int kWidth = 1080, kHeight = 1920, kTallest = 2880;
  width = kWidth;
  height = kHeight;
  if (v.width <= 0.0 || v.height <= 0.0) return;
  const double tall = std::round(kWidth * v.height / v.width);
  height = static_cast<int>(std::clamp(tall, static_cast<double>(kHeight), static_cast<double>(kTallest)));
}

engine::Rect SafeAreaIn(const Viewport& v, int screenWidth, int screenHeight) {
  const engine::Rect whole{0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
  if (v.width <= 0.0 || v.height <= 0.0 || screenWidth <= 0 || screenHeight <= 0) return whole;
  const double scale = std::min(v.width / screenWidth, v.height / screenHeight);
  const double left = (v.width - screenWidth * scale) / 2.0;
  const double top = (v.height - screenHeight * scale) / 2.0;
  // The free part of the viewport in screen pixels (top-left origin), rounded inwards to
  // whole pixels and kept on the screen.
  auto toScreen = [&](double css, double origin, int limit, bool start) {
    const double px = (css - origin) / scale;
    const double whole = start ? std::ceil(px - 1e-6) : std::floor(px + 1e-6);
    return std::clamp(whole, 0.0, static_cast<double>(limit));
  };
  const double x0 = toScreen(std::max(0.0, v.insetLeft), left, screenWidth, true);
  const double x1 = toScreen(v.width - std::max(0.0, v.insetRight), left, screenWidth, false);
  const double y0 = toScreen(std::max(0.0, v.insetTop), top, screenHeight, true);
  const double y1 = toScreen(v.height - std::max(0.0, v.insetBottom), top, screenHeight, false);
  if (x1 <= x0 || y1 <= y0) return whole;  // insets that leave nothing: ignored
  return engine::Rect{static_cast<float>(x0), static_cast<float>(screenHeight - y1), static_cast<float>(x1 - x0),
                      static_cast<float>(y1 - y0)};
}

}  // namespace web
