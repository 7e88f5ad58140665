#include <gtest/gtest.h>

#include <cairo.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app_core/core.h"
#include "app_core/letterbox.h"
#include "app_core/pointer.h"
#include "host/desktop.h"
#include "host/quit_signals.h"
#include "host/window.h"
#include "host/window_size.h"
#include "scene/app.h"

namespace {

TEST(Letterbox, MapsWindowPixelsToScreenPixels) {
  struct Case {
    int outW, outH;
    double ox, oy;
    bool inside;
    double sx, sy;
  };
  // A 1080 × 1920 screen in windows of several shapes.
  const std::vector<Case> cases = {
      {540, 960, 0.0, 0.0, true, 0.0, 0.0},               // exact half size
      {540, 960, 270.0, 480.0, true, 540.0, 960.0},       // centre
      {540, 960, 539.5, 959.5, true, 1079.0, 1919.0},     // last pixel
      {540, 960, 540.0, 10.0, false, 0.0, 0.0},           // just right of the content
      {1080, 960, 270.0, 480.0, true, 0.0, 960.0},        // wide: bars left and right
      {1080, 960, 269.0, 480.0, false, 0.0, 0.0},         // on the left bar
      {1080, 960, 810.0, 0.0, false, 0.0, 0.0},           // right edge is outside
      {540, 1200, 270.0, 120.0, true, 540.0, 0.0},        // tall: bars above and below
      {540, 1200, 270.0, 119.0, false, 0.0, 0.0},         // on the top bar
      {2160, 3840, 1080.0, 3838.0, true, 540.0, 1919.0},  // HiDPI: twice the size
      {0, 960, 0.0, 0.0, false, 0.0, 0.0},                // minimised
  };
  for (const Case& c : cases) {
    const app_core::Letterbox box = app_core::ComputeLetterbox(c.outW, c.outH, 1080, 1920);
    double sx = -1.0, sy = -1.0;
    const bool inside = app_core::OutputToScreen(box, 1080, 1920, c.ox, c.oy, sx, sy);
    EXPECT_EQ(inside, c.inside) << c.outW << "x" << c.outH << " at " << c.ox << "," << c.oy;
    if (inside && c.inside) {
      EXPECT_NEAR(sx, c.sx, 1e-9) << c.outW << "x" << c.outH;
      EXPECT_NEAR(sy, c.sy, 1e-9) << c.outW << "x" << c.outH;
    }
  }
  const app_core::Letterbox wide = app_core::ComputeLetterbox(1080, 960, 1080, 1920);
  EXPECT_EQ(wide.x, 270);
  EXPECT_EQ(wide.y, 0);
  EXPECT_EQ(wide.width, 540);
  EXPECT_EQ(wide.height, 960);
  EXPECT_DOUBLE_EQ(wide.scale, 0.5);
}

// Without a request the window takes 90 % of the usable area in the limiting direction, is rounded
// down and centred. On 1920 x 1080 the height is 972 and the width 972 * 9 / 16 = 546.75, so 546,
// at x (1920 - 546) / 2 = 687. The usable area's own origin is added: the second display gives
// 1920 + (1280 - 518) / 2 = 2301.
TEST(FirstWindow, FitsTheUsableAreaKeepingTheScreenShape) {
  // A request of 0 x 0 means that no size was asked for. A requested size is kept even when it
  // exceeds the display, and the position then stays at the usable area's corner instead of going
  // negative.
  struct Case {
    const char* what;
    host::WindowRect usable;
    int screenW, screenH, requestW, requestH;
    host::WindowRect want;
  };
  const std::vector<Case> cases = {
      // A 1366 x 768 laptop with a 32 px panel on top: 90 % of 736 is 662.4, 9:16 of it.
      {"laptop", {0, 32, 1366, 736}, 1080, 1920, 0, 0, {497, 69, 372, 662}},
      {"full hd", {0, 0, 1920, 1080}, 1080, 1920, 0, 0, {687, 54, 546, 972}},
      // A portrait display narrower than 9:16 of its height: the width decides.
      {"narrow portrait", {0, 0, 400, 1000}, 1080, 1920, 0, 0, {20, 180, 360, 640}},
      // A second display to the right, where the usable area does not start at 0.
      {"second display", {1920, 0, 1280, 1024}, 1080, 1920, 0, 0, {2301, 51, 518, 921}},
      // Another screen shape keeps its own aspect.
      {"notched phone", {0, 0, 1920, 1080}, 1080, 2340, 0, 0, {736, 54, 448, 972}},
      {"--window", {0, 0, 1920, 1080}, 1080, 1920, 540, 960, {690, 60, 540, 960}},
      {"--window larger than the display", {0, 0, 800, 600}, 1080, 1920, 1080, 1920, {0, 0, 1080, 1920}},
      {"no display information", {0, 0, 0, 0}, 1080, 1920, 0, 0, {0, 0, 540, 960}},
  };
  for (const Case& c : cases) {
    const host::WindowRect r = host::FirstWindowRect(c.usable, c.screenW, c.screenH, c.requestW, c.requestH);
    EXPECT_EQ(r.x, c.want.x) << c.what;
    EXPECT_EQ(r.y, c.want.y) << c.what;
    EXPECT_EQ(r.width, c.want.width) << c.what;
    EXPECT_EQ(r.height, c.want.height) << c.what;
    // A requested size is exempt from the 90 % limit, and so is the 540 x 960 fallback, which has
    // no usable area to be measured against.
    if (c.requestW == 0 && c.usable.height > 0) {
      // Never taller or wider than the share of the usable area.
      EXPECT_LE(r.height, 0.9 * c.usable.height) << c.what;
      EXPECT_LE(r.width, 0.9 * c.usable.width) << c.what;
    }
  }
}

// Counts the pointer events that reach an object.
class Counter : public engine::Component, public engine::PointerReceiver {
 public:
  void OnPointerDown() override { ++downs; }
  void OnPointerUp() override { ++ups; }
  void OnPointerClick() override { ++clicks; }
  int downs = 0, ups = 0, clicks = 0;
};

// Two buttons side by side on a 200 × 100 screen: A on the left half, B on the right.
struct TwoButtons {
  // A is added before B, so counters[0] belongs to A and counters[1] to B; the tests index by that
  // order. On this screen x 50 lies on A and x 150 on B.
  TwoButtons() : scene(engine::Screen{200, 100, {0.0f, 0.0f, 200.0f, 100.0f}}) {
    engine::GameObject& panel = scene.AddPanel("P");
    a = &Add(panel, "A", 0.0f, 0.5f);
    b = &Add(panel, "B", 0.5f, 1.0f);
  }
  // The anchors are fractions of the panel: from and to set the horizontal span, and the height is
  // the panel's full height. The trigger is what the tests disable, while the counter beside it
  // records what was delivered.
  engine::GameObject& Add(engine::GameObject& panel, const char* name, float from, float to) {
    engine::GameObject& o = panel.AddChild(name);
    auto& rect = o.AddComponent<engine::LayoutRect>();
    rect.anchorMin = {from, 0.0f};
    rect.anchorMax = {to, 1.0f};
    o.AddComponent<engine::PointerTrigger>();
    counters.push_back(&o.AddComponent<Counter>());
    return o;
  }
  engine::Scene scene;
  // Both point into the scene, so they are valid only while it lives, and adding B must leave A
  // where it is.
  engine::GameObject* a;
  engine::GameObject* b;
  std::vector<Counter*> counters;
};

TEST(PointerRouter, ClickOnlyWhenReleasedOverThePressedObject) {
  struct Case {
    const char* what;
    double downX, upX;
    bool upOnScreen;
    bool disableWhilePressed;
    int aDowns, aUps, aClicks, bUps;
  };
  const std::vector<Case> cases = {
      {"press and release on A", 50, 60, true, false, 1, 1, 1, 0},
      {"release over B", 50, 150, true, false, 1, 1, 0, 0},
      {"release off the screen", 50, 50, false, false, 1, 1, 0, 0},
      {"A disabled while pressed", 50, 50, true, true, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    TwoButtons s;
    app_core::PointerRouter router(s.scene);
    EXPECT_TRUE(router.Down(c.downX, 50.0)) << c.what;
    if (c.disableWhilePressed) s.a->GetComponent<engine::PointerTrigger>()->enabled = false;
    router.Up(c.upX, 50.0, c.upOnScreen);
    EXPECT_EQ(s.counters[0]->downs, c.aDowns) << c.what;
    EXPECT_EQ(s.counters[0]->ups, c.aUps) << c.what;
    EXPECT_EQ(s.counters[0]->clicks, c.aClicks) << c.what;
    EXPECT_EQ(s.counters[1]->ups, c.bUps) << c.what;
    EXPECT_EQ(s.counters[1]->clicks, 0) << c.what;
    EXPECT_FALSE(router.pressing());
  }
  // A press on a disabled trigger is not delivered, and its release gives no click even
  // when the trigger is enabled again in between.
  TwoButtons s;
  app_core::PointerRouter router(s.scene);
  s.b->GetComponent<engine::PointerTrigger>()->enabled = false;
  EXPECT_FALSE(router.Down(150.0, 50.0));
  s.b->GetComponent<engine::PointerTrigger>()->enabled = true;
  router.Up(150.0, 50.0, true);
  EXPECT_EQ(s.counters[1]->downs + s.counters[1]->ups + s.counters[1]->clicks, 0);
}

// The window sleeps while NeedsFrames is false, so it has to see every running fade
// and timed sequence, and let go when they end.
TEST(Idle, FramesOnlyWhileSomethingMoves) {
  scene::App app;
  app.Boot();
  engine::Scene& scene = app.scene();
  EXPECT_FALSE(app_core::NeedsFrames(scene)) << "the booted app should rest";

  float value = 0.0f;
  scene.tweens().To(&value, 1.0f, 0.25);
  EXPECT_TRUE(app_core::NeedsFrames(scene));
  for (int i = 0; i < 16 && app_core::NeedsFrames(scene); ++i) scene.Frame(1.0 / 60.0);
  EXPECT_FALSE(app_core::NeedsFrames(scene));
  EXPECT_FLOAT_EQ(value, 1.0f);

  bool done = false;
  scene.StartRoutine([](engine::Scene& s, bool& flag) -> engine::Routine {
    co_await s.Wait(1.0);
    flag = true;
  }(scene, done));
  EXPECT_TRUE(app_core::NeedsFrames(scene));
  for (int i = 0; i < 61; ++i) scene.Frame(1.0 / 60.0);
  EXPECT_TRUE(done);
  EXPECT_FALSE(app_core::NeedsFrames(scene));
}

TEST(DesktopOpener, OnlyWebAddressesAreOpened) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/a?b=c", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"-https://example.com", false},
      {"https://example.com/a b", false},
      {"https://example.com/\n--version", false},
      {"", false},
  };
  for (const auto& [url, ok] : cases) EXPECT_EQ(app_core::IsWebAddress(url), ok) << url;

