#pragma once

#include "engine/color.h"

namespace web {

/// The page's viewport in CSS pixels and the insets that the browser reports for the
/// display's cut-outs and rounded corners (CSS env(safe-area-inset-*)).
struct Viewport {
  double width = 0.0;
  double height = 0.0;
  double insetTop = 0.0, insetRight = 0.0, insetBottom = 0.0, insetLeft = 0.0;
};

/// The screen a page without `screen=` shows: the design's width (1080) and the
/// viewport's portrait shape, so that a phone's display is filled edge to edge (the scene
/// lays itself out on taller screens). A viewport wider than the design's 9:16 (a
/// tablet, a desktop window, landscape) gets the design's 1080 × 1920, letterboxed; a
/// viewport taller than 9:24 gets 1080 × 2880, letterboxed.
void ScreenFor(const Viewport& viewport, int& width, int& height);

/// The safe area of a screen of screenWidth × screenHeight pixels letterboxed into the
/// viewport (as large as fits, centred): the part of the screen that the insets leave
/// free, in screen pixels with the lower-left origin, as `--safe-area` gives it. The
/// whole screen when nothing is inset or the viewport is empty.
engine::Rect SafeAreaIn(const Viewport& viewport, int screenWidth, int screenHeight);

}  // namespace web
