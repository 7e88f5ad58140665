#include "app_core/letterbox.h"

#include <algorithm>
#include <cmath>

namespace app_core {

Letterbox ComputeLetterbox(int outputWidth, int outputHeight, int screenWidth, int screenHeight) {
  Letterbox box;
  if (outputWidth <= 0 || outputHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return box;
  box.scale =
      std::min(static_cast<double>(outputWidth) / screenWidth, static_cast<double>(outputHeight) / screenHeight);
  box.width = std::min(outputWidth, static_cast<int>(std::lround(screenWidth * box.scale)));
  box.height = std::min(outputHeight, static_cast<int>(std::lround(screenHeight * box.scale)));
  box.x = (outputWidth - box.width) / 2;
  box.y = (outputHeight - box.height) / 2;
  return box;
}

bool OutputToScreen(const Letterbox& box, int screenWidth, int screenHeight, double outputX, double outputY,
                    double& screenX, double& screenY) {
  if (box.scale <= 0.0) return false;
  const double x = (outputX - box.x) / box.scale;
  const double y = (outputY - box.y) / box.scale;
  if (x < 0.0 || y < 0.0 || x >= screenWidth || y >= screenHeight) return false;
  screenX = x;
  screenY = y;
  return true;
}

}  // namespace app_core