  host::DesktopOpener opener;
  ::testing::internal::CaptureStderr();
  opener.Open("file:///etc/passwd");
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("only http and https addresses are opened"), std::string::npos) << err;
  EXPECT_TRUE(opener.TakeFailures().empty()) << "a refused address is not an opener's failure";
}

// A stand-in for xdg-open: a shell script in a temporary folder that records its
// arguments and exits as told.
class FakeOpener : public ::testing::Test {
 protected:
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("tallymora-opener-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string Script(const std::string& name, const std::string& body) {
    const std::filesystem::path file = dir_ / name;
    // The script writes each argument on a line of its own, so an address split in two would show
    // as two lines. The stream is a temporary that closes at the end of the statement; Linux
    // refuses to execute a file that is still open for writing.
    std::ofstream(file) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (dir_ / "args").string() << "'\n" << body << "\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    return file.string();
  }
  // Gives an empty string when no script has run, because a stream that failed to open yields no
  // characters.
  std::string Args() {
    std::ifstream in(dir_ / "args");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Opens the address and waits until the opener has exited (the watcher's wake).
  std::vector<std::string> OpenAndWait(host::DesktopOpener& opener, const std::string& url) {
    std::mutex mutex;
    std::condition_variable exited;
    bool done = false;
    // Set before Open, since a short script may exit before Open returns. The flag is written
    // under the mutex so that the wake cannot fall between the waiter's check and its sleep.
    opener.onExit = [&] {
      std::lock_guard lock(mutex);
      done = true;
      exited.notify_all();
    };
    ::testing::internal::CaptureStderr();
    opener.Open(url);
    {
      std::unique_lock lock(mutex);
      // Only a guard against a hang; an opener that cannot start never wakes anyone.
      exited.wait_for(lock, std::chrono::seconds(20), [&] { return done || opener.running() == 0; });
    }
    // The capture ends after the wait because the message about a failed exit is written only once
    // the opener has ended.
    lastStderr = ::testing::internal::GetCapturedStderr();
    std::vector<std::string> failures = opener.TakeFailures();
    // The callback refers to this function's locals, so it must be cleared before they go out of
    // scope; the opener outlives this call.
    opener.onExit = nullptr;
    return failures;
  }

  std::filesystem::path dir_;
  std::string lastStderr;
};

TEST_F(FakeOpener, AFailedOpenerLeavesItsAddressForTheNotice) {
  // The address reaches the opener as one argument, untouched by any shell.
  const std::string url = "https://example.com/a?b=$(touch%20x)&c=`id`;d";
  const struct {
    const char* what;
    std::string body;
    bool fails;
    const char* says;
  } cases[] = {
      {"opened", "exit 0", false, ""},
      {"no browser", "exit 3", true, "exited with status 3"},
      {"action failed", "exit 4", true, "exited with status 4"},
      {"killed", "kill -9 $$", true, "signal"},
  };
  for (const auto& c : cases) {
    // The pointer difference is the case's index, which gives each case its own script file,
    // opener-0 to opener-3.
    host::DesktopOpener opener(Script(std::string("opener-") + std::to_string(&c - cases), c.body));
    const std::vector<std::string> failures = OpenAndWait(opener, url);
    EXPECT_EQ(failures, c.fails ? std::vector<std::string>{url} : std::vector<std::string>{}) << c.what;
    EXPECT_NE(lastStderr.find(c.says), std::string::npos) << c.what << ": " << lastStderr;
    EXPECT_EQ(Args(), url + "\n") << c.what;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "x")) << c.what;
  }
  // An opener that is not there, or cannot be run, fails at once.
  for (const std::string& missing : {(dir_ / "no-such-opener").string(), std::string("tallymora-no-such-opener")}) {
    host::DesktopOpener opener(missing);
    EXPECT_EQ(OpenAndWait(opener, url), std::vector<std::string>{url}) << missing;
    EXPECT_NE(lastStderr.find("cannot open"), std::string::npos) << lastStderr;
  }
}

