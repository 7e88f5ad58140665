#include "host/window_size.h"

#include <algorithm>
#include <cmath>

namespace host {

WindowRect FirstWindowRect(const WindowRect& usable, int screenWidth, int screenHeight, int requestedWidth,
                           int requestedHeight) {
  screenWidth = std::max(1, screenWidth);
  screenHeight = std::max(1, screenHeight);
  WindowRect rect;
  if (requestedWidth > 0 && requestedHeight > 0) {
    rect.width = requestedWidth;
    rect.height = requestedHeight;
  } else if (usable.width <= 0 || usable.height <= 0) {
    rect.width = std::max(1, screenWidth / 2);
    rect.height = std::max(1, screenHeight / 2);
  } else {
    // As tall as the share allows, unless the width runs out first (a display turned on
    // its side, or a wide design screen).
    const double scale =
        std::min(kFirstWindowShare * usable.height / screenHeight, kFirstWindowShare * usable.width / screenWidth);
    rect.width = std::max(1, static_cast<int>(std::floor(screenWidth * scale)));
    rect.height = std::max(1, static_cast<int>(std::floor(screenHeight * scale)));
  }
  if (usable.width > 0 && usable.height > 0) {
    // Centred; a requested window larger than the area starts at its top-left corner.
    rect.x = usable.x + std::max(0, (usable.width - rect.width) / 2);
    rect.y = usable.y + std::max(0, (usable.height - rect.height) / 2);
  }
  return rect;
}

}  // namespace host
