#pragma once

namespace app_core {

/// Where the screen sits in a window's drawable area: as large as fits with its aspect
/// kept, centred, with bars on the two other sides.
struct Letterbox {
  int x = 0;           ///< left edge of the content, in output pixels
  int y = 0;           ///< top edge of the content, in output pixels
  int width = 0;       ///< content width in output pixels
  int height = 0;      ///< content height in output pixels
  double scale = 0.0;  ///< output pixels per screen pixel; 0 when nothing can be shown
};

/// Fits a screen of screenWidth × screenHeight pixels into an output of
/// outputWidth × outputHeight pixels.
Letterbox ComputeLetterbox(int outputWidth, int outputHeight, int screenWidth, int screenHeight);

/// Maps a point in output pixels (top-left origin) to screen pixels (top-left origin).
/// Returns false for a point on the bars or outside the output, leaving x and y as they
/// are.
bool OutputToScreen(const Letterbox& box, int screenWidth, int screenHeight, double outputX, double outputY,
                    double& screenX, double& screenY);

}  // namespace app_core
