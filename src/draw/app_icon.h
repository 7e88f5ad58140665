#pragma once

#include "draw/painter.h"

// The app's icon, drawn with the shared painter: a 中 tile standing on the table green.
// The web build's manifest icons, the favicon and the desktop's window icon are all
// rendered from it, so they always match the app.
namespace draw {

/// The shapes an icon is asked for in.
enum class AppIconShape {
  Rounded,   ///< a rounded square with transparent corners (favicons, "any" icons)
  Square,    ///< the full square, opaque to the corners (home-screen icons the system rounds)
  Maskable,  ///< the full square with the tile inside the central circle of 80% that
             ///< every platform mask keeps
};

/// The table green at the top and the bottom of the app's background.
inline constexpr Color kTableGreenTop{0.063, 0.235, 0.176, 1.0};
inline constexpr Color kTableGreenBottom{0.035, 0.149, 0.110, 1.0};

/// Draws the icon into the square (0, 0, size, size) of `painter`.
void DrawAppIcon(Painter& painter, double size, AppIconShape shape);

}  // namespace draw
