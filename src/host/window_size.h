#pragma once

namespace host {

/// A window's place on the desktop, in the desktop's coordinates (top-left origin).
struct WindowRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// The share of the display's usable height (and width) that the first window takes at
/// most, so that its bottom row of buttons is never under a panel or off the display.
inline constexpr double kFirstWindowShare = 0.9;

/// The first window of the app: the screen's aspect (screenWidth × screenHeight) as large
/// as fits in kFirstWindowShare of the usable area, or requestedWidth × requestedHeight
/// when both are positive (--window), centred on the usable area either way. A usable
/// area that is empty (no display information) gives a window of half the screen's size.
WindowRect FirstWindowRect(const WindowRect& usable, int screenWidth, int screenHeight, int requestedWidth = 0,
                           int requestedHeight = 0);

}  // namespace host