TEST_F(FakeOpener, OnlyTheAllowedFileAddressIsOpenedBesidesWebAddresses) {
  host::DesktopOpener opener(Script("opener", "exit 0"));
  const std::string page = "file:///usr/share/doc/tallymora/privacy.html";
  // The permission covers this exact string. The same address with a fragment, or a path that
  // climbs out of the folder, is refused below.
  opener.AllowFile(page);
  EXPECT_TRUE(OpenAndWait(opener, page).empty());
  EXPECT_EQ(Args(), page + "\n");
  for (const std::string other : {"file:///etc/passwd", "file:///usr/share/doc/tallymora/privacy.html#x",
                                  "file:///usr/share/doc/tallymora/../../../../etc/passwd"}) {
    // The permitted open left its record here; without removing it the check below would find the
    // old file and blame the refused address.
    std::filesystem::remove(dir_ / "args");
    EXPECT_TRUE(OpenAndWait(opener, other).empty()) << other;
    EXPECT_NE(lastStderr.find("only http and https"), std::string::npos) << other;
    EXPECT_FALSE(std::filesystem::exists(dir_ / "args")) << other << " reached the opener";
  }
}

// The window blocks the signals that close it; a browser it starts must not inherit that.
TEST_F(FakeOpener, AnOpenerStartsWithNoSignalBlocked) {
  const host::QuitSignals blocked;
  host::DesktopOpener opener(
      Script("opener", "exec grep SigBlk /proc/self/status > '" + (dir_ / "mask").string() + "'"));
  EXPECT_TRUE(OpenAndWait(opener, "https://example.com/").empty());
  std::ifstream in(dir_ / "mask");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "SigBlk:\t0000000000000000\n");
}

