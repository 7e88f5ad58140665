#include "draw/app_icon.h"

#include "draw/shapes.h"
#include "draw/tiles.h"

namespace draw {

void DrawAppIcon(Painter& painter, double size, AppIconShape shape) {
  painter.Save();
  painter.BeginPath();
  if (shape == AppIconShape::Rounded) {
    RoundedRect(painter, 0.0, 0.0, size, size, size * 0.18);
  } else {
    painter.Rect(0.0, 0.0, size, size);
  }
  painter.SetLinearGradient(0.0, 0.0, 0.0, size, {{0.0, kTableGreenTop}, {1.0, kTableGreenBottom}});
  painter.Fill();
  painter.BeginPath();

  // The red dragon as the pictures draw it. The maskable icon keeps the tile's corners
  // inside the safe circle of radius 0.4 (half the tile's diagonal is 0.84 of its width);
  // a favicon is seen at a few pixels, so there the tile takes more of the square.
  const double width = size * (shape == AppIconShape::Maskable ? 0.42 : size < 64.0 ? 0.6 : 0.5);
  const double height = width * kTileAspect;
  DrawTile(painter, (size - width) / 2.0 - width * 0.02, (size - height) / 2.0 - width * 0.03, width, Tile{'z', 7},
           TilePose::Upright);
  painter.Restore();
}

}  // namespace draw
