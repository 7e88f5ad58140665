#include "draw/hand_overlays.h"

#include <algorithm>
#include <string>

#include "draw/ad_overlay.h"
#include "draw/picture_layout.h"
#include "draw/shapes.h"
#include "draw/text.h"
#include "engine/ui.h"
#include "text/table.h"

namespace draw {

namespace {

ScreenRect ScreenRectOf(const engine::Scene& scene, const engine::GameObject& object) {
  const engine::Rect r = scene.PlacementOf(object).rect;
  return ScreenRect{r.x, scene.screen().height - (r.y + r.height), r.width, r.height};
}

// Where a picture of natural size aw × ah sits in its box: as large as fits, centred.
ScreenRect Fit(const ScreenRect& box, double aw, double ah) {
  if (aw <= 0.0 || ah <= 0.0) return box;
  const double scale = std::min(box.width / aw, box.height / ah);
  const double w = aw * scale, h = ah * scale;
  return ScreenRect{box.x + (box.width - w) / 2.0, box.y + (box.height - h) / 2.0, w, h};
}

// One axis of the zoom: the tapped point stays put, but a picture larger than the screen
// never leaves a gap at an edge, and a smaller one is centred.
void ZoomAxis(double start, double length, double at, double zoom, double screen, double& outStart, double& outLength) {
  outLength = length * zoom;
  outStart = at + (start - at) * zoom;
  if (outLength >= screen) {
    outStart = std::clamp(outStart, screen - outLength, 0.0);
  } else {
    outStart = (screen - outLength) / 2.0;
  }
}

}  // namespace

ScreenRect MagnifierOverlay::ZoomBox(const ScreenRect& fit, double x, double y, double zoom,
                                     const engine::Screen& screen) {
  ScreenRect out;
  ZoomAxis(fit.x, fit.width, x, zoom, screen.width, out.x, out.width);
  ZoomAxis(fit.y, fit.height, y, zoom, screen.height, out.y, out.height);
  return out;
}

std::string MagnifierOverlay::Signature(double) const {
  const engine::GameObject* shown = magnifier_.Shown();
  if (shown == nullptr) return {};
  const ScreenRect r = ScreenRectOf(scene_, *shown);
  const engine::ImageAsset& asset = *shown->GetComponent<engine::Picture>()->asset;
  std::string signature = "zoom " + shown->Path() + ' ' + asset.name + ' ' + std::to_string(asset.revision);
  for (double v :
       {static_cast<double>(magnifier_.x()), static_cast<double>(magnifier_.y()), r.x, r.y, r.width, r.height}) {
    signature += ' ' + std::to_string(v);
  }
  return signature;
}

void MagnifierOverlay::Draw(Painter& p, const engine::Screen& screen, double) {
  const engine::GameObject* shown = magnifier_.Shown();
  if (shown == nullptr) return;
  const engine::ImageAsset& asset = *shown->GetComponent<engine::Picture>()->asset;
  const art::Picture* description = assets_.Description(asset);
  if (description == nullptr || asset.width <= 0 || asset.height <= 0) return;
  const ScreenRect fit = Fit(ScreenRectOf(scene_, *shown), asset.width, asset.height);
  const ScreenRect zoom = ZoomBox(fit, magnifier_.x(), magnifier_.y(), scene::Magnifier::kZoom, screen);
  const double unit = DesignUnit(screen);

  p.Save();
  RectPath(p, 0.0, 0.0, screen.width, screen.height);
  ClipPath(p);
  RectPath(p, 0.0, 0.0, screen.width, screen.height);
  p.SetColor({0.0, 0.0, 0.0, 0.82});
  FillPath(p);
  p.Save();
  p.Translate(zoom.x, zoom.y);
  p.Scale(zoom.width / asset.width, zoom.height / asset.height);
  std::string error;
  DrawPicture(p, *description, error);  // the picture drew once already; its content is checked there
  p.Restore();

  // The way back, on a dark pill at the foot of the screen.
  const TextLayout line = LayOutText(p, text::Get("magnifier.close_line"), TextStyle{40.0 * unit, true});
  const double padX = 36.0 * unit, padY = 16.0 * unit;
  const double w = line.width + 2 * padX, h = line.height + 2 * padY;
  const double x = (screen.width - w) / 2.0;
  const double y = screen.height - (screen.safeArea.y) - h - 40.0 * unit;
  RoundedRect(p, x, y, w, h, h / 2.0);
  p.SetColor({0.0, 0.0, 0.0, 0.78});
  FillPath(p);
  p.SetColor({1.0, 1.0, 1.0});
  DrawText(p, line, x + padX, y + padY);
  p.Restore();
}

bool MagnifierOverlay::Pointer(bool down, double x, double yFromTop) {
  return magnifier_.Pointer(down, static_cast<float>(x), static_cast<float>(yFromTop));
}

ScreenRect FocusOverlay::Ring() const {
  const engine::GameObject* focused = focus_.Focused();
  if (focused == nullptr) return {};
  const ScreenRect r = ScreenRectOf(scene_, *focused);
  const double unit = DesignUnit(scene_.screen());
  const double out = 14.0 * unit;
  return ScreenRect{r.x - out, r.y - out, r.width + 2 * out, r.height + 2 * out};
}

std::string FocusOverlay::Signature(double) const {
  const engine::GameObject* focused = focus_.Focused();
  if (focused == nullptr) return {};
  const ScreenRect r = Ring();
  std::string signature = "focus " + focused->Path();
  for (double v : {r.x, r.y, r.width, r.height}) signature += ' ' + std::to_string(v);
  return signature;
}

ScreenRect FocusOverlay::Bounds(Painter&, const engine::Screen&, double) const { return Ring(); }

void FocusOverlay::Draw(Painter& p, const engine::Screen& screen, double) {
  const ScreenRect ring = Ring();
  if (ring.width <= 0.0 || ring.height <= 0.0) return;
  const double unit = DesignUnit(screen);
  // A bright ring over a dark one, so that it shows on the green table and on the
  // answers' light plates alike.
  const double outer = 10.0 * unit, inner = 6.0 * unit;
  const double radius = 40.0 * unit;
  p.Save();
  RoundedRect(p, ring.x + outer / 2.0, ring.y + outer / 2.0, ring.width - outer, ring.height - outer, radius);
  p.SetColor({0.05, 0.10, 0.08});
  p.SetLineWidth(outer);
  StrokePath(p);
  RoundedRect(p, ring.x + outer / 2.0, ring.y + outer / 2.0, ring.width - outer, ring.height - outer, radius);
  p.SetColor({0.99, 0.82, 0.25});
  p.SetLineWidth(inner);
  StrokePath(p);
  p.Restore();
}

}  // namespace draw