TEST_F(FakeOpener, GoingAwayLeavesARunningOpenerAlone) {
  // xdg-open may wait for the browser it started: quitting the app neither waits for it
  // nor ends it.
  const std::filesystem::path pidFile = dir_ / "pid";
  // The id is written under another name and then moved into place, so the test never reads a
  // half-written file. exec keeps the process id, so the recorded number is that of the sleep
  // itself.
  const std::string script = Script("slow", "echo $$ > '" + pidFile.string() + ".new'; mv '" + pidFile.string() +
                                                ".new' '" + pidFile.string() + "'; exec sleep 30");
  {
    host::DesktopOpener opener(script);
    opener.Open("https://example.com/");
    EXPECT_EQ(opener.running(), 1u);
    // Waits up to 2000 * 10 ms = 20 s for the script to start. The opener must still exist here,
    // because its destruction at the end of this block is what the test is about.
    for (int i = 0; i < 2000 && !std::filesystem::exists(pidFile); ++i) usleep(10000);
    ASSERT_TRUE(std::filesystem::exists(pidFile));
  }
  pid_t pid = 0;
  std::ifstream(pidFile) >> pid;
  ASSERT_GT(pid, 0);
  // Signal 0 delivers nothing and only asks whether the process exists.
  EXPECT_EQ(kill(pid, 0), 0) << "the opener was ended with the app";
  // The test ends the sleep itself rather than leave it for the rest of its 30 s, then collects it
  // if it is still this process's child.
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

TEST(Window, NoDisplayIsReportedWithItsOwnStatus) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const std::optional<std::string> savedDisplay = display ? std::optional<std::string>(display) : std::nullopt;
  const std::optional<std::string> savedWayland = wayland ? std::optional<std::string>(wayland) : std::nullopt;
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  ::testing::internal::CaptureStderr();
  std::string reason;
  const int status = host::RunWindow(app_core::Options{}, &reason);
  const std::string err = ::testing::internal::GetCapturedStderr();
  if (savedDisplay) setenv("DISPLAY", savedDisplay->c_str(), 1);
  if (savedWayland) setenv("WAYLAND_DISPLAY", savedWayland->c_str(), 1);
  EXPECT_EQ(status, host::kNoDisplay);
  EXPECT_NE(reason.find("DISPLAY"), std::string::npos) << reason;
  EXPECT_EQ(err, "");  // the caller says it, once
}

