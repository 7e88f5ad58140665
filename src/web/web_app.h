#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app_core/core.h"
#include "driver/headless.h"
#include "engine/ads.h"
#include "engine/platform.h"
#include "web/canvas_painter.h"
#include "web/progress_idb.h"
#include "web/query.h"
#include "web/reading_layer.h"
#include "web/services.h"
#include "web/viewport.h"

namespace web {

/// The app in the page: the scene on the canvas, letterboxed in the viewport and sharp at
/// the device's pixel ratio, driven by the pointer and by animation frames that are asked
/// for only while something moves.
///
/// On the real clock (the page's ordinary mode) it has the browser's services: Web Audio,
/// the share sheet or the clipboard, new tabs. With `automation` it is the headless
/// driver: the same scene on the virtual clock, with the driver's recording services, and
/// `Run` answers driver commands exactly as `tallymora --headless` does.
class WebApp {
 public:
  /// Builds and starts the scene; `target` is the screen canvas's painter target.
  WebApp(const PageOptions& page, int target);
  ~WebApp();
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;

  /// Fits the canvas, draws the first frame and starts listening.
  void Start();
  /// An animation frame at `ms` on the page's clock; returns whether to ask for the next.
  bool OnFrame(double ms);
  /// kind 0 press, 1 release, 2 cancel, at a point in backing-store pixels.
  void OnPointer(int kind, double x, double y);
  /// kind 0 down, 1 up, 2 the page lost the keyboard; `key` a scene::Key by value.
  void OnKey(int kind, int key);
  void OnResize();
  /// The page added fonts: everything is drawn again with them.
  void OnFontsChanged();
  void OnCopied();
  /// The browser's Back: closes a shown interstitial, or presses the shown screen's back
  /// button as Escape does; on the title, which has none, it leaves the app.
  void OnBack();
  /// One driver command line of `length` bytes (automation only); null for a skipped
  /// line. A line longer than the driver's limit is not copied into the app: `line` is
  /// then empty and only its length counts.
  const char* Run(std::string_view line, std::size_t length);
  bool automation() const { return page_.automation; }

 private:
  /// The app: the driver's in automation, the page's own otherwise.
  app_core::Core& core() { return driver_ ? driver_->core() : *core_; }
  engine::Scene& scene();
  engine::LocalAds& ads();
  const scene::Assets& assets();
  /// Whether something moves by itself: frames are wanted.
  bool Busy();
  /// Brings the scene's frame clock up to the page's clock (the real clock only).
  void Advance(double ms);
  void Fit();
  void Draw();
  void RequestFrame();
  double Seconds() const;
  /// After a frame: a new shown screen adds a history entry, or returns to the title's.
  void FollowScreen();
  /// One Back: see OnBack.
  void PressBack();
  const engine::GameObject* ShownPanel();

  PageOptions page_;
  CanvasPainter painter_;
  // Automation: the headless driver owns the scene and its services.
  std::unique_ptr<driver::HeadlessDriver> driver_;
  // The real clock: the browser's services, then the scene that uses them.
  std::unique_ptr<WebAudio> audio_;
  std::unique_ptr<engine::Clocks> clocks_;
  std::unique_ptr<WebShare> share_;
  std::unique_ptr<WebOpener> opener_;
  BrowserTransfer transfer_;  // the progress's download and file chooser
  std::unique_ptr<app_core::Core> core_;
  int backingWidth_ = 0;
  int backingHeight_ = 0;
  Viewport viewport_;
  ReadingLayer reading_;  // the accessible layer over the canvas
  double lastMs_ = -1.0;
  // The browser's history (the real clock only): the shown panel it follows, and whether
  // the switch under way was started by Back, whose entry is already gone.
  const engine::GameObject* shownPanel_ = nullptr;
  bool backSwitch_ = false;
  int pendingBacks_ = 0;  // Backs that came while a switch blocked the buttons
  std::string answer_;
};

}  // namespace web
