#include "web/frame.h"

#include <vector>

#include "draw/ad_overlay.h"
#include "draw/notice.h"
#include "draw/renderer.h"
#include "host/desktop.h"

namespace web {

struct Frame::Parts {
  Parts(const scene::Assets& assets, engine::LocalAds& ads, const engine::Screen& screen)
      : renderer(assets), banner(ads), interstitial(ads, screen) {}
  draw::Renderer renderer;
  draw::BannerOverlay banner;
  draw::Notice notice;
  draw::InterstitialOverlay interstitial;
  // Drawn in this order; the last takes the pointer first.
  std::vector<draw::Overlay*> overlays() { return {&banner, &notice, &interstitial}; }
};

Frame::Frame(const scene::Assets& assets, engine::LocalAds& ads, const engine::Screen& screen)
    : parts_(std::make_unique<Parts>(assets, ads, screen)) {}

Frame::~Frame() = default;

void Frame::Draw(draw::Painter& painter, engine::Scene& scene, double now) {
  parts_->renderer.Draw(painter, scene);
  for (draw::Overlay* overlay : parts_->overlays()) overlay->Draw(painter, scene.screen(), now);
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