// The names of the scene's panels, as a fresh app builds them.
std::set<std::string> PanelNames() {
  scene::App app;
  std::set<std::string> names;
  for (const auto& root : app.scene().roots()) {
    if (root->GetComponent<engine::ScreenPanel>() != nullptr) names.insert(root->name());
  }
  return names;
}

TEST(Window, TheAppWithoutADisplaySaysSoOnceAndRendersTheTour) {
  const std::string dir = ::testing::TempDir() + "tallymora_nodisplay_" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  const std::string cmd =
      "cd " + dir + " && env -u DISPLAY -u WAYLAND_DISPLAY " + TALLYMORA_BINARY + " --screen 540x960 2> err.txt";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream errFile(dir + "/err.txt");
  const std::string err((std::istreambuf_iterator<char>(errFile)), std::istreambuf_iterator<char>());
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("no display"), std::string::npos) << err;
  EXPECT_NE(err.find("screenshots/"), std::string::npos) << err;
  std::set<std::string> shots;
  for (const auto& entry : std::filesystem::directory_iterator(dir + "/screenshots")) {
    if (entry.path().extension() == ".png") shots.insert(entry.path().stem().string());
  }
  EXPECT_EQ(shots, PanelNames());
  std::filesystem::remove_all(dir);
}

TEST(Tour, WritesEveryPanelAtTheScreenSize) {
  const std::string dir = ::testing::TempDir() + "tallymora_tour_" + std::to_string(getpid());
  app_core::Options options;
  options.screen = engine::Screen{540, 960, {0.0f, 0.0f, 540.0f, 960.0f}};
  options.seed = 1;
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(host::RenderTour(options, dir), 0);
  // Every panel is reached by the buttons a player presses, none shown directly.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  const std::set<std::string> panels = PanelNames();
  ASSERT_FALSE(panels.empty());
  for (const std::string& panel : panels) {
    const std::string file = dir + "/" + panel + ".png";
    cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << file;
    EXPECT_EQ(cairo_image_surface_get_width(png), 540);
    EXPECT_EQ(cairo_image_surface_get_height(png), 960);
    cairo_surface_destroy(png);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
