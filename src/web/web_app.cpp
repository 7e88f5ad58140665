#include "web/web_app.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "app_core/letterbox.h"
#include "driver/line_reader.h"
#include "engine/scene.h"
#include "host/desktop.h"
#include "host/shipped.h"
#include "scene/wiring.h"
#include "web/js.h"

namespace web {

namespace {

// A string the page allocated for the app, taken over and freed.
std::string Taken(char* text) {
  std::string out = text == nullptr ? std::string{} : std::string(text);
  std::free(text);
  return out;
}

std::string PageAddress() { return Taken(tm_page_address()); }
std::string PageFileUrl(const char* name) { return Taken(tm_page_file_url(name)); }

// The clocks of a page started with `now`: that date and time at the start, going on
// with the real clock (which the frame clock follows).
engine::UtcTime UtcOf(engine::LocalTime local) {
  engine::SystemClocks real;
  return engine::UtcTime{local.time_since_epoch() +
                         (real.UtcNow().time_since_epoch() - real.LocalNow().time_since_epoch())};
}

}  // namespace

WebApp::WebApp(const PageOptions& page, int target) : page_(page), painter_(target) {
  Fit();
  engine::Screen& screen = page_.options.screen;
  // On the real clock the page is the phone: without options its screen takes the
  // viewport's shape, and its safe area is what the display's cut-outs leave. Automation
  // keeps the driver's defaults.
  if (!page_.automation && !page_.screenGiven && !page_.safeAreaGiven) {
    ScreenFor(viewport_, screen.width, screen.height);
    screen.safeArea = engine::Rect{0.0f, 0.0f, static_cast<float>(screen.width), static_cast<float>(screen.height)};
  }
  if (!page_.automation && !page_.safeAreaGiven) screen.safeArea = SafeAreaIn(viewport_, screen.width, screen.height);
  if (page_.automation) {
    driver_ = std::make_unique<driver::HeadlessDriver>(page_.options,
                                                       scene::ShippedFiles{host::ShippedPrivacyPolicyUrl(), {}, {}});
    driver_->screenshot = [](engine::Scene&, const std::string&, std::string& error) {
      error = "not available in the browser (take a picture of the canvas instead)";
      return false;
    };
  } else {
    audio_ = std::make_unique<WebAudio>();
    share_ = std::make_unique<WebShare>();
    opener_ = std::make_unique<WebOpener>();
    // On the web, share hands on the app's own page, and the other app is the hand
    // calculator page shipped beside it.
    app_core::Settings settings;
    settings.screen = screen;
    settings.shipped.privacyPolicyUrl = host::ShippedPrivacyPolicyUrl();
    settings.shipped.shareUrl = PageAddress();
    settings.shipped.otherAppUrl = PageFileUrl("calc.html");
    settings.seed = page_.options.seed;
    settings.ads.loadSeconds = page_.options.adLoadSeconds;
    settings.ads.fail = page_.options.adsFail;
    settings.keyboardFocus = false;  // Tab stays the page's, for its reading layer
    core_ = std::make_unique<app_core::Core>(settings, PageProgress());
    core_->progress().SetFileTransfer(&transfer_);
    ReportLoaded(core_->progress());
    engine::Scene& s = core_->scene();
    if (page_.options.now) {
      clocks_ = std::make_unique<engine::VirtualClocks>(s.clock(), *page_.options.now, UtcOf(*page_.options.now));
    } else {
      clocks_ = std::make_unique<engine::SystemClocks>();
    }
    engine::Platform platform;
    platform.audio = audio_.get();
    platform.clocks = clocks_.get();
    platform.share = share_.get();
    platform.opener = opener_.get();
    core_->Boot(platform);
  }
}

WebApp::~WebApp() = default;

engine::Scene& WebApp::scene() { return core().scene(); }
engine::LocalAds& WebApp::ads() { return core().ads(); }
const scene::Assets& WebApp::assets() { return core().app().assets(); }

const engine::GameObject* WebApp::ShownPanel() { return core().ActivePanel(); }

double WebApp::Seconds() const { return tm_now() / 1000.0; }

void WebApp::Start() {
  Draw();
  if (page_.automation) {
    tm_expose_automation();
  } else {
    // The driver's own answers stay as on the desktop: only the ordinary page follows
    // its screens in the browser's history.
    shownPanel_ = ShownPanel();
    tm_history_start();
  }
  tm_listen();
  lastMs_ = tm_now();
  if (Busy()) RequestFrame();
  tm_started();
}

bool WebApp::Busy() {
  // On the virtual clock nothing moves until a driver command moves it.
  if (page_.automation) return false;
  return core().Busy(Seconds());
}

void WebApp::Advance(double ms) {
  if (page_.automation) return;
  if (lastMs_ < 0.0) lastMs_ = ms;
  // A frame's time stamp may lie a little before the event handled just ahead of it.
  const double dt = std::max(0.0, ms - lastMs_) / 1000.0;
  lastMs_ = std::max(lastMs_, ms);
  core().Advance(dt);
}

bool WebApp::OnFrame(double ms) {
  Advance(ms);
  // Drawn after the step, so the frame in which an animation ends shows its end, and no
  // frame more is needed.
  Draw();
  FollowScreen();
  return Busy();
}

void WebApp::OnPointer(int kind, double ox, double oy) {
  // The frame clock first, then the input: a tap that starts a fade gets its first step
  // in the next frame with a frame's delta, never the idle time before it.
  Advance(tm_now());
  const engine::Screen& screen = scene().screen();
  const app_core::Letterbox box =
      app_core::ComputeLetterbox(backingWidth_, backingHeight_, screen.width, screen.height);
  double x = 0.0, y = 0.0;
  const bool onScreen = app_core::OutputToScreen(box, screen.width, screen.height, ox, oy, x, y);
  switch (kind) {
    case 0:
      if (onScreen) core().PointerDown(x, y);
      break;
    case 1: core().PointerUp(x, y, onScreen); break;
    default: core().PointerCancel(); break;
  }
  RequestFrame();
}

void WebApp::OnKey(int kind, int value) {
  Advance(tm_now());
  if (kind == 2) {
    core().KeyCancel();
    return;
  }
  // The page moves its own focus through the reading layer: Tab stays the browser's.
  if (value < static_cast<int>(scene::Key::Escape) || value > static_cast<int>(scene::Key::Down)) return;
  const auto key = static_cast<scene::Key>(value);
  if (kind == 0) {
    core().KeyDown(key);
  } else {
    core().KeyUp(key);
  }
  RequestFrame();
}

void WebApp::OnResize() {
  Fit();
  RequestFrame();
}

void WebApp::OnFontsChanged() {
  core().layers().Clear();
  core().renderer().ReleasePictures();
  RequestFrame();
}

void WebApp::OnCopied() {
  core().ShowNotice(host::kCopiedNotice, Seconds());
  RequestFrame();
}

void WebApp::OnBack() {
  Advance(tm_now());
  PressBack();
  RequestFrame();
}

void WebApp::PressBack() {
  const scene::Wiring& wiring = core().app().wiring();
  scene::KeyPresser& keys = core().keys();
  if (core().InputBlocked()) {
    // The screen under it stays: its entry is put back.
    ads().CloseShown();
    tm_history_push();
  } else if (keys.Target(scene::Key::Escape) == nullptr) {
    tm_history_leave();  // the title: no way back inside the app
  } else if (keys.Tap(scene::Key::Escape).delivered) {
    backSwitch_ = true;
  } else if (!wiring.framework.allButtonsEnabler->disabledTriggers().empty()) {
    // A switch has blocked the buttons: this Back is pressed on the screen it arrives at.
    ++pendingBacks_;
  } else {
    // The back button did not take the press (an answer mark holds the screen): the
    // screen stays, and so does its entry.
    tm_history_push();
  }
}

void WebApp::FollowScreen() {
  if (page_.automation) return;
  const engine::GameObject* panel = ShownPanel();
  if (panel == shownPanel_) return;
  shownPanel_ = panel;
  const bool byBack = backSwitch_;
  backSwitch_ = false;
  if (core().keys().Target(scene::Key::Escape) == nullptr) {
    tm_history_home();
  } else if (!byBack) {
    tm_history_push();
  }
  // The new screen's buttons take presses from the start of its fade-in.
  if (pendingBacks_ > 0) {
    --pendingBacks_;
    PressBack();
  }
}

const char* WebApp::Run(std::string_view line, std::size_t length) {
  if (!driver_) return nullptr;
  if (length > driver::LineReader::kMaxLine) {
    // As the driver's reader answers a line it will not hold; the page did not copy it.
    answer_ = nlohmann::json{{"error",
                              "line longer than " + std::to_string(driver::LineReader::kMaxLine) + " bytes; skipped"}}
                  .dump();
    return answer_.c_str();
  }
  auto answer = driver_->Execute(std::string(line));
  RequestFrame();  // show what the command changed
  if (!answer) return nullptr;
  answer_ = answer->json;
  return answer_.c_str();
}

void WebApp::Fit() {
  int backing[2] = {0, 0};
  double viewport[6] = {};
  tm_fit_canvas(backing, viewport);
  backingWidth_ = backing[0];
  backingHeight_ = backing[1];
  viewport_ = Viewport{viewport[0], viewport[1], viewport[2], viewport[3], viewport[4], viewport[5]};
}

void WebApp::Draw() {
  // The layers' background is opaque and covers the canvas, so a composited frame needs
  // no clearing first.
  painter_.Reset(page_.directDraw);
  const engine::Screen& screen = scene().screen();
  const app_core::Letterbox box =
      app_core::ComputeLetterbox(backingWidth_, backingHeight_, screen.width, screen.height);
  if (box.scale <= 0.0) {
    painter_.SetColor(draw::Color{0.0, 0.0, 0.0, 1.0});
    painter_.Paint();
    core().layers().Clear();
    return;
  }
  // The layers at the canvas's backing-store pixels, so the frame stays sharp at the
  // device's pixel ratio; a new size draws them again at that size.
  const draw::FrameTarget target{backingWidth_, backingHeight_, static_cast<double>(box.x), static_cast<double>(box.y),
                                 box.scale};
  const double now = Seconds();
  if (page_.directDraw) {
    core().DrawDirect(painter_, target, now);
  } else {
    // The layers as offscreen canvases of the page, composited onto the visible one.
    core().UpdateLayers(painter_, target, now);
    draw::FrameLayers& layers = core().layers();
    const auto& views = layers.views();
    if (std::any_of(views.begin(), views.end(), [](const auto& v) { return v.image == nullptr; })) {
      // The page would not give a canvas for a layer: this frame is drawn in place, and
      // the next one tries the layers again.
      layers.Clear();
      core().DrawDirect(painter_, target, now);
    } else {
      layers.Composite(painter_);
    }
  }
  reading_.Update(scene(), assets(), ads(), box);
}

void WebApp::RequestFrame() { tm_request_frame(); }

}  // namespace web
