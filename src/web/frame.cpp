#include "web/frame.h"

#include <algorithm>
#include <vector>

#include "draw/ad_overlay.h"
#include "draw/hand_overlays.h"
#include "draw/notice.h"
#include "draw/renderer.h"
#include "draw/shapes.h"
#include "host/desktop.h"

namespace web {

struct Frame::Parts {
  Parts(scene::App& app, engine::LocalAds& ads, const engine::Screen& screen)
      : renderer(app.assets()),
        banner(ads, app.houseAds(), screen),
        magnifier(app.magnifier(), app.scene(), app.assets()),
        interstitial(ads, screen),
        layers(renderer) {}
  draw::Renderer renderer;
  draw::BannerOverlay banner;
  draw::MagnifierOverlay magnifier;
  draw::Notice notice;
  draw::InterstitialOverlay interstitial;
  draw::FrameLayers layers;
  // Drawn in this order; the last takes the pointer first.
  std::vector<draw::Overlay*> overlays() { return {&banner, &magnifier, &notice, &interstitial}; }
};

Frame::Frame(scene::App& app, engine::LocalAds& ads, const engine::Screen& screen)
    : parts_(std::make_unique<Parts>(app, ads, screen)) {}

Frame::~Frame() = default;

void Frame::Draw(draw::Painter& output, engine::Scene& scene, const draw::FrameTarget& target, double now) {
  draw::FrameLayers& layers = parts_->layers;
  layers.Update(output, scene, target, parts_->overlays(), now);
  const auto& views = layers.views();
  if (std::any_of(views.begin(), views.end(), [](const auto& v) { return v.image == nullptr; })) {
    // The page would not give a canvas for a layer: this frame is drawn in place, and the
    // next one tries the layers again.
    layers.Clear();
    DrawDirect(output, scene, target, now);
    return;
  }
  layers.Composite(output);
}

void Frame::DrawDirect(draw::Painter& output, engine::Scene& scene, const draw::FrameTarget& target, double now) {
  output.Save();
  output.SetColor(draw::Color{0.0, 0.0, 0.0, 1.0});
  output.Paint();
  const engine::Screen& screen = scene.screen();
  output.Translate(target.x, target.y);
  output.Scale(target.scale, target.scale);
  draw::RectPath(output, 0.0, 0.0, screen.width, screen.height);
  draw::ClipPath(output);
  parts_->renderer.Draw(output, scene);
  for (draw::Overlay* overlay : parts_->overlays()) overlay->Draw(output, screen, now);
  output.Restore();
}

void Frame::DropLayers() { parts_->layers.Clear(); }

void Frame::DropDrawn() {
  parts_->layers.Clear();
  parts_->renderer.ReleasePictures();
}

bool Frame::Animating(double now) const {
  for (draw::Overlay* overlay : parts_->overlays()) {
    if (overlay->Animating(now)) return true;
  }
  return false;
}

bool Frame::Pointer(bool down, double x, double yFromTop) {
  auto overlays = parts_->overlays();
  for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
    if ((*it)->Pointer(down, x, yFromTop)) return true;
  }
  return false;
}

void Frame::ShowNotice(double now) { parts_->notice.Show(host::kCopiedNotice, now); }

}  // namespace web
