#include "draw/app_icon.h"

#include <algorithm>

namespace draw {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The tile's colours, as the tiles in the pictures have them.
constexpr Color kFaceTop{1.000, 0.992, 0.960, 1.0};
constexpr Color kFaceBottom{0.945, 0.914, 0.840, 1.0};
constexpr Color kFaceEdge{0.690, 0.640, 0.540, 0.9};
constexpr Color kBack{0.184, 0.541, 0.420, 1.0};
constexpr Color kBackDark{0.118, 0.400, 0.306, 0.8};
constexpr Color kRed{0.784, 0.145, 0.173, 1.0};
constexpr double kTileAspect = 1.36;

void RoundedRect(Painter& p, double x, double y, double w, double h, double r) {
  r = std::max(0.0, std::min({r, w / 2.0, h / 2.0}));
  p.NewSubPath();
  p.Arc(x + w - r, y + r, r, -kPi / 2.0, 0.0);
  p.Arc(x + w - r, y + h - r, r, 0.0, kPi / 2.0);
  p.Arc(x + r, y + h - r, r, kPi / 2.0, kPi);
  p.Arc(x + r, y + r, r, kPi, 3.0 * kPi / 2.0);
  p.ClosePath();
}

void DrawBackground(Painter& p, double size, AppIconShape shape) {
  p.BeginPath();
  if (shape == AppIconShape::Rounded) {
    RoundedRect(p, 0.0, 0.0, size, size, size * 0.18);
  } else {
    p.Rect(0.0, 0.0, size, size);
  }
  p.SetLinearGradient(0.0, 0.0, 0.0, size, {{0.0, kTableGreenTop}, {1.0, kTableGreenBottom}});
  p.Fill();
}

// An upright tile `w` wide with its top-left corner at (x, y), with 中 on its face.
void DrawTile(Painter& p, double x, double y, double w) {
  const double h = w * kTileAspect;
  const double radius = w * 0.12;
  const double thickness = w * 0.13;  // the back showing under the face
  for (int i = 3; i >= 1; --i) {
    const double spread = w * 0.02 * i;
    p.BeginPath();
    RoundedRect(p, x + w * 0.04 - spread / 2.0, y + w * 0.06 - spread / 2.0, w + spread, h + spread,
                radius + spread / 2.0);
    p.SetColor({0.0, 0.0, 0.0, 0.12});
    p.Fill();
  }
  p.BeginPath();
  RoundedRect(p, x, y, w, h, radius);
  p.SetColor(kBack);
  p.Fill();

  const double fh = h - thickness;
  p.BeginPath();
  RoundedRect(p, x, y, w, fh, radius);
  p.SetLinearGradient(0.0, y, 0.0, y + fh, {{0.0, kFaceTop}, {1.0, kFaceBottom}});
  p.Fill();
  p.SetColor(kFaceEdge);
  p.SetLineWidth(w * 0.025);
  p.Stroke();
  p.BeginPath();
  RoundedRect(p, x, y, w, h, radius);
  p.SetColor(kBackDark);
  p.SetLineWidth(w * 0.02);
  p.Stroke();

  // 中 scaled so that its ink fills the face inside a margin, centred on the ink.
  constexpr char kGlyph[] = "中";
  constexpr double kReference = 100.0;
  const Font reference{kReference, true, Typeface::Serif};
  const TextExtents ink = p.Measure(kGlyph, reference);
  const double inkW = ink.inkRight - ink.inkLeft, inkH = ink.inkBottom - ink.inkTop;
  if (inkW <= 0.0 || inkH <= 0.0) return;
  const double margin = w * 0.1;
  const double scale = std::min((w - 2.0 * margin) * 0.9 / inkW, (fh - 2.0 * margin) * 0.8 / inkH);
  const double cx = x + w / 2.0, cy = y + fh / 2.0;
  p.Save();
  p.Translate(cx, cy);
  p.Scale(scale, scale);
  p.SetColor(kRed);
  p.FillText(kGlyph, reference, -(ink.inkLeft + inkW / 2.0), -(ink.inkTop + inkH / 2.0));
  p.Restore();
}

}  // namespace

void DrawAppIcon(Painter& painter, double size, AppIconShape shape) {
  painter.Save();
  DrawBackground(painter, size, shape);
  // The maskable icon keeps the tile's corners inside the safe circle of radius 0.4:
  // half the tile's diagonal is 0.84 of its width.
  // A favicon is seen at a few pixels: there the tile takes more of the square.
  const double width = size * (shape == AppIconShape::Maskable ? 0.42 : size < 64.0 ? 0.6 : 0.5);
  const double height = width * kTileAspect;
  DrawTile(painter, (size - width) / 2.0 - width * 0.02, (size - height) / 2.0 - width * 0.03, width);
  painter.Restore();
}

}  // namespace draw
