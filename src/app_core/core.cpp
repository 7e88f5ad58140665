#include "app_core/core.h"

#include <algorithm>
#include <utility>

#include "draw/shapes.h"
#include "scene/wiring.h"

namespace app_core {

Core::Core(const Settings& settings, std::unique_ptr<progress::Backend> progress)
    : progress_(progress ? std::make_unique<progress::Store>(std::move(progress))
                         : std::make_unique<progress::Store>()),
      app_(settings.screen, settings.shipped, progress_.get()),
      renderer_(app_.assets()),
      router_(app_.scene()),
      keys_(*app_.wiring().framework.activeCanvasManager, settings.keyboardFocus ? &app_.keyFocus() : nullptr),
      focus_(app_.keyFocus(), app_.scene()),
      magnifier_(app_.magnifier(), app_.scene(), app_.assets()) {
  if (settings.seed) app_.scene().random().Seed(*settings.seed);
  // Ads load on the frame clock, so a host keeps drawing while a load is pending (Busy
  // sees it), and the banner appears in the frame after it ends.
  ads_ = std::make_unique<engine::LocalAds>(app_.scene().scheduler(), settings.ads);
  const engine::Screen& screen = app_.scene().screen();
  banner_ = std::make_unique<draw::BannerOverlay>(*ads_, app_.houseAds(), screen);
  interstitial_ = std::make_unique<draw::InterstitialOverlay>(*ads_, screen);
  overlays_.push_back(banner_.get());
  if (settings.keyboardFocus) overlays_.push_back(&focus_);
  overlays_.push_back(&magnifier_);
  overlays_.push_back(&notice_);
  overlays_.push_back(interstitial_.get());
}

Core::~Core() = default;

void Core::Boot(engine::Platform platform) {
  platform.ads = ads_.get();
  app_.SetPlatform(platform);
  app_.Boot();
}

bool NeedsFrames(engine::Scene& scene) { return scene.tweens().running() > 0 || scene.scheduler().pending() > 0; }

bool Core::Busy(double now) {
  if (NeedsFrames(app_.scene())) return true;
  return std::any_of(overlays_.begin(), overlays_.end(), [now](const draw::Overlay* o) { return o->Animating(now); });
}

void Core::PointerDown(double x, double yFromTop) {
  app_.keyFocus().Clear();  // the pointer took over from the keyboard
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
    if ((*it)->Pointer(true, x, yFromTop)) return;
  }
  router_.Down(x, yFromTop);
}

void Core::PointerUp(double x, double yFromTop, bool onScreen) {
  if (router_.pressing()) {
    router_.Up(x, yFromTop, onScreen);
    return;
  }
  if (!onScreen) return;
  for (auto it = overlays_.rbegin(); it != overlays_.rend(); ++it) {
    if ((*it)->Pointer(false, x, yFromTop)) return;
  }
}

void Core::KeyDown(scene::Key key) {
  if (InputBlocked()) {
    // The interstitial covers the screen and takes the keys; Escape closes it, as its
    // close button does.
    if (key == scene::Key::Escape) ads_->CloseShown();
  } else if (app_.magnifier().Shown() != nullptr) {
    app_.magnifier().Close();  // any key closes the enlarged picture, as a tap does
  } else {
    keys_.Down(key);
  }
}

scene::KeyPresser::Result Core::KeyTap(scene::Key key) {
  if (InputBlocked()) {
    if (key == scene::Key::Escape) ads_->CloseShown();
    return {};
  }
  if (app_.magnifier().Shown() != nullptr) {
    app_.magnifier().Close();
    return {};
  }
  return keys_.Tap(key);
}

void Core::Draw(draw::Painter& painter, double now) {
  engine::Scene& scene = app_.scene();
  renderer_.Draw(painter, scene);
  for (draw::Overlay* overlay : overlays_) overlay->Draw(painter, scene.screen(), now);
}

void Core::DrawDirect(draw::Painter& output, const draw::FrameTarget& target, double now) {
  output.Save();
  output.SetColor(draw::Color{0.0, 0.0, 0.0, 1.0});
  output.Paint();
  const engine::Screen& screen = app_.scene().screen();
  output.Translate(target.x, target.y);
  output.Scale(target.scale, target.scale);
  draw::RectPath(output, 0.0, 0.0, screen.width, screen.height);
  draw::ClipPath(output);
  Draw(output, now);
  output.Restore();
}

void Core::UpdateLayers(draw::Painter& maker, const draw::FrameTarget& target, double now) {
  layers_.Update(maker, app_.scene(), target, overlays_, now);
}

const engine::GameObject* Core::ActivePanel() const {
  return app_.wiring().framework.activeCanvasManager->GetActiveCanvas();
}

}  // namespace app_core
