#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_core/pointer.h"
#include "draw/ad_overlay.h"
#include "draw/hand_overlays.h"
#include "draw/layers.h"
#include "draw/notice.h"
#include "draw/overlay.h"
#include "draw/painter.h"
#include "draw/renderer.h"
#include "engine/ads.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "progress/progress.h"
#include "scene/app.h"
#include "scene/keys.h"
#include "scene/reading.h"

namespace app_core {

/// Whether the scene moves by itself: a tween or a timed sequence (an ad load among them)
/// is running. When it does not, no overlay animates and no event comes, a host draws
/// nothing and sleeps.
bool NeedsFrames(engine::Scene& scene);

/// How a host starts the app.
struct Settings {
  engine::Screen screen;
  scene::ShippedFiles shipped;
  std::optional<std::uint64_t> seed;  ///< seeds the shared random generator when given
  engine::LocalAdsSettings ads;       ///< the advertising stand-in's loads
  /// Whether the keys move a focus of their own, drawn as a ring (the window and the
  /// driver); the browser leaves Tab to the page, which moves its focus through the
  /// reading layer.
  bool keyboardFocus = true;
};

/// The app as every host runs it: the scene with its assets, the advertising stand-in
/// that serves its ads, the overlays drawn over it (the banner, the keyboard's focus
/// ring, the enlarged hand, the notice, the interstitial), and the rules by which input
/// reaches it. A host translates its own events into the calls below, advances the
/// time, and presents what Draw, DrawDirect or the layers give; it knows nothing of what
/// the app does with them.
class Core {
 public:
  /// Builds the scene (the first wave of start-up). The host then makes what needs the
  /// scene (clocks on its frame clock) and calls Boot.
  /// `progress` is where the learner's progress is kept (a file, the browser's storage);
  /// without one it is kept in memory only.
  explicit Core(const Settings& settings, std::unique_ptr<progress::Backend> progress = nullptr);
  ~Core();
  Core(const Core&) = delete;
  Core& operator=(const Core&) = delete;

  /// Sets the host's services (audio, clocks, share sheet, address opener; the ads are
  /// the core's stand-in, whatever `platform.ads` says) and starts the app. Throws
  /// scene::BootError when the scene cannot start.
  void Boot(engine::Platform platform);

  // Time.
  /// Advances the frame clock by `seconds`, running timed sequences and tweens.
  void Advance(double seconds) { app_.scene().Frame(seconds); }
  /// Whether something moves by itself at `now` (the hosts' clock, in seconds): a tween,
  /// a timed sequence, an ad load, or an overlay that changes (the notice while it
  /// fades). When nothing does and no input comes, a host has nothing to draw.
  bool Busy(double now);

  // Input, at screen points (top-left origin, screen pixels).
  /// A press: the overlays take it first (the last drawn first), then the scene's
  /// topmost trigger under it. It ends the keyboard's focus.
  void PointerDown(double x, double yFromTop);
  /// A release; `onScreen` is false when it was released off the screen. A held press
  /// ends on its trigger (with a click when released over it); otherwise the overlays
  /// see it.
  void PointerUp(double x, double yFromTop, bool onScreen);
  /// The pointer went away without a release.
  void PointerCancel() { router_.Cancel(); }
  /// A key pressed: while an interstitial is shown it takes the keys (Escape closes it);
  /// an enlarged hand closes on any key; otherwise the key presses its button.
  void KeyDown(scene::Key key);
  void KeyUp(scene::Key key) { keys_.Up(key); }
  /// The host lost the keyboard: a held key is let go without a click.
  void KeyCancel() { keys_.Cancel(); }
  /// A whole key press (down then up) under the same rules as KeyDown.
  scene::KeyPresser::Result KeyTap(scene::Key key);
  /// Whether something covers the scene so that no input reaches it (a shown
  /// interstitial).
  bool InputBlocked() const { return ads_->InterstitialShown(); }

  // Drawing.
  /// The frame at the screen's pixel size (the painter at one unit a screen pixel):
  /// the scene, then the overlays at `now`.
  void Draw(draw::Painter& painter, double now);
  /// The frame onto an output of target's size: black around the letterboxed screen.
  void DrawDirect(draw::Painter& output, const draw::FrameTarget& target, double now);
  /// Brings the kept layers up to date for a frame on target (`maker` makes their
  /// images); the host then composites or uploads layers().views().
  void UpdateLayers(draw::Painter& maker, const draw::FrameTarget& target, double now);
  draw::FrameLayers& layers() { return layers_; }
  draw::Renderer& renderer() { return renderer_; }
  /// The overlays in the order they are drawn.
  const std::vector<draw::Overlay*>& overlays() const { return overlays_; }
  /// Shows a short message over the bottom of the screen from `now` on.
  void ShowNotice(const std::string& text, double now) { notice_.Show(text, now); }
  draw::Notice& notice() { return notice_; }

  /// What a screen reader finds on the screen now, in screen order.
  std::vector<scene::ReadingItem> Reading() { return scene::ReadScreen(app_.scene(), app_.assets()); }

  scene::App& app() { return app_; }
  /// The learner's kept answers and settings (the app's App::Progress()).
  progress::Store& progress() { return *progress_; }
  engine::Scene& scene() { return app_.scene(); }
  engine::LocalAds& ads() { return *ads_; }
  scene::KeyPresser& keys() { return keys_; }
  /// The active panel, or nullptr.
  const engine::GameObject* ActivePanel() const;

 private:
  std::unique_ptr<engine::LocalAds> ads_;      // outlives the scene, whose ads it serves
  std::unique_ptr<progress::Store> progress_;  // outlives the scene, which keeps to it
  scene::App app_;
  draw::Renderer renderer_;
  PointerRouter router_;
  scene::KeyPresser keys_;
  draw::FocusOverlay focus_;
  draw::MagnifierOverlay magnifier_;
  draw::Notice notice_;
  std::unique_ptr<draw::BannerOverlay> banner_;  // made with the ads, on the scene's scheduler
  std::unique_ptr<draw::InterstitialOverlay> interstitial_;
  std::vector<draw::Overlay*> overlays_;  // drawn in this order; the last takes the pointer first
  draw::FrameLayers layers_{renderer_};
};

}  // namespace app_core
